#include "editor/stage/DatabaseWindowStub.h"

#include "editor/stage/StageMainDlg.h"

PROP_DATABASE *g_lpPropDatabase = nullptr;

PROP_DATABASE *OpenDatabaseWindow(DLG_MAIN &dlg)
{
    // No database pages yet: the edit ends as it began.
    dlg.AfterDatabaseEdit();
    return nullptr;
}
