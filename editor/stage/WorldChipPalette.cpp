#include "editor/stage/WorldChipPalette.h"

#include <cstdio>

#include "data/EditConfig.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/WorldMap.h"
#include "data/WorldMapEditState.h"
#include "editor/resources/resource.h"
#include "editor/stage/ChipPalette.h"
#include "editor/stage/EditorPictures.h"

DLG_WORLDCHIP *g_lpWorldChipDlg = nullptr;

namespace {

constexpr int kClientW = 256, kMaxClientH = 1024;

int ChipCount() { return g_WorldMap.m_vecWorldChip.Count(); }

}  // namespace

DLG_WORLDCHIP::DLG_WORLDCHIP(DLG_CLASS *worldMap, WindowList *windowList)
    : DLG_CLASS(IDD_WORLDCHIP_PALETTE, worldMap, 1, windowList)
{
    m_hParentWnd = worldMap ? worldMap->m_hWnd : nullptr;
    g_lpWorldChipDlg = this;
    SetProc(DlgProcOf<DLG_WORLDCHIP, &g_lpWorldChipDlg>);
    const cWndPosInfo &pos = g_EditConfig.m_aWndPos[kWndWorldChip];
    const bool stored = pos.m_bStored != 0;
    SetLayout(stored ? pos.m_nW : kClientW, stored ? pos.m_nH : kMaxClientH, kClientW, 32, kClientW, kMaxClientH,
              WS_POPUP | WS_CAPTION | WS_THICKFRAME, 0, 0, 1, 0, 2);
    if (stored) {
        m_nInitX = pos.m_nX;
        m_nInitY = pos.m_nY;
    } else if (worldMap && worldMap->m_hWnd) {
        RECT window;
        GetWindowRect(worldMap->m_hWnd, &window);
        RECT client;
        ::GetClientRect(worldMap->m_hWnd, &client);
        m_nInitX = window.left + client.right;
        m_nInitY = window.top + 10;
    }
    CTRL_PICTURE_CLASS picture;
    picture.m_init.nID = IDC_WORLD_AREA;
    picture.m_init.nWidth = GetFullWidth();
    picture.m_init.nHeight = GetFullHeight();
    m_vecPicture.push_back(picture);
}

DLG_WORLDCHIP::~DLG_WORLDCHIP()
{
    if (g_lpWorldChipDlg == this) g_lpWorldChipDlg = nullptr;
}

void DLG_WORLDCHIP::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    UpdateScrollRange();
    AttachCtrls(m_vecPicture);
    m_lpCtrlBack = &m_vecPicture[0];
    m_hStatusBar = CreateStatusWindowA(WS_CHILD | WS_VISIBLE | CCS_BOTTOM | SBARS_SIZEGRIP, "", m_hWnd, IDC_WORLD_STATUS);
    // One simple part: the text set with part 255 is the one shown.
    if (m_hStatusBar) SendMessageA(m_hStatusBar, SB_SIMPLE, TRUE, 0);
    RecalcLayout();
    m_vecPicture[0].MoveTo(m_nDrawX, m_nDrawY);
    m_vecPicture[0].SetSize(m_nDrawW, m_nDrawH);
    UpdateCtrls();
    m_bInit = 1;
}

void DLG_WORLDCHIP::OnLButtonDown(WPARAM, LPARAM lParam)
{
    const int x = static_cast<short>(LOWORD(lParam)) - m_nDrawX, y = static_cast<short>(HIWORD(lParam)) - m_nDrawY;
    if (x < 0 || y < 0) return;
    cWorldMapEditHistory &s = g_WorldMapEdit;
    // No range test: a cell past the last chip selects a number the pen
    // leaves unpainted.
    const int chip = ChipAtPoint(x, y, m_nTopRow);
    s.m_nPltNum = chip;
    s.m_aBrush[0] = chip;
    s.m_nBrushW = 1;
    s.m_nBrushH = 1;
}

void DLG_WORLDCHIP::FitToWorkArea()
{
    const uint32_t n = static_cast<uint32_t>(ChipCount());
    const int maxH = n == 0 ? 0 : static_cast<int>(((n - 1u) / 8u + 1u) * 32u);
    m_rcMaxClient.Set(0, 0, kClientW, maxH);
    RECT work = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    const int chrome = m_nNonClientH + m_nExtraH;
    if (GetFullHeight() > work.bottom) m_rcMaxClient.Set(0, 0, kClientW, work.bottom - chrome);
    int pos[2] = {m_nPosX, m_nPosY};
    if (m_hWnd) GetWindowPos(pos);
    if (pos[1] < 0) Move(pos[0], 8);
}

void DLG_WORLDCHIP::UpdateScrollRange()
{
    FitToWorkArea();
    int pos[2] = {m_nPosX, m_nPosY};
    if (m_hWnd) GetWindowPos(pos);
    Move(pos[0], pos[1]);
    const int n = ChipCount();
    m_scrollV.SetRange(0, n > 0 ? (n - 1) / 8 : 0, m_nDrawH / 32);
}

LRESULT DLG_WORLDCHIP::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_DESTROY: {
        int pos[2] = {m_nPosX, m_nPosY};
        GetWindowPos(pos);
        g_EditConfig.m_aWndPos[kWndWorldChip].Set(pos[0], pos[1], m_nDrawW, m_nDrawH);
        g_EditConfig.Save(g_strPathEditConfig);
        m_bInit = 0;
        return 1;
    }
    case WM_SIZE:
        if (!m_vecPicture.empty() && m_vecPicture[0].m_hWnd) m_vecPicture[0].SetSize(m_nDrawW, m_nDrawH);
        if (m_scrollV.m_hWnd) {
            const int n = ChipCount();
            m_scrollV.SetRange(0, n > 0 ? (n - 1) / 8 : 0, m_nDrawH / 32);
        }
        break;
    case WM_CLOSE:
        break;  // closes only with the world-map window or a palette switch
    case WM_VSCROLL:
        m_nTopRow = m_scrollV.GetPos();
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(wParam, lParam);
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

void DLG_WORLDCHIP::Draw()
{
    if (!m_bInit || m_vecPicture.empty()) return;
    CTRL_PICTURE_CLASS &area = m_vecPicture[0];
    DIB_CLASS &dib = area.m_dibBack;
    if (!dib.m_hDC) return;
    dib.Fill(RGB(0, 0, 0));
    const int n = ChipCount();
    const DIB_CLASS &sheet = g_aEditorPicture[kPicWorldMapChip];
    for (int r = 0; r < 32; ++r) {
        for (int k = 0; k < 8; ++k) {
            const int c = k + (m_nTopRow + r) * 8;
            if (c >= n) break;
            const int g = g_WorldMap.m_vecWorldChip.At(c).m_nGraphic;
            dib.Blt(k * 32, r * 32, 32, 32, sheet, (g % 8) * 32, (g / 8) * 32, 0);
        }
    }
    const int plt = g_WorldMapEdit.m_nPltNum;
    if (plt != -1) {
        dib.SelectPen(PS_SOLID, 2, RGB(127, 0, 255));
        dib.DrawFrame((plt % 8) * 32, (plt / 8 - m_nTopRow) * 32, 32, 32);
        dib.ReleasePen();
    }
    area.Present();
    if (m_hStatusBar) {
        char text[300] = "";
        if (plt >= 0 && plt < n)
            snprintf(text, sizeof text, "%d : %s", plt + 1, g_WorldMap.m_vecWorldChip.At(plt).m_strName.c_str());
        SendMessageA(m_hStatusBar, SB_SETTEXTA, 255, reinterpret_cast<LPARAM>(text));
    }
}
