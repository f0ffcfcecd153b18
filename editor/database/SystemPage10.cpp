// System page 10.
#include "editor/database/SystemPage10.h"

#include "editor/database/DatabaseWindow.h"

DLG_DBSYSTEM_10 *g_lpDbSystem10 = nullptr;

// Page 10 passes an empty order string to DLG_DBSYSTEM_WORDS, so no attach letters are given.
DLG_DBSYSTEM_10::DLG_DBSYSTEM_10(DLG_CLASS *owner, WindowList *windowList)
    : DLG_DBSYSTEM_WORDS(10, kDbTabSystem10, IDD_DB_SYSTEM10, owner, windowList, "")
{
    // The procedure installed next finds the page through this pointer.
    g_lpDbSystem10 = this;
    SetProc(&DlgProcOf<DLG_DBSYSTEM_10, &g_lpDbSystem10>);
}

DLG_DBSYSTEM_10::~DLG_DBSYSTEM_10()
{
    // The pointer is cleared only if it still names this page, so a newer instance is left alone.
    if (g_lpDbSystem10 == this) g_lpDbSystem10 = nullptr;
}
