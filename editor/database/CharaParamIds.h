#pragma once
// The ids of the eighteen stat edits and their spins that the ally and
// enemy pages share with the class page's template: the initial and the
// final values of HP, SP, 攻撃, 守備, 魔力, 抵抗, 技能, 反応, 敏捷.
#include <cstdint>

#include "editor/database/DatabasePage.h"
#include "editor/resources/resource.h"

inline constexpr uint16_t kCharaInitIds[9][2] = {
    {IDC_DBCLASS_INIT_HP, IDC_DBCLASS_INIT_HP_SPIN},   {IDC_DBCLASS_INIT_SP, IDC_DBCLASS_INIT_SP_SPIN},
    {IDC_DBCLASS_INIT_ATK, IDC_DBCLASS_INIT_ATK_SPIN}, {IDC_DBCLASS_INIT_DEF, IDC_DBCLASS_INIT_DEF_SPIN},
    {IDC_DBCLASS_INIT_MAG, IDC_DBCLASS_INIT_MAG_SPIN}, {IDC_DBCLASS_INIT_RES, IDC_DBCLASS_INIT_RES_SPIN},
    {IDC_DBCLASS_INIT_SKL, IDC_DBCLASS_INIT_SKL_SPIN}, {IDC_DBCLASS_INIT_REA, IDC_DBCLASS_INIT_REA_SPIN},
    {IDC_DBCLASS_INIT_AGI, IDC_DBCLASS_INIT_AGI_SPIN},
};
inline constexpr uint16_t kCharaFinalIds[9][2] = {
    {IDC_DBCLASS_FINAL_HP, IDC_DBCLASS_FINAL_HP_SPIN},   {IDC_DBCLASS_FINAL_SP, IDC_DBCLASS_FINAL_SP_SPIN},
    {IDC_DBCLASS_FINAL_ATK, IDC_DBCLASS_FINAL_ATK_SPIN}, {IDC_DBCLASS_FINAL_DEF, IDC_DBCLASS_FINAL_DEF_SPIN},
    {IDC_DBCLASS_FINAL_MAG, IDC_DBCLASS_FINAL_MAG_SPIN}, {IDC_DBCLASS_FINAL_RES, IDC_DBCLASS_FINAL_RES_SPIN},
    {IDC_DBCLASS_FINAL_SKL, IDC_DBCLASS_FINAL_SKL_SPIN}, {IDC_DBCLASS_FINAL_REA, IDC_DBCLASS_FINAL_REA_SPIN},
    {IDC_DBCLASS_FINAL_AGI, IDC_DBCLASS_FINAL_AGI_SPIN},
};

// The learned-skill, influence and battle-AI lists: cut, copy, paste, a
// plain default entry at the caret (no dialog) and delete, from the keys of
// accelerator table 130 and from popup menu 169.
inline constexpr uint16_t kElementList2Keys[7] = {ID_LIST2_KEY_CUT, ID_LIST2_KEY_COPY, ID_LIST2_KEY_PASTE, 0,
                                                  ID_LIST2_KEY_INSERT, 0, ID_LIST2_KEY_DELETE};
inline constexpr uint16_t kElementList2Menu[7] = {ID_LIST2_MENU_CUT, ID_LIST2_MENU_COPY, ID_LIST2_MENU_PASTE, 0,
                                                  ID_LIST2_MENU_INSERT, 0, ID_LIST2_MENU_DELETE};

// Gives an element list accelerator table 130, popup menu 169 and the
// commands above.
inline void UseElementList2Keys(DB_ELEMENT_LIST &entry)
{
    entry.nAccelTable = IDR_ACCEL_ELEMENT_LIST2;
    entry.nMenu = IDR_MENU_ELEMENT_LIST2;
    for (int op = 0; op < kListOpCount; ++op) {
        entry.aKeyCmds[op] = kElementList2Keys[op];
        entry.aMenuCmds[op] = kElementList2Menu[op];
    }
}
