#pragma once
// System page 5 (tab 19, "システム5"): names, show flags and upper limits of
// the character stats, the effect-prediction window, the skill terms, the
// title and option menus.
#include "editor/database/SystemWordsPage.h"

class DLG_DBSYSTEM_5;
extern DLG_DBSYSTEM_5 *g_lpDbSystem5;  // the live instance; null while none exists

class DLG_DBSYSTEM_5 : public DLG_DBSYSTEM_WORDS {
public:
    DLG_DBSYSTEM_5(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBSYSTEM_5() override;

    // Stat names follow their show checks (the maxima stay enabled); the
    // prediction switches follow 1470 and each name its own switch; the
    // title names follow their checks unless the title image replaces the
    // menu; the option names follow their checks.
    void UpdateEnable() override;
};
