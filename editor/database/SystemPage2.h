#pragma once
// System page 2 (tab 16, "システム2"): the correction of enemies' stats
// that follow their class, the money variable and the costs of hiring,
// reviving and releasing, the skill selling price, the experience formula
// and two turn rules.
#include "editor/database/SystemPage.h"

class DLG_DBSYSTEM_2;
extern DLG_DBSYSTEM_2 *g_lpDbSystem2;  // the live instance; null while none exists

class DLG_DBSYSTEM_2 : public DLG_DBSYSTEM_PAGE {
public:
    DLG_DBSYSTEM_2(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBSYSTEM_2() override;

protected:
    void RebuildLists() override;
};
