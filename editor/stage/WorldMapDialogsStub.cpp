// Until the world-map event and settings dialogs are part of the editor,
// both end as cancelled.
#include "editor/stage/WorldMapDialogs.h"

int RunWorldEventDialog(DLG_CLASS *, WindowList *) { return 0; }
int RunWorldMapSettingsDialog(DLG_CLASS *, WindowList *) { return 0; }
