#pragma once
// The executors of the event actions that a project's initial event may hold
// (the new game runs that event before the first scene): a table by action
// kind, each executor called with its action. The map's handlers of the same
// kinds call these executors too.
//
// Executors of kinds whose effects are not in yet finish at once without one.
#include "data/EventActionType.h"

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

// Runs page 0 of the event action by action, in list order, without frames:
// every action with an executor is run once (a result of 0 counts as
// finished, so a new game never hangs) and an action whose kind has no
// executor is skipped. Returns the number of actions that had an executor.
int RunInitialEvent(cEvent &event);
