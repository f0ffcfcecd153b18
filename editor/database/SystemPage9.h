#pragma once
// System page 9 (tab 23, "システム9"): the unit action menu (the special
// command's name is hidden but kept), the manual battle menu, the battle
// messages and the keys and default values of "System.ini".
#include "editor/database/SystemWordsPage.h"

class DLG_DBSYSTEM_9;
extern DLG_DBSYSTEM_9 *g_lpDbSystem9;  // the live instance; null while none exists

class DLG_DBSYSTEM_9 : public DLG_DBSYSTEM_WORDS {
public:
    DLG_DBSYSTEM_9(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBSYSTEM_9() override;
};
