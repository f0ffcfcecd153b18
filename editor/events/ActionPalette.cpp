/*
 * Runs a modal window over a caller-owned copy of the action palette. The list edits a work vector
 * built from that copy. The selected entry is loaded into m_Entry, where the name and note edits
 * write. Moving swaps work-vector rows, and deleting goes through the list. On OK, UpdateData
 * writes the result back, copies it into g_vecEventActPlt and saves it to the palette file. The
 * content label is rebuilt after each command, but only once m_bInit is set at the end of
 * OnInitDialog.
 */
#include "editor/events/ActionPalette.h"

#include <new>
#include <utility>

#include "data/EventActionType.h"
#include "data/Formatting.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "editor/resources/resource.h"

// Set by the constructor before SetProc installs the window procedure built on this pointer's
// address. The destructor clears it only while it still points to that instance.
DLG_EVENTACTPLT *g_lpEventActPltDlg = nullptr;

namespace {

// Cap on the list's data rows; the list also shows one extra row after the data.
constexpr int kMaxEntries = 999;

// The row index is ignored; the name goes through "%s" so that a '%' in a name is printed as it
// is.
void EntryRowText(std::string &text, int, const cEventActPlt &entry) { StrFormat(text, "%s", entry.m_strName.c_str()); }

const char *KindName(int kind)
{
    // An out-of-range kind or one without a name yields "", so the content line never formats a
    // null pointer.
    if (kind < 0 || kind >= kEventActionKinds || !g_EventActionType[kind].strName) return "";
    return g_EventActionType[kind].strName;
}

// Exchanges two entries through a copy.
void SwapRecords(cEventActPlt &a, cEventActPlt &b)
{
    cEventActPlt temp(a);
    a = b;
    b = temp;
}

}  // namespace

// Overwrites text. For an entry of three actions it reads "内容： A → B → C", with their kind names
// in order; an entry without actions leaves the prefix alone.
void FormatPaletteContent(std::string &text, const cEventActPlt &entry)
{
    text = "内容： ";
    for (int i = 0; i < entry.m_vecAct.Count(); ++i)
        AppendFormat(text, i == 0 ? "%s" : " → %s", KindName(entry.m_vecAct[i].m_nKind));
}

DLG_EVENTACTPLT::DLG_EVENTACTPLT(int dialogId, DLG_CLASS *parent, WindowList *windowList, int mode,
                                 VECTOR_CLASS<cEventActPlt> *data)
    : DLG_CLASS(dialogId, parent, 1, windowList), m_nMode(mode), m_pData(data)
{
    // Registered before SetProc so that the procedure can find this instance from the first
    // message on.
    g_lpEventActPltDlg = this;
    SetProc(DlgProcOf<DLG_EVENTACTPLT, &g_lpEventActPltDlg>);
    CTRL_LIST_INIT<cEventActPlt> &init = m_list.m_init;
    init.nID = IDC_EVENTACTPLT_LIST;
    init.bMulti = 1;
    init.pSrcVector = data;
    init.pWorkVector = &m_vecWork;
    init.pEditRecord = &m_Entry;
    init.bRowNumbers = 1;
    init.nMinCount = 0;
    init.nMaxCount = kMaxEntries;
    init.bExtraRow = 1;
    init.pfnRowText = &EntryRowText;

    m_vecEditStr.resize(2);
    CTRL_EDITSTR_INIT &name = m_vecEditStr[0].m_init;
    name.nID = IDC_EVENTACTPLT_NAME;
    name.pStr = &m_Entry.m_strName;
    // The fetch limits are one larger than the character limits shown alongside them.
    name.nFetchMax = 65;
    name.nMaxChars = 64;
    name.nMaxLines = 1;
    CTRL_EDITSTR_INIT &note = m_vecEditStr[1].m_init;
    note.nID = IDC_EVENTACTPLT_NOTE;
    note.pStr = &m_Entry.m_strNote;
    note.nFetchMax = 257;
    note.nMaxChars = 256;
    note.nMaxLines = 1;

    m_vecLabel.resize(1);
    m_vecLabel[0].m_init.nID = IDC_EVENTACTPLT_CONTENT;
    for (uint16_t id : {IDC_EVENTACTPLT_UP, IDC_EVENTACTPLT_DOWN, IDC_EVENTACTPLT_DELETE}) AddButton(m_vecButton, id);
}

DLG_EVENTACTPLT::~DLG_EVENTACTPLT()
{
    if (g_lpEventActPltDlg == this) g_lpEventActPltDlg = nullptr;
}

void DLG_EVENTACTPLT::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    if (HWND draw = GetDlgItem(m_hWnd, IDC_EVENTACTPLT_DRAW)) ShowWindow(draw, SW_HIDE);
    m_list.Attach(this, m_list.m_init);
    m_vecCtrl.push_back(&m_list);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecLabel);
    AttachCtrls(m_vecButton);
    const int dataRows = m_list.GetDataCount();
    int row = 0;
    // New-entry mode selects the last data row, which holds the entry the caller appended: with 5
    // data rows, row 4. Otherwise row 0 is selected.
    if (m_nMode == kActionPaletteNewEntry && dataRows > 0) row = dataRows - 1;
    m_list.m_vecSel.assign(static_cast<size_t>(m_list.GetListCount()), 0);
    m_list.ClearSelection(row, 1);
    UpdateCtrls();
    // UpdateCtrls refreshes the list too, so the selection is laid down again and only the other
    // controls are refreshed from it.
    m_list.m_vecSel.assign(static_cast<size_t>(m_list.GetListCount()), 0);
    m_list.ClearSelection(row, 1);
    UpdateCtrlsExcept(&m_list);
    UpdateContentLabel(1);
    // Until this is set, OnCommand neither rebuilds the label nor writes the name and note edits
    // back.
    m_bInit = 1;
}

void DLG_EVENTACTPLT::UpdateContentLabel(int bForce)
{
    const int row = m_list.GetListSelIndex();
    std::string text = "内容： ";
    // With no selection or the extra row selected, only the prefix shows.
    if (row >= 0 && !m_list.IsExtraRow(row)) FormatPaletteContent(text, m_Entry);
    // Unforced calls skip SetText when the text is unchanged, which avoids rewriting the label on
    // every command.
    if (!bForce && text == m_strContent) return;
    m_strContent = text;
    m_vecLabel[0].SetText(text.c_str());
}

void DLG_EVENTACTPLT::Move(int delta)
{
    const int row = m_list.GetDataPos();
    if (row < 0) return;
    // The selection collapses to the current row before the bounds check. At row 0, Move(-1) swaps
    // nothing but still leaves row 0 as the single selection.
    m_list.m_vecSel.assign(static_cast<size_t>(m_list.GetListCount()), 0);
    m_list.ClearSelection(row, 1);
    const int target = row + delta;
    if (target < 0 || target >= m_list.GetDataCount()) return;
    // The swap happens in the work vector, then the list is refilled and the moved entry stays
    // selected at its new row.
    SwapRecords(m_vecWork[row], m_vecWork[target]);
    m_list.RefillList();
    m_list.m_vecSel.assign(static_cast<size_t>(m_list.GetListCount()), 0);
    m_list.ClearSelection(target, 1);
}

void DLG_EVENTACTPLT::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    switch (id) {
    case IDC_EVENTACTPLT_OK:
        // The result of the save is not checked, so the window ends with 1 even after a failed
        // write.
        UpdateData();
        g_vecEventActPlt = *m_pData;
        SaveVectorFile(g_vecEventActPlt, g_strPathEventActionPlt);  // a failed write shows the save error box
        End(1);
        return;
    case IDC_EVENTACTPLT_CANCEL:
    case IDCANCEL:
        End(0);
        return;
    case IDC_EVENTACTPLT_UP:
        if (code == BN_CLICKED) Move(-1);
        break;
    case IDC_EVENTACTPLT_DOWN:
        if (code == BN_CLICKED) Move(1);
        break;
    case IDC_EVENTACTPLT_DELETE:
        // The other controls are refreshed only when the list reports that it deleted something.
        if (code == BN_CLICKED && m_list.Delete(-1, 0)) UpdateCtrlsExcept(&m_list);
        break;
    case IDC_EVENTACTPLT_LIST:
        if (code == LBN_SELCHANGE) {
            m_list.OnSelChange();
            UpdateCtrlsExcept(&m_list);
        }
        break;
    default:
        break;
    }
    // Typing in the name or note is fetched into m_Entry and applied to the list, so the row text
    // follows each keystroke.
    if (m_bInit) {
        UpdateContentLabel(0);
        const uint16_t changed = FindCommandCtrl(wParam);
        if (changed == IDC_EVENTACTPLT_NAME || changed == IDC_EVENTACTPLT_NOTE) {
            for (CTRL_EDITSTR_CLASS &edit : m_vecEditStr) edit.UpdateData();
            m_list.ApplyEdit();
        }
    }
    // Runs after every command except OK and cancel, which return earlier.
    RedrawList();
}

LRESULT DLG_EVENTACTPLT::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    // The message is dispatched first; WM_CLOSE then ends the window with 0, like cancel.
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return result ? 1 : 0;
}

INT_PTR RunActionPaletteWindow(DLG_CLASS *parent, WindowList *windowList, DLG_CLASS **holder,
                               VECTOR_CLASS<cEventActPlt> *data, int mode)
{
    // Any window still held is deleted first. holder points to the new window only while DoModal
    // runs.
    SafeDelete(*holder);
    DLG_EVENTACTPLT *dlg = new (std::nothrow) DLG_EVENTACTPLT(IDD_EVENTACTPLT, parent, windowList, mode, data);
    if (!dlg) {
        // An allocation failure returns 0, the same result as a cancel.
        OutOfMemoryBox();
        return 0;
    }
    *holder = dlg;
    const INT_PTR result = dlg->DoModal(0);
    SafeDelete(*holder);
    return result;
}
