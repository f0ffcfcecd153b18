#pragma once
// System page 10 (tab 24, "システム10"): an empty page; it binds and
// commits nothing.
#include "editor/database/SystemWordsPage.h"

class DLG_DBSYSTEM_10;
extern DLG_DBSYSTEM_10 *g_lpDbSystem10;  // the live instance; null while none exists

class DLG_DBSYSTEM_10 : public DLG_DBSYSTEM_WORDS {
public:
    DLG_DBSYSTEM_10(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBSYSTEM_10() override;
};
