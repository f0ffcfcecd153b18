/*
 * Keeps a list box's selection in step with the stored state of a list editor whose element type
 * is left to a subclass. The subclass supplies the element count, the edit-record load, the refill
 * and the operations; this code maps rows to elements and moves caret, anchor and per-row flags,
 * then replays them into the list box. SubclassWindow hooks the list box through a window
 * property, so CtrlListSubclassProc can record the top row on scrolling and unhook on destroy; the
 * destructor unhooks too when the window outlives the wrapper. Keys and popup-menu commands reach
 * RunOperation through two id tables indexed by ListOp, which the constructor fills with defaults.
 */
#include "framework/CtrlListBase.h"

#include "framework/Dialog.h"

namespace {

const char kListProp[] = "CTRL_LIST_CLASS";

// Keys of the seven operations; the first five need the Control key.
const WPARAM kOpKeys[kListOpCount] = {'X', 'C', 'V', 'I', 'I', VK_DELETE, VK_DELETE};
const int kOpNeedsCtrl[kListOpCount] = {1, 1, 1, 1, 1, 0, 0};

// Default command ids per ListOp position; a 0 means that key or menu item is not offered, as in
// the menu's "new" slot.
const uint16_t kDefaultKeyCmd[kListOpCount] = {40030, 40031, 40032, 40082, 40069, 40083, 40034};
const uint16_t kDefaultMenuCmd[kListOpCount] = {40027, 40024, 40025, 0, 40070, 40081, 40029};

// The right-click hit test takes every row as this high below a margin.
const int kRowHeight = 12;
// Example: with the top row 3, a click 40 pixels below the window's top edge gives (40 - 2) / 12 =
// 3, so row 6.
const int kTopMargin = 2;

}  // namespace

LRESULT CALLBACK CtrlListSubclassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The wrapper is found through the property SubclassWindow set; without it or without a saved
    // procedure, the message falls back to DefWindowProcA.
    auto *ctrl = static_cast<CTRL_LIST_BASE *>(GetPropA(hWnd, kListProp));
    WNDPROC old = ctrl ? ctrl->m_lpfnOldProc : nullptr;
    if (!old) return DefWindowProcA(hWnd, msg, wParam, lParam);
    // The original procedure is restored and the property removed before WM_DESTROY is forwarded,
    // so the window never reaches this wrapper after destruction begins.
    if (msg == WM_DESTROY) {
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old));
        RemovePropA(hWnd, kListProp);
        ctrl->m_lpfnOldProc = nullptr;
    } else if (msg == WM_VSCROLL) {
        // This is read before the scroll message is forwarded, so it holds the top row as it was
        // before this scroll is handled.
        ctrl->m_nTopIndex = static_cast<int32_t>(CallWindowProcA(old, hWnd, LB_GETTOPINDEX, 0, 0));
    }
    return CallWindowProcA(old, hWnd, msg, wParam, lParam);
}

CTRL_LIST_BASE::CTRL_LIST_BASE()
    : CTRL_CLASS(kCtrlList), m_strExtraRow(64, '-')
{
    for (int i = 0; i < kListOpCount; ++i) {
        m_wKeyCmd[i] = kDefaultKeyCmd[i];
        m_wMenuCmd[i] = kDefaultMenuCmd[i];
    }
}

CTRL_LIST_BASE::~CTRL_LIST_BASE()
{
    if (!m_hWnd || !m_lpfnOldProc || !IsWindow(m_hWnd)) return;
    // A wrapper that no longer owns the property, such as a copy, leaves the hook alone so it does
    // not undo another's.
    if (GetPropA(m_hWnd, kListProp) != static_cast<CTRL_LIST_BASE *>(this)) return;
    SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_lpfnOldProc));
    RemovePropA(m_hWnd, kListProp);
}

void CTRL_LIST_BASE::SubclassWindow()
{
    // A second call is a no-op while a saved procedure exists, so the saved pointer is never
    // overwritten with CtrlListSubclassProc itself.
    if (!m_hWnd || m_lpfnOldProc) return;
    // The property is set before the procedure is swapped, so the first hooked message already
    // finds the wrapper.
    SetPropA(m_hWnd, kListProp, static_cast<CTRL_LIST_BASE *>(this));
    m_lpfnOldProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CtrlListSubclassProc)));
}

int CTRL_LIST_BASE::Refuse()
{
    MessageBeep(MB_OK);
    return 0;
}

LRESULT CTRL_LIST_BASE::Send(UINT msg, WPARAM wParam, LPARAM lParam) const
{
    return m_hWnd ? SendMessageA(m_hWnd, msg, wParam, lParam) : 0;
}

int CTRL_LIST_BASE::RowCount() const
{
    // Example: 10 elements, 2 hidden, extra row on gives 10 - 2 + 1 = 9 rows; a negative result is
    // clamped to 0.
    const int rows = ElementCount() - m_nFirstIndex + m_bExtraRow;
    return rows > 0 ? rows : 0;
}

int CTRL_LIST_BASE::GetListCount() const
{
    return static_cast<int>(Send(LB_GETCOUNT));
}

int CTRL_LIST_BASE::GetDataCount() const
{
    return GetListCount() - m_bExtraRow;
}

int CTRL_LIST_BASE::CountSelected(const VECTOR_CLASS<int> &flags)
{
    int count = 0;
    for (int flag : flags) count += flag != 0;
    return count;
}

int CTRL_LIST_BASE::IsExtraRow(int row) const
{
    // Example: with 2 hidden and 10 elements, row 8 is the extra row because 8 + 2 == 10.
    return m_bExtraRow && row + m_nFirstIndex == ElementCount() ? 1 : 0;
}

int CTRL_LIST_BASE::GetListSelIndex() const
{
    if (GetListCount() <= 0) return -1;
    if (!m_bMulti) return static_cast<int>(Send(LB_GETCURSEL));
    const int row = static_cast<int>(Send(LB_GETCARETINDEX));
    // In multiple selection, the stored flag decides, not the list box's own selection state.
    if (row >= 0 && row < m_vecSel.Count() && m_vecSel[row]) return row;
    return -1;
}

int CTRL_LIST_BASE::GetDataPos() const
{
    const int row = GetListSelIndex();
    if (row == -1 || IsExtraRow(row)) return -1;
    return row + m_nFirstIndex;
}

void CTRL_LIST_BASE::SetCurSel(int row, int bLoad)
{
    m_nCaret = row;
    if (row == -1 && !m_bAllowNoSel) m_nCaret = 0;
    // The unsigned compare turns both a negative caret and one past the last row into -1; for
    // example, row 7 of 5 rows becomes -1.
    if (static_cast<unsigned>(m_nCaret) >= static_cast<unsigned>(RowCount())) m_nCaret = -1;
    // The edit record is loaded from the corrected caret before the list box is updated.
    if (bLoad) LoadEditRecord();
    if (!m_bMulti) {
        Send(LB_SETCURSEL, static_cast<WPARAM>(m_nCaret));
        return;
    }
    // Other rows' flags are kept, so this adds to a multiple selection; ClearSelection clears them
    // first. A caret past the flags falls back to the last flag's row.
    if (static_cast<unsigned>(m_nCaret) < m_vecSel.size())
        m_vecSel[m_nCaret] = 1;
    else
        m_nCaret = m_vecSel.Count() - 1;
    // -1 (no flags at all) would select every row.
    if (m_nCaret >= 0) Send(LB_SETSEL, TRUE, m_nCaret);
    Send(LB_SETCARETINDEX, static_cast<WPARAM>(m_nCaret));
    m_nAnchor = m_nCaret;
    Send(LB_SETANCHORINDEX, static_cast<WPARAM>(m_nCaret));
}

void CTRL_LIST_BASE::ClearSelection(int row, int bLoad)
{
    // Every stored flag and list-box row is cleared before SetCurSel, so only the new caret row
    // ends up selected.
    if (m_bMulti) {
        m_nCaret = -1;
        m_nAnchor = -1;
        Send(LB_SETCARETINDEX, static_cast<WPARAM>(-1));
        Send(LB_SETANCHORINDEX, static_cast<WPARAM>(-1));
        for (int r = 0; r < m_vecSel.Count(); ++r) {
            m_vecSel[r] = 0;
            Send(LB_SETSEL, FALSE, r);
        }
    }
    SetCurSel(row, bLoad);
}

void CTRL_LIST_BASE::SelectNext(int bLoad)
{
    if (m_bMulti) {
        m_vecSel.Fill(0);
        m_vecSel.At(m_nCaret + 1) = 1;
    }
    SetCurSel(m_nCaret + 1, bLoad);
}

void CTRL_LIST_BASE::SelectPrev(int bLoad)
{
    if (m_bMulti) {
        m_vecSel.Fill(0);
        m_vecSel.At(m_nCaret - 1) = 1;
    }
    SetCurSel(m_nCaret - 1, bLoad);
}

int CTRL_LIST_BASE::SelectRowAt(POINT screen)
{
    // Only acts while the parent dialog is active and the point lies on the control; it returns 1
    // only when a row was selected.
    if (!m_lpParentDlg || !m_hWnd || !m_lpParentDlg->IsActive()) return 0;
    if (!HitTest(screen)) return 0;
    m_nTopIndex = static_cast<int32_t>(Send(LB_GETTOPINDEX));
    // Only vector lists (kind 1) take the right-click selection; the top row is refreshed before
    // this check either way.
    if (m_nListKind != 1) return 0;
    RECT rc;
    GetWindowRect(m_hWnd, &rc);
    const int row = m_nTopIndex + (screen.y - rc.top - kTopMargin) / kRowHeight;
    const int count = GetListCount();
    if (row < 0 || row >= count) return 0;
    if (m_bMulti) {
        Send(LB_SETANCHORINDEX, static_cast<WPARAM>(row));
        Send(LB_SETCARETINDEX, static_cast<WPARAM>(row));
        // The flag sets grow to the list's row count, padded with unselected flags, so the
        // indexing below stays in range.
        m_vecSel.resize(static_cast<size_t>(count), 0);
        m_vecLastSel.resize(static_cast<size_t>(count), 0);
        if (m_vecSel[row]) {
            // A click inside the selection keeps it for the popup's command.
            Send(LB_SETSEL, TRUE, row);
        } else {
            m_vecSel.Fill(0);
            m_vecSel[row] = 1;
            for (int r = 0; r < count; ++r) Send(LB_SETSEL, static_cast<WPARAM>(m_vecSel[r]), r);
        }
    } else {
        Send(LB_SETCURSEL, static_cast<WPARAM>(row));
    }
    m_nCaret = row;
    SetFocus(m_hWnd);
    LoadEditRecord();
    // The parent gets the same LBN_SELCHANGE notice a user's selection in the list box would send.
    if (m_hParent) SendMessageA(m_hParent, WM_COMMAND, MAKEWPARAM(m_nID, LBN_SELCHANGE), 0);
    return 1;
}

void CTRL_LIST_BASE::ApplyStoredSelection()
{
    if (m_bMulti) {
        Send(LB_SETTOPINDEX, static_cast<WPARAM>(m_nTopIndex));
        for (int r = 0; r < m_vecSel.Count(); ++r) Send(LB_SETSEL, static_cast<WPARAM>(m_vecSel[r]), r);
        Send(LB_SETCARETINDEX, static_cast<WPARAM>(m_nCaret));
        Send(LB_SETANCHORINDEX, static_cast<WPARAM>(m_nAnchor));
    } else {
        Send(LB_SETTOPINDEX, static_cast<WPARAM>(m_nTopIndex));
        Send(LB_SETCURSEL, static_cast<WPARAM>(m_nCaret));
    }
}

void CTRL_LIST_BASE::RestoreSelection()
{
    const int count = GetListCount();
    // The fallbacks only apply when an empty selection is not allowed: the flags are trimmed to
    // the row count, then an empty selection takes the last saved flags if they still match in
    // size, otherwise row 0.
    if (m_bMulti && !m_bAllowNoSel) {
        if (m_vecSel.Count() > count) {
            m_vecSel.resize(static_cast<size_t>(count > 0 ? count : 0));
            m_vecLastSel.resize(m_vecSel.size());
            if (CountSelected(m_vecSel) == 0) {
                if (!m_vecSel.empty()) m_vecSel[0] = 1;
                m_nCaret = 0;
            }
        }
        if (CountSelected(m_vecSel) == 0) {
            if (m_vecLastSel.size() == m_vecSel.size()) {
                m_vecSel = m_vecLastSel;
                m_nCaret = m_nLastCaret;
                if (CountSelected(m_vecSel) == 0 && !m_vecSel.empty()) m_vecSel[0] = 1;
            } else {
                if (m_vecSel.empty()) m_vecSel.push_back(0);
                m_vecSel[0] = 1;
                m_nCaret = 0;
            }
            m_nAnchor = m_nCaret;
        }
    }
    if (m_bMulti) {
        for (int r = 0; r < m_vecSel.Count(); ++r) Send(LB_SETSEL, static_cast<WPARAM>(m_vecSel[r]), r);
        Send(LB_SETANCHORINDEX, static_cast<WPARAM>(m_nAnchor));
        Send(LB_SETCARETINDEX, static_cast<WPARAM>(m_nCaret));
        Send(LB_SETTOPINDEX, static_cast<WPARAM>(m_nTopIndex));
        // The replayed flags become the fallback for the next restore.
        m_vecLastSel = m_vecSel;
    } else {
        if (!m_bAllowNoSel) {
            // A missing caret takes the last one, or 0; one beyond the rows wraps to 0.
            if (m_nCaret == -1) m_nCaret = m_nLastCaret == -1 ? 0 : m_nLastCaret;
            if (m_nCaret >= count) m_nCaret = 0;
        }
        Send(LB_SETCURSEL, static_cast<WPARAM>(m_nCaret));
        Send(LB_SETTOPINDEX, static_cast<WPARAM>(m_nTopIndex));
    }
    m_nLastCaret = m_nCaret;
    // Turns redraw back on once the selection is in place.
    Send(WM_SETREDRAW, TRUE);
}

void CTRL_LIST_BASE::OnKillFocus()
{
    // Puts the stored caret back as the list box's current selection when focus leaves.
    Send(LB_SETCURSEL, static_cast<WPARAM>(m_nCaret));
}

void CTRL_LIST_BASE::OnKeyDown(WPARAM key, LPARAM, int bCtrlHeld)
{
    if (!m_hParent) return;
    // One key may send two commands (Ctrl+I: new and insert; Delete: clear
    // and delete); the holders set only one id of each pair.
    for (int op = 0; op < kListOpCount; ++op) {
        if (!m_wKeyCmd[op] || key != kOpKeys[op]) continue;
        // Delete needs no Control key, so it fires whether or not Control is held.
        if (kOpNeedsCtrl[op] && !bCtrlHeld) continue;
        SendMessageA(m_hParent, WM_COMMAND, m_wKeyCmd[op], 0);
    }
}

void CTRL_LIST_BASE::SetKeyCommands(const uint16_t ids[kListOpCount])
{
    for (int i = 0; i < kListOpCount; ++i) m_wKeyCmd[i] = ids[i];
}

void CTRL_LIST_BASE::SetMenuCommands(const uint16_t ids[kListOpCount])
{
    for (int i = 0; i < kListOpCount; ++i) m_wMenuCmd[i] = ids[i];
}

void CTRL_LIST_BASE::LoadPopupMenu(int menuId, uint16_t cut, uint16_t copy, uint16_t paste, uint16_t newId,
                                   uint16_t insert, uint16_t clear, uint16_t del)
{
    const uint16_t ids[kListOpCount] = {cut, copy, paste, newId, insert, clear, del};
    // Uses the dialog's module when it has one, else the executable's.
    HINSTANCE instance = m_lpParentDlg && m_lpParentDlg->m_hInstance ? m_lpParentDlg->m_hInstance
                                                                     : GetModuleHandleA(nullptr);
    HMENU menu = LoadMenuA(instance, MAKEINTRESOURCEA(menuId));
    // A menu loaded before (a second call) goes with its last holder.
    if (menu)
        m_menuRoot.reset(menu, [](HMENU m) { DestroyMenu(m); });
    else
        m_menuRoot.reset();
    // m_hMenu points into the menu m_menuRoot owns and stays valid only while that holder lives;
    // when loading fails it is null, but the ids are still set.
    m_hMenu = menu ? GetSubMenu(menu, 0) : nullptr;
    SetMenuCommands(ids);
}

int CTRL_LIST_BASE::RunCommand(const uint16_t ids[kListOpCount], WPARAM command)
{
    const uint16_t id = LOWORD(command);
    // Commands only act while the list box has the focus; an id of 0 never matches. The first
    // table slot with the id wins.
    if (!m_hWnd || id == 0 || GetFocus() != m_hWnd) return 0;
    for (int op = 0; op < kListOpCount; ++op) {
        if (ids[op] == id) return RunOperation(op) ? 1 : 0;
    }
    return 0;
}

int CTRL_LIST_BASE::OnKeyCommand(WPARAM command)
{
    return RunCommand(m_wKeyCmd, command);
}

int CTRL_LIST_BASE::OnMenuCommand(WPARAM command)
{
    return RunCommand(m_wMenuCmd, command);
}
