// The own-slot dialog.
#include "editor/database/OrgSlotDialog.h"

#include "data/SkillList.h"
#include "editor/database/ClassPage.h"
#include "editor/database/SkillCategories.h"
#include "editor/database/SlotDialog.h"
#include "framework/InputDialogs.h"

// Set by the constructor and cleared by the destructor only while it still points at that
// instance; OwnSlotRowText reads it to find the categories for each row.
DLG_ORGSLOT *g_lpDlgOrgSlot = nullptr;

namespace {

constexpr int kMaxSlots = 99;
// These four buttons are enabled and disabled together with the list by ApplyEnableRule, following
// the use check.
const uint16_t kSlotButtons[] = {IDC_ORGSLOT_NEW, IDC_ORGSLOT_EDIT, IDC_ORGSLOT_CLEAR, IDC_ORGSLOT_COUNT};

// SlotRowTextIn may reset a condition's out-of-range category to 0, so drawing a row can change
// the working slot. With no live dialog the categories are null and every condition shows an empty
// name.
void OwnSlotRowText(std::string &text, int, const cSlot &slot)
{
    // The working copy is the dialog's own: the slot is its to change.
    SlotRowTextIn(text, const_cast<cSlot &>(slot), g_lpDlgOrgSlot ? g_lpDlgOrgSlot->Categories() : nullptr);
}

}  // namespace

// The source is the page's own-slot entry for the selected slot-list row when that row indexes
// m_vOrgSlot, otherwise m_Spare. The list edits the copy m_vecWork, while pSrcVector and the use
// check point at the source itself.
DLG_ORGSLOT::DLG_ORGSLOT(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef)
    : DLG_DBSUB(IDD_ORGSLOT, parent, windowList, placeRef), m_pSource(&m_Spare)
{
    g_lpDlgOrgSlot = this;
    SetProc(&DlgProcOf<DLG_ORGSLOT, &g_lpDlgOrgSlot>);
    if (DLG_DBCLASS *page = g_lpDbClass) {
        m_nList = page->m_vecSlotList.At(0).GetDataPos();
        if (m_nList >= 0 && m_nList < page->m_Edit.m_vOrgSlot.Count()) m_pSource = &page->m_Edit.m_vOrgSlot[m_nList];
    }
    m_vecWork = m_pSource->m_vSlot;
    CTRL_LIST_INIT<cSlot> &init =
        InitElementList(m_vecList, IDC_ORGSLOT_LIST, &m_vecWork, 1, kMaxSlots, 0, &OwnSlotRowText);
    init.pSrcVector = &m_pSource->m_vSlot;
    init.bRowNumbers = 1;
    AddCtrl(m_vecCheck, CTRL_CHECK_INIT<int>{IDC_ORGSLOT_USE, &m_pSource->m_bOwnSlots});
    for (uint16_t id : kSlotButtons) AddButton(m_vecButton, id);
}

DLG_ORGSLOT::~DLG_ORGSLOT()
{
    if (g_lpDlgOrgSlot == this) g_lpDlgOrgSlot = nullptr;
}

// The row is checked against the project's skill-list table, not the class page, so a row the page
// has but the table lacks gives null.
const VECTOR_CLASS<cCateg> *DLG_ORGSLOT::Categories() const
{
    return m_nList >= 0 && m_nList < g_vecSkillList.Count() ? &g_vecSkillList[m_nList].m_vCateg : nullptr;
}

void DLG_ORGSLOT::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    if (HWND back = GetDlgItem(m_hWnd, IDC_DB_BACKBUFFER)) ShowWindow(back, SW_HIDE);
    AttachCtrls(m_vecList);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecButton);
    CTRL_LIST_CLASS<cSlot> &list = Slots();
    list.SetKeyCommands(kDbRecordListKeys);
    list.LoadPopupMenu(IDR_MENU_RECORD_LIST, ID_LIST_MENU_CUT, ID_LIST_MENU_COPY, ID_LIST_MENU_PASTE, 0, 0,
                       ID_LIST_MENU_CLEAR, 0);
    // The controls are filled before the enable rule reads the use check, and m_bInit is set last,
    // so commands that arrive during setup skip the rule.
    UpdateCtrls();
    ApplyEnableRule();
    m_bInit = 1;
}

// It reads the check box's live state rather than m_bOwnSlots, so the list and its buttons follow
// the tick at once. It does nothing before the window exists.
void DLG_ORGSLOT::ApplyEnableRule()
{
    if (!m_hWnd) return;
    const int enable = IsDlgButtonChecked(m_hWnd, IDC_ORGSLOT_USE) == BST_CHECKED ? 1 : 0;
    Slots().Enable(enable);
    for (uint16_t id : kSlotButtons) EnableCtrlById(m_vecButton, id, enable);
}

void DLG_ORGSLOT::EditSlot()
{
    CTRL_LIST_CLASS<cSlot> &list = Slots();
    // EditSelectedElement gets the working count and a function that runs the slot dialog on the
    // list, giving 1 when RunSlotDialog succeeds.
    EditSelectedElement(list, m_vecWork.Count(), [this, &list]() {
        return RunSlotDialog(this, m_lpWindowList, list.m_hWnd, m_lpSlotDlg) ? 1 : 0;
    });
}

void DLG_ORGSLOT::OnDialogCommand(uint16_t id, WORD code, WPARAM wParam)
{
    CTRL_LIST_CLASS<cSlot> &list = Slots();
    switch (id) {
    case IDC_ORGSLOT_NEW: list.New(); break;
    case IDC_ORGSLOT_CLEAR: list.Clear(); break;
    case IDC_ORGSLOT_COUNT: {
        int count = list.ElementCount();
        CTRL_ANCHOR anchor(GetDlgItem(m_hWnd, IDC_ORGSLOT_COUNT));
        // The input accepts 1 to kMaxSlots, and the list is resized only on OK.
        if (ShowDlgInput(this, m_lpWindowList, &count, 1, kMaxSlots, "データ数", &anchor, 0)) list.SetCount(count);
        break;
    }
    case IDC_ORGSLOT_LIST:
        if (code == LBN_SELCHANGE) list.OnSelChange();
        if (code == LBN_DBLCLK) EditSlot();
        break;
    case IDC_ORGSLOT_EDIT: EditSlot(); break;
    default: break;
    }
    // Key and popup-menu commands are tried on every command, not just the list's, and a handled
    // one refills the rows. The enable rule is then reapplied in case the use check changed, and
    // the selection is put back.
    if (list.OnKeyCommand(wParam) || list.OnMenuCommand(wParam)) list.RefillList();
    if (m_bInit) ApplyEnableRule();
    list.RestoreSelection();
}

void DLG_ORGSLOT::AfterDispatch(UINT)
{
    // The popup menu opens only while the use check is ticked, which matches the list being
    // disabled otherwise.
    if (CheckRightClick() && m_hWnd && IsDlgButtonChecked(m_hWnd, IDC_ORGSLOT_USE) == BST_CHECKED)
        PopupListMenuAtCursor(Slots());
}

int RunOrgSlotDialog(DLG_CLASS *page, WindowList *windowList, HWND placeAt)
{
    return RunPublishedDbSubDialog<DLG_ORGSLOT, &g_lpDlgOrgSlot>(page, windowList, placeAt);
}
