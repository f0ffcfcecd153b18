#pragma once
// The shape of the database window's modal sub-dialogs (influence, learned
// skill, battle AI and its condition, category, element, help text, senses,
// own slots, slot): their controls are bound straight to the element they edit,
// "OK" writes the controls back and ends the dialog with IDOK, "キャンセル",
// Escape and the close box end it with 0 and write nothing. A dialog adds
// its own commands and what it does after each message (previews, the popup
// menu of its list), and may write back in its own way.
//
// Beside the base: the element a sub-dialog edits at its owner's list caret,
// the "編集" step of a sub-dialog's own element list, and the run of a
// sub-dialog placed at a control.
#include <windows.h>

#include <cstdint>
#include <new>

#include "data/Containers.h"
#include "data/Report.h"
#include "editor/database/DatabasePage.h"
#include "framework/CtrlList.h"
#include "framework/CtrlListBase.h"
#include "framework/Dialog.h"

class DLG_DBSUB : public DLG_CLASS {
public:
    // placeRef: the window the dialog is placed against (centred on it with
    // bCenter).
    DLG_DBSUB(int resourceId, DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef, int bCenter = 1);

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

protected:
    // "OK": the controls back into the element (every bound control).
    virtual void WriteBack() { UpdateData(); }
    // A command other than OK and Cancel, after the controls have seen it.
    virtual void OnDialogCommand(uint16_t /*id*/, WORD /*code*/, WPARAM /*wParam*/) {}
    // Every message once dispatched, before a close ends the dialog.
    virtual void AfterDispatch(UINT /*msg*/) {}

    // The write-back of a dialog whose int combos may show no row for a
    // number missing from their rows (a skill list past the table, a type
    // named before the last apply): such a combo keeps the number as stored
    // unless another row is chosen; every other control writes back.
    void WriteBackKeepingUnshownCombos();
    // The popup menu of list for the row under the cursor after a right
    // click; below the last row, or for a list without a menu, nothing.
    void PopupListMenuAtCursor(CTRL_LIST_BASE &list);
};

// The element of vec at the list's caret, or fallback when the caret is on
// no element of it (no row, the extra row, a short vector).
template <class E>
E *ElementAtCaret(const CTRL_LIST_BASE &list, VECTOR_CLASS<E> &vec, E *fallback)
{
    const int element = list.GetDataPos();
    return element >= 0 && element < vec.Count() ? &vec[element] : fallback;
}

// "編集" (or a double click) on a sub-dialog's own element list of count
// elements: nothing on no row, on the extra row or past the elements;
// otherwise edit() runs the element's dialog and, when it answers nonzero,
// the rows show what it wrote and the selection is restored.
template <class Edit>
void EditSelectedElement(CTRL_LIST_BASE &list, int count, Edit edit)
{
    const int row = list.GetListSelIndex();
    const int element = list.GetDataPos();
    if (row == -1 || list.IsExtraRow(row) || element < 0 || element >= count) return;
    if (edit()) {
        list.RefillList();
        list.RestoreSelection();
    }
}

// The opener (SetEditDialogOpener) of an element list of the live page or
// dialog *Owner whose "挿入" edits the inserted element in the sub-dialog
// that Run runs at the list: 1 after OK, the rows then showing what it
// wrote; 0 after Cancel or without an owner.
template <class E, class O, O **Owner, INT_PTR (*Run)(DLG_CLASS *, WindowList *, HWND)>
int OpenInsertedElement(CTRL_LIST_CLASS<E> &list, DLG_CLASS **, int, WindowList *windowList, int, int)
{
    if (!*Owner) return 0;
    if (Run(*Owner, windowList, list.m_hWnd) != IDOK) return 0;
    list.RefillList();
    list.RestoreSelection();
    return 1;
}

// Runs sub-dialog D, made as D(parent, windowList, placeRef), modally at
// the control placeAt and deletes it: the dialog's result, 0 when it could
// not be made (the memory box is shown).
template <class D>
INT_PTR RunDbSubDialog(DLG_CLASS *parent, WindowList *windowList, HWND placeAt)
{
    CTRL_ANCHOR anchor(placeAt);
    D *dlg = new (std::nothrow) D(parent, windowList, &anchor);
    if (!dlg) {
        OutOfMemoryBox();
        return 0;
    }
    const INT_PTR result = dlg->DoModal(0);
    delete dlg;
    return result;
}

// The same for a sub-dialog that stays published in *Instance while it runs
// (a leftover instance is deleted first): nonzero after OK.
template <class D, D **Instance>
int RunPublishedDbSubDialog(DLG_CLASS *parent, WindowList *windowList, HWND placeAt)
{
    CTRL_ANCHOR anchor(placeAt);
    SafeDelete(*Instance);
    *Instance = new (std::nothrow) D(parent, windowList, &anchor);
    if (!*Instance) {
        OutOfMemoryBox();
        return 0;
    }
    const INT_PTR result = (*Instance)->DoModal(0);
    SafeDelete(*Instance);
    return result ? 1 : 0;
}
