/*
 * Builds and runs the stage settings dialog over the open stage (g_Stage). The constructor binds
 * every field through tables: each row pairs a control ID with a pointer into the stage or into
 * the dialog's own size copies, and each condition list gets the stage's vector as its source and
 * a member vector as its working copy. OnInitDialog attaches those controls and gives each list
 * its accelerators, key commands and popup menu. OnCommand routes buttons and list notifications
 * through the same table, and WndProc opens a list's popup on a right click.
 * ShowStageSettingsDialog creates the instance in g_lpDlgStage, runs it modal and deletes it.
 */
#include "editor/stage/StageSettingsDlg.h"

#include <new>

#include "data/Database.h"
#include "data/Project.h"
#include "data/Report.h"
#include "framework/ComboPreview.h"
#include "framework/NameLists.h"
#include "editor/resources/resource.h"
#include "editor/stage/ChooserNames.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/EndCondDlg.h"

// Given to the dialog procedure installed in the constructor; ShowStageSettingsDialog creates and
// deletes the instance it points to.
DLG_STAGE *g_lpDlgStage = nullptr;

namespace {

// The largest map width and height the spin controls accept; the smallest is 1.
constexpr int kMaxMapSide = 64;

// One condition list: its controls, the stage's vector and its command sets.
struct CondListRow {
    // Control IDs of the list box and its three buttons, which OnCommand matches notifications
    // against.
    uint16_t list, insert, edit, del;
    // Member pointer to the stage vector this list edits, applied to g_Stage in the constructor.
    VECTOR_CLASS<cEndCond> cStage::*source;
    int accel;
    int menu;
    // A 0 entry leaves that operation without a key; new and clear have none in all three rows.
    uint16_t keys[kListOpCount];   // cut, copy, paste, new, insert, clear, delete
    // Popup menu items in the same operation order as keys, passed one by one to LoadPopupMenu.
    uint16_t items[kListOpCount];
};
// Indexed like m_aList and m_aWork: row 0 victory, 1 defeat, 2 other.
const CondListRow kCondListRows[DLG_STAGE::kCondLists] = {
    {IDC_STAGE_WIN_LIST, IDC_STAGE_WIN_INSERT, IDC_STAGE_WIN_EDIT, IDC_STAGE_WIN_DELETE, &cStage::m_vecWinCond,
     IDR_ACCEL_ELEMENT_LIST, IDR_MENU_ELEMENT_LIST,
     {ID_LIST_KEY_CUT, ID_LIST_KEY_COPY, ID_LIST_KEY_PASTE, 0, ID_LIST_KEY_INSERT, 0, ID_LIST_KEY_DELETE},
     {ID_LIST_MENU_CUT, ID_LIST_MENU_COPY, ID_LIST_MENU_PASTE, 0, ID_LIST_MENU_INSERT, 0, ID_LIST_MENU_DELETE}},
    {IDC_STAGE_LOSE_LIST, IDC_STAGE_LOSE_INSERT, IDC_STAGE_LOSE_EDIT, IDC_STAGE_LOSE_DELETE, &cStage::m_vecLoseCond,
     IDR_ACCEL_ELEMENT_LIST2, IDR_MENU_ELEMENT_LIST2,
     {ID_LIST2_KEY_CUT, ID_LIST2_KEY_COPY, ID_LIST2_KEY_PASTE, 0, ID_LIST2_KEY_INSERT, 0, ID_LIST2_KEY_DELETE},
     {ID_LIST2_MENU_CUT, ID_LIST2_MENU_COPY, ID_LIST2_MENU_PASTE, 0, ID_LIST2_MENU_INSERT, 0, ID_LIST2_MENU_DELETE}},
    {IDC_STAGE_OTHER_LIST, IDC_STAGE_OTHER_INSERT, IDC_STAGE_OTHER_EDIT, IDC_STAGE_OTHER_DELETE,
     &cStage::m_vecOtherCond, IDR_ACCEL_ELEMENT_LIST3, IDR_MENU_ELEMENT_LIST3,
     {ID_LIST3_KEY_CUT, ID_LIST3_KEY_COPY, ID_LIST3_KEY_PASTE, 0, ID_LIST3_KEY_INSERT, 0, ID_LIST3_KEY_DELETE},
     {ID_LIST3_MENU_CUT, ID_LIST3_MENU_COPY, ID_LIST3_MENU_PASTE, 0, ID_LIST3_MENU_INSERT, 0, ID_LIST3_MENU_DELETE}},
};

// The row text of a condition list is the condition's own text; the row index is not used.
void CondRowText(std::string &text, int, const cEndCond &cond) { text = cond.m_strText; }

struct NumberRow {
    uint16_t id;
    uint16_t spin;
    int cStage::*field;  // null: the dialog's size copies
    // The range handed to the edit control together with the value pointer.
    int min;
    int max;
};
// Numeric fields bound straight to stage members; width and height are not here because they go
// through the dialog's copies.
const NumberRow kNumbers[] = {
    {IDC_STAGE_REWARD, IDC_STAGE_SPIN_REWARD, &cStage::m_nRewardValue, 0, 999999},
    {IDC_STAGE_PER_TURN, IDC_STAGE_SPIN_PER_TURN, &cStage::m_nRewardPerTurn, 0, 99999},
    {IDC_STAGE_REPEAT, IDC_STAGE_SPIN_REPEAT, &cStage::m_nRewardRepeatPercent, 0, 999},
    {IDC_STAGE_EXP, IDC_STAGE_SPIN_EXP, &cStage::m_nExpPercent, 0, 999},
    {IDC_STAGE_EXP_CLEARED, IDC_STAGE_SPIN_EXP_CLEARED, &cStage::m_nExpClearedPercent, 0, 999},
    {IDC_STAGE_MONEY, IDC_STAGE_SPIN_MONEY, &cStage::m_nMoneyPercent, 0, 999},
    {IDC_STAGE_MONEY_CLEARED, IDC_STAGE_SPIN_MONEY_CLEARED, &cStage::m_nMoneyClearedPercent, 0, 999},
};

struct CheckRow {
    uint16_t id;
    int cStage::*field;
};
const CheckRow kChecks[] = {
    {IDC_STAGE_ALL_GROUPS, &cStage::m_bAllGroupsAtStart},
    {IDC_STAGE_PER_TURN_PERCENT, &cStage::m_bRewardPerTurnPercent},
    {IDC_STAGE_SHOW_CLEAR, &cStage::m_bShowClear},
    {IDC_STAGE_SHOW_GAMEOVER, &cStage::m_bShowGameOver},
};

// Appends one edit-plus-spin control bound to *value with the given range and a step of 1; the
// control keeps the pointer, so value has to stay valid while the dialog is open.
void AddNumber(VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> &vec, uint16_t id, uint16_t spin, int *value, int min, int max)
{
    vec.push_back(CTRL_EDITVAL_CLASS<int>());
    CTRL_EDITVAL_INIT<int> &init = vec.back().m_init;
    init.nID = id;
    init.pValue = value;
    init.nMin = min;
    init.nMax = max;
    init.nSpinID = spin;
    init.nStep = 1;
}

}  // namespace

DLG_STAGE::DLG_STAGE(DLG_CLASS *parent, WindowList *windowList)
    : DLG_CLASS(IDD_STAGE, parent, 1, windowList), m_nWidth(g_Stage.m_nWidth), m_nHeight(g_Stage.m_nHeight)
{
    SetProc(&DlgProcOf<DLG_STAGE, &g_lpDlgStage>);
    SetLayout(0, 0, 100, 100, 640, 480, 0, 0, 0, 0, 0, 0);
    // Each list shows and edits m_aWork[i] with the stage's vector as its source, holding 0 to
    // kMaxConds (4) conditions with multi-selection and row numbers.
    for (int i = 0; i < kCondLists; ++i) {
        m_aList[i].SetEditDialogOpener(&OpenCondDialog);
        CTRL_LIST_INIT<cEndCond> &init = m_aList[i].m_init;
        init.nID = kCondListRows[i].list;
        init.nListKind = 1;
        init.bMulti = 1;
        init.pSrcVector = &(g_Stage.*kCondListRows[i].source);
        init.pWorkVector = &m_aWork[i];
        init.bRowNumbers = 1;
        init.nMinCount = 0;
        init.nMaxCount = kMaxConds;
        init.nFirstIndex = 0;
        init.bExtraRow = 1;
        init.pfnRowText = &CondRowText;
    }

    // Width and height bind to the dialog's copies within 1..kMaxMapSide; the table rows bind to
    // stage members.
    AddNumber(m_vecEditVal, IDC_STAGE_WIDTH, IDC_STAGE_SPIN_WIDTH, &m_nWidth, 1, kMaxMapSide);
    AddNumber(m_vecEditVal, IDC_STAGE_HEIGHT, IDC_STAGE_SPIN_HEIGHT, &m_nHeight, 1, kMaxMapSide);
    for (const NumberRow &row : kNumbers)
        AddNumber(m_vecEditVal, row.id, row.spin, &(g_Stage.*row.field), row.min, row.max);

    m_vecEditStr.resize(1);
    CTRL_EDITSTR_INIT &name = m_vecEditStr[0].m_init;
    name.nID = IDC_STAGE_NAME;
    name.pStr = &g_Stage.m_strName;
    // One line of at most 30 characters, with a running character count.
    name.nFetchMax = 31;
    name.nMaxChars = 30;
    name.nMaxLines = 1;
    name.bCountChars = 1;

    for (const CheckRow &row : kChecks) {
        m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
        m_vecCheck.back().m_init.nID = row.id;
        m_vecCheck.back().m_init.pValue = &(g_Stage.*row.field);
    }

    // The row texts of the four combos are built once here, from the stage's group positions and
    // the database tables.
    MakeGroupPosNameList(m_vecGroupRows, g_Stage.m_vecGroupPos, 0);
    FillNumberedNamesFrom(m_vecBackRows, g_Database.m_vBack, nullptr, 1, 1, 3, 0);
    MakeBgmNameList(m_vecBgmRows, g_Database.m_vBgm);
    FillNumberedNames(m_vecRewardVarRows, g_Database.m_vPtVal);
    struct ComboRow {
        uint16_t id;
        int *value;
        const VECTOR_CLASS<std::string> *rows;
        int offset;
    };
    // The combos keep pointers to these member vectors, which live as long as the dialog; the
    // local table itself is only read during construction.
    const ComboRow combos[] = {
        {IDC_STAGE_ALLY_GROUP, &g_Stage.m_nAllyStartGroup, &m_vecGroupRows, 1},
        {IDC_STAGE_BACK, &g_Stage.m_nBack, &m_vecBackRows, 1},
        {IDC_STAGE_BGM, &g_Stage.m_nBgm, &m_vecBgmRows, 0},
        {IDC_STAGE_REWARD_VAR, &g_Stage.m_nRewardVar, &m_vecRewardVarRows, 1},
    };
    for (const ComboRow &row : combos) {
        m_vecCombo.push_back(CTRL_COMBO_CLASS<int>());
        CTRL_COMBO_INIT<int> &init = m_vecCombo.back().m_init;
        init.nID = row.id;
        init.pValue = row.value;
        init.pItemVec = row.rows;
        init.nOffset = row.offset;
    }
}

DLG_STAGE::~DLG_STAGE() = default;

void DLG_STAGE::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    if (HWND draw = GetDlgItem(m_hWnd, IDC_STAGE_DRAW)) ShowWindow(draw, SW_HIDE);
    // Each list is attached and registered in m_vecCtrl next to the controls that AttachCtrls
    // attaches.
    for (int i = 0; i < kCondLists; ++i) {
        m_aList[i].Attach(this, m_aList[i].m_init);
        m_vecCtrl.push_back(&m_aList[i]);
    }
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCombo);
    // The key wiring comes after Attach because it uses each list's window handle; every list then
    // starts with row 0 selected.
    for (int i = 0; i < kCondLists; ++i) {
        const CondListRow &row = kCondListRows[i];
        CTRL_LIST_CLASS<cEndCond> &list = m_aList[i];
        AddAccelerator(list.m_hWnd, row.accel);
        list.SetKeyCommands(row.keys);
        list.LoadPopupMenu(row.menu, row.items[0], row.items[1], row.items[2], row.items[3], row.items[4],
                           row.items[5], row.items[6]);
        list.SetCurSel(0, 1);
    }
    // The controls show their bound values before m_bInit is raised.
    UpdateCtrls();
    m_bInit = 1;
}

void DLG_STAGE::InsertCond(int i)
{
    // Records which list the condition dialog is opened for, before it opens.
    m_nCurList = i;
    m_aList[i].InsertChecked(0, reinterpret_cast<DLG_CLASS **>(&g_lpDlgEndCond), IDD_ENDCOND, m_lpWindowList, 0, 1);
}

void DLG_STAGE::EditCond(int i)
{
    m_nCurList = i;
    CTRL_LIST_CLASS<cEndCond> &list = m_aList[i];
    list.m_nLastOp = 7;  // edit
    OpenCondDialog(list, reinterpret_cast<DLG_CLASS **>(&g_lpDlgEndCond), IDD_ENDCOND, m_lpWindowList, 0, 1);
}

// Deletes through the list's own Delete, which acts on its working copy until OK.
void DLG_STAGE::DeleteCond(int i) { m_aList[i].Delete(-1, 0); }

void DLG_STAGE::Commit()
{
    // UpdateData first writes the controls and the working lists into the stage; the size copies
    // then go to Resize, the only place this dialog changes the map's size.
    UpdateData();
    g_Stage.Resize(m_nWidth, m_nHeight);
}

void DLG_STAGE::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base handler runs first for every command; what follows only adds this dialog's own
    // handling.
    DLG_CLASS::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    // A notification from a list box is consumed here whatever its code, but only a selection
    // change and a double click (edit) act on it.
    for (int i = 0; i < kCondLists; ++i) {
        const CondListRow &row = kCondListRows[i];
        if (id == row.list) {
            if (code == LBN_SELCHANGE) m_aList[i].OnSelChange();
            if (code == LBN_DBLCLK) EditCond(i);
            return;
        }
        // Buttons act only on BN_CLICKED; the void call is returned in order to end the handler.
        if (code == BN_CLICKED && id == row.insert) return InsertCond(i);
        if (code == BN_CLICKED && id == row.edit) return EditCond(i);
        if (code == BN_CLICKED && id == row.del) return DeleteCond(i);
    }
    switch (id) {
    // OK writes back before closing; both cancel commands close with 0 and leave the stage as it
    // was.
    case IDC_STAGE_OK:
        Commit();
        End(IDOK);
        return;
    case IDC_STAGE_CANCEL:
    case IDCANCEL:
        End(0);
        return;
    case IDC_STAGE_PLAY:
        // Plays the music chosen in the combo; WM_DESTROY stops it.
        if (code == BN_CLICKED) PlayBgmFromCombo(g_Bgm, m_vecCombo, IDC_STAGE_BGM);
        return;
    default:
        break;
    }
    // Keys and popup items of the lists: each list acts only while it has
    // the focus.
    for (CTRL_LIST_CLASS<cEndCond> &list : m_aList) {
        if (list.OnKeyCommand(wParam) || list.OnMenuCommand(wParam)) break;
    }
}

LRESULT DLG_STAGE::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The normal dispatch runs first; the right-click check then looks for a condition list under
    // the cursor's screen position.
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    if (CheckRightClick()) {
        POINT pt;
        GetCursorPos(&pt);
        for (CTRL_LIST_CLASS<cEndCond> &list : m_aList) {
            // Only the first list under the point selects its row there and shows its popup at the
            // stored position.
            if (!list.HitTest(pt)) continue;
            list.SelectRowAt(pt);
            m_ptPopup[0] = pt.x;
            m_ptPopup[1] = pt.y;
            ShowPopupMenu(list.m_hMenu);
            break;
        }
    }
    switch (msg) {
    case WM_DESTROY:
        g_Bgm.Stop();
        break;
    // Closing the window counts as cancel.
    case WM_CLOSE:
        End(0);
        return 1;
    default:
        break;
    }
    // The result is reduced to 1 or 0.
    return result ? 1 : 0;
}

INT_PTR ShowStageSettingsDialog(DLG_CLASS *parent, WindowList *windowList, int options)
{
    // Any previous instance is deleted before a new one replaces it.
    SafeDelete(g_lpDlgStage);
    g_lpDlgStage = new (std::nothrow) DLG_STAGE(parent, windowList);
    // When no memory is available, an error box is shown and 0 is returned, the same value as a
    // cancel.
    if (!g_lpDlgStage) {
        OutOfMemoryBox();
        return 0;
    }
    // The global is set before DoModal so that the dialog procedure finds the instance, and the
    // instance is deleted once the modal loop ends.
    const INT_PTR result = g_lpDlgStage->DoModal(options);
    SafeDelete(g_lpDlgStage);
    return result;
}
