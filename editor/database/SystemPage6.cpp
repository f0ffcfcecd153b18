// System page 6.
#include "editor/database/SystemPage6.h"

#include "editor/database/DatabaseWindow.h"

DLG_DBSYSTEM_6 *g_lpDbSystem6 = nullptr;

DLG_DBSYSTEM_6::DLG_DBSYSTEM_6(DLG_CLASS *owner, WindowList *windowList)
    : DLG_DBSYSTEM_WORDS(6, kDbTabSystem6, IDD_DB_SYSTEM6, owner, windowList, "hsc")
{
    g_lpDbSystem6 = this;
    SetProc(&DlgProcOf<DLG_DBSYSTEM_6, &g_lpDbSystem6>);
    cSystem &s = g_System;
    AddShort(IDC_DBSYS6_HUE, &s.m_sWindowHue, 0, 359, IDC_DBSYS6_HUE_SPIN);
    AddShort(IDC_DBSYS6_BRIGHT, &s.m_sWindowBright, -255, 255, IDC_DBSYS6_BRIGHT_SPIN);
    AddShort(IDC_DBSYS6_ALPHA, &s.m_sWindowAlpha, -255, 255, IDC_DBSYS6_ALPHA_SPIN);
    BindTerms();
    BindMenus();
}

DLG_DBSYSTEM_6::~DLG_DBSYSTEM_6()
{
    if (g_lpDbSystem6 == this) g_lpDbSystem6 = nullptr;
}

void DLG_DBSYSTEM_6::UpdateEnable()
{
    // The configuration menu's names and the three colours stay enabled
    // (the menu table says so for the names; nothing disables the shorts).
    EnableMenuNames();
}
