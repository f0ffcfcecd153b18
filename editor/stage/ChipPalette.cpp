#include "editor/stage/ChipPalette.h"

#include <cstdio>

#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Land.h"
#include "data/Project.h"
#include "editor/resources/resource.h"
#include "editor/stage/EditorPictures.h"
#include "editor/stage/StageDraw.h"
#include "editor/stage/StageMainDlg.h"

DLG_CHIP *g_lpChipDlg = nullptr;

namespace {

constexpr int kClientW = 256, kMaxClientH = 1024;
// Tool-bar commands by pen.
const int kPenCommand[4] = {40041, 40047, 40042, 40043};
const char *const kPenTip[4] = {"普通", "直線", "矩形", "塗り潰し"};

}  // namespace

DLG_CHIP::DLG_CHIP(DLG_CLASS *mainDlg, WindowList *windowList) : DLG_CLASS(IDD_CHIP, mainDlg, 1, windowList)
{
    m_hParentWnd = mainDlg ? mainDlg->m_hWnd : nullptr;
    g_lpChipDlg = this;
    SetProc(DlgProcOf<DLG_CHIP, &g_lpChipDlg>);
    const cWndPosInfo &pos = g_EditConfig.m_aWndPos[kWndChip];
    const bool stored = pos.m_bStored != 0;
    SetLayout(stored ? pos.m_nW : kClientW, stored ? pos.m_nH : kMaxClientH, kClientW, 32, kClientW, kMaxClientH,
              WS_POPUP | WS_CAPTION | WS_THICKFRAME, 0, 1, 1, 0, 2);
    if (stored) {
        m_nInitX = pos.m_nX;
        m_nInitY = pos.m_nY;
    } else if (mainDlg && mainDlg->m_hWnd) {
        RECT r;
        GetWindowRect(mainDlg->m_hWnd, &r);
        m_nInitX = r.right + 8;
        m_nInitY = r.top + 8;
    }
    CTRL_PICTURE_CLASS picture;
    picture.m_init.nID = IDC_MAIN_AREA;
    picture.m_init.nWidth = GetFullWidth();
    picture.m_init.nHeight = GetFullHeight();
    m_vecPicture.push_back(picture);
}

DLG_CHIP::~DLG_CHIP()
{
    if (g_lpChipDlg == this) g_lpChipDlg = nullptr;
}

void DLG_CHIP::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | CCS_BOTTOM | SBARS_SIZEGRIP, "DLG_CHIP", m_hWnd, 1);
    // One simple part: the text set with part 255 is the one shown.
    if (m_hStatusBar) SendMessageA(m_hStatusBar, SB_SIMPLE, TRUE, 0);
    m_hToolBar = CreateToolbarEx(m_hWnd, WS_CHILD | WS_VISIBLE, 137, 0, nullptr, 0, nullptr, 0, 16, 15, 16, 15,
                                 sizeof(TBBUTTON));
    TOOLBAR_BUTTON buttons[4];
    for (int i = 0; i < 4; ++i) {
        buttons[i].Clear();
        buttons[i].button.iBitmap = i;
        buttons[i].button.idCommand = kPenCommand[i];
        buttons[i].button.fsState = TBSTATE_ENABLED;
        buttons[i].button.fsStyle = TBSTYLE_CHECKGROUP;
        buttons[i].lpszTip = kPenTip[i];
    }
    AddToolbarBitmap(buttons, 4, "e_image\\ToolBar_Pen.bmp");
    const int pen = g_EditState.m_nPen;
    if (pen >= 0 && pen < 4)
        SendMessageA(m_hToolBar, TB_SETSTATE, kPenCommand[pen], TBSTATE_CHECKED | TBSTATE_ENABLED);
    UpdateScrollRange();
    AttachCtrls(m_vecPicture);
    m_lpCtrlBack = &m_vecPicture[0];
    RecalcLayout();
    m_vecPicture[0].MoveTo(m_nDrawX, m_nDrawY);
    m_vecPicture[0].SetSize(m_nDrawW, m_nDrawH);
    UpdateCtrls();
    m_bInit = 1;
}

void DLG_CHIP::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    for (int pen = 0; pen < 4; ++pen) {
        if (kPenCommand[pen] == id) g_EditState.SetPen(pen);
    }
    EndCommand();
}

void DLG_CHIP::OnLButtonDown(WPARAM, LPARAM lParam)
{
    const int x = static_cast<short>(LOWORD(lParam)) - m_nDrawX, y = static_cast<short>(HIWORD(lParam)) - m_nDrawY;
    if (x < 0 || y < 0) return;
    cEditState &s = g_EditState;
    const int chip = ChipAtPoint(x, y, m_nTopRow);
    s.m_nPltNum = chip;
    s.m_aChipBrush[0] = chip;
    s.m_nBrushW = 1;
    s.m_nBrushH = 1;
}

void DLG_CHIP::FitToWorkArea()
{
    const uint32_t n = static_cast<uint32_t>(g_vecLand.size());
    int maxH = static_cast<int>(((n - 1u) / 8u + 1u) * 32u);
    if (n == 0) maxH = 0;
    m_rcMaxClient.Set(0, 0, kClientW, maxH);
    m_rcInitClient.Set(0, 0, kClientW, maxH);
    RECT work = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int chrome = m_nNonClientH + m_nExtraH;
    if (GetFullHeight() > work.bottom) m_rcMaxClient.Set(0, 0, kClientW, work.bottom - chrome);
    int pos[2] = {m_nPosX, m_nPosY};
    if (m_hWnd) GetWindowPos(pos);
    if (pos[1] < 0) Move(pos[0], 8);
}

void DLG_CHIP::UpdateScrollRange()
{
    FitToWorkArea();
    int pos[2] = {m_nPosX, m_nPosY};
    if (m_hWnd) GetWindowPos(pos);
    Move(pos[0], pos[1]);
    const int n = g_vecLand.Count();
    m_scrollV.SetRange(0, n > 0 ? (n - 1) / 8 : 0, m_nDrawH / 32);
}

LRESULT DLG_CHIP::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_DESTROY: {
        int pos[2] = {m_nPosX, m_nPosY};
        GetWindowPos(pos);
        g_EditConfig.m_aWndPos[kWndChip].Set(pos[0], pos[1], m_nDrawW, m_nDrawH);
        return result;
    }
    case WM_SIZE:
        if (!m_vecPicture.empty() && m_vecPicture[0].m_hWnd) m_vecPicture[0].SetSize(m_nDrawW, m_nDrawH);
        if (m_scrollV.m_hWnd) {
            const int n = g_vecLand.Count();
            m_scrollV.SetRange(0, n > 0 ? (n - 1) / 8 : 0, m_nDrawH / 32);
        }
        break;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE && g_lpMainDlg) PostMessageA(g_lpMainDlg->m_hWnd, WM_KEYDOWN, VK_SPACE, 0);
        if (wParam == VK_F5 && g_lpMainDlg) SendMessageA(g_lpMainDlg->m_hWnd, WM_COMMAND, 40108, 0);
        break;
    case WM_VSCROLL:
        m_nTopRow = m_scrollV.GetPos();
        break;
    case WM_MOUSEWHEEL: {
        const int d = static_cast<uint16_t>(HIWORD(wParam)) / 120;
        m_nTopRow = m_scrollV.AddPos((d >= 0 && d <= 9) ? -d : 1);
        break;
    }
    case WM_CLOSE:
        break;  // closes only through the main stage window
    case WM_MOUSEMOVE:
        break;
    case WM_LBUTTONDOWN:
        OnLButtonDown(wParam, lParam);
        break;
    default:
        if (!result) return 0;
        break;
    }
    Draw();
    return 1;
}

void DLG_CHIP::Draw()
{
    if (!m_bInit || m_vecPicture.empty()) return;
    CTRL_PICTURE_CLASS &area = m_vecPicture[0];
    DIB_CLASS &dib = area.m_dibBack;
    if (!dib.m_hDC) return;
    dib.Fill(RGB(0, 0, 0));
    const int n = g_vecLand.Count();
    const DIB_CLASS &sheet = g_aEditorPicture[kPicMapChip];
    for (int r = 0; r < 32; ++r) {
        for (int k = 0; k < 8; ++k) {
            const int c = k + (m_nTopRow + r) * 8;
            if (c >= n) break;
            const POINT src = MapChipCell(g_vecLand[c].m_nGraphic);
            dib.Blt(k * 32, r * 32, 32, 32, sheet, src.x, src.y, 0);
        }
    }
    const int plt = g_EditState.m_nPltNum;
    if (plt != -1) {
        dib.SelectPen(PS_SOLID, 2, RGB(127, 0, 255));
        dib.DrawFrame((plt % 8) * 32, (plt / 8 - m_nTopRow) * 32, 32, 32);
        dib.ReleasePen();
    }
    area.Present();
    if (m_hStatusBar) {
        char text[300] = "";
        if (plt >= 0 && plt < n) snprintf(text, sizeof text, "%d : %s", plt + 1, g_vecLand[plt].m_strName.c_str());
        SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, reinterpret_cast<LPARAM>(text));
    }
}
