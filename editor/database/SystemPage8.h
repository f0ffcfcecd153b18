#pragma once
// System page 8 (tab 22, "システム8"): the map's system and test menus,
// the rule display, the terrain information and the test menu's questions.
#include "editor/database/SystemWordsPage.h"

class DLG_DBSYSTEM_8;
extern DLG_DBSYSTEM_8 *g_lpDbSystem8;  // the live instance; null while none exists

class DLG_DBSYSTEM_8 : public DLG_DBSYSTEM_WORDS {
public:
    DLG_DBSYSTEM_8(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBSYSTEM_8() override;
};
