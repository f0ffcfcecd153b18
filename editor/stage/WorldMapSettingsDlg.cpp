/*
 * Runs the world-map settings dialog. The constructor binds each control to a field: the new width
 * and height to two members of the dialog, and the start cell, background path, picture switch and
 * background number straight to the map. OnInitDialog attaches those controls and fills them. OK
 * (Accept) reads them back, resizes the map, reloads the background picture and ends the dialog.
 * RunWorldMapSettingsDialog keeps the one running instance in g_lpDlgWorldMapSet, which SetProc
 * also hands to the dialog procedure.
 */
#include "editor/stage/WorldMapSettingsDlg.h"

#include <cstdio>
#include <new>

#include "data/Database.h"
#include "data/Files.h"
#include "data/Project.h"
#include "data/Report.h"
#include "data/WorldMap.h"
#include "framework/FileDialogs.h"
#include "framework/NameLists.h"
#include "editor/resources/resource.h"
#include "editor/stage/EditorPictures.h"
#include "editor/stage/WorldMapDialogs.h"

DLG_WORLDMAP_SET *g_lpDlgWorldMapSet = nullptr;

namespace {

const DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr int kCell = 32;

}  // namespace

// The size edits work on copies of the map's size, so the map keeps its size until Accept passes
// them to Resize.
DLG_WORLDMAP_SET::DLG_WORLDMAP_SET(DLG_CLASS *parent, WindowList *windowList, cWorldMap *map)
    : DLG_CLASS(IDD_WORLDMAP_SETTINGS, parent, 1, windowList),
      m_lpMap(map),
      m_nNewWidth(map->m_nWidth),
      m_nNewHeight(map->m_nHeight)
{
    SetProc(&DlgProcOf<DLG_WORLDMAP_SET, &g_lpDlgWorldMapSet>);
    SetLayout(0, 0, 100, 100, 640, 480, kDialogStyle, 0, 0, 0, 0, 0);

    struct EditValRow {
        uint16_t id;
        uint16_t spin;
        int *value;
        int minimum;
        int maximum;
    };
    // Width and height run from 1 to kMaxWidth or kMaxHeight (200 x 150). The start cell runs from
    // 0 to one less than those limits, not to the size being entered, so a start cell can lie
    // outside a smaller map.
    const EditValRow edits[] = {
        {IDC_WORLDSET_WIDTH, IDC_WORLDSET_WIDTH_SPIN, &m_nNewWidth, 1, kMaxWidth},
        {IDC_WORLDSET_HEIGHT, IDC_WORLDSET_HEIGHT_SPIN, &m_nNewHeight, 1, kMaxHeight},
        {IDC_WORLDSET_STARTX, IDC_WORLDSET_STARTX_SPIN, &map->m_nStartX, 0, kMaxWidth - 1},
        {IDC_WORLDSET_STARTY, IDC_WORLDSET_STARTY_SPIN, &map->m_nStartY, 0, kMaxHeight - 1},
    };
    for (const EditValRow &row : edits) {
        m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
        CTRL_EDITVAL_INIT<int> &init = m_vecEditVal.back().m_init;
        init.nID = row.id;
        init.pValue = row.value;
        init.nMin = row.minimum;
        init.nMax = row.maximum;
        init.nSpinID = row.spin;
        init.nStep = 1;
    }

    m_vecEditStr.resize(1);
    CTRL_EDITSTR_INIT &path = m_vecEditStr[0].m_init;
    path.nID = IDC_WORLDSET_BACKIMAGE;
    path.pStr = &map->m_strBackImage;
    // The fetch buffer is one byte longer than the character limit, leaving room for the
    // terminator.
    path.nFetchMax = MAX_PATH + 1;
    path.nMaxChars = MAX_PATH;
    path.nMaxLines = 1;

    m_vecCheck.resize(1);
    m_vecCheck[0].m_init.nID = IDC_WORLDSET_USEBACK;
    m_vecCheck[0].m_init.pValue = &map->m_bUseBackImage;

    // Background record 0 is the table's empty entry: the first row is
    // record 1.
    FillNumberedNames(m_vecBackItems, g_Database.m_vBack);
    m_vecCombo.resize(1);
    CTRL_COMBO_INIT<int> &back = m_vecCombo[0].m_init;
    back.nID = IDC_WORLDSET_BACK;
    back.pValue = &map->m_nBack;
    back.pItemVec = &m_vecBackItems;
    // With an offset of 1, combo row 0 stands for background record 1, so record n shows as row n
    // - 1.
    back.nOffset = 1;

    m_vecPicture.resize(1);
    m_vecPicture[0].m_init.nID = IDC_WORLDSET_PICTURE;
    m_vecPicture[0].m_init.nWidth = kCell;
    m_vecPicture[0].m_init.nHeight = kCell;
}

DLG_WORLDMAP_SET::~DLG_WORLDMAP_SET() = default;

void DLG_WORLDMAP_SET::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    if (HWND draw = GetDlgItem(m_hWnd, IDC_WORLDSET_DRAW)) ShowWindow(draw, SW_HIDE);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecPicture);
    // The picture control stays attached but hidden, like the drawing control above.
    if (m_vecPicture[0].m_hWnd) ShowWindow(m_vecPicture[0].m_hWnd, SW_HIDE);
    UpdateCtrls();
    m_bInit = 1;
}

void DLG_WORLDMAP_SET::Accept()
{
    // A background combo with no row selected (a number beyond the table)
    // keeps its number; the world-map window puts it back into range.
    const int back = m_lpMap->m_nBack;
    UpdateData();
    if (m_vecCombo[0].GetCurSel() < 0) m_lpMap->m_nBack = back;
    // Resize runs after UpdateData so that it gets the width and height just read from the edits.
    m_lpMap->Resize(m_nNewWidth, m_nNewHeight);
    // An empty path leaves the previously loaded background picture in place.
    if (!m_lpMap->m_strBackImage.empty()) {
        // The world-map window draws its background from the picture table.
        PICTURE_REQUEST &entry = g_aEditorPictureTable[kPicWorldBack];
        // snprintf cuts a path longer than the table entry's buffer down to fit, and always ends
        // it with a terminator.
        snprintf(entry.szFileName, sizeof entry.szFileName, "%s", m_lpMap->m_strBackImage.c_str());
        g_aEditorPicture[kPicWorldBack].LoadPicture(entry);
    }
    // The parent gets a WM_SIZE before the dialog ends.
    if (m_hParentWnd) SendMessageA(m_hParentWnd, WM_SIZE, SIZE_RESTORED, 0);
    End(IDOK);
}

void DLG_WORLDMAP_SET::BrowsePicture()
{
    char path[MAX_PATH] = "";
    if (!OpenFileDialog(m_hWnd, path, sizeof path, "image\\", "背景画像の選択",
                        "ImageFile ( *.png;*.bmp )\0*.png;*.bmp\0\0", "png;bmp", 0, nullptr))
        return;
    // A picture on another drive cannot be named relative to the project.
    if (!MakeRelativePath(path)) return;
    m_vecEditStr[0].SetText(path);
}

void DLG_WORLDMAP_SET::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_WORLDSET_OK:
        Accept();
        return;
    case IDC_WORLDSET_CANCEL:
    case IDCANCEL:
        End(0);
        return;
    case IDC_WORLDSET_BROWSE:
        if (HIWORD(wParam) == BN_CLICKED) BrowsePicture();
        break;
    default:
        break;
    }
    // Every command reaches this redraw except OK and Cancel, which have already ended the dialog.
    RedrawList();
}

LRESULT DLG_WORLDMAP_SET::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        // Closing the window ends the dialog with 0, just as Cancel does.
        End(0);
        return 1;
    }
    return result ? 1 : 0;
}

int RunWorldMapSettingsDialog(DLG_CLASS *parent, WindowList *windowList)
{
    // Any instance left over from an earlier run is deleted before a new one is made.
    SafeDelete(g_lpDlgWorldMapSet);
    g_lpDlgWorldMapSet = new (std::nothrow) DLG_WORLDMAP_SET(parent, windowList, &g_WorldMap);
    if (!g_lpDlgWorldMapSet) {
        OutOfMemoryBox();
        return 0;
    }
    const INT_PTR result = g_lpDlgWorldMapSet->DoModal(0);
    SafeDelete(g_lpDlgWorldMapSet);
    // Every result other than IDOK, including a failed DoModal, is reported as 0.
    return result == IDOK ? IDOK : 0;
}
