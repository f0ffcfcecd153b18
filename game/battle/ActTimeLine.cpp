/*
 * Builds each battle character's plan of action ticks. MakeActTimeLine picks the mode. In time
 * mode MakeTimePlan clears pending entries with ClearPlan, derives each side's gauge rate from
 * GetSpeedRatio and steps the clock tick by tick. The attacker's plan is built first because the
 * defender's gauge and tick choice read it. In simple mode MakeSimplePlan turns the agility
 * difference into fixed action counts and numbers the ticks from 1. Both plans live in the
 * characters' m_vActTime, and both modes write the battle length to *length.
 */
#include "game/battle/ActTimeLine.h"

#include <algorithm>
#include <climits>

#include "data/Land.h"
#include "data/ParamMath.h"
#include "data/Project.h"
#include "data/System.h"
#include "game/battle/BattleChara.h"
#include "game/battle/BattleValues.h"

// Returns the own side's share of the combined speed, scaled to 200, so equal weighted speeds give
// 100; checked case by case, the result always stays within 0..200. Each side's speed is the
// agility base plus its agility, weighted by the percent at index 0 for the attacker or 1 for the
// defender.
int cBattleChara::GetSpeedRatio(int opponentSpeed) const
{
    const long long c = g_System.m_nAgiBase;
    const int own = m_bAttacker ? 0 : 1;
    const long long w = g_System.m_nAgiPercent[own], v = g_System.m_nAgiPercent[1 - own];
    // Products in 64 bits: the base, agility and weight reach 999999 x 9999.
    const long long d = static_cast<long long>((c + Now(kParamAgility)) * w / 100.0);
    const long long f = static_cast<long long>((opponentSpeed + c) * v / 100.0);
    if (d > 0 && f <= 0) return 200;
    if (d <= 0 && f > 0) return 0;
    if (d + f == 0) return 100;
    // For example, d = 300 and f = 100 give 300 / 400 * 200 = 150.
    return static_cast<int>(static_cast<double>(d) / static_cast<double>(d + f) * 200);
}

namespace {

void AddGauge(int &g, int delta)
{
    AddClamp(g, delta, 0, INT_MAX);
}

// Takes the planned actions out before a rebuild: with keepCurrent the
// action taken at tick start (the last such entry) first, then every
// pending one. Taken actions stay.
void ClearPlan(cBattleChara &c, int start, int keepCurrent)
{
    VECTOR_CLASS<cActTimeInfo> &plan = c.m_vActTime;
    if (keepCurrent) {
        for (int i = plan.Count() - 1; i >= 0; --i) {
            if (plan[static_cast<size_t>(i)].m_bUsed && plan[static_cast<size_t>(i)].m_nTick == start) {
                plan.erase(plan.begin() + i);
                break;
            }
        }
    }
    plan.erase(std::remove_if(plan.begin(), plan.end(), [](const cActTimeInfo &a) { return !a.m_bUsed; }), plan.end());
}

void MakeTimePlan(cBattleChara &att, cBattleChara &def, int start, int *length, int land, int keepCurrent)
{
    *length = g_System.m_nBattleTime;
    const cLand &terrain = g_vecLand.At(land);
    // Terrain with the battle-time effect rescales the length by its special value.
    if (terrain.m_nSpecialEffect == kLandSpecialBattleTime) *length = ScalePercent(*length, terrain.m_nSpecialValue);
    const int rA = att.GetSpeedRatio(def.Now(kParamAgility));
    const int rD = def.GetSpeedRatio(att.Now(kParamAgility));
    ClearPlan(att, start, keepCurrent);
    ClearPlan(def, start, keepCurrent);

    // The gauge starts at the stored action value and is not raised on the first tick, so a stored
    // value of 1000 or more acts at tick start.
    int g = att.m_nActValue;
    for (int t = start; t < *length; ++t) {
        if (t > start) AddGauge(g, rA);
        if (g > 999) {
            // Each full 1000 in the gauge is one entry at this tick, and the rest carries over:
            // with a rate of 150 and a gauge of 900, the next tick reaches 1050, adds one entry
            // and keeps 50.
            for (int n = g / kActionCost; n > 0; --n) att.m_vActTime.push_back(cActTimeInfo(t, 0));
            g %= kActionCost;
        }
    }

    g = def.m_nActValue;
    for (int t = start; t < *length; ++t) {
        if (t > start) {
            const bool attackerPlanned = !att.m_vActTime.empty() && att.m_vActTime[0].m_nTick < t;
            // With the defender-waits setting, the defender's gauge stays still until the attacker
            // has acted or the attacker's first plan entry lies before this tick.
            if (!g_System.m_bDefenderWaits || att.m_bHasActed || attackerPlanned) AddGauge(g, rD);
        }
        if (g <= 999) continue;
        const int n = g / kActionCost;
        g %= kActionCost;
        for (int k = 0; k < n; ++k) {
            // A tick the attacker acts at is taken: move past its entries.
            int u = t;
            // Each attacker entry at u pushes u one tick on, so attacker entries at 5 and 6 move a
            // defender ready at 5 to 7; several defender actions in one tick all land on the same
            // u.
            for (const cActTimeInfo &a : att.m_vActTime)
                if (a.m_nTick == u) ++u;
            // An action pushed to or past the length is dropped, though its gauge was already
            // spent.
            if (u < *length) def.m_vActTime.push_back(cActTimeInfo(u, 0));
        }
    }
}

void MakeSimplePlan(cBattleChara &att, cBattleChara &def, int *length)
{
    int a = g_System.m_nBaseActions[0], b = g_System.m_nBaseActions[1];
    const long long diff = static_cast<long long>(att.Now(kParamAgility)) - def.Now(kParamAgility);
    // A step of 0 gives no extra actions.
    if (diff > 0 && g_System.m_nAgiStep[0] > 0) a = SaturateToInt(a + diff / g_System.m_nAgiStep[0]);
    if (diff < 0 && g_System.m_nAgiStep[1] > 0) b = SaturateToInt(b + -diff / g_System.m_nAgiStep[1]);
    a = std::min(a, g_System.m_nMaxActions[0]);
    b = std::min(b, g_System.m_nMaxActions[1]);
    att.m_vActTime.clear();
    def.m_vActTime.clear();
    if (g_System.m_nOrderType == 1) {
        // "連続": every attacker action first.
        for (int i = 1; i <= a; ++i) att.m_vActTime.push_back(cActTimeInfo(i, 0));
        // With no attacker action the defender starts at tick 1; otherwise it starts right after
        // the attacker's last tick.
        const int first = a < 1 ? 1 : a + 1;
        for (int i = 0; i < b; ++i) def.m_vActTime.push_back(cActTimeInfo(first + i, 0));
    } else {
        // "交互": alternate, the attacker first.
        int m = 1;
        // Rounds stop at 1000, so only each side's first 1000 actions receive ticks; for a = 2 and
        // b = 3 the ticks run attacker 1, defender 2, attacker 3, defender 4 and 5, and the length
        // becomes 2 + 3 + 1 = 6.
        for (int i = 1; i <= 1000; ++i) {
            if (a >= i) att.m_vActTime.push_back(cActTimeInfo(m++, 0));
            if (b >= i) def.m_vActTime.push_back(cActTimeInfo(m++, 0));
        }
    }
    *length = SaturateToInt(static_cast<long long>(a) + b + 1);
}

}  // namespace

void MakeActTimeLine(cBattleChara *attacker, cBattleChara *defender, int start, int *length, int land, int keepCurrent)
{
    if (!attacker || !defender || !length) return;
    // Any turn mode other than time takes the simple path, which rebuilds nothing once start is 1
    // or more.
    if (g_System.m_nTurnMode == kTurnModeTime) MakeTimePlan(*attacker, *defender, start, length, land, keepCurrent);
    else if (start < 1) MakeSimplePlan(*attacker, *defender, length);
}
