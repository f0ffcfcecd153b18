// The skill page's enable rules without a window: one table over the kinds
// 0 to 9 and no selection, both resource types and the checks the rules
// read, giving the target written, the controls enabled and disabled and the
// checks cleared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/database/SkillEnableRules.h"
#include "editor/resources/database_skill_ids.h"

namespace {

// One row of the table: the input the rules get (kind, resource type and checked ids) and what the
// result must show. Each list is partial, so an id named in no list is not checked for that row.
struct CASE {
    const char *label;
    int kind;
    int costType;
    // Each id listed is set to 1 in the input's checks before the rules run; any id not listed
    // keeps the input's default.
    std::vector<uint16_t> checked;
    // Compared exactly with the result's nTarget, so the no-selection row expects
    // kSkillNoSelection itself.
    int target;                     // -1: unchanged
    // The five lists below are read through the result: enabled and disabled need StateOf to give
    // 1 and 0, cleared and kept need the id in clear once or not at all, and unchanged needs
    // StateOf to give -1. One id may sit in two lists, as IDC_DBSK_MAP_SKILL does in the first row
    // (disabled and cleared).
    std::vector<uint16_t> enabled;  // must be enabled
    std::vector<uint16_t> disabled; // must be disabled
    std::vector<uint16_t> cleared;  // must be cleared
    std::vector<uint16_t> kept;     // must not be cleared
    std::vector<uint16_t> unchanged;  // left as they are
};

const uint16_t kSubA = IDC_DBSK_SUB_A_FIRST, kSubB = IDC_DBSK_SUB_B_FIRST;
// Each sub run is checked only at its first id and at first + 8.
const uint16_t kSubALast = IDC_DBSK_SUB_A_FIRST + 8, kSubBLast = IDC_DBSK_SUB_B_FIRST + 8;

// Kinds 0 to 9 each have one row, plus a no-selection row and a second kind 0 row. The targets
// written are 1 for kinds 0 and 1, 2 for kind 4, 3 for kind 6 and 0 for the other kinds. The kind
// 3 row, with IDC_DBSK_NO_LIMIT checked, expects IDC_DBSK_USE_LIMIT disabled. The last row (kind
// 0, type 1, nothing checked) expects it enabled. Together they show the check greying the limit.
const CASE kCases[] = {
    {"物理攻撃, SP", 0, 0, {}, 1,
     {IDC_DBSK_COST_TYPE, IDC_DBSK_SP_COST, IDC_DBSK_WEAPON_KIND, IDC_DBSK_BATTLE_SKILL, IDC_DBSK_BATTLE_QUICK,
      IDC_DBSK_COMPATI, IDC_DBSK_SAME_COMPATI, IDC_DBSK_ELEMENT, IDC_DBSK_HIT_RATE, IDC_DBSK_CRITICAL,
      IDC_DBSK_ADD_CRITICAL, kSubA, kSubALast, kSubB, kSubBLast, IDC_DBSK_DAMAGE_RATE, IDC_DBSK_IGNORE_STATS,
      IDC_DBSK_EFFECT_VALUE, IDC_DBSK_GRAPHIC, IDC_DBSK_SOUND, IDC_DBSK_SUB_B_PERCENT},
     {IDC_DBSK_USE_LIMIT, IDC_DBSK_NO_LIMIT, IDC_DBSK_MAP_SKILL, IDC_DBSK_MAP_STOCK, IDC_DBSK_ELEMENT_VALUE,
      IDC_DBSK_TARGET, IDC_DBSK_SUB_A_PERCENT, IDC_DBSK_SORT_NO},
     {IDC_DBSK_MAP_SKILL, IDC_DBSK_MAP_STOCK, IDC_DBSK_SUB_A_PERCENT},
     {IDC_DBSK_SAME_COMPATI, IDC_DBSK_BATTLE_QUICK}, {}},
    {"魔法攻撃, same as weapon checks", 1, 0,
     {IDC_DBSK_SAME_COMPATI, IDC_DBSK_SAME_ELEMENT, IDC_DBSK_SAME_HIT, IDC_DBSK_SAME_EFFECT, IDC_DBSK_USE_SORT}, 1,
     {IDC_DBSK_SAME_COMPATI, IDC_DBSK_SAME_ELEMENT, IDC_DBSK_SAME_HIT, IDC_DBSK_SORT_NO},
     {IDC_DBSK_COMPATI, IDC_DBSK_ELEMENT, IDC_DBSK_HIT_RATE, IDC_DBSK_GRAPHIC, IDC_DBSK_GRAPHIC_SELECT,
      IDC_DBSK_EFFECT_ANIM, IDC_DBSK_HUE, IDC_DBSK_SATURATION, IDC_DBSK_BRIGHTNESS, IDC_DBSK_ALPHA, IDC_DBSK_SCALE,
      IDC_DBSK_CHARA_ANIM, IDC_DBSK_SOUND},
     {}, {IDC_DBSK_SAME_COMPATI, IDC_DBSK_SAME_ELEMENT, IDC_DBSK_SAME_HIT, IDC_DBSK_SAME_EFFECT}, {}},
    {"回復: the only kind with the map checks", 2, 1, {}, 0,
     {IDC_DBSK_MAP_SKILL, IDC_DBSK_MAP_STOCK, IDC_DBSK_NO_LIMIT, IDC_DBSK_USE_LIMIT, IDC_DBSK_DAMAGE_RATE,
      IDC_DBSK_ELEMENT, IDC_DBSK_HIT_RATE},
     {IDC_DBSK_SP_COST, IDC_DBSK_COMPATI, IDC_DBSK_SAME_COMPATI, IDC_DBSK_ELEMENT_VALUE},
     {IDC_DBSK_SAME_COMPATI}, {IDC_DBSK_MAP_SKILL, IDC_DBSK_MAP_STOCK, IDC_DBSK_SAME_ELEMENT}, {}},
    {"ダメージ軽減, 回数を制限 with 無制限", 3, 1, {IDC_DBSK_NO_LIMIT}, 0,
     {IDC_DBSK_NO_LIMIT, IDC_DBSK_DAMAGE_RATE, IDC_DBSK_IGNORE_STATS},
     {IDC_DBSK_USE_LIMIT, IDC_DBSK_SP_COST, IDC_DBSK_MAP_SKILL, IDC_DBSK_COMPATI},
     {IDC_DBSK_SAME_COMPATI, IDC_DBSK_MAP_SKILL}, {IDC_DBSK_SAME_ELEMENT}, {}},
    {"時間", 4, 0, {}, 2,
     {IDC_DBSK_HIT_RATE, kSubB, kSubBLast, IDC_DBSK_BATTLE_SKILL, IDC_DBSK_BATTLE_STOCK, IDC_DBSK_EFFECT_VALUE},
     {IDC_DBSK_BATTLE_QUICK, IDC_DBSK_COMPATI, IDC_DBSK_SAME_COMPATI, IDC_DBSK_ELEMENT, IDC_DBSK_ELEMENT_VALUE,
      IDC_DBSK_SAME_ELEMENT, IDC_DBSK_SAME_HIT, IDC_DBSK_CRITICAL, IDC_DBSK_ADD_CRITICAL, kSubA, kSubALast,
      IDC_DBSK_IGNORE_STATS, IDC_DBSK_DAMAGE_RATE},
     {IDC_DBSK_BATTLE_QUICK, IDC_DBSK_SAME_COMPATI, IDC_DBSK_SAME_ELEMENT, IDC_DBSK_SAME_HIT, IDC_DBSK_ADD_CRITICAL},
     {IDC_DBSK_SAME_EFFECT, IDC_DBSK_BATTLE_SKILL}, {}},
    {"補助", 5, 0, {}, 0, {IDC_DBSK_ELEMENT, IDC_DBSK_CRITICAL, kSubA, kSubB},
     {IDC_DBSK_EFFECT_VALUE, IDC_DBSK_COMPATI, IDC_DBSK_IGNORE_STATS, IDC_DBSK_DAMAGE_RATE}, {},
     {IDC_DBSK_SAME_COMPATI, IDC_DBSK_SAME_HIT}, {}},
    {"地形", 6, 0, {}, 3, {IDC_DBSK_HIT_RATE, kSubB, IDC_DBSK_BATTLE_QUICK},
     {IDC_DBSK_ELEMENT, kSubA, IDC_DBSK_CRITICAL},
     {IDC_DBSK_SAME_COMPATI, IDC_DBSK_SAME_ELEMENT, IDC_DBSK_SAME_HIT, IDC_DBSK_ADD_CRITICAL}, {}, {}},
    {"物理武器（使用不可）", 7, 1, {IDC_DBSK_SAME_EFFECT}, 0,
     {IDC_DBSK_COMPATI, IDC_DBSK_ELEMENT, IDC_DBSK_HIT_RATE, IDC_DBSK_CRITICAL, kSubA, IDC_DBSK_SUB_A_PERCENT,
      IDC_DBSK_GRAPHIC, IDC_DBSK_SOUND},
     {IDC_DBSK_COST_TYPE, IDC_DBSK_SP_COST, IDC_DBSK_USE_LIMIT, IDC_DBSK_NO_LIMIT, IDC_DBSK_WEAPON_KIND,
      IDC_DBSK_BATTLE_SKILL, IDC_DBSK_ELEMENT_VALUE, kSubB, IDC_DBSK_SUB_B_PERCENT, IDC_DBSK_VANISH,
      IDC_DBSK_SAME_EFFECT, IDC_DBSK_DAMAGE_RATE, IDC_DBSK_IGNORE_STATS},
     {IDC_DBSK_MAP_SKILL, IDC_DBSK_MAP_STOCK, IDC_DBSK_BATTLE_SKILL, IDC_DBSK_BATTLE_QUICK, IDC_DBSK_BATTLE_STOCK,
      IDC_DBSK_SAME_COMPATI, IDC_DBSK_SAME_ELEMENT, IDC_DBSK_SAME_HIT, IDC_DBSK_ADD_CRITICAL, IDC_DBSK_SAME_EFFECT},
     {IDC_DBSK_SUB_A_PERCENT}, {}},
    {"魔法武器（使用不可）", 8, 0, {}, 0, {IDC_DBSK_COMPATI, IDC_DBSK_GRAPHIC},
     {IDC_DBSK_COST_TYPE, kSubB, IDC_DBSK_IGNORE_STATS}, {IDC_DBSK_SAME_EFFECT}, {}, {}},
    {"防具（使用不可）", 9, 0, {}, 0,
     {IDC_DBSK_ELEMENT, IDC_DBSK_ELEMENT_VALUE, kSubA, kSubALast, IDC_DBSK_SUB_A_PERCENT},
     {IDC_DBSK_COST_TYPE, IDC_DBSK_SP_COST, IDC_DBSK_USE_LIMIT, IDC_DBSK_NO_LIMIT, IDC_DBSK_MAP_SKILL,
      IDC_DBSK_MAP_STOCK, IDC_DBSK_BATTLE_SKILL, IDC_DBSK_BATTLE_QUICK, IDC_DBSK_BATTLE_STOCK, IDC_DBSK_GRAPHIC,
      IDC_DBSK_GRAPHIC_SELECT, IDC_DBSK_EFFECT_ANIM, IDC_DBSK_HUE, IDC_DBSK_SATURATION, IDC_DBSK_BRIGHTNESS,
      IDC_DBSK_ALPHA, IDC_DBSK_SCALE, IDC_DBSK_CHARA_ANIM, IDC_DBSK_SOUND, IDC_DBSK_COMPATI, IDC_DBSK_HIT_RATE,
      kSubB, IDC_DBSK_EFFECT_VALUE, IDC_DBSK_IGNORE_STATS},
     {IDC_DBSK_MAP_SKILL, IDC_DBSK_BATTLE_SKILL, IDC_DBSK_BATTLE_QUICK, IDC_DBSK_BATTLE_STOCK, IDC_DBSK_SAME_EFFECT},
     {}, {}},
    {"no kind, no resource type", kSkillNoSelection, kSkillNoSelection, {}, kSkillNoSelection,
     {IDC_DBSK_COST_TYPE, IDC_DBSK_WEAPON_KIND, IDC_DBSK_IGNORE_STATS, IDC_DBSK_EFFECT_VALUE, IDC_DBSK_ELEMENT},
     {IDC_DBSK_DAMAGE_RATE, IDC_DBSK_COMPATI, IDC_DBSK_MAP_SKILL}, {IDC_DBSK_MAP_SKILL}, {IDC_DBSK_SAME_COMPATI},
     {IDC_DBSK_SP_COST, IDC_DBSK_USE_LIMIT, IDC_DBSK_NO_LIMIT}},
    {"回数を制限 without 無制限", 0, 1, {}, 1, {IDC_DBSK_USE_LIMIT, IDC_DBSK_NO_LIMIT}, {IDC_DBSK_SP_COST}, {}, {}, {}},
};

TEST(SkillEnableRules, TableOverKindsResourceTypesAndChecks)
{
    for (const CASE &c : kCases) {
        // Tags each failure inside the loop with the row's label, since all rows share one test.
        SCOPED_TRACE(c.label);
        // A new input for each row, so the checks of one row never reach the next.
        SKILL_ENABLE_INPUT in;
        in.nKind = c.kind;
        in.nCostType = c.costType;
        for (uint16_t id : c.checked) in.checks[id] = 1;
        const SKILL_ENABLE_RESULT out = SkillEnableRules(in);
        EXPECT_EQ(c.target, out.nTarget);
        // Whatever target a row writes, the target control itself must come out disabled in every
        // row.
        EXPECT_EQ(0, out.StateOf(IDC_DBSK_TARGET));
        for (uint16_t id : c.enabled) EXPECT_EQ(1, out.StateOf(id)) << "enabled " << id;
        for (uint16_t id : c.disabled) EXPECT_EQ(0, out.StateOf(id)) << "disabled " << id;
        // clear is counted rather than looked up, so 1u means the id is cleared once and 0u means
        // it is kept.
        for (uint16_t id : c.cleared) EXPECT_EQ(1u, out.clear.count(id)) << "cleared " << id;
        for (uint16_t id : c.kept) EXPECT_EQ(0u, out.clear.count(id)) << "kept " << id;
        // A state of -1 means the rules leave the control as it is. Only the no-selection row
        // lists any: SP cost, use limit and no limit.
        for (uint16_t id : c.unchanged) EXPECT_EQ(-1, out.StateOf(id)) << "unchanged " << id;
    }
}

// Kind 回復 is the only kind that leaves the two map checks enabled.
TEST(SkillEnableRules, OnlyRecoveryKeepsTheMapChecks)
{
    // Runs kSkillNoSelection and then each kind up to 9, with resource type 0 and no checks, so no
    // check in the input can change the map controls.
    for (int k = kSkillNoSelection; k <= 9; ++k) {
        SKILL_ENABLE_INPUT in;
        in.nKind = k;
        in.nCostType = 0;
        const SKILL_ENABLE_RESULT out = SkillEnableRules(in);
        // Kind 2 must give 1 for both map controls and any other value must give 0.
        EXPECT_EQ(k == 2 ? 1 : 0, out.StateOf(IDC_DBSK_MAP_SKILL)) << k;
        EXPECT_EQ(k == 2 ? 1 : 0, out.StateOf(IDC_DBSK_MAP_STOCK)) << k;
        // Only the clearing of IDC_DBSK_MAP_SKILL is checked here. In the kind 2 row of the table,
        // IDC_DBSK_MAP_STOCK is also kept.
        EXPECT_EQ(k == 2 ? 0u : 1u, out.clear.count(IDC_DBSK_MAP_SKILL)) << k;
    }
}

}  // namespace
