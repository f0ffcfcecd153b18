#pragma once
// System page 6 (tab 20, "システム6"): the formation, scout, revival,
// release, configuration and shop menus, the initial window colours of the
// configuration menu, the save and quit questions, the shop messages, the
// key help of the skill lists and the skill formation errors.
#include "editor/database/SystemWordsPage.h"

class DLG_DBSYSTEM_6;
extern DLG_DBSYSTEM_6 *g_lpDbSystem6;  // the live instance; null while none exists

class DLG_DBSYSTEM_6 : public DLG_DBSYSTEM_WORDS {
public:
    DLG_DBSYSTEM_6(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBSYSTEM_6() override;

    // The names of every menu but the configuration menu follow their checks.
    void UpdateEnable() override;
};
