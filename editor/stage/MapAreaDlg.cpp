/*
 * Helpers shared by map-area dialogs, called in order: LayoutFromStored and AddDrawingArea while
 * the dialog is constructed, then CreateBars, AttachDrawingArea and FinishInit inside
 * OnInitDialog. The drawing area is picture control 0 of m_vecPicture. AttachDrawingArea also
 * makes it m_lpCtrlBack, and ResizeArea keeps it over the layout's drawing rectangle. The
 * destructor frees the popup menu resource that FinishInit loads.
 */
#include "editor/stage/MapAreaDlg.h"

#include <commctrl.h>

#include "data/Cursor.h"
#include "data/EditConfig.h"
#include "data/Project.h"
#include "editor/resources/resource.h"
#include "editor/stage/EditorApp.h"

DLG_MAPAREA::~DLG_MAPAREA()
{
    if (m_hPopupRoot) DestroyMenu(m_hPopupRoot);
}

TOOLBAR_BUTTON DLG_MAPAREA::ToolButton(int image, int command, BYTE style, const char *tip)
{
    TOOLBAR_BUTTON b;
    // Clear runs first, so every field not set below starts out cleared.
    b.Clear();
    b.button.iBitmap = image;
    b.button.idCommand = command;
    b.button.fsState = TBSTATE_ENABLED;
    b.button.fsStyle = style;
    b.lpszTip = tip;
    return b;
}

int DLG_MAPAREA::LayoutFromStored(int wndIndex, int w, int h, int minW, int minH, DWORD style)
{
    const cWndPosInfo &pos = g_EditConfig.m_aWndPos[wndIndex];
    const bool stored = pos.m_bStored != 0;
    // A stored placement sets only the starting size; w x h stays the limit passed on. For
    // example, stored 500 x 300 with w 640 and h 480 starts at 500 x 300.
    SetLayout(stored ? pos.m_nW : w, stored ? pos.m_nH : h, minW, minH, w, h, style, 1, 1, 1, 0, 3);
    if (stored) {
        m_nInitX = pos.m_nX;
        m_nInitY = pos.m_nY;
    }
    return stored ? 1 : 0;
}

void DLG_MAPAREA::AddDrawingArea(int id, int w, int h)
{
    CTRL_PICTURE_CLASS picture;
    picture.m_init.nID = id;
    picture.m_init.nWidth = w;
    picture.m_init.nHeight = h;
    m_vecPicture.push_back(picture);
}

void DLG_MAPAREA::CreateBars(const char *statusName, int statusId, int menuId, int toolBarId)
{
    m_hStatusBar =
        CreateStatusWindowA(WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP | CCS_BOTTOM, statusName, m_hWnd, statusId);
    // One simple part: the text set with part 255 is the one shown.
    if (m_hStatusBar) SendMessageA(m_hStatusBar, SB_SIMPLE, TRUE, 0);
    SetMenu(m_hWnd, LoadMenuA(m_hInstance, MAKEINTRESOURCEA(menuId)));
    // The tool bar starts with no buttons and no bitmap; 16 x 15 is both the button size and the
    // bitmap size.
    m_hToolBar = CreateToolbarEx(m_hWnd, WS_CHILD | WS_VISIBLE, toolBarId, 0, nullptr, 0, nullptr, 0, 16, 15, 16, 15,
                                 sizeof(TBBUTTON));
}

void DLG_MAPAREA::AttachDrawingArea()
{
    AttachCtrls(m_vecPicture);
    // AddDrawingArea must already have run, or element 0 does not exist here.
    m_lpCtrlBack = &m_vecPicture[0];
    // The layout is recalculated before ResizeArea reads m_nDrawX through m_nDrawH.
    RecalcLayout();
    ResizeArea();
}

void DLG_MAPAREA::FinishInit(int popupMenuId)
{
    AddAccelerator(m_hWnd, IDR_ACCEL_MAIN);
    m_hPopupRoot = LoadMenuA(m_hInstance, MAKEINTRESOURCEA(popupMenuId));
    // Only the first sub-menu is ever shown; the root handle is kept so that the destructor can
    // free the whole menu.
    m_hPopup = m_hPopupRoot ? GetSubMenu(m_hPopupRoot, 0) : nullptr;
    UpdateCtrls();
    m_bInit = 1;
}

void DLG_MAPAREA::ResizeArea()
{
    if (m_vecPicture.empty()) return;
    CTRL_PICTURE_CLASS &area = m_vecPicture[0];
    // Before the control's window exists there is nothing to move, so early calls do nothing.
    if (!area.m_hWnd) return;
    area.MoveTo(m_nDrawX, m_nDrawY);
    area.SetSize(m_nDrawW, m_nDrawH);
}

void DLG_MAPAREA::ShowWith(int flag, std::initializer_list<DLG_CLASS *> palettes)
{
    Show(flag);
    for (DLG_CLASS *p : palettes)
        if (p) p->Show(flag);
}

void DLG_MAPAREA::ShowEventPopup(bool onEvent, bool copied)
{
    if (!m_hPopup) return;
    const UINT state = onEvent ? MF_ENABLED : MF_GRAYED;
    // These four items, and item 40025 below, are set on every call, so the state from an earlier
    // popup never carries over.
    for (UINT id : {40059u, 40027u, 40024u, 40029u}) EnableMenuItem(m_hPopup, id, MF_BYCOMMAND | state);
    EnableMenuItem(m_hPopup, 40025, MF_BYCOMMAND | (copied ? MF_ENABLED : MF_GRAYED));
    // The cursor level is pushed before the menu opens, so the command chosen from it runs under
    // that level.
    g_EditCursor.Push(1);
    ShowPopupMenu(m_hPopup);
}

void DLG_MAPAREA::SetNoActivateWith(int flag, std::initializer_list<DLG_CLASS *> palettes)
{
    SetNoActivate(flag);
    for (DLG_CLASS *p : palettes)
        if (p) p->SetNoActivate(flag);
}
