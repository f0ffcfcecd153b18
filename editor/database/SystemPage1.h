#pragma once
// System page 1 (tab 15, "システム1"): the game's name, random growth of
// stats and senses with the scout power's share, growth timing and the
// random variation of stats, the growth rates of the nine stats.
#include "editor/database/SystemPage.h"

class DLG_DBSYSTEM;
extern DLG_DBSYSTEM *g_lpDbSystem;  // the live instance; null while none exists

class DLG_DBSYSTEM : public DLG_DBSYSTEM_PAGE {
public:
    DLG_DBSYSTEM(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBSYSTEM() override;

    // The scout-power variable only while scouting is on; the variation
    // amount and count only while the variation is on.
    void UpdateEnable();

protected:
    void ApplyRules(uint16_t id) override;
    void RebuildLists() override;
};
