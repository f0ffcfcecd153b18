/*
 * Builds the item texts for a list combo and a skill combo from the global skill-list table, and
 * keeps the skill combo's selection inside the chosen list. FillSkillCombo reads the list number
 * from the list combo, while FillSkillListAndSkills is given it. Both first pull an out-of-range
 * skill selection back to item 0 through ResetSkillSelection, then rebuild the skill texts with
 * BuildSkillItems. Only FillSkillCombo hands the new texts to the skill combo, and only once the
 * dialog is initialised.
 */
#include "framework/SkillNameLists.h"

#include "data/Formatting.h"
#include "data/SkillList.h"
#include "data/Strings.h"
#include "framework/NameLists.h"

namespace {

// A negative or too large list number gives null, which every caller here treats as a list with no
// skills.
const cSkillList *ListAt(int list)
{
    if (list < 0 || list >= g_vecSkillList.Count()) return nullptr;
    return &g_vecSkillList[list];
}

// A selection at or past the list's skills goes back to the first skill.
void ResetSkillSelection(DLG_CLASS *dlg, VECTOR_CLASS<CTRL_COMBO_CLASS<int>> &combos, uint16_t skillComboId,
                         int list)
{
    if (!dlg || !dlg->m_bInit) return;
    CTRL_COMBO_CLASS<int> *skills = FindCtrlById(combos, skillComboId);
    if (!skills) return;
    const cSkillList *sl = ListAt(list);
    // An unknown list counts as zero skills, so any selection of 0 or more goes back to item 0.
    const int count = sl ? sl->m_vSkill.Count() : 0;
    if (skills->GetValue() >= count) skills->SetCurSel(0);
}

}  // namespace

void BuildSkillItems(VECTOR_CLASS<std::string> &out, int list)
{
    out.clear();
    const cSkillList *sl = ListAt(list);
    if (!sl) return;
    // Starting at 1 means item k of out shows skill k + 1.
    for (int i = 1; i < sl->m_vSkill.Count(); ++i) {
        const cSkill &skill = sl->m_vSkill[i];
        const int categ = skill.m_nCategory;
        // A category number outside the list's categories gives an empty name instead of an
        // out-of-range read, e.g. skill 7 with category -1 gives "007 -" and its name.
        const char *categName =
            (categ >= 0 && categ < sl->m_vCateg.Count()) ? sl->m_vCateg[categ].m_strName.c_str() : "";
        std::string number, item;
        IntToStrZeroPad(number, i, 3);
        StrFormat(item, "%s %s-%s", number.c_str(), categName, skill.m_strName.c_str());
        out.push_back(item);
    }
}

void FillSkillCombo(VECTOR_CLASS<std::string> &out, DLG_CLASS *dlg, VECTOR_CLASS<CTRL_COMBO_CLASS<int>> &combos,
                    uint16_t listComboId, uint16_t skillComboId)
{
    CTRL_COMBO_CLASS<int> *lists = FindCtrlById(combos, listComboId);
    const int list = lists ? lists->GetValue() : -1;
    // The selection is checked against the new list before the items are replaced.
    ResetSkillSelection(dlg, combos, skillComboId, list);
    BuildSkillItems(out, list);
    if (dlg && dlg->m_bInit) {
        if (CTRL_COMBO_CLASS<int> *skills = FindCtrlById(combos, skillComboId)) skills->SetItems(&out, nullptr);
    }
}

void FillSkillListAndSkills(VECTOR_CLASS<std::string> &outLists, VECTOR_CLASS<std::string> &outSkills,
                            int listIndex, DLG_CLASS *dlg, VECTOR_CLASS<CTRL_COMBO_CLASS<int>> &combos,
                            uint16_t skillComboId)
{
    FillNumberedNamesFrom(outLists, g_vecSkillList, nullptr, 0, 1, 2, 1);
    // Unlike FillSkillCombo, this function does not hand the new items to the skill combo; it only
    // resets the selection.
    ResetSkillSelection(dlg, combos, skillComboId, listIndex);
    BuildSkillItems(outSkills, listIndex);
}
