#pragma once
// The dialogs of action kinds 3 to 5: the wait (tenths of a second), the
// map cursor's move (to this event, the leader, a position group's centre
// or a cell) and the warp of a unit to a cell.
#include "editor/events/ActionChooser.h"

class DLG_EACT_WAIT;
class DLG_EACT_SETMAPCURSOR;
class DLG_EACT_WARP;
extern DLG_EACT_WAIT *g_lpEActWaitDlg;
extern DLG_EACT_SETMAPCURSOR *g_lpEActSetMapCursorDlg;
extern DLG_EACT_WARP *g_lpEActWarpDlg;

class DLG_EACT_WAIT : public DLG_EACT_BASE {
public:
    DLG_EACT_WAIT(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef, int bPlace);
    ~DLG_EACT_WAIT() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};

class DLG_EACT_SETMAPCURSOR : public DLG_EACT_BASE {
public:
    VECTOR_CLASS<std::string> m_vecGroupRows;

    DLG_EACT_SETMAPCURSOR(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                          int bPlace);
    ~DLG_EACT_SETMAPCURSOR() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void UpdateEnabling() override;
};

class DLG_EACT_WARP : public DLG_EACT_BASE {
public:
    DLG_EACT_WARP(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef, int bPlace);
    ~DLG_EACT_WARP() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
};
