#pragma once
// The handlers of the event actions that a project's initial event may hold
// (the new game runs that event before the first scene): a table by action
// kind, each handler called with its action until it reports it finished
// (non-zero). Kinds without a handler are skipped.
//
// For now every handler finishes at once without an effect; the event
// actions of the tactical map give them their effects.
#include "data/EventActionType.h"

class cEvent;
class cEventAct;

using EActCommonFn = int (*)(cEventAct &act);
// By action kind: 11 "コモン変数の操作", 15 "BGMの変更", 16 "ステータスの操作",
// 17 "所持金の操作", 19 "ストックの操作", 20 "商品の追加", 21 "スキルをランダムに獲得",
// 22 "仲間屋の変更", 23 "パーティーの変更"; null for every other kind.
extern const EActCommonFn g_pfnEActCommon[kEventActionKinds];

// Runs page 0 of the event action by action, in list order. Returns the
// number of actions that had a handler.
int RunInitialEvent(cEvent &event);
