#pragma once
// System page 7 (tab 21, "システム7"): the training, entry,
// ally-or-enemy and stage preparation menus, the training battle and
// world-map messages.
#include "editor/database/SystemWordsPage.h"

class DLG_DBSYSTEM_7;
extern DLG_DBSYSTEM_7 *g_lpDbSystem7;  // the live instance; null while none exists

class DLG_DBSYSTEM_7 : public DLG_DBSYSTEM_WORDS {
public:
    DLG_DBSYSTEM_7(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBSYSTEM_7() override;
};
