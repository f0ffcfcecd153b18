// The parts of the database page that do not depend on the record type.
#include "editor/database/DatabasePage.h"

#include <prsht.h>

#include "editor/database/DatabaseWindow.h"
#include "framework/InputDialogs.h"
#include "editor/stage/StageMainDlg.h"

// The entries follow the kListOp order (cut, copy, paste, new, insert, clear, delete) that
// BindElementLists and LoadPopupMenu read them by; a 0 leaves that operation without a key.
const uint16_t kDbRecordListKeys[kListOpCount] = {ID_LIST_KEY_CUT, ID_LIST_KEY_COPY, ID_LIST_KEY_PASTE,
                                                  ID_LIST_KEY_NEW, 0,                ID_LIST_KEY_CLEAR,
                                                  0};

// m_nTab is fixed here; each PSN_SETACTIVE writes it into the sheet as the current page.
DLG_DBPAGE::DLG_DBPAGE(int tab, int resourceId, DLG_CLASS *owner, WindowList *windowList)
    : DLG_CLASS(resourceId, owner, 2, windowList), m_nTab(tab)
{
}

PROP_DATABASE *DLG_DBPAGE::Sheet() const
{
    // The cast gives null when the owning sheet is not a PROP_DATABASE or is not set, so every
    // caller checks the result.
    return dynamic_cast<PROP_DATABASE *>(m_lpSheet);
}

void DLG_DBPAGE::NotifyChanged()
{
    // Before the page's window exists there is no sheet to tell, so nothing is sent.
    if (m_hWnd) {
        if (HWND sheet = GetParent(m_hWnd)) SendMessageA(sheet, PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
    }
}

int DLG_DBPAGE::AskNumberAt(uint16_t id, int *value, int minimum, int maximum, const char *caption, int bCenter)
{
    // Without a page window the anchor is null and the dialog is placed without a control.
    CTRL_ANCHOR anchor(m_hWnd ? GetDlgItem(m_hWnd, id) : nullptr);
    return ShowDlgInput(this, m_lpWindowList, value, minimum, maximum, caption, &anchor, bCenter) ? 1 : 0;
}

int DLG_DBPAGE::AskTextAt(uint16_t id, std::string *text, int limit, const char *caption, int bCenter)
{
    CTRL_ANCHOR anchor(m_hWnd ? GetDlgItem(m_hWnd, id) : nullptr);
    return ShowDlgInputStr(this, m_lpWindowList, text, limit, 1, caption, &anchor, bCenter) ? 1 : 0;
}

void DLG_DBPAGE::HideBackBuffer()
{
    if (HWND back = m_hWnd ? GetDlgItem(m_hWnd, IDC_DB_BACKBUFFER) : nullptr) ShowWindow(back, SW_HIDE);
}

std::function<int(int)> DLG_DBPAGE::EditIntElement(CTRL_LIST_CLASS<int> &list, int maximum, const char *caption)
{
    // The lambda keeps a pointer to the list, so the list must not move while the function is
    // kept.
    CTRL_LIST_CLASS<int> *target = &list;
    return [this, target, maximum, caption](int element) {
        // No work vector or an index outside it gives 0, which OnElementListCommand reads as a
        // cancelled edit.
        if (!target->m_pWorkVector || element < 0 || element >= target->m_pWorkVector->Count()) return 0;
        return AskNumberAt(target->m_nID, &(*target->m_pWorkVector)[element], 0, maximum, caption, 1);
    };
}

void DLG_DBPAGE::BindElementLists()
{
    for (DB_ELEMENT_LIST &entry : m_vecElementLists) {
        CTRL_LIST_BASE &list = *entry.pList;
        if (entry.nAccelTable) {
            AddAccelerator(list.m_hWnd, entry.nAccelTable);
            list.SetKeyCommands(entry.aKeyCmds);
        }
        if (entry.nMenu) {
            const uint16_t *m = entry.aMenuCmds;
            list.LoadPopupMenu(entry.nMenu, m[kListOpCut], m[kListOpCopy], m[kListOpPaste], m[kListOpNew],
                               m[kListOpInsert], m[kListOpClear], m[kListOpDelete]);
        }
    }
}

int DLG_DBPAGE::OnElementListCommand(uint16_t id, WORD code)
{
    // The first entry whose list or button matches handles the command; later entries are not
    // tried.
    for (DB_ELEMENT_LIST &entry : m_vecElementLists) {
        CTRL_LIST_BASE &list = *entry.pList;
        const bool onList = id == list.m_nID;
        if (onList && code == LBN_SELCHANGE) {
            if (entry.pfnSelChange) entry.pfnSelChange(list);
            return 1;
        }
        // The edit button counts for any notification code, the list itself only for a double
        // click.
        if (!(onList && code == LBN_DBLCLK) && !(entry.nEditID && id == entry.nEditID)) continue;
        const int row = list.GetListSelIndex();
        const int element = list.GetDataPos();
        if (row == -1 || list.IsExtraRow(row) || element < 0 || element >= list.ElementCount() || !entry.fnEdit)
            return 1;
        // A cancelled edit still returns 1, so the record page does not pass the command on to
        // OnPageCommand.
        if (entry.fnEdit(element)) {
            list.RefillList();
            list.RestoreSelection();
            list.RefillList();
            ApplyRecordEdit();
        }
        return 1;
    }
    return 0;
}

int DLG_DBPAGE::OnElementListKeys(WPARAM wParam)
{
    for (DB_ELEMENT_LIST &entry : m_vecElementLists) {
        CTRL_LIST_BASE &list = *entry.pList;
        // Only the first list whose key or menu set took wParam runs, and its change goes into the
        // record at once.
        if ((entry.nAccelTable && list.OnKeyCommand(wParam)) || (entry.nMenu && list.OnMenuCommand(wParam))) {
            ApplyRecordEdit();
            return 1;
        }
    }
    return 0;
}

LRESULT DLG_DBPAGE::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT dispatched = Dispatch(hWnd, msg, wParam, lParam);
    if (CheckRightClick()) {
        // The row under the cursor becomes current before its menu opens;
        // below the last row there is no menu.
        POINT cursor;
        if (GetCursorPos(&cursor)) {
            CTRL_LIST_BASE *list = PopupList();
            // SelectRowAt fails below the last row, so the record list's menu opens only over a
            // row; otherwise the element lists are tried.
            if (list && list->m_hMenu && list->SelectRowAt(cursor)) {
                ShowPopupMenu(list->m_hMenu);
            } else {
                for (DB_ELEMENT_LIST &entry : m_vecElementLists) {
                    if (entry.nMenu && entry.pList->m_hMenu && entry.pList->SelectRowAt(cursor)) {
                        ShowPopupMenu(entry.pList->m_hMenu);
                        break;
                    }
                }
            }
        }
    }
    PROP_DATABASE *sheet = Sheet();
    switch (msg) {
    case WM_NOTIFY: {
        const NMHDR *header = reinterpret_cast<const NMHDR *>(lParam);
        if (!header) break;
        const int code = static_cast<int>(header->code);
        // Sheet notifications run downward from PSN_FIRST to PSN_LAST; any code outside that range
        // comes from another control and is left to the dispatch result.
        if (code > static_cast<int>(PSN_FIRST) || code < static_cast<int>(PSN_LAST)) break;
        if (code == static_cast<int>(PSN_SETACTIVE)) {
            if (sheet) sheet->m_nCurPage = m_nTab;
            OnActivate();
        } else if (code == static_cast<int>(PSN_APPLY)) {
            // Every page hears OK and Apply; the first page applies for all.
            if (sheet && sheet->FirstPage() == this) sheet->Apply();
        }
        // Activation accepted, the apply succeeded, the page may be left.
        SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, 0);
        // DWLP_MSGRESULT carries the answer to the sheet only when the dialog procedure returns
        // nonzero.
        return 1;
    }
    case WM_DESTROY:
        // The first page goes with the window: the stage editor takes over again.
        if (sheet && sheet->FirstPage() == this && g_lpMainDlg) g_lpMainDlg->AfterDatabaseEdit();
        // This handles the message whether or not this is the first page.
        return 1;
    default:
        break;
    }
    // Any other message reports whether Dispatch handled it.
    return dispatched ? 1 : 0;
}
