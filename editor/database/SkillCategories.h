#pragma once
// Category names as the skill-list page and its dialogs show them: a
// category index outside the list's categories has an empty name and is
// never looked up.
#include <string>

#include "data/Categ.h"
#include "data/Containers.h"
#include "data/Slot.h"

inline const char *CategoryNameAt(const VECTOR_CLASS<cCateg> *categories, int index)
{
    if (!categories || index < 0 || index >= categories->Count()) return "";
    return (*categories)[index].m_strName.c_str();
}

// The row of a slot: "無制限" when it takes every category, otherwise the
// names of its conditions' categories, each followed by a blank. A
// condition whose category is past the list's categories becomes category
// 0 here, so that the slot stores the category its row shows.
inline void SlotRowTextIn(std::string &text, cSlot &slot, const VECTOR_CLASS<cCateg> *categories)
{
    if (slot.m_bAnyCategory) {
        text = "無制限";
        return;
    }
    text.clear();
    const int count = categories ? categories->Count() : 0;
    for (cAcqCond &cond : slot.m_vCond) {
        if (cond.m_nCategory < 0 || cond.m_nCategory >= count) cond.m_nCategory = 0;
        text += CategoryNameAt(categories, cond.m_nCategory);
        text += ' ';
    }
}
