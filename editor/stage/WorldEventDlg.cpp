/*
 * Runs the modal dialog that edits one world event. The constructor copies the target into
 * m_WorkEvent and binds every page control to m_HeldPage through the tables below, while the page
 * list moves pages between m_HeldPage and its rows. Each command from a bound control stores the
 * held page back into its row, and selection changes refill the controls from the list and
 * re-check which controls apply. OK stores the held page, pushes a world-map snapshot through a
 * replaceable hook, then overwrites the target and flags the map changed; Cancel and closing write
 * nothing. RunWorldEventDialog creates the dialog for g_WorldMapEdit.m_pEditEvent and deletes it
 * after DoModal returns.
 */
#include "editor/stage/WorldEventDlg.h"

#include <new>

#include "data/EditState.h"
#include "data/Files.h"
#include "data/Formatting.h"
#include "data/GValInfo.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/Report.h"
#include "data/Vocabulary.h"
#include "data/WorldMapEditState.h"
#include "framework/FileDialogs.h"
#include "framework/InputDialogs.h"
#include "framework/NameLists.h"
#include "editor/resources/resource.h"
#include "editor/stage/EditorPictures.h"
#include "editor/stage/ProjectLoad.h"
#include "editor/stage/WorldMapDialogs.h"
#include "editor/stage/WorldMapDlg.h"

// The window procedure installed in the constructor reaches the dialog through this pointer;
// RunWorldEventDialog sets it for the length of DoModal and deletes the dialog afterwards.
DLG_WORLDEVENT_SET *g_lpDlgWorldEventSet = nullptr;

namespace {

// Icons are square, so this is both the width and the height of one cell. The graphic count is the
// sheet height divided by it: a 160-pixel-high sheet gives five graphics.
constexpr int kCell = 32;               // one event icon

const DWORD kDialogStyle = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// The world-map window's own push (it refreshes its undo buttons too);
// without the window the snapshot goes onto the history directly, as every
// new change does: the oldest beyond the depth is dropped, redo is emptied.
void PushWorldMapSnapshot()
{
    // With the window open, its own push is used so that its undo buttons follow the change.
    if (g_lpWorldMapDlg) {
        g_lpWorldMapDlg->PushHistory();
        return;
    }
    cWorldMapEditHistory &h = g_WorldMapEdit;
    h.Push(h.m_listUndoChip, h.m_listUndoEvent, g_WorldMap.m_vecChip, g_WorldMap.m_vecEvent);
    h.m_listRedoChip.clear();
    h.m_listRedoEvent.clear();
}

// The hook that Accept calls before overwriting the target. It starts at the default push and is
// replaced through SetWorldMapPushHistoryFn.
WorldMapPushHistoryFn g_pfnPushHistory = &PushWorldMapSnapshot;

// Each page row shows only its stage number and ignores the row index; a page with stage 12 reads
// "ステージ番号 12".
void PageRowText(std::string &text, int, const cWorldEventPage &page)
{
    StrFormat(text, "ステージ番号 %d", page.m_nStageNo);
}

// Binds one number edit and its spin control to a page field through a member pointer, with the
// range the control enforces.
struct EditValRow {
    uint16_t id;
    uint16_t spin;
    int cWorldEventPage::*field;
    int minimum;
    int maximum;
};
// The constructor makes one control per row, in this order. The stage number and appear-after
// values run from 0 to 999, and the two variable values also allow negatives.
const EditValRow kEditVals[] = {
    {IDC_WORLDEVENT_STAGENO, IDC_WORLDEVENT_STAGENO_SPIN, &cWorldEventPage::m_nStageNo, 0, 999},
    {IDC_WORLDEVENT_APPEAR, IDC_WORLDEVENT_APPEAR_SPIN, &cWorldEventPage::m_nAppearAfter, 0, 999},
    {IDC_WORLDEVENT_CONDVALUE, IDC_WORLDEVENT_CONDVALUE_SPIN, &cWorldEventPage::m_nCommonVarValue, -999999, 999999},
    {IDC_WORLDEVENT_VARVALUE, IDC_WORLDEVENT_VARVALUE_SPIN, &cWorldEventPage::m_nVariationValue, -999999, 999999},
};

// One single-line text edit per row, limited to maxBytes.
struct EditStrRow {
    uint16_t id;
    std::string cWorldEventPage::*field;  // null: the event's name
    int maxBytes;
};
// The name row has no page field, so it edits m_WorkEvent's name and is not affected by page
// selection.
const EditStrRow kEditStrs[] = {
    {IDC_WORLDEVENT_NAME, nullptr, 20},
    {IDC_WORLDEVENT_STAGENAME, &cWorldEventPage::m_strStageName, 30},
    {IDC_WORLDEVENT_STAGEFILE, &cWorldEventPage::m_strStagePath, MAX_PATH},
};

struct CheckRow {
    uint16_t id;
    int cWorldEventPage::*field;
};
// Each box writes 0 or 1 into an int field of the held page.
const CheckRow kChecks[] = {
    {IDC_WORLDEVENT_PASS, &cWorldEventPage::m_bPassWithoutClear},
    {IDC_WORLDEVENT_REPLAY, &cWorldEventPage::m_bReplayAfterClear},
    {IDC_WORLDEVENT_VARIATION, &cWorldEventPage::m_bVariation},
};

// The three item lists of the dialog by number; a null table is a fixed
// vocabulary.
enum ItemList { kItemsFixed = -1, kItemsGraphic = 0, kItemsCondVar = 1, kItemsVarVar = 2 };
// items names a fixed vocabulary; otherwise list indexes the constructor's array of item vectors.
// offset is added between combo row and stored value.
struct ComboRow {
    uint16_t id;
    int cWorldEventPage::*field;
    const char *const *items;
    int list;
    int offset;
};
// The kind combo's values 0, 1 and 2 drive UpdateEnables; any other kind leaves the enables as
// they are.
const ComboRow kCombos[] = {
    {IDC_WORLDEVENT_KIND, &cWorldEventPage::m_nKind, g_strChipKind, kItemsFixed, 0},
    {IDC_WORLDEVENT_GRAPHIC, &cWorldEventPage::m_nGraphic, nullptr, kItemsGraphic, 0},
    {IDC_WORLDEVENT_GAMECLEAR, &cWorldEventPage::m_nGameClear, g_strAfterClear, kItemsFixed, 0},
    {IDC_WORLDEVENT_CONDVAR, &cWorldEventPage::m_nCommonVar, nullptr, kItemsCondVar, 0},
    {IDC_WORLDEVENT_COMPARE, &cWorldEventPage::m_nCommonVarCompare, g_strCompare, kItemsFixed, 0},
    // Variable 0 is no variable: the first row stands for variable 1.
    {IDC_WORLDEVENT_VARVAR, &cWorldEventPage::m_nVariationVar, nullptr, kItemsVarVar, 1},
};

// Each of these buttons is handled by its BN_CLICKED case in OnCommand.
const uint16_t kButtons[] = {IDC_WORLDEVENT_BROWSE, IDC_WORLDEVENT_CONDVAR_NAME, IDC_WORLDEVENT_VARVAR_NAME};

}  // namespace

// A null argument restores the default push. The previous hook is returned so the caller can put
// it back later.
WorldMapPushHistoryFn SetWorldMapPushHistoryFn(WorldMapPushHistoryFn fn)
{
    WorldMapPushHistoryFn previous = g_pfnPushHistory;
    g_pfnPushHistory = fn ? fn : &PushWorldMapSnapshot;
    return previous;
}

// The page list and every page control keep pointers into m_WorkEvent and m_HeldPage, which are
// members of this dialog. That is why the copy of the target comes first.
DLG_WORLDEVENT_SET::DLG_WORLDEVENT_SET(DLG_CLASS *parent, WindowList *windowList, cWorldEvent *target)
    : DLG_CLASS(IDD_WORLDEVENT_SET, parent, 1, windowList), m_lpTarget(target)
{
    SetProc(&DlgProcOf<DLG_WORLDEVENT_SET, &g_lpDlgWorldEventSet>);
    SetLayout(0, 0, 100, 100, 640, 480, kDialogStyle, 0, 0, 0, 0, 0);
    // With a null target the dialog edits a default event, and Accept writes it nowhere.
    if (target) m_WorkEvent = *target;

    // The list copies pages from the work event into m_vecWorkPage and edits the selected one
    // through m_HeldPage. It keeps between 1 and kMaxPages pages, plus a trailing extra row for
    // appending.
    CTRL_LIST_INIT<cWorldEventPage> &list = m_PageList.m_init;
    list.nID = IDC_WORLDEVENT_PAGES;
    list.nListKind = 1;
    list.bMulti = 1;
    list.pSrcVector = &m_WorkEvent.m_vecPage;
    list.pWorkVector = &m_vecWorkPage;
    list.pEditRecord = &m_HeldPage;
    list.bRowNumbers = 1;
    list.nMinCount = 1;
    list.nMaxCount = kMaxPages;
    list.nFirstIndex = 0;
    list.bExtraRow = 1;
    list.pfnRowText = &PageRowText;

    for (const EditValRow &row : kEditVals) {
        m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
        CTRL_EDITVAL_INIT<int> &init = m_vecEditVal.back().m_init;
        init.nID = row.id;
        // The pointer goes to the held page, not to a row, so the same control serves whichever
        // page is selected.
        init.pValue = &(m_HeldPage.*row.field);
        init.nMin = row.minimum;
        init.nMax = row.maximum;
        init.nSpinID = row.spin;
        init.nStep = 1;
    }
    for (const EditStrRow &row : kEditStrs) {
        m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
        CTRL_EDITSTR_INIT &init = m_vecEditStr.back().m_init;
        init.nID = row.id;
        init.pStr = row.field ? &(m_HeldPage.*row.field) : &m_WorkEvent.m_strName;
        // The fetch buffer has one byte more than the limit, for the terminator: the 20-byte name
        // is fetched with 21.
        init.nFetchMax = row.maxBytes + 1;
        init.nMaxChars = row.maxBytes;
        init.nMaxLines = 1;
    }
    for (const CheckRow &row : kChecks) {
        m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
        m_vecCheck.back().m_init.nID = row.id;
        m_vecCheck.back().m_init.pValue = &(m_HeldPage.*row.field);
    }

    // A sheet with zero height leaves the graphic combo with no rows.
    const int graphics = g_aEditorPicture[kPicWorldEvent].m_nHeight / kCell;
    for (int g = 0; g < graphics; ++g) m_vecGraphicItems.push_back(std::to_string(g + 1));
    // The variable lists are filled before the combos below point at them.
    BuildVariableItems();
    const VECTOR_CLASS<std::string> *lists[] = {&m_vecGraphicItems, &m_vecCondVarItems, &m_vecVarVarItems};
    for (const ComboRow &row : kCombos) {
        m_vecCombo.push_back(CTRL_COMBO_CLASS<int>());
        CTRL_COMBO_INIT<int> &init = m_vecCombo.back().m_init;
        init.nID = row.id;
        init.pValue = &(m_HeldPage.*row.field);
        init.pItems = row.items;
        // Fixed vocabularies take no vector. The others index lists[], whose order matches
        // kItemsGraphic, kItemsCondVar and kItemsVarVar.
        init.pItemVec = row.list == kItemsFixed ? nullptr : lists[row.list];
        init.nOffset = row.offset;
    }

    // A single 32 x 32 preview that Draw paints.
    m_vecPicture.resize(1);
    m_vecPicture[0].m_init.nID = IDC_WORLDEVENT_PREVIEW;
    m_vecPicture[0].m_init.nWidth = kCell;
    m_vecPicture[0].m_init.nHeight = kCell;
    for (uint16_t id : kButtons) AddButton(m_vecButton, id);
}

DLG_WORLDEVENT_SET::~DLG_WORLDEVENT_SET() = default;

void DLG_WORLDEVENT_SET::BuildVariableItems()
{
    // Row 0 of the condition list is the no-condition entry, matching UpdateEnables, which treats
    // the value 0 as no condition.
    FillNumberedNamesFrom(m_vecCondVarItems, g_vecGValInfo, "コモン変数条件なし", 0, 1, 3, 0);
    // This list begins at variable 1, which is why its combo row carries offset 1.
    FillNumberedNames(m_vecVarVarItems, g_vecGValInfo);
}

// Returns null when no control has the id; every caller checks for that.
CTRL_COMBO_CLASS<int> *DLG_WORLDEVENT_SET::Combo(uint16_t id) { return FindCtrlById(m_vecCombo, id); }
CTRL_EDITVAL_CLASS<int> *DLG_WORLDEVENT_SET::EditVal(uint16_t id) { return FindCtrlById(m_vecEditVal, id); }

void DLG_WORLDEVENT_SET::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    if (HWND draw = GetDlgItem(m_hWnd, IDC_WORLDEVENT_DRAW)) ShowWindow(draw, SW_HIDE);
    // The page list is attached and listed first, before the controls that show its held page.
    m_PageList.Attach(this, m_PageList.m_init);
    m_vecCtrl.push_back(&m_PageList);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecPicture);
    AttachCtrls(m_vecButton);

    // One entry per list operation; a 0 leaves that operation without a key.
    const uint16_t keys[kListOpCount] = {ID_LIST_KEY_CUT, ID_LIST_KEY_COPY, ID_LIST_KEY_PASTE, 0,
                                         ID_LIST_KEY_INSERT, 0, ID_LIST_KEY_DELETE};
    m_PageList.SetKeyCommands(keys);
    AddAccelerator(m_PageList.m_hWnd, IDR_ACCEL_ELEMENT_LIST);
    m_PageList.LoadPopupMenu(IDR_MENU_ELEMENT_LIST, ID_LIST_MENU_CUT, ID_LIST_MENU_COPY, ID_LIST_MENU_PASTE, 0,
                             ID_LIST_MENU_INSERT, 0, ID_LIST_MENU_DELETE);

    // The selection is set before UpdateCtrls so that the controls show the page it holds.
    m_PageList.ClearSelection(0, 1);
    UpdateCtrls();
    UpdateEnables();
    // m_bInit is set only after the controls are filled. OnCommand skips UpdateEnables and
    // StoreHeldPage until then, so the notifications raised while filling do not store anything.
    m_bInit = 1;
    Draw();
}

void DLG_WORLDEVENT_SET::UpdateEnables()
{
    CTRL_COMBO_CLASS<int> *condVar = Combo(IDC_WORLDEVENT_CONDVAR);
    CTRL_COMBO_CLASS<int> *kindCombo = Combo(IDC_WORLDEVENT_KIND);
    if (!condVar || !kindCombo) return;
    // Any common variable other than 0 turns the comparison and its value on.
    const int condition = condVar->GetValue() != 0;
    EnableCtrlById(m_vecEditVal, IDC_WORLDEVENT_CONDVALUE, condition);
    EnableCtrlById(m_vecCombo, IDC_WORLDEVENT_COMPARE, condition);

    int variation = 0, stage = 0;
    const int kind = kindCombo->GetValue();
    if (kind == 0) {
        EnableCtrlById(m_vecEditVal, IDC_WORLDEVENT_STAGENO, 1);
        EnableCtrlById(m_vecEditStr, IDC_WORLDEVENT_STAGENAME, 1);
        EnableCtrlById(m_vecEditStr, IDC_WORLDEVENT_STAGEFILE, 1);
        EnableCtrlById(m_vecCheck, IDC_WORLDEVENT_VARIATION, 1);
        // The box is read from the screen, not from the held page: OnCommand calls this before
        // StoreHeldPage copies the box into the page.
        variation = IsDlgButtonChecked(m_hWnd, IDC_WORLDEVENT_VARIATION) == BST_CHECKED;
        stage = 1;
    } else if (kind == 1 || kind == 2) {
        // A road or a wall is no stage: it has no number to clear.
        CTRL_EDITVAL_CLASS<int> *stageNo = EditVal(IDC_WORLDEVENT_STAGENO);
        if (!stageNo) return;
        stageNo->Enable(0);
        BOOL shown = FALSE;
        // The number is read as signed, as shown. If the text is not a number, shown is FALSE and
        // the number is rewritten.
        const UINT number = GetDlgItemInt(m_hWnd, IDC_WORLDEVENT_STAGENO, &shown, TRUE);
        // Rewritten only when it is not 0 yet: every rewrite is a change
        // notification that stores the page again.
        if (m_HeldPage.m_nStageNo != 0 || !shown || number != 0) {
            // Example: a held 0 with "0" on screen writes nothing; a held 5, or "5" on screen,
            // resets both to 0.
            m_HeldPage.m_nStageNo = 0;
            stageNo->ResetValue(0);
        }
        EnableCtrlById(m_vecEditStr, IDC_WORLDEVENT_STAGENAME, 0);
        EnableCtrlById(m_vecEditStr, IDC_WORLDEVENT_STAGEFILE, 0);
        EnableCtrlById(m_vecCheck, IDC_WORLDEVENT_VARIATION, 0);
    } else {
        // An unknown kind leaves the variation, pass, replay and game-clear controls as they were.
        return;
    }
    // The variation controls apply only to a stage whose variation box is checked. Pass, replay
    // and game clear apply only to stages.
    EnableCtrlById(m_vecCombo, IDC_WORLDEVENT_VARVAR, variation);
    EnableCtrlById(m_vecButton, IDC_WORLDEVENT_VARVAR_NAME, variation);
    EnableCtrlById(m_vecEditVal, IDC_WORLDEVENT_VARVALUE, variation);
    EnableCtrlById(m_vecCheck, IDC_WORLDEVENT_PASS, stage);
    EnableCtrlById(m_vecCheck, IDC_WORLDEVENT_REPLAY, stage);
    EnableCtrlById(m_vecCombo, IDC_WORLDEVENT_GAMECLEAR, stage);
}

void DLG_WORLDEVENT_SET::Draw()
{
    // Guards against calls before the window exists or after it is gone; WndProc calls Draw after
    // every handled message.
    if (m_vecPicture.empty() || !m_hWnd || !IsWindow(m_hWnd)) return;
    CTRL_PICTURE_CLASS &picture = m_vecPicture[0];
    DIB_CLASS &back = picture.m_dibBack;
    if (!picture.m_hWnd || !back.m_hDC) return;
    back.Fill(RGB(0, 0, 0));
    const DIB_CLASS &sheet = g_aEditorPicture[kPicWorldEvent];
    BOOL ok = FALSE;
    // Read from the edit, so the preview follows typing before the page is stored.
    const int stageNo = static_cast<int>(GetDlgItemInt(m_hWnd, IDC_WORLDEVENT_STAGENO, &ok, TRUE));
    // A page without a stage number shows the icon of the second column.
    const int column = ok && stageNo != 0 ? 0 : 1;
    const int row = static_cast<int>(SendDlgItemMessageA(m_hWnd, IDC_WORLDEVENT_GRAPHIC, CB_GETCURSEL, 0, 0));
    // Without a combo selection (a negative row) or a cell outside the sheet, the preview stays
    // black.
    if (sheet.m_hDC && row >= 0 && (row + 1) * kCell <= sheet.m_nHeight && (column + 1) * kCell <= sheet.m_nWidth)
        back.Blt(0, 0, kCell, kCell, sheet, column * kCell, row * kCell, sheet.m_hMaskDC ? 0 : 1);
    picture.Present();
}

void DLG_WORLDEVENT_SET::RefreshFromList()
{
    // The extra row edits nothing: the controls show a fresh page there.
    if (m_PageList.GetDataPos() == -1) m_HeldPage = cWorldEventPage();
    // Every control except the page list rereads its bound value from the held page.
    UpdateCtrlsExcept(&m_PageList);
    UpdateEnables();
    Draw();
}

void DLG_WORLDEVENT_SET::StoreHeldPage()
{
    // The controls write into the held page first. ApplyEdit then takes that page into its row, so
    // the order matters.
    for (CTRL_EDITVAL_CLASS<int> &ctrl : m_vecEditVal) ctrl.UpdateData();
    for (CTRL_EDITSTR_CLASS &ctrl : m_vecEditStr) ctrl.UpdateData();
    for (CTRL_CHECK_CLASS<int> &ctrl : m_vecCheck) ctrl.UpdateData();
    // A combo showing no row (a graphic or variable number beyond its rows)
    // keeps the number it had rather than writing "none".
    for (CTRL_COMBO_CLASS<int> &ctrl : m_vecCombo) {
        if (ctrl.GetCurSel() >= 0) ctrl.UpdateData();
    }
    m_PageList.ApplyEdit();
}

void DLG_WORLDEVENT_SET::Accept()
{
    StoreHeldPage();
    // Called before the copy so that the list's pages are in m_WorkEvent when the target is
    // overwritten.
    m_PageList.UpdateData();
    // The snapshot is taken before the target changes, so it holds the map as it was before this
    // edit.
    if (g_pfnPushHistory) g_pfnPushHistory();
    if (m_lpTarget) *m_lpTarget = m_WorkEvent;
    // Set even when there is no target.
    g_EditState.m_bWorldMapChanged = 1;
    End(IDOK);
}

void DLG_WORLDEVENT_SET::BrowseStageFile()
{
    char path[MAX_PATH] = "";
    // Returns when the file dialog returns false, leaving the stage file unchanged.
    if (!OpenFileDialog(m_hWnd, path, sizeof path, "data\\stg", "ステージファイルの選択",
                        "StageFile ( *.stg2 )\0*.stg2\0\0", "stg2", 0, nullptr))
        return;
    // A stage on another drive cannot be named relative to the project.
    if (!MakeRelativePath(path)) return;
    // The relative path goes into the edit; the held page takes it when the page is next stored.
    if (CTRL_EDITSTR_CLASS *edit = FindCtrlById(m_vecEditStr, IDC_WORLDEVENT_STAGEFILE)) edit->SetText(path);
}

void DLG_WORLDEVENT_SET::RenameVariable(uint16_t comboId)
{
    CTRL_COMBO_CLASS<int> *combo = Combo(comboId);
    const int variable = combo ? combo->GetValue() : 0;
    // Variable 0 is no variable, and an index equal to the count or higher has no entry; both only
    // beep.
    if (variable <= 0 || variable >= g_vecGValInfo.Count()) {
        MessageBeep(MB_OK);
        return;
    }
    // The project's name entry is edited in place; a cancelled input returns before the lists are
    // rebuilt.
    if (!ShowDlgInputStr(this, m_lpWindowList, &g_vecGValInfo[variable].m_strName, kGValNameChars, 1,
                         "変数名の入力", this, 1))
        return;
    // Rebuilt and handed to both combos, since either combo can show the renamed variable.
    BuildVariableItems();
    if (CTRL_COMBO_CLASS<int> *c = Combo(IDC_WORLDEVENT_CONDVAR)) c->SetItems(&m_vecCondVarItems, nullptr);
    if (CTRL_COMBO_CLASS<int> *c = Combo(IDC_WORLDEVENT_VARVAR)) c->SetItems(&m_vecVarVarItems, nullptr);
    // The names are the project's, not the event's: they are kept even when
    // the dialog is cancelled afterwards.
    SaveGValInfoFile(g_vecGValInfo, g_strPathGValInfo);
}

void DLG_WORLDEVENT_SET::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base handler runs first, then the commands specific to this dialog.
    DLG_CLASS::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    switch (id) {
    case IDC_WORLDEVENT_OK:
        Accept();
        // OK and cancel return at once, skipping the store and enable steps below, because the
        // dialog has ended.
        return;
    case IDC_WORLDEVENT_CANCEL:
    case IDCANCEL:
        End(0);
        return;
    case IDC_WORLDEVENT_GRAPHIC:
    case IDC_WORLDEVENT_STAGENO:
        // Only redraws the preview; the held page is stored by the common step below.
        Draw();
        break;
    case IDC_WORLDEVENT_INSERT:
        // Insert and Delete return nonzero only when the rows changed, and only then are the
        // controls refreshed.
        if (code == BN_CLICKED && m_PageList.Insert()) RefreshFromList();
        break;
    case IDC_WORLDEVENT_DELETE:
        if (code == BN_CLICKED && m_PageList.Delete(-1, 0)) RefreshFromList();
        break;
    case IDC_WORLDEVENT_BROWSE:
        if (code == BN_CLICKED) BrowseStageFile();
        break;
    case IDC_WORLDEVENT_CONDVAR_NAME:
        if (code == BN_CLICKED) RenameVariable(IDC_WORLDEVENT_CONDVAR);
        break;
    case IDC_WORLDEVENT_VARVAR_NAME:
        if (code == BN_CLICKED) RenameVariable(IDC_WORLDEVENT_VARVAR);
        break;
    case IDC_WORLDEVENT_PAGES:
        if (code == LBN_SELCHANGE) {
            // The list takes its new selection before the controls reread the held page.
            m_PageList.OnSelChange();
            RefreshFromList();
        }
        break;
    default:
        // Menu items and accelerators (no control behind them).
        if (lParam == 0 && (m_PageList.OnKeyCommand(wParam) || m_PageList.OnMenuCommand(wParam)))
            RefreshFromList();
        break;
    }
    if (m_bInit) {
        // The stage number's own change must not re-enter the kind check,
        // which may rewrite that number.
        if (id != IDC_WORLDEVENT_STAGENO) UpdateEnables();
        // StoreHeldPage runs only when FindCommandCtrl finds a control for the command.
        if (FindCommandCtrl(wParam)) StoreHeldPage();
    }
    RedrawList();
}

LRESULT DLG_WORLDEVENT_SET::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    // A right click over a page row selects it, and refreshes the controls, before the row's popup
    // menu opens at the cursor.
    if (m_bInit && CheckRightClick()) {
        POINT at;
        GetCursorPos(&at);
        if (m_PageList.SelectRowAt(at)) {
            RefreshFromList();
            m_ptPopup[0] = at.x;
            m_ptPopup[1] = at.y;
            ShowPopupMenu(m_PageList.m_hMenu);
        }
        result = 1;
    }
    // Closing the window is a cancel: End(0), with nothing written.
    if (msg == WM_CLOSE) {
        End(0);
        result = 1;
    } else if (msg == WM_DESTROY) {
        result = 1;
    }
    // An unhandled message returns 0 and gets default handling; a handled one also redraws the
    // preview.
    if (!result) return 0;
    Draw();
    return 1;
}

// Returns IDOK only when OK ended the dialog; 0 for cancel, for no event to edit, or for a failed
// allocation.
int RunWorldEventDialog(DLG_CLASS *parent, WindowList *windowList)
{
    cWorldEvent *target = g_WorldMapEdit.m_pEditEvent;
    if (!target) return 0;
    // A dialog left from an earlier run is deleted before the new one replaces the pointer.
    SafeDelete(g_lpDlgWorldEventSet);
    // The nothrow form of new yields null instead of throwing, which the next check reports.
    g_lpDlgWorldEventSet = new (std::nothrow) DLG_WORLDEVENT_SET(parent, windowList, target);
    if (!g_lpDlgWorldEventSet) {
        OutOfMemoryBox();
        return 0;
    }
    // The world-map window and its palettes take no input meanwhile; the
    // stage windows it hid stay hidden.
    const INT_PTR result = g_lpDlgWorldEventSet->DoModal(kDlgDisableOthers);
    SafeDelete(g_lpDlgWorldEventSet);
    // Any result other than IDOK, such as the 0 from Cancel or closing, is returned as 0.
    return result == IDOK ? IDOK : 0;
}
