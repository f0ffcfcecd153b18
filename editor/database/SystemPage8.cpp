// System page 8.
#include "editor/database/SystemPage8.h"

#include "editor/database/DatabaseWindow.h"

DLG_DBSYSTEM_8 *g_lpDbSystem8 = nullptr;

DLG_DBSYSTEM_8::DLG_DBSYSTEM_8(DLG_CLASS *owner, WindowList *windowList)
    : DLG_DBSYSTEM_WORDS(8, kDbTabSystem8, IDD_DB_SYSTEM8, owner, windowList, "sc")
{
    g_lpDbSystem8 = this;
    SetProc(&DlgProcOf<DLG_DBSYSTEM_8, &g_lpDbSystem8>);
    // The map-system and test lists bind as many rows as they hold, up to
    // the template's four and five.
    BindTerms();
    BindMenus();
}

DLG_DBSYSTEM_8::~DLG_DBSYSTEM_8()
{
    if (g_lpDbSystem8 == this) g_lpDbSystem8 = nullptr;
}
