/*
 * Runs the event window, a modal dialog that edits m_Edit, a working copy of one cEvent: its name
 * and held flag, its pages with their trigger conditions, and each page's action list. The page
 * list keeps its pages in m_vecPageWork and edits the selected one through m_Page. The condition
 * controls and the action list point into m_Page, which is why the page list's ApplyEdit follows
 * each action change. Confirm writes the result into the source event, pushing an undo snapshot
 * first in stage mode and otherwise saving the start-event file. The action list's popup also
 * holds the action palette, and the code here maps its menu command ids to and from entry numbers.
 * RunEventSetDialog creates, runs and deletes the window.
 */
#include "editor/events/EventSetDialog.h"

#include <new>

#include "data/EditState.h"
#include "data/Formatting.h"
#include "data/Friend.h"
#include "data/GValInfo.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/Report.h"
#include "data/Stage.h"
#include "data/Vocabulary.h"
#include "editor/events/ActionChooser.h"
#include "editor/events/ActionPalette.h"
#include "editor/events/ActionRowTexts.h"
#include "framework/Bgm.h"
#include "framework/InputDialogs.h"
#include "framework/NameLists.h"
#include "editor/resources/resource.h"
#include "editor/stage/ChooserNames.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/SelectGraphic.h"
#include "editor/stage/StageDraw.h"
#include "editor/stage/StageMainDlg.h"

DLG_EVENT_SET *g_lpEventSetDlg = nullptr;

// Index = kind; kind 9 and the kinds from 24 on show their name alone.
ActionRowTextFn g_aActionRowText[kEventActionKinds] = {
    nullptr,
    &ActRowText_Message,
    &ActRowText_Picture,
    &ActRowText_Wait,
    &ActRowText_SetMapCursor,
    &ActRowText_Warp,
    &RowTextCreaseEnemyGroup,
    &RowTextCopyEnemy,
    &RowTextPutFriend,
    nullptr,
    &RowTextCreaseEventVal,
    &RowTextCreaseGVal,
    &RowTextChangeMapChip,
    &RowTextChangeEventPic,
    &RowTextPlaySound,
    &RowTextChangeBgm,
    &RowTextStatus,
    &RowTextCreaseSalt,
    &RowTextAcquireSkill,
    &RowTextCreaseStock,
    &RowTextAddShopSkill,
    &RowTextGetRandomSkill,
    &RowTextAllyCount,
    &RowTextAllyCount,
};

namespace {

// Upper page count given to the page list.
constexpr int kMaxPages = 999;
constexpr int kMaxActions = 999;
// Entries 0 to 998 get menu items and command ids. Saving a new entry is refused once the palette
// reaches this count.
constexpr int kMaxPaletteEntries = 999;
// Below this entry the palette ids are 35500 + i and 35000 + i; from it on
// they move to ranges of their own so that the two never meet.
constexpr int kPaletteLowEntries = 500;
// Entry 500 gets paste id 36500 and entry 998 gets 36998.
constexpr int kPasteHighBase = 36000;
// Entry 500 gets overwrite id 37500.
constexpr int kOverwriteHighBase = 37000;
// Positions of the palette submenus in the action list's popup.
constexpr int kPasteSubmenu = 8;
constexpr int kSaveSubmenu = 9;
constexpr int kOverwriteSubmenu = 1;  // inside the save submenu
// The last-operation code the window leaves on a list before it opens the
// chooser or the event window on its row.
constexpr int kLastOpEdit = 7;

// Selects exactly one row of a multiple-selection list, whatever its
// flags held before (the list may have gained or lost rows).
void SelectOnly(CTRL_LIST_BASE &list, int row, int bLoad)
{
    // Clears every old flag and clamps the row to the last one. With 3 rows, row 5 becomes 2. With
    // no rows, row becomes -1.
    const int count = list.GetListCount();
    list.m_vecSel.assign(static_cast<size_t>(count > 0 ? count : 0), 0);
    list.m_vecLastSel.assign(list.m_vecSel.size(), 0);
    if (row >= count) row = count - 1;
    list.ClearSelection(row, bLoad);
}

template <class K>
void EnableAllCtrls(VECTOR_CLASS<K> &vec, int bEnable)
{
    for (K &ctrl : vec) ctrl.Enable(bEnable);
}

// Reads the live button state, so enabling follows a click before the bound value is written back.
int IsChecked(HWND dlg, int id) { return IsDlgButtonChecked(dlg, id) == BST_CHECKED ? 1 : 0; }

// One numeric edit: its id, the cEventPage field it edits, its range and its spin control. The
// constructor points each one at m_Page.
struct EditValRow {
    uint16_t id;
    int cEventPage::*field;
    int nMin, nMax;
    uint16_t spin;
};
// The graphic number comes first: the preview reads its edit.
const EditValRow kEditVals[] = {
    {IDC_EVENT_SET_GRAPHIC, &cEventPage::m_nGraphic, 0, 511, IDC_EVENT_SET_GRAPHIC_SPIN},
    {IDC_EVENT_SET_TURN_A_BASE, &cEventPage::m_nTurnABase, 0, 999, IDC_EVENT_SET_TURN_A_BASE_SPIN},
    {IDC_EVENT_SET_TURN_A_STEP, &cEventPage::m_nTurnAEvery, 0, 999, IDC_EVENT_SET_TURN_A_STEP_SPIN},
    {IDC_EVENT_SET_TURN_B_FROM, &cEventPage::m_nTurnBFrom, 0, 999, IDC_EVENT_SET_TURN_B_FROM_SPIN},
    {IDC_EVENT_SET_TURN_B_TO, &cEventPage::m_nTurnBTo, 0, 999, IDC_EVENT_SET_TURN_B_TO_SPIN},
    {IDC_EVENT_SET_EVENTVAR_VALUE, &cEventPage::m_nEventVarValue, -999999, 999999, IDC_EVENT_SET_EVENTVAR_SPIN},
    {IDC_EVENT_SET_GVAR_VALUE, &cEventPage::m_nCommonVarValue, -999999, 999999, IDC_EVENT_SET_GVAR_SPIN},
    {IDC_EVENT_SET_ENEMY_GROUP_NO, &cEventPage::m_nEnemyGroup, 1, 100, IDC_EVENT_SET_ENEMY_GROUP_SPIN},
    {IDC_EVENT_SET_CHARA_ID_NO, &cEventPage::m_nCharaId, 1, 999, IDC_EVENT_SET_CHARA_ID_SPIN},
};

struct PageCheckRow {
    uint16_t id;
    int cEventPage::*field;
};
const PageCheckRow kPageChecks[] = {
    {IDC_EVENT_SET_TURN_A, &cEventPage::m_bTurnA},
    {IDC_EVENT_SET_TURN_B, &cEventPage::m_bTurnB},
    {IDC_EVENT_SET_EVENTVAR, &cEventPage::m_bEventVar},
    {IDC_EVENT_SET_FIRST_TRY, &cEventPage::m_bFirstTryOnly},
    {IDC_EVENT_SET_ENEMY_GROUP, &cEventPage::m_bEnemyGroup},
    {IDC_EVENT_SET_CHARA_ID, &cEventPage::m_bCharaId},
    {IDC_EVENT_SET_CONTINUE, &cEventPage::m_bContinue},
};

// Which item list a combo takes its rows from.
enum ComboSource { kFromTable, kFromVars, kFromGroups, kFromFriends };
// One combo: items come from a fixed string table (items) or from one of the name vectors built by
// BuildConditionLists. offset is passed on unchanged as nOffset.
struct ComboRow {
    uint16_t id;
    int cEventPage::*field;
    const char *const *items;
    ComboSource source;
    int offset;
};
const ComboRow kCombos[] = {
    {IDC_EVENT_SET_EVENTVAR_CMP, &cEventPage::m_nEventVarCompare, g_strCompare, kFromTable, 0},
    {IDC_EVENT_SET_GVAR, &cEventPage::m_nCommonVar, nullptr, kFromVars, 0},
    {IDC_EVENT_SET_GVAR_CMP, &cEventPage::m_nCommonVarCompare, g_strCompare, kFromTable, 0},
    {IDC_EVENT_SET_AREA, &cEventPage::m_nArea, g_strTriggerArea, kFromTable, 0},
    {IDC_EVENT_SET_SUBJECT, &cEventPage::m_nSubject, g_strTriggerSubject, kFromTable, 0},
    {IDC_EVENT_SET_EXISTS, &cEventPage::m_nExists, g_strExistsIf, kFromTable, 0},
    {IDC_EVENT_SET_FRIEND, &cEventPage::m_nFriend, nullptr, kFromFriends, 0},
    {IDC_EVENT_SET_GROUP_POS, &cEventPage::m_nGroupPos, nullptr, kFromGroups, 1},
    {IDC_EVENT_SET_TRIGGER, &cEventPage::m_nTrigger, g_strEventTrigger, kFromTable, 0},
};

// These labels are enabled together with the turn settings they belong to.
const uint16_t kLabels[] = {IDC_EVENT_SET_LABEL_PLUS, IDC_EVENT_SET_LABEL_EVERY, IDC_EVENT_SET_LABEL_TO};
// Buttons that the initial-event mode disables along with everything else.
const uint16_t kButtons[] = {IDC_EVENT_SET_GVAR_RENAME, IDC_EVENT_SET_PAGE_INSERT, IDC_EVENT_SET_PAGE_DELETE,
                             IDC_EVENT_SET_GRAPHIC_LIST};

}  // namespace

// --- Row texts -------------------------------------------------------------------

void PageRowText(std::string &text, int, const cEventPage &page)
{
    // A page row shows only the number of its actions.
    StrFormat(text, "ｱｸｼｮﾝ×%d", page.m_vecAct.Count());
}

// A kind outside 0 to kEventActionKinds-1 gives an empty row. Otherwise the kind's name is
// followed by the text from g_aActionRowText, and a null entry leaves the name alone.
void ActionRowText(std::string &text, int, const cEventAct &act)
{
    text.clear();
    const int kind = act.m_nKind;
    if (kind < 0 || kind >= kEventActionKinds) return;
    if (const char *name = g_EventActionType[kind].strName) text = name;
    if (ActionRowTextFn fn = g_aActionRowText[kind]) {
        std::string more;
        fn(more, act);
        text += more;
    }
}

// --- Palette command ids ---------------------------------------------------------

int PastePaletteCommand(int entry)
{
    // Entry 3 maps to ID_EVENT_ACT_PASTE_PLT + 3, and entry 500 maps to 36500.
    return entry < kPaletteLowEntries ? ID_EVENT_ACT_PASTE_PLT + entry : kPasteHighBase + entry;
}

int OverwritePaletteCommand(int entry)
{
    return entry < kPaletteLowEntries ? ID_EVENT_ACT_OVERWRITE_PLT + entry : kOverwriteHighBase + entry;
}

// Inverse of PastePaletteCommand. Ids 36000 to 36499 and ids from 36999 on give -1, as does any id
// outside both ranges, so only entries 0 to 998 come back.
int PaletteEntryOfPaste(int id)
{
    if (id >= ID_EVENT_ACT_PASTE_PLT && id < ID_EVENT_ACT_PASTE_PLT + kPaletteLowEntries)
        return id - ID_EVENT_ACT_PASTE_PLT;
    if (id >= kPasteHighBase + kPaletteLowEntries && id < kPasteHighBase + kMaxPaletteEntries)
        return id - kPasteHighBase;
    return -1;
}

// Inverse of OverwritePaletteCommand, with the same ranges moved to 37000.
int PaletteEntryOfOverwrite(int id)
{
    if (id >= ID_EVENT_ACT_OVERWRITE_PLT && id < ID_EVENT_ACT_OVERWRITE_PLT + kPaletteLowEntries)
        return id - ID_EVENT_ACT_OVERWRITE_PLT;
    if (id >= kOverwriteHighBase + kPaletteLowEntries && id < kOverwriteHighBase + kMaxPaletteEntries)
        return id - kOverwriteHighBase;
    return -1;
}

// --- Construction ----------------------------------------------------------------

DLG_EVENT_SET::DLG_EVENT_SET(int dialogId, DLG_CLASS *parent, WindowList *windowList, int mode, cEvent *source)
    : DLG_CLASS(dialogId, parent, 1, windowList), m_nMode(mode), m_pSource(source)
{
    // Set before SetProc, whose procedure is given this global's address. Without a source, m_Edit
    // stays default and Confirm closes the window with 0.
    g_lpEventSetDlg = this;
    SetProc(DlgProcOf<DLG_EVENT_SET, &g_lpEventSetDlg>);
    m_listAct.SetEditDialogOpener(&OpenActionChooser);
    if (source) m_Edit = *source;

    // Pages are read from m_Edit, worked on in m_vecPageWork and edited one at a time in m_Page.
    // The count limits are 1 and kMaxPages.
    CTRL_LIST_INIT<cEventPage> &pages = m_listPage.m_init;
    pages.nID = IDC_EVENT_SET_PAGES;
    pages.bMulti = 1;
    pages.pSrcVector = &m_Edit.m_vecPage;
    pages.pWorkVector = &m_vecPageWork;
    pages.pEditRecord = &m_Page;
    pages.bRowNumbers = 1;
    pages.nMinCount = 1;
    pages.nMaxCount = kMaxPages;
    pages.bExtraRow = 1;
    pages.pfnRowText = &PageRowText;

    // The action list has no source vector. It works directly on m_Page.m_vecAct, so it always
    // shows the page now held in m_Page.
    CTRL_LIST_INIT<cEventAct> &acts = m_listAct.m_init;
    acts.nID = IDC_EVENT_SET_ACTIONS;
    acts.bMulti = 1;
    acts.pWorkVector = &m_Page.m_vecAct;
    acts.nMaxCount = kMaxActions;
    acts.bExtraRow = 1;
    acts.pfnRowText = &ActionRowText;

    // The controls hold pointers into m_Page, so later page changes only need the controls
    // refreshed. The graphic edit, first in kEditVals, becomes m_vecEditVal[0], which
    // DrawGraphicPreview reads.
    for (const EditValRow &row : kEditVals) {
        m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
        CTRL_EDITVAL_INIT<int> &init = m_vecEditVal.back().m_init;
        init.nID = row.id;
        init.pValue = &(m_Page.*row.field);
        init.nMin = row.nMin;
        init.nMax = row.nMax;
        init.nSpinID = row.spin;
        init.nStep = 1;
    }

    // Each text's fetch limit is one more than its character limit: 41 for the 40-character name
    // and 5 for the 4-character command.
    m_vecEditStr.resize(2);
    CTRL_EDITSTR_INIT &name = m_vecEditStr[0].m_init;
    name.nID = IDC_EVENT_SET_NAME;
    name.pStr = &m_Edit.m_strName;
    name.nFetchMax = 41;
    name.nMaxChars = 40;
    name.nMaxLines = 1;
    CTRL_EDITSTR_INIT &command = m_vecEditStr[1].m_init;
    command.nID = IDC_EVENT_SET_COMMAND;
    command.pStr = &m_Page.m_strCommand;
    command.nFetchMax = 5;
    command.nMaxChars = 4;
    command.nMaxLines = 1;

    // The held flag belongs to the whole event, so it binds to m_Edit. The page checks bind to
    // m_Page.
    m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
    m_vecCheck.back().m_init.nID = IDC_EVENT_SET_HELD;
    m_vecCheck.back().m_init.pValue = &m_Edit.m_bHeldByChara;
    for (const PageCheckRow &row : kPageChecks) {
        m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
        m_vecCheck.back().m_init.nID = row.id;
        m_vecCheck.back().m_init.pValue = &(m_Page.*row.field);
    }

    // The name vectors are filled before the combos are pointed at them.
    BuildConditionLists();
    for (const ComboRow &row : kCombos) {
        m_vecCombo.push_back(CTRL_COMBO_CLASS<int>());
        CTRL_COMBO_INIT<int> &init = m_vecCombo.back().m_init;
        init.nID = row.id;
        init.pValue = &(m_Page.*row.field);
        init.pItems = row.items;
        init.nOffset = row.offset;
        switch (row.source) {
        case kFromVars: init.pItemVec = &m_vecVarNames; break;
        case kFromGroups: init.pItemVec = &m_vecGroupNames; break;
        case kFromFriends: init.pItemVec = &m_vecFriendNames; break;
        default: break;
        }
    }

    m_vecPicture.resize(1);
    m_vecPicture[0].m_init.nID = IDC_EVENT_SET_PREVIEW;
    m_vecPicture[0].m_init.nWidth = 32;
    m_vecPicture[0].m_init.nHeight = 32;

    for (uint16_t id : kLabels) {
        m_vecLabel.push_back(CTRL_LABEL_CLASS());
        m_vecLabel.back().m_init.nID = id;
    }
    for (uint16_t id : kButtons) AddButton(m_vecButton, id);
}

// Deletes any chooser or palette window still held. The global is cleared only if it still points
// here.
DLG_EVENT_SET::~DLG_EVENT_SET()
{
    SafeDelete(m_lpChooser);
    SafeDelete(m_lpPaletteWnd);
    if (g_lpEventSetDlg == this) g_lpEventSetDlg = nullptr;
}

// Row 0 is the "no common-variable condition" entry. UpdateEnabling treats any value above 0 as a
// chosen variable.
void DLG_EVENT_SET::BuildVarNameList()
{
    m_vecVarNames.clear();
    m_vecVarNames.push_back("コモン変数条件なし");
    VECTOR_CLASS<std::string> names;
    MakeNameList(names, g_vecGValInfo);
    for (const std::string &name : names) m_vecVarNames.push_back(name);
}

void DLG_EVENT_SET::BuildConditionLists()
{
    BuildVarNameList();
    MakeNameList(m_vecGroupNames, g_Stage.m_vecGroupPos, nullptr, 1, 1, 2, 0);
    MakeNameList(m_vecFriendNames, g_vecFriend, "条件なし", 0, 1, 3, 0);
}

// --- Initialisation --------------------------------------------------------------

void DLG_EVENT_SET::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    if (HWND draw = GetDlgItem(m_hWnd, IDC_EVENT_SET_DRAW)) ShowWindow(draw, SW_HIDE);
    // The two lists are attached by hand and added to m_vecCtrl, which WriteBackControls walks,
    // skipping lists.
    m_listPage.Attach(this, m_listPage.m_init);
    m_vecCtrl.push_back(&m_listPage);
    m_listAct.Attach(this, m_listAct.m_init);
    m_vecCtrl.push_back(&m_listAct);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecPicture);
    AttachCtrls(m_vecLabel);
    AttachCtrls(m_vecButton);
    // Only the action list stays usable in this mode.
    if (m_nMode == kEventWindowInitial) {
        // The initial event runs outside any stage: its one page's
        // conditions mean nothing, only its actions do.
        m_listPage.Enable(0);
        EnableAllCtrls(m_vecEditVal, 0);
        EnableAllCtrls(m_vecEditStr, 0);
        EnableAllCtrls(m_vecCheck, 0);
        EnableAllCtrls(m_vecCombo, 0);
        EnableAllCtrls(m_vecPicture, 0);
        EnableAllCtrls(m_vecLabel, 0);
        EnableAllCtrls(m_vecButton, 0);
    }

    AddAccelerator(m_listPage.m_hWnd, IDR_ACCEL_ELEMENT_LIST);
    // The page list has an insert slot. The action list gets its insert through
    // ID_LIST2_MENU_INSERT, handled by InsertAction.
    const uint16_t pageKeys[kListOpCount] = {ID_LIST_KEY_CUT, ID_LIST_KEY_COPY, ID_LIST_KEY_PASTE, 0,
                                             ID_LIST_KEY_INSERT, 0, ID_LIST_KEY_DELETE};
    m_listPage.SetKeyCommands(pageKeys);
    m_listPage.LoadPopupMenu(IDR_MENU_ELEMENT_LIST, ID_LIST_MENU_CUT, ID_LIST_MENU_COPY, ID_LIST_MENU_PASTE, 0,
                             ID_LIST_MENU_INSERT, 0, ID_LIST_MENU_DELETE);

    AddAccelerator(m_listAct.m_hWnd, IDR_ACCEL_ELEMENT_LIST2);
    const uint16_t actKeys[kListOpCount] = {ID_LIST2_KEY_CUT, ID_LIST2_KEY_COPY, ID_LIST2_KEY_PASTE, 0, 0, 0,
                                            ID_LIST2_KEY_DELETE};
    m_listAct.SetKeyCommands(actKeys);
    // "新規作成" (40078) of this menu is the window's own command.
    m_listAct.LoadPopupMenu(IDR_MENU_EVENT_ACTIONS, ID_LIST2_MENU_CUT, ID_LIST2_MENU_COPY, ID_LIST2_MENU_PASTE, 0, 0,
                            0, ID_LIST2_MENU_DELETE);

    // Page 0 is selected with loading, so m_Page holds the first page before the controls are
    // refreshed. The action row is chosen again after UpdateCtrls so that the selection holds
    // after the refresh.
    SelectOnly(m_listPage, 0, 1);
    SelectOnly(m_listAct, 0, 0);
    UpdateCtrls();
    SelectOnly(m_listAct, 0, 0);
    UpdateEnabling();
    RebuildPaletteMenus();
    // OnCommand's enabling and write-back, Draw and right clicks all wait for this flag.
    m_bInit = 1;
}

// --- Enabling --------------------------------------------------------------------

void DLG_EVENT_SET::UpdateEnabling()
{
    // All states are read from the controls as they stand, so this can run after any command.
    HWND h = m_hWnd;
    const int turnA = IsChecked(h, IDC_EVENT_SET_TURN_A);
    EnableCtrlById(m_vecEditVal, IDC_EVENT_SET_TURN_A_BASE, turnA);
    EnableCtrlById(m_vecEditVal, IDC_EVENT_SET_TURN_A_STEP, turnA);
    EnableCtrlById(m_vecLabel, IDC_EVENT_SET_LABEL_PLUS, turnA);
    EnableCtrlById(m_vecLabel, IDC_EVENT_SET_LABEL_EVERY, turnA);
    const int turnB = IsChecked(h, IDC_EVENT_SET_TURN_B);
    EnableCtrlById(m_vecEditVal, IDC_EVENT_SET_TURN_B_FROM, turnB);
    EnableCtrlById(m_vecEditVal, IDC_EVENT_SET_TURN_B_TO, turnB);
    EnableCtrlById(m_vecLabel, IDC_EVENT_SET_LABEL_TO, turnB);
    const int eventVar = IsChecked(h, IDC_EVENT_SET_EVENTVAR);
    EnableCtrlById(m_vecEditVal, IDC_EVENT_SET_EVENTVAR_VALUE, eventVar);
    EnableCtrlById(m_vecCombo, IDC_EVENT_SET_EVENTVAR_CMP, eventVar);
    CTRL_COMBO_CLASS<int> *gvar = FindCtrlById(m_vecCombo, IDC_EVENT_SET_GVAR);
    const int commonVar = gvar && gvar->GetValue() > 0;
    EnableCtrlById(m_vecEditVal, IDC_EVENT_SET_GVAR_VALUE, commonVar);
    EnableCtrlById(m_vecCombo, IDC_EVENT_SET_GVAR_CMP, commonVar);
    CTRL_COMBO_CLASS<int> *trigger = FindCtrlById(m_vecCombo, IDC_EVENT_SET_TRIGGER);
    const int triggerValue = trigger ? trigger->GetValue() : -1;
    // Only the two "特殊コマンド使用後" triggers wait for a command name.
    EnableCtrlById(m_vecEditStr, IDC_EVENT_SET_COMMAND, triggerValue == 3 || triggerValue == 16);

    CTRL_COMBO_CLASS<int> *area = FindCtrlById(m_vecCombo, IDC_EVENT_SET_AREA);
    const int areaValue = area ? area->GetValue() : 0;
    // With area 0, every area-dependent control is disabled and the subject is not looked at. A
    // missing area combo counts as 0. Group position is enabled only for area 3.
    if (areaValue == 0) {
        for (uint16_t id : {IDC_EVENT_SET_SUBJECT, IDC_EVENT_SET_EXISTS, IDC_EVENT_SET_GROUP_POS, IDC_EVENT_SET_FRIEND})
            EnableCtrlById(m_vecCombo, id, 0);
        EnableCtrlById(m_vecCheck, IDC_EVENT_SET_ENEMY_GROUP, 0);
        EnableCtrlById(m_vecCheck, IDC_EVENT_SET_CHARA_ID, 0);
        EnableCtrlById(m_vecEditVal, IDC_EVENT_SET_ENEMY_GROUP_NO, 0);
        EnableCtrlById(m_vecEditVal, IDC_EVENT_SET_CHARA_ID_NO, 0);
        return;
    }
    EnableCtrlById(m_vecCombo, IDC_EVENT_SET_SUBJECT, 1);
    EnableCtrlById(m_vecCombo, IDC_EVENT_SET_EXISTS, 1);
    EnableCtrlById(m_vecCombo, IDC_EVENT_SET_GROUP_POS, areaValue == 3);

    CTRL_COMBO_CLASS<int> *subject = FindCtrlById(m_vecCombo, IDC_EVENT_SET_SUBJECT);
    const int subjectValue = subject ? subject->GetValue() : 0;
    int friendOn = 1, enemyOn = 1;
    // For example, subject 2 disables the friend combo but keeps the enemy group and character id
    // checks.
    switch (subjectValue) {
    case 0: friendOn = 0; enemyOn = 0; break;  // "キャラ": anyone
    case 1:                                     // "味方"
    case 4: enemyOn = 0; break;                 // "リーダー"
    case 2: friendOn = 0; break;                // "敵"
    default: break;                             // the acting unit, the holder: either side
    }
    EnableCtrlById(m_vecCombo, IDC_EVENT_SET_FRIEND, friendOn);
    EnableCtrlById(m_vecCheck, IDC_EVENT_SET_ENEMY_GROUP, enemyOn);
    EnableCtrlById(m_vecCheck, IDC_EVENT_SET_CHARA_ID, enemyOn);
    // A number is enabled only when its side applies and its own check box is ticked.
    EnableCtrlById(m_vecEditVal, IDC_EVENT_SET_ENEMY_GROUP_NO, enemyOn && IsChecked(h, IDC_EVENT_SET_ENEMY_GROUP));
    EnableCtrlById(m_vecEditVal, IDC_EVENT_SET_CHARA_ID_NO, enemyOn && IsChecked(h, IDC_EVENT_SET_CHARA_ID));
}

// --- Commands --------------------------------------------------------------------

void DLG_EVENT_SET::WriteBackControls()
{
    // Each bound non-list control writes its value into m_Edit or m_Page. ApplyEdit then hands
    // m_Page to the page list.
    for (CTRL_CLASS *ctrl : m_vecCtrl) {
        if (ctrl->m_nKind != kCtrlList) ctrl->UpdateData();
    }
    m_listPage.ApplyEdit();
}

void DLG_EVENT_SET::AfterPageChange()
{
    // The page list itself is left alone. The other controls reload from the newly selected
    // m_Page, and the first action is selected.
    UpdateCtrlsExcept(&m_listPage);
    SelectOnly(m_listAct, 0, 0);
}

int DLG_EVENT_SET::Confirm()
{
    // Without a source there is nothing to write, and the window ends with 0.
    if (!m_pSource) {
        End(0);
        return 0;
    }
    WriteBackControls();
    m_listPage.UpdateData();  // the working pages into the edit copy
    // In stage mode the undo snapshot comes before the assignment. In any other mode the event is
    // assigned and then saved to the start-event path.
    if (m_nMode == kEventWindowStage) {
        // The snapshot is taken before the event changes, so that an undo
        // brings the former event back.
        DLG_MAIN::PushUndo();
        *m_pSource = m_Edit;
    } else {
        *m_pSource = m_Edit;
        m_pSource->Save(g_strPathStartEvent);  // a failed write shows the save error box
    }
    End(IDOK);
    return 1;
}

void DLG_EVENT_SET::InsertAction()
{
    // Tells the chooser this is a new action. The music is stopped once the chooser returns,
    // whatever its result.
    m_bNewAction = 1;
    m_listAct.InsertChecked(0, &m_lpChooser, IDD_EVENTACT, m_lpWindowList, 0, 1);
    m_listPage.ApplyEdit();
    g_Bgm.Stop();
}

void DLG_EVENT_SET::EditAction()
{
    m_bNewAction = 0;
    m_listAct.m_nLastOp = kLastOpEdit;
    // Opens the chooser only when a data row is selected, and applies the page only when it
    // reports a change.
    if (m_listAct.GetDataPos() != -1 && m_listAct.OpenActDialog(&m_lpChooser, IDD_EVENTACT, m_lpWindowList, 0, 1))
        m_listPage.ApplyEdit();
    g_Bgm.Stop();
}

void DLG_EVENT_SET::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // OK and Cancel return at once and skip the list and enabling work below. The action-insert
    // button acts only on BN_CLICKED, while the menu id passes without a notification check.
    DLG_CLASS::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (id) {
    case IDC_EVENT_SET_OK:
        Confirm();
        return;
    case IDC_EVENT_SET_CANCEL:
        // Only the button and the close box (WM_CLOSE) drop the edits:
        // Escape, which the dialog loop turns into IDCANCEL, leaves the
        // window open. A press meant for a nested window (a chooser that
        // has just ended with its kind dialog) must not throw away the
        // whole event.
        End(0);
        return;
    case IDC_EVENT_SET_PAGE_INSERT:
        if (m_listPage.Insert()) AfterPageChange();
        break;
    case IDC_EVENT_SET_PAGE_DELETE:
        if (m_listPage.Delete(-1, 0)) AfterPageChange();
        break;
    case IDC_EVENT_SET_PAGES:
        if (code == LBN_SELCHANGE) {
            m_listPage.OnSelChange();
            AfterPageChange();
        }
        break;
    case IDC_EVENT_SET_ACT_INSERT:
    case ID_LIST2_MENU_INSERT:
        if (id == IDC_EVENT_SET_ACT_INSERT && code != BN_CLICKED) break;
        InsertAction();
        break;
    case IDC_EVENT_SET_ACT_EDIT:
        if (code == BN_CLICKED) EditAction();
        break;
    case IDC_EVENT_SET_ACTIONS:
        if (code == LBN_SELCHANGE) m_listAct.OnSelChange();
        if (code == LBN_DBLCLK) EditAction();
        break;
    case IDC_EVENT_SET_ACT_DELETE:
        if (code == BN_CLICKED && m_listAct.Delete(-1, 0)) m_listPage.ApplyEdit();
        break;
    case IDC_EVENT_SET_GVAR_RENAME: {
        CTRL_COMBO_CLASS<int> *gvar = FindCtrlById(m_vecCombo, IDC_EVENT_SET_GVAR);
        const int v = gvar ? gvar->GetValue() : 0;
        // Beeps unless the combo names a variable from 1 to g_vecGValInfo.Count()-1.
        if (v <= 0 || v >= g_vecGValInfo.Count()) {
            MessageBeep(MB_OK);
            break;
        }
        CTRL_ANCHOR anchor(GetDlgItem(m_hWnd, IDC_EVENT_SET_GVAR_RENAME));
        if (ShowDlgInputStr(this, m_lpWindowList, &g_vecGValInfo[v].m_strName, kGValNameChars, 1, "変数名の入力",
                            &anchor, 0)) {
            // After a rename, the names are rebuilt and the combo is given them again, so the new
            // name shows.
            BuildVarNameList();
            gvar->SetItems(&m_vecVarNames, nullptr);
        }
        break;
    }
    case IDC_EVENT_SET_GRAPHIC_LIST: {
        int graphic = 0;
        // ResetValue puts the chosen graphic into the edit and through it into m_Page.
        if (SelectEventGraphic(&graphic, this, FindCtrlById(m_vecButton, IDC_EVENT_SET_GRAPHIC_LIST)) == IDOK)
            FindCtrlById(m_vecEditVal, IDC_EVENT_SET_GRAPHIC)->ResetValue(graphic);
        break;
    }
    case ID_EVENT_ACT_NEW_SAVE:
    case ID_EVENT_ACT_ARRANGE:
        OnPaletteCommand(id);
        break;
    default:
        if (PaletteEntryOfPaste(id) >= 0 || PaletteEntryOfOverwrite(id) >= 0) OnPaletteCommand(id);
        break;
    }

    // Only one list handles a key or menu command, and the page list is asked first. A page
    // operation reloads the controls. An action operation refills the action list and applies the
    // page.
    if (m_listPage.OnKeyCommand(wParam) || m_listPage.OnMenuCommand(wParam)) {
        AfterPageChange();
    } else if (m_listAct.OnKeyCommand(wParam) || m_listAct.OnMenuCommand(wParam)) {
        m_listAct.RefillList();
        m_listPage.ApplyEdit();
    }
    // In initial mode the controls stay disabled. A command from a bound control writes its value
    // back at once.
    if (m_bInit) {
        if (m_nMode != kEventWindowInitial) UpdateEnabling();
        if (FindCommandCtrl(wParam)) WriteBackControls();
    }
    RedrawList();
}

// --- Action palette --------------------------------------------------------------

HMENU DLG_EVENT_SET::PastePaletteMenu() const
{
    // Submenu 8 of the action list's popup, or null if either is missing.
    return m_listAct.m_hMenu ? GetSubMenu(m_listAct.m_hMenu, kPasteSubmenu) : nullptr;
}

HMENU DLG_EVENT_SET::OverwritePaletteMenu() const
{
    // Submenu 1 inside submenu 9; null if any level is missing.
    HMENU save = m_listAct.m_hMenu ? GetSubMenu(m_listAct.m_hMenu, kSaveSubmenu) : nullptr;
    return save ? GetSubMenu(save, kOverwriteSubmenu) : nullptr;
}

// Each missing submenu is reported, and the submenus that exist are still rebuilt. Items are
// numbered from 1 with two digits: entry 0 named X shows "01 X" and entry 99 shows "100 X".
void DLG_EVENT_SET::RebuildPaletteMenus()
{
    HMENU paste = PastePaletteMenu();
    if (!paste) ECMSP("%s", "err_Menu_Paste");
    HMENU save = m_listAct.m_hMenu ? GetSubMenu(m_listAct.m_hMenu, kSaveSubmenu) : nullptr;
    if (!save) ECMSP("%s", "err_Menu_Save_1");
    HMENU overwrite = OverwritePaletteMenu();
    if (save && !overwrite) ECMSP("%s", "err_Menu_Save_2");
    // Everything goes, the placeholder "（未登録）" included.
    if (paste)
        while (GetMenuItemCount(paste) > 0) DeleteMenu(paste, 0, MF_BYPOSITION);
    if (overwrite)
        while (GetMenuItemCount(overwrite) > 0) DeleteMenu(overwrite, 0, MF_BYPOSITION);
    for (int i = 0; i < g_vecEventActPlt.Count() && i < kMaxPaletteEntries; ++i) {
        std::string text;
        StrFormat(text, "%02d %s", i + 1, g_vecEventActPlt[i].m_strName.c_str());
        if (paste && !AppendMenuA(paste, MF_STRING, PastePaletteCommand(i), text.c_str())) ECMSP("%s", "err3");
        if (overwrite && !AppendMenuA(overwrite, MF_STRING, OverwritePaletteCommand(i), text.c_str()))
            ECMSP("%s", "err3");
    }
}

// Paste: in initial mode only kinds marked bInitialOk are kept, so an entry of 3 actions with one
// unmarked pastes 2. Overwrite: the selected actions replace the entry after a Yes, and the whole
// palette file is saved. New save and arrange run the palette window on a copy of the palette in
// m_vecPaletteCopy, then rebuild the menus. Ids for entries past the palette's count are ignored.
void DLG_EVENT_SET::OnPaletteCommand(int id)
{
    const int pasteEntry = PaletteEntryOfPaste(id);
    if (pasteEntry >= 0) {
        if (pasteEntry >= g_vecEventActPlt.Count()) return;
        VECTOR_CLASS<cEventAct> acts;
        for (const cEventAct &act : g_vecEventActPlt[pasteEntry].m_vecAct) {
            const bool allowed = act.m_nKind >= 0 && act.m_nKind < kEventActionKinds &&
                                 g_EventActionType[act.m_nKind].bInitialOk;
            if (m_nMode != kEventWindowInitial || allowed) acts.push_back(act);
        }
        if (m_listAct.Paste(acts)) m_listPage.ApplyEdit();
        return;
    }
    const int overwriteEntry = PaletteEntryOfOverwrite(id);
    if (overwriteEntry >= 0) {
        if (overwriteEntry >= g_vecEventActPlt.Count()) return;
        VECTOR_CLASS<cEventAct> selected;
        m_listAct.CopySelectedTo(selected);
        if (selected.empty()) return;
        std::string text;
        StrFormat(text, "「%s」を上書きします。\nよろしいですか？\n", g_vecEventActPlt[overwriteEntry].m_strName.c_str());
        if (ShowMessageBox(m_hWnd, text.c_str(), "アクションパレットの上書き保存", MB_YESNO) == IDNO) return;
        g_vecEventActPlt[overwriteEntry].m_vecAct = selected;
        SaveVectorFile(g_vecEventActPlt, g_strPathEventActionPlt);
        return;
    }
    if (id == ID_EVENT_ACT_NEW_SAVE) {
        // Checked before the selection is copied, so a full palette reports the limit even with
        // nothing selected.
        if (g_vecEventActPlt.Count() >= kMaxPaletteEntries) {
            ErrorBoxF("%d個までしか保存できません！", kMaxPaletteEntries);
            return;
        }
        VECTOR_CLASS<cEventAct> selected;
        m_listAct.CopySelectedTo(selected);
        if (selected.empty()) return;
        m_vecPaletteCopy = g_vecEventActPlt;
        cEventActPlt entry;
        entry.m_vecAct = selected;
        m_vecPaletteCopy.push_back(entry);
        RunActionPaletteWindow(this, m_lpWindowList, &m_lpPaletteWnd, &m_vecPaletteCopy, kActionPaletteNewEntry);
        RebuildPaletteMenus();
        return;
    }
    if (id == ID_EVENT_ACT_ARRANGE) {
        m_vecPaletteCopy = g_vecEventActPlt;
        RunActionPaletteWindow(this, m_lpWindowList, &m_lpPaletteWnd, &m_vecPaletteCopy, kActionPaletteArrange);
        RebuildPaletteMenus();
    }
}

// --- Drawing and messages --------------------------------------------------------

void DrawEventGraphicPreview(CTRL_PICTURE_CLASS &picture, CTRL_EDITVAL_CLASS<int> &edit)
{
    // Nothing is drawn without a window or a back buffer. The graphic is drawn at the top left
    // over black.
    DIB_CLASS &dib = picture.m_dibBack;
    if (!picture.m_hWnd || !dib.m_hDC) return;
    dib.Fill(RGB(0, 0, 0));
    // The text as typed, so the preview follows the keys.
    DrawEventGraphic(dib, 0, 0, edit.ParseText(), 0);
    picture.Present();
}

void DLG_EVENT_SET::DrawGraphicPreview()
{
    // Relies on the graphic edit being m_vecEditVal[0].
    if (m_vecPicture.empty() || m_vecEditVal.empty()) return;
    DrawEventGraphicPreview(m_vecPicture[0], m_vecEditVal[0]);
}

void DLG_EVENT_SET::Draw()
{
    if (!m_bInit) return;
    DrawGraphicPreview();
}

// On a right click, the page list is checked first unless in initial mode, and then the action
// list. WM_CLOSE ends the window with 0. Unhandled messages return 0 without drawing. Handled ones
// redraw the preview and return 1.
LRESULT DLG_EVENT_SET::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    if (m_bInit && CheckRightClick()) {
        POINT pt;
        GetCursorPos(&pt);
        if (m_nMode != kEventWindowInitial && m_listPage.SelectRowAt(pt))
            ShowPopupMenu(m_listPage.m_hMenu);
        else if (m_listAct.SelectRowAt(pt))
            ShowPopupMenu(m_listAct.m_hMenu);
    }
    switch (msg) {
    case WM_CLOSE:
        End(0);
        return 1;
    case WM_DESTROY:
        return result;
    default:
        if (!result) return 0;
        break;
    }
    Draw();
    return 1;
}

// --- Opening ---------------------------------------------------------------------

INT_PTR RunEventSetDialog(DLG_CLASS *parent, WindowList *windowList, DLG_CLASS **holder, int mode, int options)
{
    // The event to edit comes from g_EditState.m_pEditEvent, and null returns 0. Any window
    // already in the holder is deleted first. The holder points at the new window only while it
    // runs modally, and it is deleted before the result is returned.
    cEvent *source = g_EditState.m_pEditEvent;
    if (!source) return 0;
    SafeDelete(*holder);
    DLG_EVENT_SET *dlg = new (std::nothrow) DLG_EVENT_SET(IDD_EVENT_SET, parent, windowList, mode, source);
    if (!dlg) {
        OutOfMemoryBox();
        return 0;
    }
    *holder = dlg;
    const INT_PTR result = dlg->DoModal(options);
    SafeDelete(*holder);
    return result;
}
