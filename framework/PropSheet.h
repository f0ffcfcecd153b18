#pragma once
// Modeless property sheets: a set of dialog classes shown as the pages of
// one sheet. A derived sheet fills m_vecPage, registers itself in the window
// list with the address of its owner's pointer variable (AddSheet) and calls
// Create. When the user closes the sheet, the message loop (WindowList::
// PreTranslate) destroys its window, deletes the object and nulls that
// variable.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <vector>

#include "data/Containers.h"
#include "framework/WindowList.h"

class DLG_CLASS;

class PROP_CLASS : public SHEET_LINK_CLASS {
public:
    int m_bModeless = 0;
    HWND m_hOwnerWnd = nullptr;
    DLG_CLASS *m_lpOwner = nullptr;
    SHEET_LINK_CLASS *m_lpRegKey = nullptr;  // set by the derived sheet when it registers
    WindowList *m_lpWindowList = nullptr;
    VECTOR_CLASS<DLG_CLASS *> m_vecPage;     // page order
    std::vector<HPROPSHEETPAGE> m_lphPage;
    std::vector<std::vector<BYTE>> m_vecTemplate;  // a private copy of each page's template
    HWND m_hSheetWnd = nullptr;

    PROP_CLASS(int bModeless, DLG_CLASS *owner, WindowList *windowList);
    PROP_CLASS(const PROP_CLASS &) = delete;
    PROP_CLASS &operator=(const PROP_CLASS &) = delete;
    ~PROP_CLASS() override;

    // Builds the pages and shows the sheet: 1, or 0 when the sheet could not
    // be made (reported, and WM_CLOSE posted to the owner).
    int Create();
    int GetCurPage() const;

    // SHEET_LINK_CLASS
    HWND SheetWnd() const override { return m_hSheetWnd; }
    int Close() override;
    void AddStyle(DWORD bits) override;
    void RemoveStyle(DWORD bits) override;
};

// Removes the sheet's help button once the sheet is initialised.
int CALLBACK PropSheetCallback(HWND hWnd, UINT msg, LPARAM lParam);
