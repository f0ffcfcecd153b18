#pragma once
// Previews of the sound effect or music that a record chooser (a combo box
// of the project's sound or music records, 0 the empty record) has selected.
// Header-only: a program that calls them links the music component.
#include <windows.h>

#include "data/Database.h"
#include "framework/Bgm.h"
#include "framework/ChoiceControls.h"
#include "framework/Mci.h"

// The record number the combo's selection stands for; 0 for no combo or a
// row beyond its value table.
inline int ComboRecordValue(VECTOR_CLASS<CTRL_COMBO_CLASS<int>> &combos, uint16_t id)
{
    CTRL_COMBO_CLASS<int> *combo = FindCtrlById(combos, id);
    if (!combo) return 0;
    const int value = combo->GetValue();
    return value < 0 ? 0 : value;
}

// Plays the selected sound effect through the preview slot of mci: 1 when it
// plays; 0 without a message for the empty record or one past the table;
// "読み込み失敗！" and 0 when it cannot be played.
inline int PlayMciFromCombo(MCI_CLASS &mci, HWND hNotify, VECTOR_CLASS<CTRL_COMBO_CLASS<int>> &combos,
                            uint16_t id)
{
    return PlayMciFromValue(mci, hNotify, ComboRecordValue(combos, id), g_Database.m_vSound);
}

// Plays the selected music looping on channel 0 from slot 0, the same way.
inline int PlayBgmFromCombo(BGM_CLASS &bgm, VECTOR_CLASS<CTRL_COMBO_CLASS<int>> &combos, uint16_t id)
{
    return PlayBgmFromValue(bgm, ComboRecordValue(combos, id), g_Database.m_vBgm);
}
