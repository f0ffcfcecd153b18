#pragma once
// Item texts of the skill choosers: the skill lists of the project and the
// skills of one list ("001 category-name"), kept in step with the two combo
// boxes of a dialog that choose a list and a skill of it.
#include <string>

#include "data/Containers.h"
#include "framework/ChoiceControls.h"

// One item per skill of list (from skill 1, skill 0 is the placeholder):
// the skill's number with three digits, its category's name and its name.
// A list number outside the table gives no items.
void BuildSkillItems(VECTOR_CLASS<std::string> &out, int list);

// Refills the skill combo skillComboId with the skills of the list that the
// combo listComboId shows. While the dialog is initialised, a skill
// selection at or past the list's skill count goes back to the first item
// before the refill.
void FillSkillCombo(VECTOR_CLASS<std::string> &out, DLG_CLASS *dlg, VECTOR_CLASS<CTRL_COMBO_CLASS<int>> &combos,
                    uint16_t listComboId, uint16_t skillComboId);

// outLists: the skill lists' names, numbered from 01; outSkills: the skills
// of list listIndex; the skill combo's selection is reset as above.
void FillSkillListAndSkills(VECTOR_CLASS<std::string> &outLists, VECTOR_CLASS<std::string> &outSkills,
                            int listIndex, DLG_CLASS *dlg, VECTOR_CLASS<CTRL_COMBO_CLASS<int>> &combos,
                            uint16_t skillComboId);
