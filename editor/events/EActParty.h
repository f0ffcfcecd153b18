#pragma once
// The dialogs of action kinds 17 to 23: the party's money, a skill learnt,
// the skill stock, the shop's goods, skills gained at random, the allies
// offered for recruiting and the party's members. Three of them choose a
// skill list and one of its skills; the skill combo follows the list.
#include "editor/events/ActionChooser.h"

class DLG_EACT_CREASESALT;
class DLG_EACT_ACQUIRESKILL;
class DLG_EACT_CREASESTOCK;
class DLG_EACT_ADDSHOPSKILL;
class DLG_EACT_GETRANDOMSKILL;
class DLG_EACT_CHANGEFRIENDSHOP;
class DLG_EACT_CHANGEPARTY;
extern DLG_EACT_CREASESALT *g_lpEActCreaseSaltDlg;
extern DLG_EACT_ACQUIRESKILL *g_lpEActAcquireSkillDlg;
extern DLG_EACT_CREASESTOCK *g_lpEActCreaseStockDlg;
extern DLG_EACT_ADDSHOPSKILL *g_lpEActAddShopSkillDlg;
extern DLG_EACT_GETRANDOMSKILL *g_lpEActGetRandomSkillDlg;
extern DLG_EACT_CHANGEFRIENDSHOP *g_lpEActChangeFriendShopDlg;
extern DLG_EACT_CHANGEPARTY *g_lpEActChangePartyDlg;

class DLG_EACT_CREASESALT : public DLG_EACT_BASE {
public:
    DLG_EACT_CREASESALT(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                        int bPlace);
    ~DLG_EACT_CREASESALT() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

// A skill list (parameter 0) and a skill of it (parameter 1): the skill
// combo is refilled whenever the list changes, and goes back to the first
// skill when the new list is too short for the chosen one.
class DLG_EACT_SKILLCHOICE : public DLG_EACT_BASE {
public:
    VECTOR_CLASS<std::string> m_vecListRows;   // "01 name"; row r is list r
    VECTOR_CLASS<std::string> m_vecSkillRows;  // the list's skills from 1

    void UpdateEnabling() override;

protected:
    DLG_EACT_SKILLCHOICE(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                         int bPlace);
    // Builds both lists for the action's list and binds the two combos.
    void BindSkillChoice();
};

class DLG_EACT_ACQUIRESKILL : public DLG_EACT_SKILLCHOICE {
public:
    DLG_EACT_ACQUIRESKILL(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                          int bPlace);
    ~DLG_EACT_ACQUIRESKILL() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

class DLG_EACT_CREASESTOCK : public DLG_EACT_SKILLCHOICE {
public:
    DLG_EACT_CREASESTOCK(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                         int bPlace);
    ~DLG_EACT_CREASESTOCK() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

class DLG_EACT_ADDSHOPSKILL : public DLG_EACT_SKILLCHOICE {
public:
    DLG_EACT_ADDSHOPSKILL(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                          int bPlace);
    ~DLG_EACT_ADDSHOPSKILL() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateEnabling() override;
};

class DLG_EACT_GETRANDOMSKILL : public DLG_EACT_BASE {
public:
    VECTOR_CLASS<std::string> m_vecListRows;

    DLG_EACT_GETRANDOMSKILL(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                            WND_CLASS *placeRef, int bPlace);
    ~DLG_EACT_GETRANDOMSKILL() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

// An ally (parameter 0) and a signed count (parameter 1).
class DLG_EACT_ALLYCOUNT : public DLG_EACT_BASE {
public:
    VECTOR_CLASS<std::string> m_vecFriendRows;  // allies from 1: "001 name"

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

protected:
    DLG_EACT_ALLYCOUNT(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                       int bPlace);
    void BindAllyCount();
};

class DLG_EACT_CHANGEFRIENDSHOP : public DLG_EACT_ALLYCOUNT {
public:
    DLG_EACT_CHANGEFRIENDSHOP(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                              WND_CLASS *placeRef, int bPlace);
    ~DLG_EACT_CHANGEFRIENDSHOP() override;
};

class DLG_EACT_CHANGEPARTY : public DLG_EACT_ALLYCOUNT {
public:
    DLG_EACT_CHANGEPARTY(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                         int bPlace);
    ~DLG_EACT_CHANGEPARTY() override;
};
