// Acquired-skill slots of a unit: finding, setting, swapping, reserving and
// removing skills, the set skill of automatic battle, skills from the party
// stock, and fitting the slots to the database again.
#include "data/CharaTables.h"
#include "data/GameFlags.h"
#include "game/battle/Party.h"
#include "game/battle/Unit.h"

using namespace charatables;

namespace {

// Null for a list or entry outside the table. This lets callers pass -1 or unchecked indexes.
cAcqSkill *SlotAt(AcqSkillTable &table, int list, int entry)
{
    if (!InRange(table, list) || !InRange(table[static_cast<size_t>(list)], entry)) return nullptr;
    return &table[static_cast<size_t>(list)][static_cast<size_t>(entry)];
}

// Reuses the writable lookup, but hands back a const pointer, so nothing is written through it.
const cAcqSkill *SlotAt(const AcqSkillTable &table, int list, int entry)
{
    return SlotAt(const_cast<AcqSkillTable &>(table), list, entry);
}

}  // namespace

// Exchanges whole records, each one's slot included.
void SwapAcqSkillRecords(cAcqSkill &a, cAcqSkill &b)
{
    cAcqSkill t(a);
    a = b;
    b = t;
}

// Swaps the records and then swaps m_Slot back, so the skill data moves while each position keeps
// its own slot.
void SwapAcqSkillKeepSlot(cAcqSkill &a, cAcqSkill &b)
{
    SwapAcqSkillRecords(a, b);
    cSlot t(a.m_Slot);
    a.m_Slot = b.m_Slot;
    b.m_Slot = t;
}

// Returns the entry of the first match. Not found and a bad list also give 0, the same as a match
// at entry 0.
int cChara::FindAcqSkill(int list, int skill) const
{
    if (!InRange(m_vSlotSkill, list)) return 0;
    const VECTOR_CLASS<cAcqSkill> &slots = m_vSlotSkill[static_cast<size_t>(list)];
    for (size_t e = 0; e < slots.size(); ++e) {
        if (slots[e].m_nSkill == skill) return static_cast<int>(e);
    }
    return 0;
}

// If either index is -1, the check is skipped and every equipped mark is cleared with none set.
// Otherwise the entry must hold an action skill, else 0 is returned with the marks unchanged. At
// most one slot is ever marked.
int cChara::SetEquipSkill(int list, int entry)
{
    if (list != -1 && entry != -1) {
        const cAcqSkill *slot = SlotAt(m_vSlotSkill, list, entry);
        const cSkill *s = slot ? FindSkill(list, slot->m_nSkill) : nullptr;
        if (!s || !s->IsActionSkill()) return 0;
    }
    for (VECTOR_CLASS<cAcqSkill> &slots : m_vSlotSkill) {
        for (cAcqSkill &e : slots) e.m_bEquipped = 0;
    }
    if (cAcqSkill *slot = SlotAt(m_vSlotSkill, list, entry)) slot->m_bEquipped = 1;
    RenewParam();
    return 1;
}

int cChara::EquipBasicSkill()
{
    const cClass *cls = FindClass(m_nClass);
    if (!cls || cls->m_bNoAttack) return 0;
    // Without the basic attack this tries slot 0 of its list.
    return SetEquipSkill(cls->m_nAttackList, FindAcqSkill(cls->m_nAttackList, cls->m_nAttackSkill));
}

// Each skill is tested against the other's slot first. Either refusal returns 0 with both left as
// they were.
int cChara::SwapAcqSkill(int list, cAcqSkill &a, cAcqSkill &b)
{
    if (!CanLearnSkill(list, a.m_Slot, b.m_nSkill, true, false)) return 0;
    if (!CanLearnSkill(list, b.m_Slot, a.m_nSkill, true, false)) return 0;
    SwapAcqSkillKeepSlot(a, b);
    RenewParam();
    return 1;
}

// Swaps the skill into the first empty reserve entry. The slot keeps its m_Slot but takes the
// empty record. Enemies, empty slots and lists without a reserve are refused.
int cChara::ReserveAcqSkill(int list, cAcqSkill &slot)
{
    const cSkillList *l = FindList(list);
    if (slot.m_nSkill == 0 || !l || !l->m_bReserve || m_bEnemy || !InRange(m_vReserveSkill, list)) return 0;
    for (cAcqSkill &r : m_vReserveSkill[static_cast<size_t>(list)]) {
        if (r.m_nSkill != 0) continue;
        SwapAcqSkillKeepSlot(slot, r);
        RenewParam();
        return 1;
    }
    return 0;
}

int cChara::CanLearnSkillByCondInSlot(int list, int entry, int category, int need) const
{
    const cAcqSkill *slot = SlotAt(m_vSlotSkill, list, entry);
    return slot && CanLearnSkillByCond(list, slot->m_Slot, category, need);
}

// Returns 0 when the skill was removed and also when the slot is empty. It returns 1 when the
// skill cannot be forgotten, and 2 when the stock was asked for but refused or no party was given.
int cChara::RemoveAcqSkill(int list, int entry, int toStock, cParty *party)
{
    cAcqSkill *slot = SlotAt(m_vSlotSkill, list, entry);
    if (!slot || slot->m_nSkill == 0) return 0;
    const cSkill *s = FindSkill(list, slot->m_nSkill);
    if (s && s->m_bCannotForget) return 1;
    if (toStock && (!party || !party->ChangeStock(list, slot->m_nSkill, +1))) return 2;
    slot->m_nSkill = 0;
    slot->m_nUsesLeft = 0;
    RenewParam();
    return 0;
}

// Returns 1 whenever the test does not apply: check off, empty slot, unknown skill or SP cost.
// Otherwise it returns 1 only when the uses left reach the limit.
int cChara::IsSkillUsesFull(int list, int entry, int check) const
{
    if (!check) return 1;
    const cAcqSkill *slot = SlotAt(m_vSlotSkill, list, entry);
    if (!slot || slot->m_nSkill == 0) return 1;
    const cSkill *s = FindSkill(list, slot->m_nSkill);
    if (!s || s->m_nCostType == kCostSp) return 1;
    return slot->m_nUsesLeft >= s->m_nUseLimit;
}

// Result codes: 4 cannot learn here, 1 reserve full, 2 cannot forget, 3 no party or the stock
// refused, 0 done. The last argument enforces one skill of a kind unless the list allows several.
int cChara::SetSkillFromStock(int list, int entry, int skill, cParty *party)
{
    const cSkillList *l = FindList(list);
    if (!l || !CanLearnSkillInSlot(list, entry, skill, true, !l->m_bSameKindMulti)) return 4;
    // Without a party there is no stock to take the skill from.
    if (!party) return 3;
    cAcqSkill &slot = *SlotAt(m_vSlotSkill, list, entry);
    if (slot.m_nSkill != 0) {
        if (l->m_bReserve && !ReserveAcqSkill(list, slot)) return 1;
        // Empty after a successful reserve; else the old skill is dropped
        // or returned to the stock.
        const int removed = RemoveAcqSkill(list, entry, l->m_bForgetToStock, party);
        if (removed == 1) return 2;
        if (removed == 2) return 3;
    }
    party->ExchangeStock(*this, list, entry, skill);
    ClearInvalidSlotSkill();
    return 0;
}

// References are fixed first. While a save summary is read, only the parameters are renewed. Each
// other skill that no longer fits its slot is moved to the reserve if possible. Otherwise it is
// wiped outright when the party stock is empty, or removed through RemoveAcqSkill.
void cChara::CheckAcqSkills()
{
    FixReferences();
    if (!g_bReadingSaveSummary) {
        for (size_t l = 0; l < m_vSlotSkill.size(); ++l) {
            const int list = static_cast<int>(l);
            const cSkillList *rec = FindList(list);
            for (size_t e = 0; e < m_vSlotSkill[l].size(); ++e) {
                cAcqSkill &slot = m_vSlotSkill[l][e];
                if (slot.m_nSkill == 0 || CanLearnSkillInSlot(list, static_cast<int>(e), slot.m_nSkill, true, false)) continue;
                if (rec && rec->m_bReserve && ReserveAcqSkill(list, slot)) continue;
                if (g_Party.m_vStock.empty()) {
                    slot.m_nSkill = 0;
                    slot.m_nUsesLeft = 0;
                } else {
                    // A skill that cannot be forgotten, or that the stock
                    // refuses, stays where it is.
                    RemoveAcqSkill(list, static_cast<int>(e), rec && rec->m_bForgetToStock, &g_Party);
                }
            }
        }
    }
    RenewParam();
}

// Only lists with the restore flag regain uses. Every use-counted skill returns to its limit,
// including skills without a use limit.
void cChara::RecoverAll()
{
    m_Param[kParamHP].m_nCurrent = m_Param[kParamHP].m_nValue;
    m_Param[kParamSP].m_nCurrent = m_Param[kParamSP].m_nValue;
    for (size_t l = 0; l < m_vSlotSkill.size(); ++l) {
        const cSkillList *rec = FindList(static_cast<int>(l));
        if (!rec || !rec->m_bRestoreUses) continue;
        for (cAcqSkill &e : m_vSlotSkill[l]) {
            const cSkill *s = FindSkill(static_cast<int>(l), e.m_nSkill);
            if (s && s->m_nCostType == kCostUses) e.m_nUsesLeft = s->m_nUseLimit;
        }
    }
}

// Counts occupied entries across all lists, whether equipped or not.
int cChara::CountAcqSkills() const
{
    int n = 0;
    for (const VECTOR_CLASS<cAcqSkill> &slots : m_vSlotSkill) {
        for (const cAcqSkill &e : slots) n += e.m_nSkill != 0;
    }
    return n;
}
