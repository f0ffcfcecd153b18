// Modeless property sheets.
#include "framework/PropSheet.h"

#include <cstring>

#include "data/Containers.h"
#include "data/Report.h"
#include "framework/Dialog.h"

PROP_CLASS::PROP_CLASS(int bModeless, DLG_CLASS *owner, WindowList *windowList)
    : m_bModeless(bModeless), m_lpOwner(owner), m_lpWindowList(windowList)
{
    // The owner's window, when there is one, becomes the sheet's parent and gives the module for
    // the page templates.
    m_hOwnerWnd = owner ? owner->m_hWnd : nullptr;
}

PROP_CLASS::~PROP_CLASS()
{
    // The sheet window is destroyed first. Then, if the derived sheet registered, its entry leaves
    // the window list, and a failure shows an error box.
    Close();
    m_lphPage.clear();
    m_vecTemplate.clear();
    if (m_lpRegKey && m_lpWindowList) {
        if (!m_lpWindowList->RemoveSheet(m_lpRegKey)) ErrorBoxF("%s", "ウインドウの破棄に失敗！");
    }
}

int PROP_CLASS::Create()
{
    CloseReactionScope shared(CloseReaction::PostCloseMessage);
    // Create always makes a modeless sheet, and each page is marked modeless and pointed at this
    // sheet and its owner.
    m_bModeless = 1;
    for (DLG_CLASS *page : m_vecPage) {
        page->m_bModeless = 1;
        page->m_lpSheet = this;
        page->m_lpParentClass = m_lpOwner;
    }
    HINSTANCE hInstance = m_hOwnerWnd
        ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(m_hOwnerWnd, GWLP_HINSTANCE))
        : GetModuleHandleA(nullptr);
    m_lphPage.assign(m_vecPage.size(), nullptr);
    m_vecTemplate.clear();
    m_vecTemplate.reserve(m_vecPage.size());
    for (size_t i = 0; i < m_vecPage.size(); ++i) {
        DLG_CLASS *page = m_vecPage[i];
        // Each page's template is looked up by its resource id in the owner's module.
        HRSRC found = FindResourceA(hInstance, MAKEINTRESOURCEA(page->m_nResourceId), MAKEINTRESOURCEA(5));
        HGLOBAL loaded = found ? LoadResource(hInstance, found) : nullptr;
        const void *bytes = loaded ? LockResource(loaded) : nullptr;
        const DWORD size = found ? SizeofResource(hInstance, found) : 0;
        // Every page gets an entry, empty when its template is missing, so indexes match
        // m_vecPage; the reserve above means no earlier copy moves while later ones are added.
        m_vecTemplate.emplace_back(size);
        if (bytes && size) std::memcpy(m_vecTemplate.back().data(), bytes, size);
        if (!bytes || !size) continue;  // no template: no page
        PROPSHEETPAGEA psp = {};
        psp.dwSize = sizeof psp;
        psp.dwFlags = PSP_DLGINDIRECT;
        psp.hInstance = hInstance;
        psp.pResource = reinterpret_cast<PROPSHEETPAGE_RESOURCE>(m_vecTemplate.back().data());
        // Each page runs on the procedure of its dialog class.
        psp.pfnDlgProc = page->Proc();
        m_lphPage[i] = CreatePropertySheetPageA(&psp);
    }
    // Only the pages that could be made go into the sheet.
    std::vector<HPROPSHEETPAGE> pages;
    for (HPROPSHEETPAGE page : m_lphPage) {
        if (page) pages.push_back(page);
    }
    PROPSHEETHEADERA psh = {};
    psh.dwSize = sizeof psh;
    psh.dwFlags = PSH_MODELESS | PSH_USECALLBACK;
    psh.hwndParent = m_hOwnerWnd;
    psh.hInstance = hInstance;
    psh.nPages = static_cast<UINT>(pages.size());
    psh.nStartPage = 0;
    psh.phpage = pages.empty() ? nullptr : pages.data();
    psh.pfnCallback = PropSheetCallback;
    // With no page, no sheet is attempted; with PSH_MODELESS, PropertySheetA returns the sheet's
    // window.
    HWND hSheet = pages.empty() ? nullptr : reinterpret_cast<HWND>(PropertySheetA(&psh));
    if (!hSheet) {
        // Pages that never reached a sheet are still ours; a sheet destroys
        // the pages it was given.
        for (HPROPSHEETPAGE &page : m_lphPage) {
            if (page) DestroyPropertySheetPage(page);
            page = nullptr;
        }
        ErrorBox("ウインドウの生成に失敗！");
        // The owner is asked to close as well.
        if (m_hOwnerWnd) PostMessageA(m_hOwnerWnd, WM_CLOSE, 0, 0);
        return 0;
    }
    m_hSheetWnd = hSheet;
    for (DLG_CLASS *page : m_vecPage) page->m_hSheetWnd = hSheet;
    // Where the system put it, kept on the screen's work area.
    KeepInWorkArea(hSheet);
    return 1;
}

int PROP_CLASS::GetCurPage() const
{
    // Returns -1 without a sheet or tab control. Otherwise it gives the tab's selection, which
    // counts only the pages that made it into the sheet.
    if (!m_hSheetWnd) return -1;
    HWND tab = reinterpret_cast<HWND>(SendMessageA(m_hSheetWnd, PSM_GETTABCONTROL, 0, 0));
    return tab ? static_cast<int>(SendMessageA(tab, TCM_GETCURSEL, 0, 0)) : -1;
}

int PROP_CLASS::Close()
{
    // Only an open modeless sheet is destroyed. The handle is cleared even when the window was
    // already gone, and DestroyWindow's result is returned.
    if (!m_bModeless || !m_hSheetWnd) return 0;
    const int result = IsWindow(m_hSheetWnd) ? DestroyWindow(m_hSheetWnd) : 0;
    m_hSheetWnd = nullptr;
    return result;
}

void PROP_CLASS::AddStyle(DWORD bits)
{
    // Bits are ORed into the style; before Create or after Close nothing happens.
    if (m_hSheetWnd) SetWindowLongA(m_hSheetWnd, GWL_STYLE, GetWindowLongA(m_hSheetWnd, GWL_STYLE) | bits);
}

void PROP_CLASS::RemoveStyle(DWORD bits)
{
    if (m_hSheetWnd)
        SetWindowLongA(m_hSheetWnd, GWL_STYLE, GetWindowLongA(m_hSheetWnd, GWL_STYLE) & ~static_cast<LONG>(bits));
}

int CALLBACK PropSheetCallback(HWND hWnd, UINT msg, LPARAM)
{
    // Clears the context-help extended style once the sheet is initialised; other callback
    // messages are ignored.
    if (msg == PSCB_INITIALIZED && hWnd) {
        SetWindowLongA(hWnd, GWL_EXSTYLE, GetWindowLongA(hWnd, GWL_EXSTYLE) & ~static_cast<LONG>(WS_EX_CONTEXTHELP));
    }
    return 0;
}
