#pragma once
// The field controls of a database page with a description, bound by its
// AttachPageCtrls: number and text edits, checks, combos, buttons and
// pictures, and the "参照：#P" combo that helps writing the description (its
// rows and its cell, never stored). A page adds its own lists beside them.
#include <string>

#include "data/Containers.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlPicture.h"

struct DB_FIELD_CTRLS {
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;
    VECTOR_CLASS<std::string> m_vecSymbolRows;  // the "参照：#P" combo: value = row
    int m_nSymbol = 0;
};
