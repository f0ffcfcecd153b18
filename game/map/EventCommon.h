#pragma once
// The executors of the event actions that a project's initial event may hold
// (the new game runs that event before the first scene): a table by action
// kind, each executor called with its action. The map's handlers of the same
// kinds call these executors too.
//
// Executors of kinds whose effects are not in yet finish at once without one.
// A damaged index (a common variable the party lacks, a position group the
// stage lacks, a picture the table lacks) changes nothing; a test play shows
// an error box beginning "イベントエラー！".
#include "data/EventActionType.h"

class cChara;
class cEvent;
class cEventAct;

using EActCommonFn = int (*)(cEventAct &act);
// By action kind: 11 "コモン変数の操作", 15 "BGMの変更", 16 "ステータスの操作",
// 17 "所持金の操作", 19 "ストックの操作", 20 "商品の追加", 21 "スキルをランダムに獲得",
// 22 "仲間屋の変更", 23 "パーティーの変更"; null for every other kind.
extern const EActCommonFn g_pfnEActCommon[kEventActionKinds];

// Kind 15: the party's music of scene type int 0 := music int 1. A scene type
// outside the party's list changes nothing (in a test play an error box says
// so). Always 1; never asks for music itself.
int EActCommonChangeBgm(cEventAct &act);

// The party's message terms that the variable and status actions write.
enum : int {
    kTermBefore = 0,  // "BEFORE": the value before the change
    kTermChange = 1,  // "CHANGE": after minus the number read back from "BEFORE"
    kTermInc = 2,     // "INC": the status action's copy of "CHANGE"
    kTermAfter = 3,   // "AFTER": the value after the change
};
// Common variable n of the party, or null when the party has no such
// variable (in a test play an error box says so).
int *EventCommonVariable(int number);
// "BEFORE" := the value as "%d".
void SetBeforeTerm(int value);
// After a change: "CHANGE" := after minus the number read back from
// "BEFORE", "AFTER" := after, and with inc "INC" := "CHANGE" too.
void SetChangeTerms(int after, int inc);
// The bounds of event and common variables.
constexpr int kEventValueMin = -999999;
constexpr int kEventValueMax = 999999;

// Kind 11: common variable int 0 (operation int 1, operand int 2) within
// -999999..999999, then the party variables' limits (ClampPartyValues);
// terms "BEFORE", "CHANGE", "AFTER". A number outside the party's values
// changes nothing (in a test play an error box says so). Always 1.
int EActCommonCreaseGVal(cEventAct &act);

// Kind 16 on one unit (null: none). `eventVar` is the running event's
// variable (null outside the map: an action that names it is skipped).
// With several set a unit's status on the right side is refused: 0. Else 1,
// also when nothing changed.
int ExecStatusOperation(cChara *unit, cEventAct &act, int several, int *eventVar);
// Kind 16 in the initial event: no unit, no event variable. Always 1.
int EActCommonStatus(cEventAct &act);

// The random numbers of kind 16 (the C run time's rand unless a test puts
// a script in; null restores rand).
using EventRandomFn = int (*)();
void SetEventRandom(EventRandomFn fn);

// Runs page 0 of the event action by action, in list order, without frames:
// every action with an executor is run once (a result of 0 counts as
// finished, so a new game never hangs) and an action whose kind has no
// executor is skipped. Returns the number of actions that had an executor.
int RunInitialEvent(cEvent &event);
