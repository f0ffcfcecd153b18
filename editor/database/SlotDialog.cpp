// The slot dialog.
#include "editor/database/SlotDialog.h"

#include <new>

#include "data/Formatting.h"
#include "data/Strings.h"
#include "editor/database/OrgSlotDialog.h"
#include "editor/database/SkillCategories.h"
#include "editor/database/SkillListPage.h"
#include "editor/database/SymbolPreview.h"

// Read by ConditionRowText and by DlgProcOf. It points at the open dialog and is null otherwise.
DLG_SLOT *g_lpDlgSlot = nullptr;

namespace {

// The most acquisition conditions one slot can hold.
constexpr int kMaxConditions = 99;

void ConditionRowText(std::string &text, int, const cAcqCond &cond)
{
    // Row texts reach the categories through the global, because the row function is free. When no
    // dialog exists, CategoryNameAt gets null.
    text = CategoryNameAt(g_lpDlgSlot ? g_lpDlgSlot->m_pCategories : nullptr, cond.m_nCategory);
}

}  // namespace

DLG_SLOT::DLG_SLOT(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef)
    : DLG_DBSUB(IDD_SLOT, parent, windowList, placeRef), m_pSlot(&m_Spare)
{
    g_lpDlgSlot = this;
    SetProc(&DlgProcOf<DLG_SLOT, &g_lpDlgSlot>);
    // An open org-slot dialog, one with a window, takes precedence. Then the slot and categories
    // come from its working copy; otherwise they come from the skill-list page's edit record.
    if (DLG_ORGSLOT *own = g_lpDlgOrgSlot; own && own->m_hWnd) {
        m_pSlot = ElementAtCaret(own->Slots(), own->m_vecWork, m_pSlot);
        m_pCategories = own->Categories();
    } else if (DLG_DBSKILLLIST *page = g_lpDbSkillList) {
        m_pSlot = ElementAtCaret(page->Slots(), page->m_Edit.m_vSlot, m_pSlot);
        m_pCategories = &page->m_Edit.m_vCateg;
    }

    CTRL_LIST_INIT<cAcqCond> &init =
        InitElementList(m_vecList, IDC_SLOT_CONDS, &m_vecWork, 0, kMaxConditions, 0, &ConditionRowText);
    // The conditions are edited in m_vecWork, with the slot's m_vCond as the source vector.
    init.pSrcVector = &m_pSlot->m_vCond;
    init.bRowNumbers = 1;

    const CTRL_CHECK_INIT<int> checks[] = {
        {IDC_SLOT_ANY, &m_pSlot->m_bAnyCategory},
        {IDC_SLOT_SHOW_ALL, &m_pSlot->m_bShowAllSymbols},
    };
    AddCtrls(m_vecCheck, checks);

    // The category combo: "number name", numbered from 1; it starts on the
    // first category.
    if (m_pCategories) {
        for (int i = 0; i < m_pCategories->Count(); ++i) {
            std::string row;
            // For example, category index 0 named "剣" shows as "1 剣". The combo offset is 0, so
            // row i still stands for category index i.
            StrFormat(row, "%d %s", i + 1, (*m_pCategories)[i].m_strName.c_str());
            m_vecCategoryRows.push_back(row);
        }
    }
    // This list may be empty when there are no symbols; the combo below depends on that.
    FillNumberList(m_vecSymbolRows);
    const CTRL_COMBO_INIT<int> combos[] = {
        {IDC_SLOT_CATEG, &m_nInsertCategory, nullptr, &m_vecCategoryRows, 0, nullptr},
        // Without a symbol sheet the combo has no rows and keeps its hands
        // off the stored symbol.
        {IDC_SLOT_SYMBOL, m_vecSymbolRows.empty() ? nullptr : &m_pSlot->m_nEmptySymbol, nullptr, &m_vecSymbolRows, 0,
         nullptr},
    };
    AddCtrls(m_vecCombo, combos);
    AddButton(m_vecButton, IDC_SLOT_INSERT);
    AddButton(m_vecButton, IDC_SLOT_DELETE);
    AddCtrl(m_vecPicture, CTRL_PICTURE_INIT{IDC_SLOT_PREVIEW, kSymbolCell, kSymbolCell, -1, -1});
}

DLG_SLOT::~DLG_SLOT()
{
    if (g_lpDlgSlot == this) g_lpDlgSlot = nullptr;
}

void DLG_SLOT::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vecList);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecButton);
    AttachCtrls(m_vecPicture);
    UpdateCtrls();
    ApplyEnableRules();
    // m_bInit is set only after the controls are attached and filled, because Draw and the enable
    // step in OnDialogCommand do nothing before it.
    m_bInit = 1;
    Draw();
}

void DLG_SLOT::ApplyEnableRules()
{
    if (!m_hWnd) return;
    // Checking "any category" disables every condition control. Checking "show all" disables the
    // empty-symbol combo.
    const int conditions = IsDlgButtonChecked(m_hWnd, IDC_SLOT_ANY) == BST_CHECKED ? 0 : 1;
    EnableCtrlById(m_vecCombo, IDC_SLOT_CATEG, conditions);
    EnableCtrlById(m_vecButton, IDC_SLOT_INSERT, conditions);
    EnableCtrlById(m_vecButton, IDC_SLOT_DELETE, conditions);
    Conditions().Enable(conditions);
    EnableCtrlById(m_vecCombo, IDC_SLOT_SYMBOL, IsDlgButtonChecked(m_hWnd, IDC_SLOT_SHOW_ALL) == BST_CHECKED ? 0 : 1);
}

void DLG_SLOT::InsertCondition()
{
    CTRL_LIST_CLASS<cAcqCond> &list = Conditions();
    CTRL_COMBO_CLASS<int> *combo = FindCtrlById(m_vecCombo, IDC_SLOT_CATEG);
    // A missing combo gives -1, which the range check rejects with a beep.
    const int category = combo ? combo->GetValue() : -1;
    // Never a condition outside the list's categories.
    if (!m_pCategories || category < 0 || category >= m_pCategories->Count()) {
        MessageBeep(MB_OK);
        return;
    }
    int index = list.GetListSelIndex();
    // With no selection (-1) the new condition goes to index 0. An index past the end is clamped
    // to Count.
    if (index < 0) index = 0;
    if (index > m_vecWork.Count()) index = m_vecWork.Count();
    if (!list.Insert()) return;
    // The inserted element gets the chosen category, and the rows are then refilled so its name
    // shows.
    m_vecWork.At(index).m_nCategory = category;
    list.RefillList();
}

INT_PTR RunSlotDialog(DLG_CLASS *parent, WindowList *windowList, HWND anchor, DLG_SLOT *&holder)
{
    // The anchor lives on the stack, which lasts for the whole DoModal call.
    CTRL_ANCHOR place(anchor);
    // The caller's holder points at the dialog for as long as it runs modally.
    holder = new (std::nothrow) DLG_SLOT(parent, windowList, &place);
    if (!holder) {
        OutOfMemoryBox();
        return 0;
    }
    const INT_PTR result = holder->DoModal(0);
    DLG_SLOT *dlg = holder;
    // The holder is cleared before the delete, so nothing reaches the dialog while it is being
    // destroyed.
    holder = nullptr;
    delete dlg;
    return result;
}

void DLG_SLOT::OnDialogCommand(uint16_t id, WORD code, WPARAM)
{
    CTRL_LIST_CLASS<cAcqCond> &list = Conditions();
    switch (id) {
    case IDC_SLOT_SYMBOL:
        if (code == CBN_SELCHANGE) Draw();
        break;
    case IDC_SLOT_CONDS:
        if (code == LBN_SELCHANGE) list.OnSelChange();
        break;
    case IDC_SLOT_INSERT: InsertCondition(); break;
    case IDC_SLOT_DELETE: list.Delete(-1, 0); break;
    default: break;
    }
    // The enable rules are rerun after every command, so toggling a checkbox takes effect at once.
    // The m_bInit guard skips this during setup.
    if (m_bInit) ApplyEnableRules();
    list.RestoreSelection();
}

void DLG_SLOT::AfterDispatch(UINT msg)
{
    // A right click selects the condition row under the cursor.
    if (CheckRightClick()) {
        POINT cursor;
        if (GetCursorPos(&cursor)) Conditions().SelectRowAt(cursor);
    }
    // The symbol preview is repainted after each WM_PAINT so it is not lost.
    if (msg == WM_PAINT) Draw();
}

void DLG_SLOT::Draw()
{
    if (!m_bInit || m_vecPicture.empty()) return;
    CTRL_COMBO_CLASS<int> *combo = FindCtrlById(m_vecCombo, IDC_SLOT_SYMBOL);
    // A missing symbol combo draws the preview with symbol -1.
    DrawSymbolPreview(m_vecPicture[0], combo ? combo->GetValue() : -1, kSymbolCell);
}
