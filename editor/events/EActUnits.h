#pragma once
// The dialogs of action kinds 6 to 9, which change who stands on the map:
// an enemy group switched on or off, the copy of an enemy group, an ally
// placed by force, and the allies' start-position group.
#include "editor/events/ActionChooser.h"

class DLG_EACT_CREASEENEMYGROUP;
class DLG_EACT_COPYENEMY;
class DLG_EACT_PUTFRIEND;
class DLG_EACT_CHANGESTARTPOS;
extern DLG_EACT_CREASEENEMYGROUP *g_lpEActCreaseEnemyGroupDlg;
extern DLG_EACT_COPYENEMY *g_lpEActCopyEnemyDlg;
extern DLG_EACT_PUTFRIEND *g_lpEActPutFriendDlg;
extern DLG_EACT_CHANGESTARTPOS *g_lpEActChangeStartPosDlg;

class DLG_EACT_CREASEENEMYGROUP : public DLG_EACT_BASE {
public:
    DLG_EACT_CREASEENEMYGROUP(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                              WND_CLASS *placeRef, int bPlace);
    ~DLG_EACT_CREASEENEMYGROUP() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

class DLG_EACT_COPYENEMY : public DLG_EACT_BASE {
public:
    DLG_EACT_COPYENEMY(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                       int bPlace);
    ~DLG_EACT_COPYENEMY() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

class DLG_EACT_PUTFRIEND : public DLG_EACT_BASE {
public:
    VECTOR_CLASS<std::string> m_vecFriendRows;

    DLG_EACT_PUTFRIEND(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                       int bPlace);
    ~DLG_EACT_PUTFRIEND() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateEnabling() override;
};

class DLG_EACT_CHANGESTARTPOS : public DLG_EACT_BASE {
public:
    VECTOR_CLASS<std::string> m_vecGroupRows;

    DLG_EACT_CHANGESTARTPOS(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                            int bPlace);
    ~DLG_EACT_CHANGESTARTPOS() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};
