// System page 7.
#include "editor/database/SystemPage7.h"

#include "editor/database/DatabaseWindow.h"

DLG_DBSYSTEM_7 *g_lpDbSystem7 = nullptr;

DLG_DBSYSTEM_7::DLG_DBSYSTEM_7(DLG_CLASS *owner, WindowList *windowList)
    : DLG_DBSYSTEM_WORDS(7, kDbTabSystem7, IDD_DB_SYSTEM7, owner, windowList, "sc")
{
    g_lpDbSystem7 = this;
    SetProc(&DlgProcOf<DLG_DBSYSTEM_7, &g_lpDbSystem7>);
    // The test-play combo 1646 and its label are hidden and bound to nothing.
    BindTerms();
    BindMenus();
}

DLG_DBSYSTEM_7::~DLG_DBSYSTEM_7()
{
    if (g_lpDbSystem7 == this) g_lpDbSystem7 = nullptr;
}
