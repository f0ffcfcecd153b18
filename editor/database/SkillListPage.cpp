// The skill-list page.
#include "editor/database/SkillListPage.h"

#include <new>

#include "data/Database.h"
#include "data/OptionLists.h"
#include "data/Report.h"
#include "editor/database/CategDialog.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/database/SkillCategories.h"
#include "editor/database/SkillSheet.h"
#include "editor/database/SlotDialog.h"
#include "framework/NameLists.h"
#include "framework/WindowList.h"

// The live page, set by the constructor and cleared by the destructor only while it still points
// here. SlotRowText reads the edit buffer's categories through it, and the skill page takes its
// skill vector and category names from it.
DLG_DBSKILLLIST *g_lpDbSkillList = nullptr;

namespace {

// One to sixteen lists, all shown.
const DB_LIST_SHAPE kSkillListList = {IDC_DBSKL_LIST, 1, 16, 0, 1};

// Character limits handed to DbOneLineText for the list name, the sense label and every command or
// answer text.
constexpr int kNameChars = 12;
constexpr int kTermChars = 6;
constexpr int kCommandChars = 12;
// Caps both the category and the slot counts, in InitElementList and in the count prompts of
// OnCommand.
constexpr int kElementMax = 99;
// The number of command check and text pairs. BindFixedParts ties pair i to m_vCmd[i], so it
// completes the buffer's fixed parts before indexing.
constexpr int kFormationCommands = 7;

// Key command ids for the category list, one per list operation in the list's operation order. A 0
// gives that operation no key. The menu table below also has a 0 in the fourth slot, so that
// operation has a key but no menu item.
const uint16_t kCategoryKeys[kListOpCount] = {ID_LIST2_KEY_CUT, ID_LIST2_KEY_COPY, ID_LIST2_KEY_PASTE,
                                              ID_LIST2_KEY_NEW, 0,                 ID_LIST2_KEY_CLEAR,
                                              0};
const uint16_t kCategoryMenu[kListOpCount] = {ID_LIST2_MENU_CUT, ID_LIST2_MENU_COPY, ID_LIST2_MENU_PASTE, 0, 0,
                                              ID_LIST2_MENU_CLEAR, 0};
// The same key and menu tables for the slot list, taken from the LIST3 resources, so the two lists
// answer to different command ids.
const uint16_t kSlotKeys[kListOpCount] = {ID_LIST3_KEY_CUT, ID_LIST3_KEY_COPY, ID_LIST3_KEY_PASTE,
                                          ID_LIST3_KEY_NEW, 0,                 ID_LIST3_KEY_CLEAR,
                                          0};
const uint16_t kSlotMenu[kListOpCount] = {ID_LIST3_MENU_CUT, ID_LIST3_MENU_COPY, ID_LIST3_MENU_PASTE, 0, 0,
                                          ID_LIST3_MENU_CLEAR, 0};

// The scene check boxes by scene-flag element; element 3 has none and
// keeps its stored value.
const struct {
    uint16_t id;
    int element;
} kSceneChecks[] = {
    {IDC_DBSKL_SCENE_FORM, 0},          {IDC_DBSKL_SCENE_FORM_STOCK, 1},    {IDC_DBSKL_SCENE_FORM_SHOP, 2},
    {IDC_DBSKL_SCENE_MAP, 4},           {IDC_DBSKL_SCENE_AUTO, 5},          {IDC_DBSKL_SCENE_MAP_SKILL, 6},
    {IDC_DBSKL_SCENE_MAP_STOCK, 7},     {IDC_DBSKL_SCENE_BATTLE_SKILL, 8}, {IDC_DBSKL_SCENE_BATTLE_QUICK, 9},
    {IDC_DBSKL_SCENE_BATTLE_STOCK, 10},
};

// The command texts outside the formation menu: the confirmation answers.
const struct {
    uint16_t id;
    // Which of the list's command vectors holds the text. Element 0 is the yes answer and element
    // 1 the no answer in every row below.
    VECTOR_CLASS<cCmd> cSkillList::*cmds;
    int element;
} kAnswerTexts[] = {
    {IDC_DBSKL_LEARN_YES, &cSkillList::m_vLearnCmd, 0},  {IDC_DBSKL_LEARN_NO, &cSkillList::m_vLearnCmd, 1},
    {IDC_DBSKL_FORGET_YES, &cSkillList::m_vForgetCmd, 0}, {IDC_DBSKL_FORGET_NO, &cSkillList::m_vForgetCmd, 1},
    {IDC_DBSKL_SELL_YES, &cSkillList::m_vSellCmd, 0},    {IDC_DBSKL_SELL_NO, &cSkillList::m_vSellCmd, 1},
};

// Enable rules: each control follows its check box.
const struct {
    uint16_t id;
    uint16_t driver;
} kFollowers[] = {
    {IDC_DBSKL_RESERVE_COUNT, IDC_DBSKL_RESERVE},
    {IDC_DBSKL_SKILL_TERM, IDC_DBSKL_STATUS_SENSE},
    {IDC_DBSKL_CMD_TEXT0 + 0, IDC_DBSKL_CMD_CHECK0 + 0},
    {IDC_DBSKL_CMD_TEXT0 + 1, IDC_DBSKL_CMD_CHECK0 + 1},
    {IDC_DBSKL_CMD_TEXT0 + 2, IDC_DBSKL_CMD_CHECK0 + 2},
    {IDC_DBSKL_CMD_TEXT0 + 3, IDC_DBSKL_CMD_CHECK0 + 3},
    {IDC_DBSKL_CMD_TEXT0 + 4, IDC_DBSKL_CMD_CHECK0 + 4},
    {IDC_DBSKL_CMD_TEXT0 + 5, IDC_DBSKL_CMD_CHECK0 + 5},
    {IDC_DBSKL_CMD_TEXT0 + 6, IDC_DBSKL_CMD_CHECK0 + 6},
    {IDC_DBSKL_LEARN_YES, IDC_DBSKL_CONFIRM_LEARN},
    {IDC_DBSKL_LEARN_NO, IDC_DBSKL_CONFIRM_LEARN},
    {IDC_DBSKL_FORGET_YES, IDC_DBSKL_CONFIRM_FORGET},
    {IDC_DBSKL_FORGET_NO, IDC_DBSKL_CONFIRM_FORGET},
};
// Enabled only while the slot type is 0 (limited slots and categories).
const uint16_t kSlotControls[] = {IDC_DBSKL_SLOT_LIST, IDC_DBSKL_SLOT_NEW, IDC_DBSKL_SLOT_EDIT, IDC_DBSKL_SLOT_CLEAR,
                                  IDC_DBSKL_SLOT_COUNT};


// Row text of the slot list. The row index is ignored. With no live page the categories pointer is
// null, and SlotRowTextIn gets no category names.
void SlotRowText(std::string &text, int, const cSlot &slot)
{
    // The list's working vector is the edit buffer's own field: the slot is
    // the page's to change.
    const VECTOR_CLASS<cCateg> *categories = g_lpDbSkillList ? &g_lpDbSkillList->m_Edit.m_vCateg : nullptr;
    SlotRowTextIn(text, const_cast<cSlot &>(slot), categories);
}

// Copies the accelerator and menu resource ids and both per-operation tables into the list entry.
// E only selects the instantiation.
template <class E>
void SetListCommands(DB_ELEMENT_LIST &entry, int accel, int menu, const uint16_t (&keys)[kListOpCount],
                     const uint16_t (&items)[kListOpCount])
{
    entry.nAccelTable = accel;
    entry.nMenu = menu;
    for (int op = 0; op < kListOpCount; ++op) {
        entry.aKeyCmds[op] = keys[op];
        entry.aMenuCmds[op] = items[op];
    }
}

}  // namespace

// The order of steps matters. The global is set before the lists are built, so row text can reach
// the categories. m_Edit is loaded before any wrapper takes a field address. BindFixedParts runs
// last, after the wrappers it searches exist.
DLG_DBSKILLLIST::DLG_DBSKILLLIST(DLG_CLASS *owner, WindowList *windowList)
    : DB_RECORD_PAGE<cSkillList>(kDbTabSkillList, IDD_DB_SKILLLIST, owner, windowList, g_vecSkillList,
                                 kSkillListList)
{
    // Set before SetProc, so the dispatch through the global and the row formatters find this
    // page.
    g_lpDbSkillList = this;
    SetProc(&DlgProcOf<DLG_DBSKILLLIST, &g_lpDbSkillList>);
    // Lists read from older or damaged files get the parts every list has.
    for (cSkillList &list : m_vecWork) list.CompleteFixedParts();
    // With no lists in the work vector, m_Edit keeps its default value but is still completed
    // below.
    if (m_vecWork.Count() > 0) m_Edit = m_vecWork[0];
    m_Edit.CompleteFixedParts();

    // Both element lists work on the edit buffer's own vectors, from 1 to kElementMax rows, so
    // their edits change m_Edit directly.
    InitElementList(m_vecCategList, IDC_DBSKL_CATEG_LIST, &m_Edit.m_vCateg, 1, kElementMax, 0,
                    &RecordNameRowText<cCateg>);
    InitElementList(m_vecSlotList, IDC_DBSKL_SLOT_LIST, &m_Edit.m_vSlot, 1, kElementMax, 0, &SlotRowText);
    // Both lists number their rows.
    m_vecCategList.back().m_init.bRowNumbers = 1;
    m_vecSlotList.back().m_init.bRowNumbers = 1;
    // The edit steps are the page's own (they rebuild the slot rows too).
    SetListCommands<cCateg>(AddElementList(Categories(), 0, nullptr), IDR_ACCEL_RECORD_LIST2,
                            IDR_MENU_RECORD_LIST2, kCategoryKeys, kCategoryMenu);
    SetListCommands<cSlot>(AddElementList(Slots(), 0, nullptr), IDR_ACCEL_RECORD_LIST3, IDR_MENU_RECORD_LIST3,
                           kSlotKeys, kSlotMenu);

    // Range 1 to 999 with a spin and step 1. kFollowers enables this edit only while the reserve
    // check is on.
    m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
    m_vecEditVal.back().m_init =
        CTRL_EDITVAL_INIT<int>{IDC_DBSKL_RESERVE_COUNT, &m_Edit.m_nReserveCount, 1, 999, IDC_DBSKL_RESERVE_SPIN, 1};

    m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
    m_vecEditStr.back().m_init = DbOneLineText(IDC_DBSKL_NAME, &m_Edit.m_strName, kNameChars);
    m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
    m_vecEditStr.back().m_init = DbOneLineText(IDC_DBSKL_SKILL_TERM, &m_Edit.m_strSenseLabel, kTermChars);
    // The command texts: bound for real by BindFixedParts.
    for (int i = 0; i < kFormationCommands; ++i) {
        // Left unbound here. BindFixedParts later finds each one by control id, so the order of
        // the pushes does not matter.
        m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
        m_vecEditStr.back().m_init = DbOneLineText(IDC_DBSKL_CMD_TEXT0 + i, nullptr, kCommandChars);
    }
    for (const auto &answer : kAnswerTexts) {
        m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
        m_vecEditStr.back().m_init = DbOneLineText(answer.id, nullptr, kCommandChars);
    }

    // These are plain fields of m_Edit, bound once. Unlike the entries of the fixed-size vectors,
    // BindFixedParts never rebinds them.
    const CTRL_CHECK_INIT<int> checks[] = {
        {IDC_DBSKL_RESERVE, &m_Edit.m_bReserve},
        {IDC_DBSKL_SYMBOL_SENSE, &m_Edit.m_bShowNeedSense},
        {IDC_DBSKL_STATUS_SENSE, &m_Edit.m_bShowSenseInStatus},
        {IDC_DBSKL_SP_HEADER, &m_Edit.m_bShowSpInHeader},
        {IDC_DBSKL_SAME_KIND, &m_Edit.m_bSameKindMulti},
        {IDC_DBSKL_RESTORE_USES, &m_Edit.m_bRestoreUses},
        {IDC_DBSKL_STOCK_AS_LEARN, &m_Edit.m_bStockUseAsLearn},
        {IDC_DBSKL_FORGET_DEATH, &m_Edit.m_bForgetAllOnDeath},
        {IDC_DBSKL_FORGET_RELEASE, &m_Edit.m_bForgetAllOnRelease},
        {IDC_DBSKL_F8_LEARN, &m_Edit.m_bTestLearnAll},
        {IDC_DBSKL_F8_OBTAIN, &m_Edit.m_bTestObtainAll},
        {IDC_DBSKL_CONFIRM_LEARN, &m_Edit.m_bConfirmLearn},
        {IDC_DBSKL_CONFIRM_FORGET, &m_Edit.m_bConfirmForget},
        {IDC_DBSKL_FORGET_TO_STOCK, &m_Edit.m_bForgetToStock},
    };
    for (const auto &init : checks) {
        m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
        m_vecCheck.back().m_init = init;
    }
    for (int i = 0; i < kFormationCommands; ++i) {
        m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
        // The cast is needed because adding an int to the id gives an int. The value pointer stays
        // null until BindFixedParts runs.
        m_vecCheck.back().m_init = CTRL_CHECK_INIT<int>{static_cast<uint16_t>(IDC_DBSKL_CMD_CHECK0 + i), nullptr};
    }
    for (const auto &scene : kSceneChecks) {
        m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
        // Scene flag element 3 has no check box, so it is never bound and keeps whatever the
        // record stores.
        m_vecCheck.back().m_init = CTRL_CHECK_INIT<int>{scene.id, nullptr};
    }

    // Filled before the combo that shows it is declared. The trade variable combo uses offset 1,
    // so row r stores variable r + 1.
    FillNumberedNames(m_vecPtValRows, g_Database.m_vPtVal);
    const CTRL_COMBO_INIT<int> combos[] = {
        {IDC_DBSKL_SLOT_TYPE, &m_Edit.m_nSlotRule, g_strSlotRule, nullptr, 0, nullptr},
        {IDC_DBSKL_TRADE_VAR, &m_Edit.m_nTradeVar, nullptr, &m_vecPtValRows, 1, nullptr},
    };
    for (const auto &init : combos) {
        m_vecCombo.push_back(CTRL_COMBO_CLASS<int>());
        m_vecCombo.back().m_init = init;
    }
    for (uint16_t id : {IDC_DB_NEW, IDC_DB_CLEAR, IDC_DB_COUNT, IDC_DBSKL_CATEG_NEW, IDC_DBSKL_CATEG_EDIT,
                        IDC_DBSKL_CATEG_CLEAR, IDC_DBSKL_CATEG_COUNT, IDC_DBSKL_SLOT_NEW, IDC_DBSKL_SLOT_EDIT,
                        IDC_DBSKL_SLOT_CLEAR, IDC_DBSKL_SLOT_COUNT, IDC_DBSKL_EDIT_SKILLS})
        AddButton(m_vecButton, id);
    // Runs only now, because it searches m_vecCheck and m_vecEditStr by id and those wrappers must
    // already exist.
    BindFixedParts();
}

DLG_DBSKILLLIST::~DLG_DBSKILLLIST()
{
    // Clears the global only when it still names this page, so a newer page's pointer is not
    // wiped.
    if (g_lpDbSkillList == this) g_lpDbSkillList = nullptr;
}

void DLG_DBSKILLLIST::BindFixedParts()
{
    // Completing first makes the indexing below valid for m_vCmd, the answer vectors and
    // m_vSceneFlag.
    m_Edit.CompleteFixedParts();
    for (int i = 0; i < kFormationCommands; ++i) {
        cCmd &cmd = m_Edit.m_vCmd[i];
        for (CTRL_CHECK_CLASS<int> &check : m_vecCheck) {
            // Sets both the stored init and the live wrapper pointer, so later reads and writes
            // use the current buffer and not a reloaded one.
            if (check.m_init.nID == IDC_DBSKL_CMD_CHECK0 + i) check.m_init.pValue = check.m_pValue = &cmd.m_bEnable;
        }
        for (CTRL_EDITSTR_CLASS &edit : m_vecEditStr) {
            if (edit.m_init.nID == IDC_DBSKL_CMD_TEXT0 + i) edit.m_init.pStr = edit.m_pStr = &cmd.m_strName;
        }
    }
    for (const auto &answer : kAnswerTexts) {
        // The member pointer picks the vector and the element picks the yes or no entry. For
        // example, IDC_DBSKL_FORGET_NO gets m_vForgetCmd[1].m_strName.
        std::string *text = &(m_Edit.*answer.cmds)[answer.element].m_strName;
        for (CTRL_EDITSTR_CLASS &edit : m_vecEditStr) {
            if (edit.m_init.nID == answer.id) edit.m_init.pStr = edit.m_pStr = text;
        }
    }
    for (const auto &scene : kSceneChecks) {
        // Every check whose id matches the table row is pointed at that scene flag element.
        int *flag = &m_Edit.m_vSceneFlag[scene.element];
        for (CTRL_CHECK_CLASS<int> &check : m_vecCheck) {
            if (check.m_init.nID == scene.id) check.m_init.pValue = check.m_pValue = flag;
        }
    }
}

void DLG_DBSKILLLIST::AttachPageCtrls()
{
    AttachCtrls(m_vecCategList);
    AttachCtrls(m_vecSlotList);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecButton);
}

int DLG_DBSKILLLIST::IsChecked(uint16_t id) const
{
    // Reads the window and not the buffer, so the rules follow clicks that are not stored yet.
    // With no window the result is 0.
    return m_hWnd && IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED ? 1 : 0;
}

// For ids without a wrapper in m_vecCtrl, the code falls back to the raw dialog item. If there is
// no window or no such item, nothing happens.
void DLG_DBSKILLLIST::EnableById(uint16_t id, int bEnable)
{
    // The bound wrapper, so that a spin follows its edit.
    for (CTRL_CLASS *ctrl : m_vecCtrl) {
        if (ctrl->m_nID == id) {
            ctrl->Enable(bEnable);
            return;
        }
    }
    if (HWND item = m_hWnd ? GetDlgItem(m_hWnd, id) : nullptr) EnableWindow(item, bEnable ? TRUE : FALSE);
}

// Does nothing before the window exists, because every input comes from live controls.
void DLG_DBSKILLLIST::ApplyEnableRules()
{
    if (!m_hWnd) return;
    // Each follower takes its driver's live state. For example, clearing IDC_DBSKL_CONFIRM_LEARN
    // disables both learn answer edits.
    for (const auto &rule : kFollowers) EnableById(rule.id, IsChecked(rule.driver));
    CTRL_COMBO_CLASS<int> *type = FindCtrlById(m_vecCombo, IDC_DBSKL_SLOT_TYPE);
    // Without the combo the value is -1, which matches none of the three rules below.
    const int rule = type ? type->GetValue() : -1;
    // Any other value, such as no selection, leaves the five slot controls in their current state.
    if (rule == kSlotRuleRestricted || rule == kSlotRuleFree || rule == kSlotRuleNone) {
        // Only the restricted rule enables them. The free rule and the none rule both disable all
        // five.
        for (uint16_t id : kSlotControls) EnableById(id, rule == kSlotRuleRestricted);
    }
}

// A page refresh only reapplies the enable rules. The controls themselves are refreshed elsewhere.
void DLG_DBSKILLLIST::RefreshPage() { ApplyEnableRules(); }

void DLG_DBSKILLLIST::RebuildSlotRows()
{
    Slots().RefillList();
}

// Categories are refilled first, then the slot rows, which show category names. Last, ApplyEdit
// stores the buffer into the selected record.
void DLG_DBSKILLLIST::AfterCategoryChange()
{
    // The slot rows name categories: a condition past the categories
    // becomes category 0 while its row is built, and the list stores it.
    Categories().RefillList();
    // The rebuild may change the stored category of a slot condition, so it must run before
    // ApplyEdit.
    RebuildSlotRows();
    Records().ApplyEdit();
}

// The slot rows are rebuilt before ApplyEdit, so the record stores whatever the rebuild changed in
// the slots.
void DLG_DBSKILLLIST::AfterSlotChange()
{
    RebuildSlotRows();
    Records().ApplyEdit();
}

void DLG_DBSKILLLIST::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base handler runs first, before any of the page's own handling below.
    DLG_CLASS::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    CTRL_LIST_CLASS<cSkillList> &list = Records();
    CTRL_LIST_CLASS<cCateg> &categories = Categories();
    CTRL_LIST_CLASS<cSlot> &slots = Slots();
    int recordChanged = 0;

    // The buttons, the selections, the edit steps.
    switch (id) {
    // The result of New or Clear decides whether the controls are repainted.
    case IDC_DB_NEW: recordChanged = list.New(); break;
    case IDC_DB_CLEAR: recordChanged = list.Clear(); break;
    case IDC_DB_COUNT: {
        int count = list.ElementCount();
        // The prompt ranges from 1 to the shape's maximum, 16 for this page. SetCount runs only if
        // the prompt is accepted.
        if (AskNumberAt(IDC_DB_COUNT, &count, 1, m_shape.nMax, "データ数", 0)) recordChanged = list.SetCount(count);
        break;
    }
    // New and Clear on categories refresh whatever they return. The slot versions below refresh
    // only when they report a change.
    case IDC_DBSKL_CATEG_NEW:
        categories.New();
        AfterCategoryChange();
        break;
    case IDC_DBSKL_CATEG_CLEAR:
        categories.Clear();
        AfterCategoryChange();
        break;
    case IDC_DBSKL_CATEG_COUNT: {
        int count = categories.ElementCount();
        if (AskNumberAt(IDC_DBSKL_CATEG_COUNT, &count, 1, kElementMax, "データ数", 0) && categories.SetCount(count))
            AfterCategoryChange();
        break;
    }
    case IDC_DBSKL_SLOT_NEW:
        if (slots.New()) AfterSlotChange();
        break;
    case IDC_DBSKL_SLOT_CLEAR:
        if (slots.Clear()) AfterSlotChange();
        break;
    case IDC_DBSKL_SLOT_COUNT: {
        int count = slots.ElementCount();
        if (AskNumberAt(IDC_DBSKL_SLOT_COUNT, &count, 1, kElementMax, "データ数", 0) && slots.SetCount(count))
            AfterSlotChange();
        break;
    }
    case IDC_DBSKL_LIST:
        // A new selection loads another record into m_Edit, so the whole page is repainted.
        if (code == LBN_SELCHANGE) {
            list.OnSelChange();
            recordChanged = 1;
        }
        break;
    case IDC_DBSKL_CATEG_LIST:
        if (code == LBN_SELCHANGE) categories.OnSelChange();
        if (code == LBN_DBLCLK) EditCategory();
        break;
    case IDC_DBSKL_SLOT_LIST:
        if (code == LBN_SELCHANGE) slots.OnSelChange();
        if (code == LBN_DBLCLK) EditSlot();
        break;
    case IDC_DBSKL_CATEG_EDIT: EditCategory(); break;
    case IDC_DBSKL_SLOT_EDIT: EditSlot(); break;
    case IDC_DBSKL_EDIT_SKILLS:
        // Only a click opens the sheet. Other notifications from the button are ignored.
        if (code == BN_CLICKED) OpenSkillSheet();
        break;
    default: break;
    }

    // Key and popup-menu commands, each only while its list has the focus.
    if (list.OnKeyCommand(wParam) || list.OnMenuCommand(wParam)) recordChanged = 1;
    if (categories.OnKeyCommand(wParam) || categories.OnMenuCommand(wParam)) AfterCategoryChange();
    if (slots.OnKeyCommand(wParam) || slots.OnMenuCommand(wParam)) AfterSlotChange();

    // Another record, or the same one reset: the controls show the buffer.
    BindFixedParts();
    // The record list itself is skipped, since it already shows the new selection.
    if (recordChanged) UpdateCtrlsExcept(&list);

    // Skipped during initialisation and while updates are locked, so programmatic changes do not
    // write back or notify.
    if (m_bInit && !m_bLock) {
        ApplyEnableRules();
        // A command from a bound control first writes every non-list wrapper into m_Edit.
        // ApplyEdit then copies the buffer into the selected record.
        if (FindCommandCtrl(wParam)) {
            for (CTRL_CLASS *ctrl : m_vecCtrl) {
                // The lists are skipped because their vectors change only through their own
                // operations and the dialogs.
                if (ctrl->m_nKind != kCtrlList) ctrl->UpdateData();
            }
            list.ApplyEdit();
        }
    }
    RedrawList();
    if (m_bInit && !m_bLock) NotifyChanged();
}

// Reloads the buffer from the selected record. A position out of range falls back to record 0, and
// an empty work vector leaves m_Edit as it is.
void DLG_DBSKILLLIST::OnActivate()
{
    CTRL_LIST_CLASS<cSkillList> &list = Records();
    int index = list.GetDataPos();
    if (index < 0 || index >= m_vecWork.Count()) index = 0;
    if (index < m_vecWork.Count()) m_Edit = m_vecWork[index];
    BindFixedParts();
    // Only after an apply are the party variable names rebuilt and every control repainted. The
    // flag is then cleared so this runs once.
    if (m_bApplied) {
        // Party variables may have been added or renamed by the apply.
        FillNumberedNames(m_vecPtValRows, g_Database.m_vPtVal);
        if (CTRL_COMBO_CLASS<int> *combo = FindCtrlById(m_vecCombo, IDC_DBSKL_TRADE_VAR))
            combo->SetItems(&m_vecPtValRows, nullptr);
        UpdateCtrls();
        m_bApplied = 0;
        ApplyEnableRules();
    }
}

void DLG_DBSKILLLIST::RenumberWork()
{
    // Makes each record's m_nIndex equal its position. For example, after record 1 of 3 is
    // removed, the old record 2 gets index 1.
    for (int i = 0; i < m_vecWork.Count(); ++i) m_vecWork[i].m_nIndex = i;
}

void DLG_DBSKILLLIST::EditCategory()
{
    CTRL_LIST_CLASS<cCateg> &categories = Categories();
    categories.m_nLastOp = 7;
    const int row = categories.GetListSelIndex();
    const int element = categories.GetDataPos();
    // Opens only for a selected real row that is not the extra row and whose element lies inside
    // m_vCateg.
    if (row != -1 && !categories.IsExtraRow(row) && element >= 0 && element < m_Edit.m_vCateg.Count()) {
        CTRL_ANCHOR anchor(categories.m_hWnd);
        // Built with nothrow, so a failed allocation gives an out-of-memory box instead of an
        // exception.
        m_lpCategDlg = new (std::nothrow) DLG_CATEG(this, m_lpWindowList, &anchor);
        if (!m_lpCategDlg) {
            OutOfMemoryBox();
        } else {
            const INT_PTR result = m_lpCategDlg->DoModal(0);
            DLG_CATEG *dlg = m_lpCategDlg;
            // Cleared before the delete, so the member is null again as soon as the dialog has
            // ended.
            m_lpCategDlg = nullptr;
            delete dlg;
            // A nonzero result means the dialog was accepted. The list is then refilled,
            // reselected and stored into the record.
            if (result) {
                categories.RefillList();
                categories.RestoreSelection();
                Records().ApplyEdit();
            }
        }
    }
    // Runs even when no dialog opened, so the slot rows always show the current category names.
    RebuildSlotRows();
}

void DLG_DBSKILLLIST::EditSlot()
{
    CTRL_LIST_CLASS<cSlot> &slots = Slots();
    slots.m_nLastOp = 7;
    const int row = slots.GetListSelIndex();
    const int element = slots.GetDataPos();
    // Unlike EditCategory, a bad selection returns here without rebuilding the slot rows.
    if (row == -1 || slots.IsExtraRow(row) || element < 0 || element >= m_Edit.m_vSlot.Count()) return;
    if (RunSlotDialog(this, m_lpWindowList, slots.m_hWnd, m_lpSlotDlg)) {
        RebuildSlotRows();
        slots.RestoreSelection();
        Records().ApplyEdit();
    }
}

PROP_DBSKILL *DLG_DBSKILLLIST::SkillSheet() const
{
    PROP_DATABASE *database = Sheet();
    return database ? database->m_lpSkillSheet : nullptr;
}

void DLG_DBSKILLLIST::OpenSkillSheet()
{
    PROP_DATABASE *database = Sheet();
    // With no database sheet there is nowhere to hold the skill sheet, so the user only hears a
    // beep.
    if (!database) {
        MessageBeep(MB_OK);
        return;
    }
    // The sheet edits the selected list's skills in the edit buffer, whose
    // category references must be valid first.
    m_Edit.FixReferences();
    // The windows stay disabled while the sheet is open. The skill page enables them again on
    // WM_DESTROY.
    if (m_lpWindowList) m_lpWindowList->EnableAll(0);
    // Any sheet still held is deleted before a new one is built for the current list.
    SafeDelete(database->m_lpSkillSheet);
    database->m_lpSkillSheet = new (std::nothrow) PROP_DBSKILL(1, this, m_lpWindowList);
    if (!database->m_lpSkillSheet) {
        OutOfMemoryBox();
        return;
    }
    database->m_lpSkillSheet->CreatePages();
}
