// System page 4.
#include "editor/database/SystemPage4.h"

#include <new>

#include "data/Database.h"
#include "data/Files.h"
#include "data/OptionLists.h"
#include "data/Report.h"
#include "data/System.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/database/ElemDialog.h"
#include "editor/database/MediaFilePage.h"
#include "framework/Bgm.h"
#include "framework/FileDialogs.h"
#include "framework/Mci.h"
#include "framework/NameLists.h"
#include "editor/stage/ChooserNames.h"
#include "editor/stage/EditorApp.h"

// Set by the constructor; the dialog procedure and the command handlers reach the page through it.
DLG_DBSYSTEM_4 *g_lpDbSystem4 = nullptr;

// There is one row per sound slot. Each row holds the ids of that slot's path edit, browse button
// and play button, read through nEdit, nBrowse and nPlay.
const SYSTEM_SOUND_ROW g_aSystemSoundRows[kSeSlotCount] = {
    {1538, 1537, 1289}, {1540, 1539, 1291}, {1542, 1541, 1292}, {1544, 1543, 1293}, {1546, 1545, 1294},
    {1548, 1547, 1295}, {1550, 1549, 1296}, {1552, 1551, 1297}, {1554, 1553, 1298}, {1556, 1555, 1299},
    {1558, 1557, 1300}, {1560, 1559, 1301}, {1562, 1561, 1302}, {1564, 1563, 1303}, {1566, 1565, 1304},
    {1568, 1567, 1305}, {1572, 1571, 1306}, {1573, 1574, 1307},
};
// There is one row per music slot. Each row holds the ids of its combo, loop check and play
// button, read through nCombo, nLoop and nPlay.
const SYSTEM_MUSIC_ROW g_aSystemMusicRows[kBgmSlotCount] = {
    {1529, 1533, 1288}, {1530, 1534, 1280}, {1531, 1535, 1286}, {1532, 1536, 1283}, {1569, 1570, 1284},
};

namespace {

// The element list keeps 1 to 99 elements.
constexpr int kElemMax = 99;
// The pixel size of the font preview picture.
constexpr int kPreviewW = 380;
constexpr int kPreviewH = 19;
// Sample text drawn in the chosen face, with Latin, kana and kanji characters.
const char kPreviewText[] = "abc ABC あいう 剣魔龍";

// A row shows the element's name; the index is not used.
void ElemRowText(std::string &text, int, const cElem &elem) { text = elem.m_strName; }

}  // namespace

// In the order "lysceKbp", 'l', 'y', 'e', 'K' and 'p' go to AttachOther. 's', 'c' and 'b' are
// attached by the base. No int or real edits are attached.
DLG_DBSYSTEM_4::DLG_DBSYSTEM_4(DLG_CLASS *owner, WindowList *windowList)
    : DLG_DBSYSTEM_PAGE(kDbTabSystem4, IDD_DB_SYSTEM4, owner, windowList, "lysceKbp")
{
    g_lpDbSystem4 = this;
    SetProc(&DlgProcOf<DLG_DBSYSTEM_4, &g_lpDbSystem4>);
    cSystem &s = g_System;
    // The list edits this copy, and AfterCommit writes it into cSystem. An apply that never
    // commits leaves m_vecElem as it was.
    m_vecWork = s.m_vecElem;
    CTRL_LIST_INIT<cElem> &list =
        InitElementList(m_vecElemList, IDC_DBSYS4_ELEM_LIST, &m_vecWork, 0, kElemMax, 1, &ElemRowText);
    list.pSrcVector = &s.m_vecElem;
    // The list shows each row's number.
    list.bRowNumbers = 1;

    // The colour parts are bound straight to the byte fields, each 0 to 255 in steps of 1.
    const CTRL_EDITVAL_INIT<unsigned char> colour[] = {
        {IDC_DBSYS4_RED, &s.m_byTransR, 0, 255, IDC_DBSYS4_RED_SPIN, 1},
        {IDC_DBSYS4_GREEN, &s.m_byTransG, 0, 255, IDC_DBSYS4_GREEN_SPIN, 1},
        {IDC_DBSYS4_BLUE, &s.m_byTransB, 0, 255, IDC_DBSYS4_BLUE_SPIN, 1},
    };
    for (const auto &init : colour) {
        m_vecEditByte.push_back(CTRL_EDITVAL_CLASS<unsigned char>());
        m_vecEditByte.back().m_init = init;
    }
    // Only the slots the record holds are bound; a short vector (a damaged
    // file) leaves the other rows unbound.
    for (int k = 0; k < kSeSlotCount && k < s.m_vecSeFile.Count(); ++k) {
        m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
        m_vecEditStr.back().m_init =
            DB_MEDIA_FILE_PAGE<cEdSound>::FilePathText(g_aSystemSoundRows[k].nEdit, &s.m_vecSeFile[k]);
    }
    AddCheck(IDC_DBSYS4_EVEN_SPACING, &s.m_bEvenSpacing);
    // Like the sound paths, only the loop flags the record holds are bound; these are char fields.
    for (int k = 0; k < kBgmSlotCount && k < s.m_vecBgmLoop.Count(); ++k) {
        m_vecCheckByte.push_back(CTRL_CHECK_CLASS<char>());
        m_vecCheckByte.back().m_init = CTRL_CHECK_INIT<char>{g_aSystemMusicRows[k].nLoop, &s.m_vecBgmLoop[k]};
    }
    // The row vectors must be filled before the combos are bound to them.
    BuildComboLists();
    AddCombo(IDC_DBSYS4_FORM_BACK, &s.m_nFormBack, nullptr, &m_vecBackRows, 1);
    // The font combo uses the fixed name table with offset 0, so the stored value is the row
    // index.
    AddCombo(IDC_DBSYS4_FONT, &s.m_nFont, g_strFontName, nullptr, 0);
    // With offset 0, the "なし" row is value 0. PlayBgm treats that value as nothing to play.
    for (int k = 0; k < kBgmSlotCount && k < s.m_vecBgm.Count(); ++k)
        AddCombo(g_aSystemMusicRows[k].nCombo, &s.m_vecBgm[k], nullptr, &m_vecBgmRows, 0);
    // The buttons are bound in this order: music play buttons, sound browse buttons, sound play
    // buttons, then the count button. Each is handled by id in OnPageCommand.
    for (const SYSTEM_MUSIC_ROW &row : g_aSystemMusicRows) AddButton(m_vecButton, row.nPlay);
    for (const SYSTEM_SOUND_ROW &row : g_aSystemSoundRows) AddButton(m_vecButton, row.nBrowse);
    for (const SYSTEM_SOUND_ROW &row : g_aSystemSoundRows) AddButton(m_vecButton, row.nPlay);
    AddButton(m_vecButton, IDC_DBSYS4_ELEM_COUNT);
    // The picture has back buffers of 380 x 19. Draw paints the font preview onto it.
    m_vecPicture.push_back(CTRL_PICTURE_CLASS());
    m_vecPicture.back().m_init = CTRL_PICTURE_INIT{IDC_DBSYS4_FONT_PREVIEW, kPreviewW, kPreviewH, -1, -1};
}

DLG_DBSYSTEM_4::~DLG_DBSYSTEM_4()
{
    if (g_lpDbSystem4 == this) g_lpDbSystem4 = nullptr;
}

// This handles the page's own letters. 'K' attaches the same combo vector the base's 'k' would;
// other letters do nothing.
void DLG_DBSYSTEM_4::AttachOther(char kind)
{
    switch (kind) {
    case 'l': AttachCtrls(m_vecElemList); break;
    case 'y': AttachCtrls(m_vecEditByte); break;
    case 'e': AttachCtrls(m_vecCheckByte); break;
    case 'K': AttachCtrls(m_vecCombo); break;
    case 'p': AttachCtrls(m_vecPicture); break;
    default: break;
    }
}

// The element list's window exists by now, since 'l' is attached first. The accelerator, the key
// commands and the popup menu are hooked to it.
void DLG_DBSYSTEM_4::AfterAttach()
{
    CTRL_LIST_CLASS<cElem> &list = Elements();
    AddAccelerator(list.m_hWnd, IDR_ACCEL_RECORD_LIST);
    list.SetKeyCommands(kDbRecordListKeys);
    list.LoadPopupMenu(IDR_MENU_RECORD_LIST, ID_LIST_MENU_CUT, ID_LIST_MENU_COPY, ID_LIST_MENU_PASTE, 0, 0,
                       ID_LIST_MENU_CLEAR, 0);
    list.ClearSelection(0, 1);
}

void DLG_DBSYSTEM_4::BuildComboLists()
{
    // The back rows are numbered names of the database's back records, starting at record 1.
    // FORM_BACK reads them with offset 1.
    FillNumberedNamesFrom(m_vecBackRows, g_Database.m_vBack, nullptr, 1, 1, 3, 0);
    MakeNameList(m_vecBgmRows, g_Database.m_vBgm, "なし", 0, 1, 3, 0);
}

// Every combo with a row vector is refilled, meaning the back and music combos. The font combo
// keeps its fixed table. The lock keeps the refill from counting as the user's edit.
void DLG_DBSYSTEM_4::RebuildLists()
{
    BuildComboLists();
    const int locked = m_bLock;
    m_bLock = 1;
    for (CTRL_COMBO_CLASS<int> &combo : m_vecCombo) {
        if (combo.m_init.pItemVec) {
            combo.SetItems(combo.m_init.pItemVec, nullptr);
            combo.UpdateCtrl();
        }
    }
    m_bLock = locked;
}

// The elements are written after UpdateData, so the edited working copy is what cSystem keeps.
void DLG_DBSYSTEM_4::AfterCommit() { g_System.m_vecElem = m_vecWork; }

// Commands are matched by id: the list's own buttons, then selection and double-click, then plain
// clicks on the music and sound buttons.
void DLG_DBSYSTEM_4::OnPageCommand(uint16_t id, WORD code)
{
    CTRL_LIST_CLASS<cElem> &list = Elements();
    if (id == IDC_DBSYS4_ELEM_NEW) {
        list.New();
    } else if (id == IDC_DBSYS4_ELEM_CLEAR) {
        // The other controls keep what was typed in them: they are bound to
        // cSystem, not to the list.
        list.Clear();
    } else if (id == IDC_DBSYS4_ELEM_COUNT) {
        // The count offered leaves out one vector entry. For example, a vector of 5 entries asks
        // with 4, and the answer is limited to 1 to 99.
        int count = list.ElementCount() - 1;
        if (AskNumberAt(IDC_DBSYS4_ELEM_COUNT, &count, 1, kElemMax, "データ数", 0)) list.SetCount(count);
    } else if (id == IDC_DBSYS4_ELEM_LIST && code == LBN_SELCHANGE) {
        list.OnSelChange();
    } else if ((id == IDC_DBSYS4_ELEM_LIST && code == LBN_DBLCLK) || id == IDC_DBSYS4_ELEM_EDIT) {
        EditElement();
    } else if (code == 0) {
        for (int k = 0; k < kBgmSlotCount; ++k) {
            if (id == g_aSystemMusicRows[k].nPlay) PlayBgm(k);
        }
        for (int k = 0; k < kSeSlotCount; ++k) {
            if (id == g_aSystemSoundRows[k].nBrowse) BrowseSound(k);
            if (id == g_aSystemSoundRows[k].nPlay) PlaySound(k);
        }
    }
    // Every command is also given to the list's key and menu handlers, which decide for themselves
    // whether it is theirs.
    list.OnKeyCommand(MAKEWPARAM(id, code));
    list.OnMenuCommand(MAKEWPARAM(id, code));
}

void DLG_DBSYSTEM_4::EditElement()
{
    CTRL_LIST_CLASS<cElem> &list = Elements();
    list.m_nLastOp = 7;
    const int row = list.GetListSelIndex();
    const int element = list.GetDataPos();
    // Nothing opens with no selection, on an extra row, for entry 0, or for an index past the
    // working copy.
    if (row == -1 || list.IsExtraRow(row) || element < 1 || element >= m_vecWork.Count()) return;
    CTRL_ANCHOR anchor(list.m_hWnd);
    // The dialog edits the working copy's element through its pointer. If allocation fails, the
    // memory box is shown and nothing opens.
    DLG_ELEM *dlg = new (std::nothrow) DLG_ELEM(this, m_lpWindowList, &anchor, &m_vecWork[element]);
    if (!dlg) {
        OutOfMemoryBox();
        return;
    }
    // The result is kept before the dialog is deleted. Only a confirmed edit refills the list rows
    // and restores the selection.
    const INT_PTR result = dlg->DoModal(0);
    delete dlg;
    if (result) {
        list.RefillList();
        list.RestoreSelection();
    }
}

void DLG_DBSYSTEM_4::PlayBgm(int scene)
{
    // The music is taken from what the combo shows, not from cSystem. A missing combo, "なし" (0) or
    // a number past the database's music list plays nothing.
    CTRL_COMBO_CLASS<int> *combo = FindCtrlById(m_vecCombo, g_aSystemMusicRows[scene].nCombo);
    const int value = combo ? combo->GetValue() : 0;
    if (value < 1 || value >= g_Database.m_vBgm.Count()) return;
    const cEdBgm &music = g_Database.m_vBgm[value];
    // The preview plays the record's file at the record's volume.
    PlayBgmPreview(g_Bgm, music.m_strFile.c_str(), music.m_nVolume);
}

void DLG_DBSYSTEM_4::BrowseSound(int k)
{
    // A slot with no bound edit, such as past the end of a short vector, cannot browse.
    CTRL_EDITSTR_CLASS *edit = FindCtrlById(m_vecEditStr, g_aSystemSoundRows[k].nEdit);
    if (!edit) return;
    char path[kMediaPathBytes] = {};
    // A cancelled dialog returns without touching the edit. The buffer starts empty.
    if (!OpenFileDialog(m_hWnd, path, sizeof path, "wave\\", "効果音の選択", "WaveFile ( *.wav )\0*.wav\0", "wav", 0,
                        nullptr))
        return;
    // A file on another drive has no relative path and stays absolute.
    MakeRelativePath(path);
    // Only the edit gets the path; cSystem takes it at the next commit.
    edit->SetText(path);
}

void DLG_DBSYSTEM_4::PlaySound(int k)
{
    // The path played is the edit's current text, so an unapplied choice can be heard. An empty
    // edit plays nothing.
    CTRL_EDITSTR_CLASS *edit = FindCtrlById(m_vecEditStr, g_aSystemSoundRows[k].nEdit);
    if (!edit) return;
    const std::string path = edit->ReadText();
    if (path.empty()) return;
    PlayMciPreview(g_Mci, m_hWnd, path.c_str());
}

void DLG_DBSYSTEM_4::Draw()
{
    // Nothing is drawn before initialisation or without the picture and its back buffer.
    if (!m_bInit || m_vecPicture.empty()) return;
    CTRL_PICTURE_CLASS &picture = m_vecPicture[0];
    if (!picture.m_hWnd || !picture.m_dibBack.m_hDC) return;
    CTRL_COMBO_CLASS<int> *combo = FindCtrlById(m_vecCombo, IDC_DBSYS4_FONT);
    int face = combo ? combo->GetValue() : 0;
    // A face outside the name table is drawn as face 0.
    if (face < 0 || face >= kFontNameRows) face = 0;
    picture.m_dibBack.Fill(0);
    // A new font only for another face (the surface deletes the one before).
    if (face != m_nPreviewFont) {
        picture.m_dibBack.CreateFont(g_strFontName[face], 16, 0);
        m_nPreviewFont = face;
    }
    // White text is drawn on black without a background, one pixel down, then presented.
    picture.m_dibBack.DrawText(0, 1, kPreviewText, RGB(255, 255, 255), TRANSPARENT);
    picture.Present();
}

LRESULT DLG_DBSYSTEM_4::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The music preview is stopped when the page window is destroyed, before the base handles the
    // message.
    if (msg == WM_DESTROY) g_Bgm.Stop();
    const LRESULT result = DLG_DBSYSTEM_PAGE::WndProc(hWnd, msg, wParam, lParam);
    // Redrawn after every handled message, so that another face shows at once.
    if (result) Draw();
    return result;
}
