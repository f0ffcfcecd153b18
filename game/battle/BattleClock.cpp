// The battle's set-up, its clock and the time-manipulation skill.
#include <climits>

#include "data/CharaTables.h"
#include "data/Land.h"
#include "data/ParamMath.h"
#include "data/Random.h"
#include "data/Report.h"
#include "data/Skill.h"
#include "data/System.h"
#include "game/battle/ActTimeLine.h"
#include "game/battle/BattleEngine.h"
#include "game/battle/BattleRequest.h"
#include "game/battle/Unit.h"

// Shared by every engine instance, because it is a static member.
int cBattleEngine::s_bAttackerJustActed = 0;

cBattleEngine::cBattleEngine()
{
    // The table is indexed by the skill's kind in ExecuteAction; physical and magic skills share
    // ExecAttack, and recovery and support skills share ExecRecovery.
    m_pfnExec[kSkillPhysical] = &cBattleEngine::ExecAttack;
    m_pfnExec[kSkillMagic] = &cBattleEngine::ExecAttack;
    m_pfnExec[kSkillRecovery] = &cBattleEngine::ExecRecovery;
    m_pfnExec[kSkillGuard] = &cBattleEngine::ExecDamageReduction;
    m_pfnExec[kSkillTime] = &cBattleEngine::ExecTime;
    m_pfnExec[kSkillSupport] = &cBattleEngine::ExecRecovery;
    m_pfnExec[kSkillLand] = &cBattleEngine::ExecTerrain;
}

void cBattleEngine::SetUpBattle(const BATTLE_REQUEST &request)
{
    // A terrain outside the table (the random entry's -1 of a list that holds
    // nothing else) is fought on terrain 0.
    m_nLand = charatables::InRange(g_vecLand, request.m_nLand) ? request.m_nLand : 0;
    // Both sides are reset before they are filled, so a side with neither a friend nor an enemy in
    // the request stays in its reset state.
    m_Left.ResetBattleState();
    m_Right.ResetBattleState();
    if (request.m_lpLeftFriend) m_Left.SetFromChara(request.m_lpLeftFriend);
    else if (request.m_lpLeftEnemy) m_Left.SetFromEnemy(request.m_lpLeftEnemy);
    // The side is set after filling, because the Set calls do not touch it, and SetLayout and
    // TakeAction read it.
    m_Left.m_nSide = 0;
    if (request.m_lpRightFriend) m_Right.SetFromChara(request.m_lpRightFriend);
    else if (request.m_lpRightEnemy) m_Right.SetFromEnemy(request.m_lpRightEnemy);
    m_Right.m_nSide = 1;
    m_lpAttacker = request.m_bLeftCharges ? &m_Left : &m_Right;
    m_lpDefender = request.m_bLeftCharges ? &m_Right : &m_Left;
    m_lpAttacker->m_bAttacker = 1;
    m_lpDefender->m_bAttacker = 0;
    // Index 0 of the initial action values is the attacker's and index 1 is the defender's,
    // whichever side charges.
    m_lpAttacker->m_nActValue = g_System.m_nInitAction[0];
    m_lpDefender->m_nActValue = g_System.m_nInitAction[1];
    // The terrain bonus is applied only after the parameters are copied, because a percentage
    // bonus scales the copied base values.
    m_Left.SetLandBonus(m_nLand, nullptr);
    m_Right.SetLandBonus(m_nLand, nullptr);
    m_nClock = 0;
    // The time line is built only after the clock is set to 0 and both action values are set.
    RebuildTimeLine(0);
    // ResetActionState also raises m_nTurn from 0 to 1 here.
    ResetActionState(&m_Left);
    ResetActionState(&m_Right);
}

void cBattleEngine::ResetActionState(cBattleChara *chara)
{
    chara->m_bQuickUsed = 0;
    chara->m_bGuard = 0;
    chara->m_nGuardCut = 0;
    // A rate of 100 with a cut of 0 means incoming damage is taken in full.
    chara->m_nGuardRate = 100;
    m_Msgs.Clear();
    ++chara->m_nTurn;
}

void cBattleEngine::RebuildTimeLine(int keepCurrent)
{
    // The clock end is passed by address; the terrain and keepCurrent go along with both
    // characters and the current clock.
    MakeActTimeLine(m_lpAttacker, m_lpDefender, m_nClock, &m_nClockEnd, m_nLand, keepCurrent);
}

int cBattleEngine::AdvanceClock()
{
    if (m_nClock >= m_nClockEnd) return kClockOver;
    // A character may still hold a full gauge at this tick.
    const int r = GetActor();
    if (r != kClockNobody) return r;
    ++m_nClock;
    if (m_nClock >= m_nClockEnd) return kClockOver;
    // Outside time mode the gauge is not accumulated: it jumps to exactly one action's cost on the
    // tick of an unused planned action.
    if (g_System.m_nTurnMode != kTurnModeTime) {
        for (cBattleChara *c : {m_lpAttacker, m_lpDefender}) {
            for (const cActTimeInfo &a : c->m_vActTime) {
                if (!a.m_bUsed && a.m_nTick == m_nClock) {
                    c->m_nActValue = kActionCost;
                    break;
                }
            }
        }
    } else {
        // The ratios are taken fresh every tick: agility changes count at once.
        AddClamp(m_lpAttacker->m_nActValue, m_lpAttacker->GetSpeedRatio(m_lpDefender->Now(kParamAgility)), 0, INT_MAX);
        // When the system makes the defender wait, the defender's gauge stays still until the
        // attacker has taken a planned action.
        if (!g_System.m_bDefenderWaits || m_lpAttacker->m_bHasActed)
            AddClamp(m_lpDefender->m_nActValue, m_lpDefender->GetSpeedRatio(m_lpAttacker->Now(kParamAgility)), 0, INT_MAX);
    }
    return GetActor();
}

int cBattleEngine::TakeAction(cBattleChara *c)
{
    // Any value above the cost carries over to the next action.
    c->m_nActValue -= kActionCost;
    for (cActTimeInfo &a : c->m_vActTime) {
        // Only the first unused entry at the current tick is marked, and m_bHasActed is set only
        // when such an entry exists.
        if (!a.m_bUsed && a.m_nTick == m_nClock) {
            a.m_bUsed = 1;
            c->m_bHasActed = 1;
            break;
        }
    }
    // m_bLeftActs sets what CurrentActor and CurrentTarget return.
    m_bLeftActs = c->m_nSide == 0;
    return m_bLeftActs ? kClockLeft : kClockRight;
}

int cBattleEngine::GetActor()
{
    if (!m_lpAttacker || !m_lpDefender) return kClockNobody;
    // The attacker wins every tie; the defender acts no earlier than one
    // clock step after an action of the attacker.
    if (m_lpAttacker->m_nActValue >= kActionCost) {
        s_bAttackerJustActed = 1;
        return TakeAction(m_lpAttacker);
    }
    // Trace with both gauges full on one tick: the attacker acts and the flag is set. On the next
    // AdvanceClock, the first GetActor finds the flag, clears it and reports nobody. The clock
    // then steps, and the final GetActor lets the defender act, unless the attacker is full again.
    if (m_lpDefender->m_nActValue < kActionCost || s_bAttackerJustActed) {
        s_bAttackerJustActed = 0;
        return kClockNobody;
    }
    return TakeAction(m_lpDefender);
}

void cBattleEngine::TimeShift(int steps, cBattleChara *user)
{
    VECTOR_CLASS<cActTimeInfo> &plan = user->m_vActTime;
    int n = -1;
    // The search runs backwards to find the latest used entry at the current tick, which is the
    // action just taken.
    for (int i = plan.Count() - 1; i >= 0; --i) {
        if (plan[static_cast<size_t>(i)].m_bUsed && plan[static_cast<size_t>(i)].m_nTick == m_nClock) {
            n = i;
            break;
        }
    }
    if (n < 0) {
        ECMSP("時間操作失敗！");
        return;
    }
    int k = n;
    // The new index may not go below -1; -1 means before the first action, so the clock goes back
    // to 0.
    AddClamp(k, steps, -1, INT_MAX);
    // Example: planned ticks 10, 20 and 30, with the action just taken at index 2 and steps -2: k
    // = 0 and the clock goes to tick 10. An index past the end sends the clock to its end.
    if (k == -1) m_nClock = 0;
    else if (k < plan.Count()) m_nClock = plan[static_cast<size_t>(k)].m_nTick;
    else m_nClock = m_nClockEnd;
    // The actions from the new clock on can be taken again.
    for (cBattleChara *c : {m_lpAttacker, m_lpDefender}) {
        VECTOR_CLASS<cActTimeInfo> &p = c->m_vActTime;
        // Used entries are erased back to front, so erasing does not move entries not yet visited.
        for (int i = p.Count() - 1; i >= 0; --i) {
            if (p[static_cast<size_t>(i)].m_bUsed && p[static_cast<size_t>(i)].m_nTick >= m_nClock) p.erase(p.begin() + i);
        }
    }
}

int cBattleEngine::ExecTime(cBattleChara *actor, const cSkill &skill, cBattleChara *target)
{
    (void)target;
    // Outside time mode the skill misses, and a miss may be free of charge in ExecuteAction.
    if (g_System.m_nTurnMode != kTurnModeTime) return 0;
    if (!ChanceRoll(m_Calc.m_nHitRate)) return 0;
    TimeShift(skill.m_nEffectValue, actor);
    // The quick action of this turn becomes usable again.
    actor->m_bQuickUsed = 0;
    if (m_bQuick) {
        RebuildTimeLine(0);
    } else {
        // The action is handed back.
        AddClamp(actor->m_nActValue, kActionCost, 0, INT_MAX);
        // With the cost refunded, the time line is rebuilt with keepCurrent set.
        RebuildTimeLine(1);
    }
    // A return of 1 means the skill hit, so ExecuteAction charges for it.
    return 1;
}
