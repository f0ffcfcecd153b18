// Event action 16 "ステータスの操作": left side (a unit's HP or SP, a common or
// the running event's variable), operation, right side (a constant, a random
// number, a unit's HP or SP, a variable). On the map the units are the
// trigger subjects of the running page; the initial event has none.
#include <cstdlib>

#include "data/Event.h"
#include "data/GameFlags.h"
#include "data/Report.h"
#include "game/battle/BattleValues.h"
#include "game/battle/Party.h"
#include "game/battle/Unit.h"
#include "game/map/EventCommon.h"
#include "game/map/MapScene.h"

namespace {

// Parameters of kind 16.
enum : int {
    kLeftSide = 0,       // 0 a unit's status, 1 a variable
    kLeftVarScope = 1,   // 0 common, 1 the running event's
    kLeftCommon = 2,
    kLeftUnit = 3,       // 0 the trigger subjects
    kLeftStatus = 4,     // 0 HP, 1 SP
    kOperation = 5,
    kRightSide = 6,      // 0 constant, 1 random, 2 a unit's status, 3 a variable
    kConstant = 7,
    kRandomA = 8,
    kRandomB = 9,
    kRightVarScope = 10,
    kRightCommon = 11,
    kRightUnit = 12,
    kRightStatus = 13,
    kPercent = 14,
};
enum : int { kSideStatus = 0, kSideVariable = 1 };
enum : int { kRightConstant = 0, kRightRandom = 1, kRightStatusSide = 2, kRightVariable = 3 };
enum : int { kScopeCommon = 0, kScopeEvent = 1 };
enum : int { kStatusHp = 0, kStatusSp = 1 };
constexpr int kUnitSubjects = 0;

int RuntimeRand() { return std::rand(); }
EventRandomFn s_random = &RuntimeRand;

}  // namespace

void SetEventRandom(EventRandomFn fn) { s_random = fn ? fn : &RuntimeRand; }

int ExecStatusOperation(cChara *unit, cEventAct &act, int several, int *eventVar)
{
    auto P = [&act](int i) { return act.m_vecInt.At(i); };
    // The operand.
    int v = 0;
    switch (P(kRightSide)) {
    case kRightConstant: v = P(kConstant); break;
    case kRightRandom: {
        const long long a = P(kRandomA), b = P(kRandomB);
        const long long lo = a < b ? a : b, hi = a < b ? b : a;
        v = int(lo + s_random() % (hi - lo + 1));
        break;
    }
    case kRightStatusSide:
        if (several) return 0;
        if (!unit) return 1;
        if (P(kRightStatus) == kStatusHp) v = unit->m_Param[kParamHP].m_nCurrent;
        else if (P(kRightStatus) == kStatusSp) v = unit->m_Param[kParamSP].m_nCurrent;
        break;
    case kRightVariable:
        if (P(kRightVarScope) == kScopeCommon) {
            const int *common = EventCommonVariable(P(kRightCommon));
            if (!common) return 1;
            v = *common;
        } else if (P(kRightVarScope) == kScopeEvent) {
            if (!eventVar) return 1;  // the initial event has no event
            v = *eventVar;
        }
        break;
    default: break;
    }
    const int op = P(kOperation), percent = P(kPercent);
    int *target = nullptr;
    int base = 0, lo = kEventValueMin, hi = kEventValueMax;
    bool commonVar = false;
    if (P(kLeftSide) == kSideVariable) {
        if (P(kLeftVarScope) == kScopeEvent) {
            target = eventVar;
        } else if (P(kLeftVarScope) == kScopeCommon) {
            target = EventCommonVariable(P(kLeftCommon));
            commonVar = true;
        }
        if (!target) return 1;
        base = *target;
    } else if (P(kLeftSide) == kSideStatus) {
        if (!unit) return 1;
        cParam *param = nullptr;
        if (P(kLeftStatus) == kStatusHp) {
            param = &unit->m_Param[kParamHP];
            lo = 1;  // this action never defeats a unit
        } else if (P(kLeftStatus) == kStatusSp) {
            param = &unit->m_Param[kParamSP];
            lo = 0;
        }
        if (!param) return 1;
        target = &param->m_nCurrent;
        base = param->m_nValue;
        hi = param->m_nValue;
    } else {
        return 1;
    }
    SetBeforeTerm(*target);
    OperateValuePercent(target, v, op, percent, base, lo, hi);
    if (commonVar) ClampPartyValues();
    SetChangeTerms(*target, 1);
    return 1;
}

int EActCommonStatus(cEventAct &act)
{
    ExecStatusOperation(nullptr, act, 0, nullptr);
    return 1;
}

int cMapScene::EActStatus()
{
    cEventAct &act = *m_lpEventAct;
    int *eventVar = m_lpEvent ? &m_lpEvent->m_nVarValue : nullptr;
    // The subjects are copied: an operation never changes the list, but the
    // walk must not depend on it.
    LIST_CLASS<cChara *> targets;
    if (act.m_vecInt.At(kLeftSide) == kSideStatus && act.m_vecInt.At(kLeftUnit) == kUnitSubjects)
        for (cChara *u : m_lstTriggerUnit)
            if (u) targets.push_back(u);
    if (targets.empty()) {
        ExecStatusOperation(nullptr, act, 0, eventVar);
        return 1;
    }
    const int several = targets.size() > 1 ? 1 : 0;
    for (cChara *u : targets) {
        const int sp = u->m_Param[kParamSP].m_nCurrent;
        if (ExecStatusOperation(u, act, several, eventVar) == 0) {
            if (g_bTestPlay) {
                ErrorBoxF("%s", "ステータスの操作に失敗しました。\n式の右辺が「キャラ」の場合、キャラが複数だと必ず失敗します。");
                return 1;
            }
            continue;
        }
        if (u->m_Param[kParamSP].m_nCurrent < sp) {
            ECMSP("SP減った");
            u->CheckEquipSkill();
        }
    }
    return 1;
}
