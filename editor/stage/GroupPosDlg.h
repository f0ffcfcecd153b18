#pragma once
// The position groups of the open stage: DLG_GROUPPOS lists them (group 0
// is never shown; row r is group r + 1) and edits a working copy that OK
// writes into the stage; DLG_GROUPPOS_SET edits one group of that copy in a
// scrollable view of the map, where a click adds a cell to the group or
// takes it out.
#include <windows.h>

#include "data/Stage.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlList.h"
#include "framework/CtrlPicture.h"
#include "framework/Dialog.h"

class DLG_GROUPPOS_SET : public DLG_CLASS {
public:
    static constexpr int kCell = 32;
    static constexpr int kViewW = 640;
    static constexpr int kViewH = 480;
    static constexpr int kBottomRow = 30;  // the edits and buttons under the view

    cGroupPos *m_lpGroup;             // name and centre are edited in place on OK
    VECTOR_CLASS<POINT> m_vecCells;   // the group's cells while it is edited
    int m_nFirstX = 0;                // map cell at the view's top-left corner
    int m_nFirstY = 0;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;  // the buttons and the labels of the bottom row

    DLG_GROUPPOS_SET(DLG_CLASS *parent, WindowList *windowList, cGroupPos *group);
    ~DLG_GROUPPOS_SET() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnMouseMove(WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDown(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

    int ViewW() const { return m_nDrawW; }
    int ViewH() const { return m_nDrawH - kBottomRow; }
    // The map cell under a client point of the view into the editor's cursor
    // record; false for a point outside the view. A cell past the map's
    // edge counts: the stage check after the group list drops it.
    bool HitTest(int x, int y, POINT *cell);
    // Takes the first copy of the cell out of the group, or adds it.
    void ToggleCell(POINT cell);
    void Paint();
};

class DLG_GROUPPOS : public DLG_CLASS {
public:
    static constexpr int kMaxGroups = 99;

    CTRL_LIST_CLASS<cGroupPos> m_List;
    VECTOR_CLASS<cGroupPos> m_vecWork;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;  // "ﾃﾞｰﾀ数"
    DLG_GROUPPOS_SET *m_lpSet = nullptr;         // while one group is edited

    DLG_GROUPPOS(DLG_CLASS *parent, WindowList *windowList);
    ~DLG_GROUPPOS() override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    // The caret row's group in DLG_GROUPPOS_SET, with the other windows
    // hidden; IDOK when it was changed.
    INT_PTR EditGroup();
    // The number of groups through the number-input dialog.
    void AskCount();
};

extern DLG_GROUPPOS *g_lpDlgGroupPos;
extern DLG_GROUPPOS_SET *g_lpDlgGroupPosSet;

// Runs the group list modal over the open stage with the DoModal options;
// IDOK after OK, 0 after cancel.
INT_PTR ShowGroupPosDialog(DLG_CLASS *parent, WindowList *windowList, int options);
