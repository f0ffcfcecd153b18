#pragma once
// System page 3 (tab 17, "システム3"): the battle system (command mode,
// turn switching by a time line or by simple action counts, the action
// order), the hit, critical and damage formulas and the difficulty. Two
// read-only edits preview the action counts of one battle from what the
// controls show.
#include "editor/database/SystemPage.h"

class DLG_DBSYSTEM_3;
extern DLG_DBSYSTEM_3 *g_lpDbSystem3;  // the live instance; null while none exists

class DLG_DBSYSTEM_3 : public DLG_DBSYSTEM_PAGE {
public:
    DLG_DBSYSTEM_3(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBSYSTEM_3() override;

    // The controls of the chosen turn mode enabled, the other mode's
    // disabled, and the action counts of the controls' values shown.
    void UpdateActionCounts();

protected:
    void ApplyRules(uint16_t id) override;
    void RebuildLists() override;

private:
    int IntShown(uint16_t id);
};
