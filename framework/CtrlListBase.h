#pragma once
// The part of the list editor that does not depend on the element type: the
// selection state of the list box (caret, anchor, flag sets, top row), the
// row arithmetic with the first-index offset and the extra row, the key and
// menu command ids, the right-click selection and the subclass procedure.
// CTRL_LIST_CLASS<T> (CtrlList.h) adds the containers and the operations.
//
// Rows and elements: row r shows element r + k (k = m_nFirstIndex, the
// hidden leading elements); with m_bExtraRow one more row after the data
// marks where new rows go.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "framework/Control.h"

// The subclass procedure of every list editor's list box, whatever its
// element type: found through the window property "CTRL_LIST_CLASS".
LRESULT CALLBACK CtrlListSubclassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Positions of the seven operations in the command-id arrays.
enum ListOp : int {
    kListOpCut = 0,
    kListOpCopy,
    kListOpPaste,
    kListOpNew,
    kListOpInsert,
    kListOpClear,
    kListOpDelete,
    kListOpCount
};

// Codes the operations leave in m_nLastOp (a finished cut leaves 0).
enum ListLastOp : int {
    kLastOpNone = 0,
    kLastOpCopy = 1,
    kLastOpPaste = 2,
    kLastOpNew = 3,
    kLastOpInsert = 4,
    kLastOpClear = 5,
    kLastOpDelete = 6,
};

class CTRL_LIST_BASE : public CTRL_CLASS {
public:
    int32_t m_nCaret = -1;          // current row, -1 none
    int32_t m_nAnchor = -1;         // anchor of a multiple selection
    VECTOR_CLASS<int> m_vecSel;     // one flag per row (multiple selection)
    int32_t m_nLastCaret = -1;      // as RestoreSelection last left it
    VECTOR_CLASS<int> m_vecLastSel;
    int32_t m_nTopIndex = 0;        // first visible row
    int32_t m_nListKind = 1;        // 1: vector (0, a linked list, is refused)
    int32_t m_bMulti = 0;
    int32_t m_bRowNumbers = 0;
    int32_t m_nMinCount = 0;        // data rows, the hidden ones not counted
    int32_t m_nMaxCount = 0;
    int32_t m_bAllowNoSel = 0;
    int32_t m_nFirstIndex = 0;
    int32_t m_bExtraRow = 0;
    uint16_t m_wKeyCmd[kListOpCount];   // 0: the key is not offered
    uint16_t m_wMenuCmd[kListOpCount];  // 0: the menu item is not offered
    int32_t m_nLastOp = 0;   // holders may store codes of their own here
    std::string m_strExtraRow;
    // The loaded menu resource m_hMenu belongs to: copies of the wrapper
    // share it, the last one destroys it.
    std::shared_ptr<HMENU__> m_menuRoot;

    CTRL_LIST_BASE();
    CTRL_LIST_BASE(const CTRL_LIST_BASE &) = default;
    CTRL_LIST_BASE &operator=(const CTRL_LIST_BASE &) = default;
    // Puts the list box's own procedure back while the window still names
    // this wrapper, so a window that outlives it never calls freed memory.
    ~CTRL_LIST_BASE() override;

    // Element count of the working copy, hidden elements included; 0
    // without one.
    virtual int ElementCount() const = 0;
    // Copies the caret row's element into the edit record.
    virtual void LoadEditRecord() = 0;
    virtual void RefillList() = 0;
    // Runs operation op (ListOp) as its command does: 1 when it succeeded.
    virtual int RunOperation(int op) = 0;

    void RestoreSelection() override;
    void OnKillFocus() override;
    void OnKeyDown(WPARAM key, LPARAM lParam, int bCtrlHeld) override;

    // Selection.
    void SetCurSel(int row, int bLoad);
    void ClearSelection(int row, int bLoad);
    int IsExtraRow(int row) const;
    // List-box row of the current selection (the caret row of a multiple
    // selection when it is selected), -1 for none.
    int GetListSelIndex() const;
    // Element index of the selected row: row + m_nFirstIndex; -1 when no row
    // or the extra row is selected.
    int GetDataPos() const;
    int GetListCount() const;
    int GetDataCount() const;
    static int CountSelected(const VECTOR_CLASS<int> &flags);
    int SelectRowAt(POINT screen);
    void SelectNext(int bLoad);
    void SelectPrev(int bLoad);

    // Commands.
    void SetKeyCommands(const uint16_t ids[kListOpCount]);
    void SetMenuCommands(const uint16_t ids[kListOpCount]);
    // Loads menu resource menuId of the dialog's module, keeps its first
    // sub-menu as the list's popup menu and sets the popup's seven command
    // ids (0: the item is not offered).
    void LoadPopupMenu(int menuId, uint16_t cut, uint16_t copy, uint16_t paste, uint16_t newId, uint16_t insert,
                       uint16_t clear, uint16_t del);
    int OnKeyCommand(WPARAM command);
    int OnMenuCommand(WPARAM command);

protected:
    // Rows the list box should have: the data rows and the extra row.
    int RowCount() const;
    LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // Re-applies the stored selection to the list box (end of a refill).
    void ApplyStoredSelection();
    void SubclassWindow();
    // A refused edit: a beep, result 0.
    static int Refuse();

private:
    int RunCommand(const uint16_t ids[kListOpCount], WPARAM command);
};
