/*
 * Implements the combat value arithmetic. Damage and skill values mix stats with the system's
 * attack and defence coefficients in double, cut to int with TruncToInt and then scaled by
 * ScalePercent. The variable operators work on a 64-bit copy and clamp before writing back.
 * ApplyInfluences routes each matching compatibility entry through OperateValue.
 * ElementTerrainRate chains the element rate and the terrain percentage.
 */
#include "game/battle/BattleValues.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "data/CompatiType.h"
#include "data/Database.h"
#include "data/Land.h"
#include "data/ParamMath.h"
#include "data/Project.h"
#include "data/Skill.h"
#include "data/System.h"

int TruncToInt(double value)
{
    // NaN is tested first because every comparison with NaN is false, so it would reach the cast
    // below, which is undefined for NaN.
    if (std::isnan(value)) return 0;
    // With >= a value equal to INT_MAX also takes this path; e.g. 3e9 gives INT_MAX.
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

int SaturateToInt(long long value)
{
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int CalcDamageBase(int attack, int defence, const cSkill &skill, int allowNegative)
{
    int d = skill.m_nEffectValue;
    // With attack 50, atk coef 1.0, effect value 10, defence 20 and def coef 0.5, d is trunc(50 +
    // 10 − 10) = 50 before the damage rate.
    if (!skill.m_bIgnoreStats)
        d = TruncToInt(attack * g_System.m_dDamageAtk + skill.m_nEffectValue - defence * g_System.m_dDamageDef);
    int r = ScalePercent(d, skill.m_nDamageRate);
    // The floor at 0 comes before the sub-effect, so r 0 with sub-effect A of 5 still returns −5.
    if (r < 0 && !allowNegative) r = 0;
    // A negative HP sub-effect adds damage.
    return SaturateToInt(static_cast<long long>(r) - skill.m_nSubEffectA[0]);
}

int CalcDamage(int attack, int defence, const cSkill &skill)
{
    return CalcDamageBase(attack, defence, skill, 0);
}

int CalcSkillValue(int stat, int add, int percent, int base)
{
    const int e = ScalePercent(TruncToInt(stat * g_System.m_dDamageAtk + add), percent);
    // A negative scaled value adds nothing; e.g. base 100 with e −3 gives 100.
    if (e < 0) return base;
    return SaturateToInt(static_cast<long long>(base) + e);
}

void OperateValue(int *p, int a, int op, int lo, int hi)
{
    // A long long keeps +, − and × of two ints from overflowing before the clamp; e.g. 2000000000
    // + 2000000000 is 4000000000 and is then clamped to hi.
    long long v = *p;
    switch (op) {
    case 0: v = a; break;
    case 1: v += a; break;
    case 2: v -= a; break;
    case 3: v *= a; break;
    case 4: if (a != 0) v /= a; break;
    case 5: if (a != 0) v %= a; break;
    case 6: v = ScalePercent(*p, a); break;
    default: break;
    }
    if (v < lo) v = lo;
    else if (v > hi) v = hi;
    *p = static_cast<int>(v);
}

void OperateValuePercent(int *p, int a, int op, int percentFlag, int base, int lo, int hi)
{
    if (percentFlag) a = ScalePercent(base, a);
    OperateValue(p, a, op, lo, hi);
}

void ApplyInfluences(int *hit, int *crit, int *amount, int actionType, int targetType)
{
    const VECTOR_CLASS<cCompatiType> &types = g_Database.m_vCompatiType;
    if (actionType == 0 || targetType == 0) return;
    if (static_cast<unsigned>(actionType) >= types.size() || static_cast<unsigned>(targetType) >= types.size()) return;
    for (const cInfl &infl : types[static_cast<size_t>(actionType)].m_vInfl) {
        if (infl.m_nType != targetType) continue;
        // Targets 0, 1 and 2 pick hit, crit and amount; any other target leaves value null and
        // skips the entry. Each change is clamped to ±999999, not to the int range.
        int *value = infl.m_nTarget == 0 ? hit : infl.m_nTarget == 1 ? crit : infl.m_nTarget == 2 ? amount : nullptr;
        if (value) OperateValue(value, infl.m_nValue, infl.m_nOperator, -999999, 999999);
    }
}

int ElementTerrainRate(int amount, int element, int rate, int land)
{
    if (element == 0) return amount;
    const long long terrain = g_vecLand.At(land).m_vElementMod.At(element);
    // Integer division after each step, left to right: amount 55, rate 150, terrain 50 gives 8250,
    // 82, 4100, 41.
    return SaturateToInt(static_cast<long long>(amount) * rate / 100 * terrain / 100);
}
