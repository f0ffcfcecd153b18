// Skill slots and the reserve, learning skills, and the values in use that
// equipment and equipped skills give.
#include "data/Chara.h"
#include "data/CharaTables.h"
#include "data/ParamMath.h"

using namespace charatables;

namespace {

// PlaceSkill fills the uses left only for this cost type; any other skill keeps whatever the entry
// held.
constexpr int kCostLimitedUses = 1;

// For these kinds sub-effect A counts from any slot, and sub-effect B of the set skill is not
// applied.
bool IsEquipmentKind(int kind)
{
    return kind == kSkillKindPhysicalWeapon || kind == kSkillKindMagicWeapon || kind == kSkillKindArmour;
}

// A slot without the any-category flag and with no conditions accepts nothing.
bool SlotAccepts(const cSlot &slot, int category)
{
    if (slot.m_bAnyCategory) return true;
    for (const cAcqCond &c : slot.m_vCond) {
        if (c.m_nCategory == category) return true;
    }
    return false;
}

// Adds one sub-effect row to the values in use: parameters 2 to 8 gain it,
// HP and SP are only kept inside their ranges.
void ApplySubEffect(cParam (&params)[kParamCount], const int (&effect)[kSkillParamCount], bool percent)
{
    // A percentage is taken of m_nValue, which never changes here, so two items of 10% each add
    // 10% of the same value and do not compound.
    for (int p = kParamAttack; p < kParamCount; ++p) {
        const int delta = percent ? ScalePercent(params[p].m_nValue, effect[p]) : effect[p];
        AddClamp(params[p].m_nCurrent, delta, 0, cChara::ParamMax(p));
    }
    // With a zero step, HP and SP only stay within their ranges; an effect row never changes them.
    for (int p = kParamHP; p <= kParamSP; ++p) {
        AddClamp(params[p].m_nValue, 0, 0, cChara::ParamMax(p));
        AddClamp(params[p].m_nCurrent, 0, 0, cChara::ParamMax(p));
    }
}

// Only list, skill and uses are written; the set-skill mark and the slot rules stay as they were.
void PlaceSkill(cAcqSkill &entry, int list, int skillIndex, const cSkill &skill)
{
    entry.m_nList = list;
    entry.m_nSkill = skillIndex;
    if (skill.m_nCostType == kCostLimitedUses) entry.m_nUsesLeft = skill.m_nUseLimit;
}

}  // namespace

void ResetAcqSkillVector(VECTOR_CLASS<cAcqSkill> &entries)
{
    for (cAcqSkill &e : entries) {
        e.Init();
        e.m_Slot.m_bAnyCategory = 1;
        e.m_Slot.m_bShowAllSymbols = 1;
    }
}

bool cChara::HasSense(int list, int category, int need) const
{
    return SenseAt(m_vSense, list, category) >= need;
}

// Skill 0 and a skill that is not found never qualify; a skill tied to a class qualifies only for
// that class, and the sense test is made only when asked for.
bool cChara::MeetsSkillCondition(int list, int skill, bool checkSense) const
{
    if (skill == 0) return false;
    const cSkill *s = FindSkill(list, skill);
    if (!s) return false;
    if (checkSense && SenseAt(m_vSense, list, s->m_nCategory) < s->m_nNeedSense) return false;
    if (s->m_nLearnClass != 0 && s->m_nLearnClass != m_nClass) return false;
    return true;
}

// Skill 0 would match any empty entry, so every caller here sorts out skill 0 before asking; a
// list out of range counts as not held.
bool cChara::HoldsSkill(int list, int skill) const
{
    for (const AcqSkillTable *table : {&m_vSlotSkill, &m_vReserveSkill}) {
        if (!InRange(*table, list)) continue;
        for (const cAcqSkill &e : (*table)[static_cast<size_t>(list)]) {
            if (e.m_nSkill == skill) return true;
        }
    }
    return false;
}

// Skill 0 is always allowed, so emptying a slot never fails; after MeetsSkillCondition passes,
// FindSkill below always finds the skill.
bool cChara::CanLearnSkill(int list, const cSlot &slot, int skill, bool checkSense, bool checkDup) const
{
    if (skill == 0) return true;
    if (!MeetsSkillCondition(list, skill, checkSense)) return false;
    if (checkDup && HoldsSkill(list, skill)) return false;
    return SlotAccepts(slot, FindSkill(list, skill)->m_nCategory);
}

bool cChara::CanLearnSkillInSlot(int list, int entry, int skill, bool checkSense, bool checkDup) const
{
    if (!InRange(m_vSlotSkill, list) || !InRange(m_vSlotSkill[static_cast<size_t>(list)], entry)) return false;
    const cSlot &slot = m_vSlotSkill[static_cast<size_t>(list)][static_cast<size_t>(entry)].m_Slot;
    return CanLearnSkill(list, slot, skill, checkSense, checkDup);
}

// Tests a category and a needed sense instead of a skill; LearnSkill uses it for the reserve,
// which checks neither the class limit nor duplicates itself.
bool cChara::CanLearnSkillByCond(int list, const cSlot &slot, int category, int need) const
{
    return HasSense(list, category, need) && SlotAccepts(slot, category);
}

// The sense is always tested; whatever skill the entry held is overwritten.
int cChara::SetAcqSkill(int list, int entry, int skill, bool checkDup)
{
    if (skill == 0 || !CanLearnSkillInSlot(list, entry, skill, true, checkDup)) return 0;
    PlaceSkill(m_vSlotSkill[static_cast<size_t>(list)][static_cast<size_t>(entry)], list, skill, *FindSkill(list, skill));
    RecalcStats();
    return 1;
}

// Tries the list's empty slots in order, then, for allies only, the first empty reserve entry that
// accepts the category with enough sense. A skill placed in the reserve needs no recompute, since
// RecalcStats reads only slots; false when there is no room.
bool cChara::LearnSkill(int list, int skill, bool checkDup)
{
    if (skill == 0) return false;
    const cSkill *s = FindSkill(list, skill);
    if (!s) return false;
    if (checkDup && HoldsSkill(list, skill)) return false;

    if (InRange(m_vSlotSkill, list)) {
        const VECTOR_CLASS<cAcqSkill> &slots = m_vSlotSkill[static_cast<size_t>(list)];
        for (size_t e = 0; e < slots.size(); ++e) {
            if (slots[e].m_nSkill == 0 && SetAcqSkill(list, static_cast<int>(e), skill, checkDup)) return true;
        }
    }
    if (m_bEnemy) return false;
    if (InRange(m_vReserveSkill, list)) {
        for (cAcqSkill &r : m_vReserveSkill[static_cast<size_t>(list)]) {
            if (r.m_nSkill != 0) continue;
            if (!CanLearnSkillByCond(list, r.m_Slot, s->m_nCategory, s->m_nNeedSense)) continue;
            PlaceSkill(r, list, skill, *s);
            return true;
        }
    }
    return false;
}

// Removes every entry due at or below level, and every entry with skill 0, copying it before the
// erase; i is not advanced after an erase. At level 5, entries at 3, 7 and 5 learn 3 and 5 and
// keep 7. An entry whose list is not found is dropped unlearned, and duplicates are allowed where
// the list allows several of one kind.
void cChara::LearnLevelSkills(int level)
{
    for (size_t i = 0; i < m_vLearn.size();) {
        const cLearnSkill entry = m_vLearn[i];
        if (entry.m_nSkill != 0 && entry.m_nLevel > level) {
            ++i;
            continue;
        }
        // Learned or not, a due entry is done with.
        m_vLearn.erase(m_vLearn.begin() + static_cast<std::ptrdiff_t>(i));
        if (entry.m_nSkill == 0) continue;
        const cSkillList *l = FindList(entry.m_nList);
        if (l) LearnSkill(entry.m_nList, entry.m_nSkill, !l->m_bSameKindMulti);
    }
}

void cChara::ClearInvalidSlotSkill()
{
    // Only automatic battle has a set skill; the mark is dropped from a skill that is missing or
    // is not an action skill.
    if (g_System.m_nBattleMode != kBattleModeAuto) return;
    for (size_t l = 0; l < m_vSlotSkill.size(); ++l) {
        for (cAcqSkill &e : m_vSlotSkill[l]) {
            if (!e.m_bEquipped) continue;
            const cSkill *s = FindSkill(static_cast<int>(l), e.m_nSkill);
            if (!s || !s->IsActionSkill()) e.m_bEquipped = 0;
            return;  // only the first marked entry is looked at
        }
    }
}

void cChara::RecalcStats()
{
    // Parameters 2 to 8 restart from their level values; current HP and SP are the unit's present
    // amounts and are left alone.
    for (int p = kParamAttack; p < kParamCount; ++p) m_Param[p].m_nCurrent = m_Param[p].m_nValue;

    // Equipment held in slots.
    for (size_t l = 0; l < m_vSlotSkill.size(); ++l) {
        for (const cAcqSkill &e : m_vSlotSkill[l]) {
            const cSkill *s = FindSkill(static_cast<int>(l), e.m_nSkill);
            if (!s) continue;
            // A weapon adds its effect value to attack or magic, e.g. 12 on an attack of 30 gives
            // 42, before its sub-effect A.
            if (s->m_nKind == kSkillKindPhysicalWeapon) {
                AddClamp(m_Param[kParamAttack].m_nCurrent, s->m_nEffectValue, 0, ParamMax(kParamAttack));
            } else if (s->m_nKind == kSkillKindMagicWeapon) {
                AddClamp(m_Param[kParamMagic].m_nCurrent, s->m_nEffectValue, 0, ParamMax(kParamMagic));
            }
            if (IsEquipmentKind(s->m_nKind)) ApplySubEffect(m_Param, s->m_nSubEffectA, s->m_bSubEffectAPercent != 0);
        }
    }

    // The skill equipped for automatic battle.
    if (g_System.m_nBattleMode == kBattleModeAuto) {
        // Invalid marks are cleared first; then sub-effect B of each marked entry that is not
        // equipment is applied.
        ClearInvalidSlotSkill();
        for (size_t l = 0; l < m_vSlotSkill.size(); ++l) {
            for (const cAcqSkill &e : m_vSlotSkill[l]) {
                if (!e.m_bEquipped) continue;
                const cSkill *s = FindSkill(static_cast<int>(l), e.m_nSkill);
                if (!s || IsEquipmentKind(s->m_nKind)) continue;
                ApplySubEffect(m_Param, s->m_nSubEffectB, s->m_bSubEffectBPercent != 0);
            }
        }
    }

    // The compatibility type in effect: in automatic battle the set skill's
    // (or its weapons' when it follows them); in manual battle the weapons'
    // of the kind the class's normal attack uses.
    if (g_System.m_nBattleMode == kBattleModeAuto) {
        // A set skill that follows its weapons takes the shared type of the weapons of its weapon
        // kind; no set skill gives 0.
        const cAcqSkill *set = GetEquipSkill();
        const cSkill *s = set ? FindSkill(GetEquipSkillList(), set->m_nSkill) : nullptr;
        if (!s) m_nCompatiType = 0;
        else if (s->m_bSameCompatiAsWeapon) m_nCompatiType = GetWeaponCompatiType(s->m_nWeaponKind);
        else m_nCompatiType = s->m_nCompatiType;
    } else {
        // Without a class the type is 0; a class whose normal attack is not found uses the weapons
        // of kind 0.
        const cClass *cls = FindClass(m_nClass);
        const cSkill *basic = cls ? FindSkill(cls->m_nAttackList, cls->m_nAttackSkill) : nullptr;
        m_nCompatiType = cls ? GetWeaponCompatiType(basic ? basic->m_nWeaponKind : 0) : 0;
    }
}

void FindEquipSkill(const AcqSkillTable &table, int *list, int *entry)
{
    int l = 0, e = 0;
    if (g_System.m_nBattleMode == kBattleModeAuto) {
        l = e = -1;
        // Setting l ends the outer loop, so the first mark in list order wins.
        for (size_t i = 0; i < table.size() && l < 0; ++i) {
            for (size_t j = 0; j < table[i].size(); ++j) {
                if (!table[i][j].m_bEquipped) continue;
                l = static_cast<int>(i);
                e = static_cast<int>(j);
                break;
            }
        }
    }
    if (list) *list = l;
    if (entry) *entry = e;
}

void cChara::FindEquipSkill(int *list, int *entry) const
{
    ::FindEquipSkill(m_vSlotSkill, list, entry);
}

// Gives -1 in automatic battle when nothing is marked and 0 in manual battle.
int cChara::GetEquipSkillList() const
{
    int list;
    FindEquipSkill(&list, nullptr);
    return list;
}

int cChara::GetEquipSkillNo() const
{
    int entry;
    FindEquipSkill(nullptr, &entry);
    return entry;
}

// Null when nothing is marked or the entry found is outside the tables; in manual battle it is
// entry 0 of list 0 when that exists.
cAcqSkill *cChara::GetEquipSkill()
{
    int list, entry;
    FindEquipSkill(&list, &entry);
    if (!InRange(m_vSlotSkill, list) || !InRange(m_vSlotSkill[static_cast<size_t>(list)], entry)) return nullptr;
    return &m_vSlotSkill[static_cast<size_t>(list)][static_cast<size_t>(entry)];
}

// Weapons with type 0 are ignored; weapons of types 2 and 2 give 2, and adding one of type 3 gives
// 0, as does holding none.
int cChara::GetWeaponCompatiType(int magic) const
{
    const int kind = magic ? kSkillKindMagicWeapon : kSkillKindPhysicalWeapon;
    int type = 0;
    for (size_t l = 0; l < m_vSlotSkill.size(); ++l) {
        for (const cAcqSkill &e : m_vSlotSkill[l]) {
            const cSkill *s = FindSkill(static_cast<int>(l), e.m_nSkill);
            if (!s || s->m_nKind != kind || s->m_nCompatiType == 0) continue;
            if (type != 0 && type != s->m_nCompatiType) return 0;  // weapons that disagree
            type = s->m_nCompatiType;
        }
    }
    return type;
}

// Sizes slots and reserve to the number of skill lists; clear empties every slot first. Without
// clear, the skills held are kept and are not tested against the new slot rules.
void cChara::BuildSkillSlots(bool clear)
{
    if (clear) m_vSlotSkill.clear();
    const size_t lists = g_vecSkillList.size();
    m_vSlotSkill.resize(lists);
    m_vReserveSkill.resize(lists);
    const cClass *cls = FindClass(m_nClass);

    for (size_t l = 0; l < lists; ++l) {
        const cSkillList &list = g_vecSkillList[l];
        VECTOR_CLASS<cAcqSkill> &slots = m_vSlotSkill[l];
        switch (list.m_nSlotRule) {
        // Free slots always get default slot rules, but lose their skills only with clear.
        case kSlotRuleFree:
            slots.resize(EntryCount(list.m_nFreeSlotCount));
            if (clear) ResetAcqSkillVector(slots);
            for (cAcqSkill &e : slots) e.m_Slot.SetDefault();
            break;
        case kSlotRuleNone:
            // A list without slots keeps one reset entry, emptied even without clear.
            slots.resize(1);
            ResetAcqSkillVector(slots);
            break;
        case kSlotRuleRestricted: {
            const VECTOR_CLASS<cSlot> *source = &list.m_vSlot;
            // The class's own slots replace the list's only when its slot table reaches this list
            // and the own-slots switch is set.
            if (cls && InRange(cls->m_vOrgSlot, static_cast<int>(l)) && cls->m_vOrgSlot[l].m_bOwnSlots) {
                source = &cls->m_vOrgSlot[l].m_vSlot;
                if (source->empty()) break;  // an own list without slots changes nothing
            }
            slots.resize(source->size());
            if (clear) ResetAcqSkillVector(slots);
            for (size_t i = 0; i < slots.size(); ++i) {
                cSlot &slot = slots[i].m_Slot;
                const cSlot &from = (*source)[i];
                slot.m_bAnyCategory = from.m_bAnyCategory;
                slot.m_vCond = from.m_vCond;
                slot.m_bShowAllSymbols = from.m_bShowAllSymbols;
                slot.m_nEmptySymbol = from.m_nEmptySymbol;
            }
            break;
        }
        default:
            break;  // an unknown rule leaves the slots as they are
        }
        // The reserve keeps its entries when it is resized.
        if (!m_bEnemy && list.m_bReserve) m_vReserveSkill[l].resize(EntryCount(list.m_nReserveCount));
    }
}
