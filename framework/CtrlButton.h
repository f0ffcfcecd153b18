#pragma once
// Push buttons and static labels: no field beyond the base; the init record
// is the control id. One vector of buttons also serves a dialog's labels.
#include "framework/Control.h"
#include "framework/CtrlInit.h"

class CTRL_BUTTON_CLASS : public CTRL_CLASS {
public:
    CTRL_ID_INIT m_init;

    CTRL_BUTTON_CLASS() : CTRL_CLASS(kCtrlButton) {}
    using CTRL_CLASS::Attach;
    void Attach(DLG_CLASS *dlg, const CTRL_ID_INIT &init) { CTRL_CLASS::Attach(dlg, init.nID); }
};

class CTRL_LABEL_CLASS : public CTRL_CLASS {
public:
    CTRL_ID_INIT m_init;

    CTRL_LABEL_CLASS() : CTRL_CLASS(kCtrlLabel) {}
    using CTRL_CLASS::Attach;
    void Attach(DLG_CLASS *dlg, const CTRL_ID_INIT &init) { CTRL_CLASS::Attach(dlg, init.nID); }
};

// Appends a button wrapper whose init record holds the id; returns it.
inline CTRL_BUTTON_CLASS &AddButton(VECTOR_CLASS<CTRL_BUTTON_CLASS> &vec, uint16_t id)
{
    vec.push_back(CTRL_BUTTON_CLASS());
    vec.back().m_init.nID = id;
    return vec.back();
}
