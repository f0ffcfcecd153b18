// Setting a unit up from its database record, and the experience of a
// battle action. The growth curve, random growth, random senses, the random
// learn list and the level-up are the data model's (data/CharaGrowth.cpp),
// shared with the editor's preview so that both compute the same values.
#include <cmath>
#include <cstdint>

#include "data/CharaTables.h"
#include "game/battle/Party.h"
#include "game/battle/Unit.h"

using namespace charatables;

namespace {

// A double truncated toward zero into the 32-bit range.
int TruncToInt(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int>(v);
}

}  // namespace

void cChara::SetupFromTemplate(bool randomGrowth, int scout, bool keep, const cChara &tmpl)
{
    // Growth timing and curve, fractions, random growth, senses, the random
    // learn list, slots and the first skills; a kept unit keeps its drawn parts.
    ComputeGameValues(randomGrowth, scout, false, keep, tmpl);

    // Automatic battle: the first skill that can be set, passing over the
    // normal attack, which stands in when nothing else can.
    if (!keep && g_System.m_nBattleMode == kBattleModeAuto) {
        const cClass *cls = FindClass(m_nClass);
        const bool skipBasic = cls && !cls->m_bNoAttack;
        bool set = false;
        for (size_t l = 0; l < m_vSlotSkill.size() && !set; ++l) {
            for (size_t e = 0; e < m_vSlotSkill[l].size() && !set; ++e) {
                if (skipBasic && static_cast<int>(l) == cls->m_nAttackList &&
                    m_vSlotSkill[l][e].m_nSkill == cls->m_nAttackSkill)
                    continue;
                set = SetEquipSkill(static_cast<int>(l), static_cast<int>(e)) != 0;
            }
        }
        if (!set) EquipBasicSkill();
    }

    ResetToLevel1();
    RenewParam();
}

int cChara::CalcExp(int otherLevel, int finishingBlow, int useGiven, int given) const
{
    const cSystem &sys = g_System;
    int e;
    if (useGiven) {
        e = given;
    } else {
        const double difficulty = g_Party.GetGrowthGVal();
        const int levelGap = static_cast<int>(static_cast<int64_t>(otherLevel) - m_nLevel);
        e = TruncToInt((difficulty * sys.m_dExpDifficultyRate + 1.0) * (levelGap * sys.m_dExpLevelRate + sys.m_nExpBase));
    }
    if (finishingBlow) e = TruncToInt(e * sys.m_dExpFinishRate);
    const cClass *cls = FindClass(m_nClass);
    if (cls) {
        const int64_t scaled = static_cast<int64_t>(e) * cls->m_nExpRate / 100;
        e = scaled > INT32_MAX ? INT32_MAX : scaled < INT32_MIN ? INT32_MIN : static_cast<int>(scaled);
    }
    if (e < sys.m_nExpMin) e = sys.m_nExpMin;
    else if (e > sys.m_nExpMax) e = sys.m_nExpMax;
    return e;
}
