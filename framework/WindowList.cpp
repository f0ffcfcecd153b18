// The window list: registration, accelerators, dialog navigation, closed
// sheets and the idle update.
#include "framework/WindowList.h"

#include <commctrl.h>
#include <prsht.h>

#include "framework/Window.h"

int WindowList::Add(WND_CLASS *wnd)
{
    if (!wnd) return 0;
    for (WND_CLASS *w : m_listWnd) {
        if (w == wnd) return 0;
    }
    wnd->m_lpRegKey = wnd;
    m_listWnd.push_back(wnd);
    return 1;
}

int WindowList::Remove(const WND_CLASS *key)
{
    for (size_t i = 0; i < m_listWnd.size(); ++i) {
        if (m_listWnd[i] == key) {
            m_listWnd.erase(m_listWnd.begin() + static_cast<std::ptrdiff_t>(i));
            return 1;
        }
    }
    return 0;
}

int WindowList::RemoveSheet(const SHEET_LINK_CLASS *key)
{
    for (size_t i = 0; i < m_listSheet.size(); ++i) {
        if (m_listSheet[i].sheet == key) {
            m_listSheet.erase(m_listSheet.begin() + static_cast<std::ptrdiff_t>(i));
            return 1;
        }
    }
    return 0;
}

void WindowList::ShowAll(int bShow)
{
    const int cmd = bShow ? SW_SHOW : SW_HIDE;
    for (WND_CLASS *w : m_listWnd) {
        if (w->m_hWnd) ShowWindow(w->m_hWnd, cmd);
    }
    for (const SheetEntry &e : m_listSheet) {
        if (HWND h = e.sheet->SheetWnd()) ShowWindow(h, cmd);
    }
}

void WindowList::EnableAll(int bEnable)
{
    for (WND_CLASS *w : m_listWnd) {
        if (bEnable) w->RemoveStyle(WS_DISABLED);
        else w->AddStyle(WS_DISABLED);
    }
    for (const SheetEntry &e : m_listSheet) {
        if (!e.sheet->SheetWnd()) continue;
        if (bEnable) e.sheet->RemoveStyle(WS_DISABLED);
        else e.sheet->AddStyle(WS_DISABLED);
    }
}

// An accelerator fires for the window that is active (for a page: the
// current page of the active sheet), and only while the entry's focus
// window is that window or has the focus.
int WindowList::TranslateAccelerators(MSG *msg)
{
    const HWND active = GetActiveWindow();
    for (WND_CLASS *w : m_listWnd) {
        if (!w->m_hWnd) continue;
        for (const ACCEL_ENTRY &entry : w->m_listAccel) {
            if (!entry.hAccel) continue;
            HWND target = active;
            if (w->m_nWndType == 2) {
                if (!w->m_hSheetWnd || active != w->m_hSheetWnd) continue;
                target = reinterpret_cast<HWND>(
                    SendMessageA(w->m_hSheetWnd, PSM_GETCURRENTPAGEHWND, 0, 0));
            }
            if (target != w->m_hWnd) continue;
            if (entry.hFocusWnd != w->m_hWnd && entry.hFocusWnd != GetFocus()) continue;
            if (TranslateAcceleratorA(w->m_hWnd, entry.hAccel, msg)) return 1;
        }
    }
    return 0;
}

// A modeless sheet closed with its own buttons keeps its window without a
// current page: destroy the window, delete the object, null its owner.
int WindowList::CloseFinishedSheet()
{
    for (size_t i = 0; i < m_listSheet.size(); ++i) {
        const SheetEntry entry = m_listSheet[i];
        HWND h = entry.sheet->SheetWnd();
        if (!h || SendMessageA(h, PSM_GETCURRENTPAGEHWND, 0, 0)) continue;
        entry.sheet->Close();
        entry.release(entry.sheet, entry.owner);
        // The sheet's destructor unregisters it; a stale entry must not
        // survive a destructor that did not.
        for (size_t j = 0; j < m_listSheet.size(); ++j) {
            if (m_listSheet[j].sheet == entry.sheet) {
                m_listSheet.erase(m_listSheet.begin() + static_cast<std::ptrdiff_t>(j));
                break;
            }
        }
        return 1;
    }
    return 0;
}

int WindowList::PreTranslate(MSG *msg)
{
    if (TranslateAccelerators(msg)) return 1;
    if (CloseFinishedSheet()) return 1;
    for (WND_CLASS *w : m_listWnd) {
        if (w->m_hWnd && IsDialogMessageA(w->m_hWnd, msg)) return 1;
    }
    for (const SheetEntry &e : m_listSheet) {
        HWND h = e.sheet->SheetWnd();
        if (h && SendMessageA(h, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(msg))) return 1;
    }
    return 0;
}

void WindowList::OnIdle()
{
    // An update may unregister (and delete) itself or other windows: walk a
    // copy and visit only the windows that are still registered.
    const std::vector<WND_CLASS *> snapshot = m_listWnd;
    for (WND_CLASS *w : snapshot) {
        for (WND_CLASS *registered : m_listWnd) {
            if (registered == w) {
                w->OnIdle();
                break;
            }
        }
    }
}
