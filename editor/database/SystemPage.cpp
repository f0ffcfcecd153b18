// The shape of the system pages.
#include "editor/database/SystemPage.h"

#include <utility>
#include <vector>

#include "data/Database.h"
#include "framework/NameLists.h"

// The order pointer is kept, not the letters. They are read at OnInitDialog, so the string must
// still be there then; the pages pass literals.
DLG_DBSYSTEM_PAGE::DLG_DBSYSTEM_PAGE(int tab, int resourceId, DLG_CLASS *owner, WindowList *windowList,
                                     const char *order)
    : DLG_DBPAGE(tab, resourceId, owner, windowList), m_pOrder(order)
{
    SetLayout(640, 480, 100, 100, 640, 480, 0, 0, 0, 0, 0, 0);
}

void DLG_DBSYSTEM_PAGE::AddInt(uint16_t id, int *field, int minimum, int maximum, uint16_t spin)
{
    // The binding holds only the field's address, its limits, the spin id and a step of 1.
    // AttachCtrls makes the control later, in the order the page gives.
    m_vecEditInt.push_back(CTRL_EDITVAL_CLASS<int>());
    m_vecEditInt.back().m_init = CTRL_EDITVAL_INIT<int>{id, field, minimum, maximum, spin, 1};
}

void DLG_DBSYSTEM_PAGE::AddReal(uint16_t id, double *field, double minimum, double maximum, uint16_t spin,
                                double step)
{
    m_vecEditReal.push_back(CTRL_EDITVAL_CLASS<double>());
    m_vecEditReal.back().m_init = CTRL_EDITVAL_INIT<double>{id, field, minimum, maximum, spin, step};
}

void DLG_DBSYSTEM_PAGE::AddText(uint16_t id, std::string *text, int chars)
{
    m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
    // DbOneLineText turns the id, the string's address and the character count into the one-line
    // edit's binding.
    m_vecEditStr.back().m_init = DbOneLineText(id, text, chars);
}

void DLG_DBSYSTEM_PAGE::AddCheck(uint16_t id, int *field)
{
    m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
    m_vecCheck.back().m_init = CTRL_CHECK_INIT<int>{id, field};
}

void DLG_DBSYSTEM_PAGE::AddCombo(uint16_t id, int *field, const char *const *rows,
                                 const VECTOR_CLASS<std::string> *rowVec, int offset)
{
    m_vecCombo.push_back(CTRL_COMBO_CLASS<int>());
    // Either rows (a fixed table) or rowVec (a vector) gives the rows. offset is subtracted from
    // the stored value to find the row.
    m_vecCombo.back().m_init = CTRL_COMBO_INIT<int>{id, field, rows, rowVec, offset, nullptr};
}

void DLG_DBSYSTEM_PAGE::BuildPartyVarNames() { FillNumberedNames(m_vecPartyVarRows, g_Database.m_vPtVal); }

void DLG_DBSYSTEM_PAGE::RefillPartyVarCombos()
{
    for (CTRL_COMBO_CLASS<int> &combo : m_vecCombo) {
        // Only combos whose row vector is this page's party-variable rows are refilled.
        // Fixed-table combos and other vectors stay as they are.
        if (combo.m_init.pItemVec != &m_vecPartyVarRows) continue;
        // The rows change under the stored value, which they show again.
        const int locked = m_bLock;
        m_bLock = 1;
        combo.SetItems(&m_vecPartyVarRows, nullptr);
        combo.UpdateCtrl();
        m_bLock = locked;
    }
}

void DLG_DBSYSTEM_PAGE::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // The base handles the dialog first; the page's controls are attached only after it.
    DLG_CLASS::OnInitDialog(wParam, lParam);
    HideBackBuffer();
    // Each letter attaches every binding of one kind, up to the closing NUL. For example, "irsck"
    // attaches ints, reals, texts, checks, then combos. Letters not in the switch go to
    // AttachOther, and an empty order attaches nothing here.
    for (const char *kind = m_pOrder; *kind; ++kind) {
        switch (*kind) {
        case kSysInt: AttachCtrls(m_vecEditInt); break;
        case kSysReal: AttachCtrls(m_vecEditReal); break;
        case kSysText: AttachCtrls(m_vecEditStr); break;
        case kSysCheck: AttachCtrls(m_vecCheck); break;
        case kSysCombo: AttachCtrls(m_vecCombo); break;
        case kSysButton: AttachCtrls(m_vecButton); break;
        default: AttachOther(*kind); break;
        }
    }
    // The steps run in this order: accelerators once the windows exist, any reload after an apply,
    // every control shown from cSystem, stray combo values cleared, then the rules. m_bInit is set
    // last, so commands raised while filling neither run the rules nor mark a change.
    AfterAttach();
    OnActivate();
    UpdateCtrls();
    ShowNoRowForStrayValues();
    ApplyRules(0);
    m_bInit = 1;
}

void DLG_DBSYSTEM_PAGE::ShowNoRowForStrayValues()
{
    // A value past the rows of a fixed-row combo (only a damaged file holds
    // one) selects no row, so that the commit keeps it.
    for (CTRL_COMBO_CLASS<int> &combo : m_vecCombo) {
        // Only fixed-row combos with a bound value are checked. For example, a value of 7 with
        // offset 0 on a 5-row table gives row 7, which is past the end, so no row is selected.
        if (!combo.m_init.pItems || !combo.m_init.pValue) continue;
        const int row = *combo.m_init.pValue - combo.m_init.nOffset;
        if (row < 0 || row >= combo.GetCount()) combo.SetCurSel(-1);
    }
}

void DLG_DBSYSTEM_PAGE::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base updates the controls first. Then come the page's own command, the rules once
    // initialised, and the list redraw.
    DLG_CLASS::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    OnPageCommand(id, HIWORD(wParam));
    if (m_bInit) ApplyRules(id);
    RedrawList();
    // Filling the controls is no edit of the user's.
    if (m_bInit && !m_bLock) NotifyChanged();
}

void DLG_DBSYSTEM_PAGE::OnActivate()
{
    // This runs only at the first activation after an apply. The flag is cleared before the lists
    // are rebuilt and the rules run.
    if (!m_bApplied) return;
    UpdateCtrls();
    ShowNoRowForStrayValues();
    m_bApplied = 0;
    RebuildLists();
    ApplyRules(0);
}

void DLG_DBSYSTEM_PAGE::Commit()
{
    // Without a page window there are no controls to read, so cSystem stays as it was.
    if (!HasWindow()) return;
    // A combo of fixed rows shows nothing for a stored row past its table
    // (only a damaged file holds one); that value is kept, not turned into -1.
    std::vector<std::pair<int *, int>> kept;
    // These are the fixed-row combos that show no row. Their values are saved here, because
    // UpdateData would store what the empty selection gives.
    for (CTRL_COMBO_CLASS<int> &combo : m_vecCombo) {
        if (combo.m_init.pItems && combo.m_init.pValue && combo.GetCurSel() < 0)
            kept.emplace_back(combo.m_init.pValue, *combo.m_init.pValue);
    }
    UpdateData();
    // The saved values are written back over what UpdateData stored.
    for (const auto &value : kept) *value.first = value.second;
    // The page's working copies go in last, after every bound field.
    AfterCommit();
}
