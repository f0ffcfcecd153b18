/*
 * Computes, without touching any window, which skill-page controls are enabled, which checks must
 * be cleared, and which target the kind implies. The inputs are the kind, the cost type and the
 * states of a few checks. Each group of controls is decided in turn from the kind. The attack
 * group is read from a per-kind row table whose cells are 0, 1 or kWhileClear. Some entries of the
 * result are set only for some inputs, and the caller applies what is returned.
 */
#include "editor/database/SkillEnableRules.h"

#include <initializer_list>

#include "data/Skill.h"
#include "editor/resources/database_skill_ids.h"

namespace {

// The nine edits of a sub-effect.
void SetSubEffect(SKILL_ENABLE_RESULT &out, uint16_t first, int bEnable)
{
    // Sets kSkillParamCount consecutive ids starting at first, so the ids of a sub-effect must be
    // numbered in one run.
    for (int i = 0; i < kSkillParamCount; ++i) out.enable[static_cast<uint16_t>(first + i)] = bEnable;
}

void Set(SKILL_ENABLE_RESULT &out, std::initializer_list<uint16_t> ids, int bEnable)
{
    for (uint16_t id : ids) out.enable[id] = bEnable;
}

int IsEquipment(int k) { return k >= kSkillKindPhysicalWeapon && k <= kSkillKindArmour; }

// The row of the attack-group table for a kind.
struct ATTACK_ROW {
    // One cell per control of the attack group, each 0, 1 or kWhileClear.
    int8_t compati, sameCompati, element, elementValue, sameElement, hit, sameHit, critical, addCritical, subA, subB;
};
// 2 in a cell: enabled while the check beside it is clear.
constexpr int8_t kWhileClear = 2;
constexpr ATTACK_ROW kAttackTimeLand = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
constexpr ATTACK_ROW kAttackArmour = {0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0};
constexpr ATTACK_ROW kAttackWeapon = {1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0};
constexpr ATTACK_ROW kAttackAttack = {kWhileClear, 1, kWhileClear, 0, 1, kWhileClear, 1, 1, 1, 1, 1};
constexpr ATTACK_ROW kAttackOther = {0, 0, kWhileClear, 0, 1, kWhileClear, 1, 1, 1, 1, 1};

// Kinds 4 and 6 share a row, as do both weapon kinds; every kind not listed, including -1, takes
// kAttackOther.
const ATTACK_ROW &AttackRow(int k)
{
    switch (k) {
    case 4: case 6: return kAttackTimeLand;
    case kSkillKindArmour: return kAttackArmour;
    case kSkillKindPhysicalWeapon: case kSkillKindMagicWeapon: return kAttackWeapon;
    case 0: case 1: return kAttackAttack;
    default: return kAttackOther;
    }
}

}  // namespace

SKILL_ENABLE_RESULT SkillEnableRules(const SKILL_ENABLE_INPUT &in)
{
    SKILL_ENABLE_RESULT out;
    const int k = in.nKind;

    // The resource type.
    if (IsEquipment(k)) {
        Set(out, {IDC_DBSK_COST_TYPE, IDC_DBSK_SP_COST, IDC_DBSK_USE_LIMIT, IDC_DBSK_NO_LIMIT}, 0);
    } else {
        out.enable[IDC_DBSK_COST_TYPE] = 1;
        // Only cost types 0 and 1 are decided here; any other value sets neither the cost edit nor
        // the two limit controls.
        if (in.nCostType == 0) {
            out.enable[IDC_DBSK_SP_COST] = 1;
            Set(out, {IDC_DBSK_USE_LIMIT, IDC_DBSK_NO_LIMIT}, 0);
        } else if (in.nCostType == 1) {
            out.enable[IDC_DBSK_SP_COST] = 0;
            out.enable[IDC_DBSK_NO_LIMIT] = 1;
            // The limit count is editable only while the no-limit check is unticked.
            out.enable[IDC_DBSK_USE_LIMIT] = in.IsChecked(IDC_DBSK_NO_LIMIT) ? 0 : 1;
        }
    }

    // The target the kind implies; the combo itself stays disabled.
    static const int kTargetOfKind[] = {1, 1, 0, 0, 2, 0, 3, 0, 0, 0};
    // Only kinds 0 to 9 set nTarget; any other kind leaves it as the result was built.
    if (k >= 0 && k < static_cast<int>(sizeof kTargetOfKind / sizeof kTargetOfKind[0])) out.nTarget = kTargetOfKind[k];
    out.enable[IDC_DBSK_TARGET] = 0;

    out.enable[IDC_DBSK_WEAPON_KIND] = IsEquipment(k) ? 0 : 1;

    // The five use checks.
    const std::initializer_list<uint16_t> useChecks = {IDC_DBSK_MAP_SKILL, IDC_DBSK_MAP_STOCK, IDC_DBSK_BATTLE_SKILL,
                                                       IDC_DBSK_BATTLE_QUICK, IDC_DBSK_BATTLE_STOCK};
    if (IsEquipment(k)) {
        Set(out, useChecks, 0);
        out.clear.insert(useChecks);
    } else {
        Set(out, useChecks, 1);
        // Only kind 2 keeps the two map checks, and kind 4 also loses the quick check, so kind 4
        // ends with just the battle skill and battle stock checks enabled.
        if (k != 2) {
            Set(out, {IDC_DBSK_MAP_SKILL, IDC_DBSK_MAP_STOCK}, 0);
            out.clear.insert({IDC_DBSK_MAP_SKILL, IDC_DBSK_MAP_STOCK});
        }
        if (k == 4) {
            out.enable[IDC_DBSK_BATTLE_QUICK] = 0;
            out.clear.insert(IDC_DBSK_BATTLE_QUICK);
        }
    }

    out.enable[IDC_DBSK_EFFECT_VALUE] = (k != 5 && k != kSkillKindArmour) ? 1 : 0;
    // As the rule stands: no selection (-1) counts as below 4.
    out.enable[IDC_DBSK_IGNORE_STATS] = (k < 4 || k > 9) ? 1 : 0;
    out.enable[IDC_DBSK_DAMAGE_RATE] = (k >= 0 && k <= 3) ? 1 : 0;

    // The attack group.
    const ATTACK_ROW &row = AttackRow(k);
    auto cell = [&](int8_t value, uint16_t check) {
        // A kWhileClear cell follows its check: for kind 0 with the same-element check ticked, the
        // element control is disabled.
        return value == kWhileClear ? (in.IsChecked(check) ? 0 : 1) : static_cast<int>(value);
    };
    out.enable[IDC_DBSK_COMPATI] = cell(row.compati, IDC_DBSK_SAME_COMPATI);
    out.enable[IDC_DBSK_SAME_COMPATI] = row.sameCompati;
    out.enable[IDC_DBSK_ELEMENT] = cell(row.element, IDC_DBSK_SAME_ELEMENT);
    out.enable[IDC_DBSK_ELEMENT_VALUE] = row.elementValue;
    out.enable[IDC_DBSK_SAME_ELEMENT] = row.sameElement;
    out.enable[IDC_DBSK_HIT_RATE] = cell(row.hit, IDC_DBSK_SAME_HIT);
    out.enable[IDC_DBSK_SAME_HIT] = row.sameHit;
    out.enable[IDC_DBSK_CRITICAL] = row.critical;
    out.enable[IDC_DBSK_ADD_CRITICAL] = row.addCritical;
    SetSubEffect(out, IDC_DBSK_SUB_A_FIRST, row.subA);
    SetSubEffect(out, IDC_DBSK_SUB_B_FIRST, row.subB);

    // Checks cleared by kind.
    if (k == 2 || k == 3) out.clear.insert(IDC_DBSK_SAME_COMPATI);
    if (k == 4 || k == 6 || IsEquipment(k))
        out.clear.insert({IDC_DBSK_SAME_COMPATI, IDC_DBSK_SAME_ELEMENT, IDC_DBSK_SAME_HIT, IDC_DBSK_ADD_CRITICAL});
    if (IsEquipment(k)) out.clear.insert(IDC_DBSK_SAME_EFFECT);

    // The effect group.
    const std::initializer_list<uint16_t> effectGroup = {
        IDC_DBSK_GRAPHIC, IDC_DBSK_GRAPHIC_SELECT, IDC_DBSK_EFFECT_ANIM, IDC_DBSK_HUE, IDC_DBSK_SATURATION,
        IDC_DBSK_BRIGHTNESS, IDC_DBSK_ALPHA, IDC_DBSK_SCALE, IDC_DBSK_CHARA_ANIM, IDC_DBSK_SOUND};
    if (IsEquipment(k)) {
        out.enable[IDC_DBSK_SUB_A_PERCENT] = 1;
        Set(out, {IDC_DBSK_SUB_B_PERCENT, IDC_DBSK_VANISH, IDC_DBSK_SAME_EFFECT}, 0);
        // Equipment keeps the effect group enabled, except for armour.
        Set(out, effectGroup, k == kSkillKindArmour ? 0 : 1);
    } else {
        out.enable[IDC_DBSK_SUB_A_PERCENT] = 0;
        out.clear.insert(IDC_DBSK_SUB_A_PERCENT);
        Set(out, {IDC_DBSK_SUB_B_PERCENT, IDC_DBSK_VANISH, IDC_DBSK_SAME_EFFECT}, 1);
        // Other kinds enable the effect group only while the same-effect check is unticked.
        Set(out, effectGroup, in.IsChecked(IDC_DBSK_SAME_EFFECT) ? 0 : 1);
    }

    // The sort number follows its check.
    out.enable[IDC_DBSK_SORT_NO] = in.IsChecked(IDC_DBSK_USE_SORT);
    return out;
}
