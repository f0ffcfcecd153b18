#pragma once
// The shape every page of the database window shares. A page edits a
// working copy of one project table: the record list shows the copy, the
// field controls are bound to an edit buffer that mirrors the selected
// record, and every command writes the controls back into the buffer and the
// buffer into the copy at once. The window's apply step hands the copy to the
// global table (Commit); closing the window without applying drops it.
//
// DLG_DBPAGE holds what does not depend on the record type: the applied flag,
// the dialog procedure (activation, the popup menu of the record list, the
// apply and close of the whole window) and the input dialogs placed at a
// button. DB_RECORD_PAGE<T> adds the working copy, the edit buffer, the
// record list and the command routine of a record page.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "data/Containers.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlList.h"
#include "framework/Dialog.h"
#include "editor/resources/resource.h"

class PROP_DATABASE;

// An element list of a page: a list over a vector inside the edit buffer
// (no edit record of its own), its "編集" button and, where it offers
// clipboard operations, its accelerator table, key and menu sets and popup
// menu. fnEdit edits the element at a data index (a sub-dialog, or the
// number input on an int element) and answers nonzero on OK; without one
// the edit step opens nothing.
struct DB_ELEMENT_LIST {
    CTRL_LIST_BASE *pList = nullptr;
    uint16_t nEditID = 0;  // 0: no button
    void (*pfnSelChange)(CTRL_LIST_BASE &list) = nullptr;
    std::function<int(int element)> fnEdit;
    int nAccelTable = 0;   // 0: no keyboard commands
    int nMenu = 0;         // 0: no popup menu
    uint16_t aKeyCmds[kListOpCount] = {};
    uint16_t aMenuCmds[kListOpCount] = {};
};

// Reads a list's selection after LBN_SELCHANGE (the edit step's lists are
// all CTRL_LIST_CLASS instances of some element type).
template <class E>
void DbListSelChange(CTRL_LIST_BASE &list)
{
    static_cast<CTRL_LIST_CLASS<E> &>(list).OnSelChange();
}

class DLG_DBPAGE : public DLG_CLASS {
public:
    const int m_nTab;  // the page's place in the database window's table of tabs
    // Set by the window's apply step: the next activation reloads the page
    // from the global tables, which other pages' commits may have changed.
    int m_bApplied = 0;

    DLG_DBPAGE(int tab, int resourceId, DLG_CLASS *owner, WindowList *windowList);

    // PSN_SETACTIVE: the edit buffer from the selected record, and after an
    // apply the whole page from the global tables.
    virtual void OnActivate() = 0;
    // The apply step: the working copy into the global table, but only when
    // the page's window exists (a page never shown has nothing to hand back).
    virtual void Commit() = 0;

    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    // The database window the page belongs to; null outside one.
    PROP_DATABASE *Sheet() const;
    int HasWindow() const { return m_hWnd && IsWindow(m_hWnd) ? 1 : 0; }

protected:
    // The element lists, registered by the page's constructor once its list
    // vectors hold their final elements.
    VECTOR_CLASS<DB_ELEMENT_LIST> m_vecElementLists;

    // The list whose row a right click selects before the popup menu opens;
    // null for a page without one. The element lists with a popup menu are
    // tried after it, in their order.
    virtual CTRL_LIST_BASE *PopupList() { return nullptr; }
    // The edit buffer back into the working copy at the selected record.
    virtual void ApplyRecordEdit() {}

    // Registers an element list of element type E; the entry, for the
    // optional accelerator and menu fields.
    template <class E>
    DB_ELEMENT_LIST &AddElementList(CTRL_LIST_CLASS<E> &list, uint16_t editId,
                                    std::function<int(int element)> edit)
    {
        DB_ELEMENT_LIST entry;
        entry.pList = &list;
        entry.nEditID = editId;
        entry.pfnSelChange = &DbListSelChange<E>;
        entry.fnEdit = std::move(edit);
        m_vecElementLists.push_back(entry);
        return m_vecElementLists.back();
    }
    // The number input on an int element of a list ("属性耐性" and the
    // like), placed at the list and centred.
    std::function<int(int element)> EditIntElement(CTRL_LIST_CLASS<int> &list, int maximum, const char *caption);
    // Binds the element lists' accelerator tables, key and menu sets and
    // popup menus (after they are attached).
    void BindElementLists();
    // A command of an element list or its "編集" button: LBN_SELCHANGE
    // reads the selection; the button or a double click edits the selected
    // element (nothing on no row or the extra row), then the rows are
    // refilled, the selection restored and refilled again and the record
    // gets the edit. 1 when the command was one of theirs.
    int OnElementListCommand(uint16_t id, WORD code);
    // The element lists' key and menu sets; 1 when an operation ran (the
    // record then has the change).
    int OnElementListKeys(WPARAM wParam);
    // Enables the sheet's Apply button.
    void NotifyChanged();
    // The number and text input dialogs, placed at the page's control id.
    int AskNumberAt(uint16_t id, int *value, int minimum, int maximum, const char *caption, int bCenter);
    int AskTextAt(uint16_t id, std::string *text, int limit, const char *caption, int bCenter);
    // The template's drawing item is not used by the pages.
    void HideBackBuffer();
};

// The record list of a page: its control id, the visible rows allowed, the
// hidden leading records and the least size of the global table (0: the
// table is not filled up).
struct DB_LIST_SHAPE {
    uint16_t nListID;
    int32_t nMin;
    int32_t nMax;
    int32_t nOffset;
    int32_t nLeastSize;
};

// A one-line text edit of at most chars characters (a double-byte
// character counts as one).
inline CTRL_EDITSTR_INIT DbOneLineText(uint16_t id, std::string *text, int chars)
{
    CTRL_EDITSTR_INIT init;
    init.nID = id;
    init.pStr = text;
    init.nFetchMax = chars + 1;
    init.nMaxChars = chars;
    init.nMaxLines = 1;
    init.bCountChars = 1;
    return init;
}

// Appends an element list of a page or a sub-dialog to vec and returns its
// init record: a list over the vector work (minimum .. maximum elements
// after offset hidden ones), multiple selection, the extra row where new
// rows go, always a selection, rows from rowText; no edit record, no row
// numbers, no source (the list edits work live). The caller sets what
// differs before the list is attached.
template <class E>
CTRL_LIST_INIT<E> &InitElementList(VECTOR_CLASS<CTRL_LIST_CLASS<E>> &vec, uint16_t id, VECTOR_CLASS<E> *work,
                                   int minimum, int maximum, int offset,
                                   void (*rowText)(std::string &, int, const E &))
{
    vec.push_back(CTRL_LIST_CLASS<E>());
    CTRL_LIST_INIT<E> &init = vec.back().m_init;
    init.nID = id;
    init.nListKind = 1;
    init.bMulti = 1;
    init.pWorkVector = work;
    init.nMinCount = minimum;
    init.nMaxCount = maximum;
    init.nFirstIndex = offset;
    init.bExtraRow = 1;
    init.bAllowNoSel = 0;
    init.pfnRowText = rowText;
    return init;
}

// Appends an int edit with its spin, stepping by 1.
inline CTRL_EDITVAL_CLASS<int> &AddIntEdit(VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> &vec, uint16_t id, int *value,
                                           int minimum, int maximum, uint16_t spin)
{
    return AddCtrl(vec, CTRL_EDITVAL_INIT<int>{id, value, minimum, maximum, spin, 1});
}

// The key and popup-menu commands of every record list: no insert and no
// plain delete (Delete clears).
extern const uint16_t kDbRecordListKeys[kListOpCount];

// The row text of a record list: the record's name.
template <class T>
void DbRecordName(std::string &text, int, const T &record)
{
    text = record.m_strName;
}

template <class T>
class DB_RECORD_PAGE : public DLG_DBPAGE {
public:
    using RowTextFn = void (*)(std::string &, int, const T &);

    VECTOR_CLASS<T> *m_pTable;  // the global table
    VECTOR_CLASS<T> m_vecWork;  // the working copy
    T m_Edit;                   // the edit buffer the field controls are bound to
    VECTOR_CLASS<CTRL_LIST_CLASS<T>> m_vecRecordList;  // one list
    DB_LIST_SHAPE m_shape;

    DB_RECORD_PAGE(int tab, int resourceId, DLG_CLASS *owner, WindowList *windowList, VECTOR_CLASS<T> &table,
                   const DB_LIST_SHAPE &shape, RowTextFn rowText = &DbRecordName<T>)
        : DLG_DBPAGE(tab, resourceId, owner, windowList), m_pTable(&table), m_shape(shape)
    {
        // A table shorter than the page's least size gets default records,
        // so that the list always shows a first record.
        while (table.Count() < shape.nLeastSize) table.push_back(T());
        m_vecWork = table;
        CTRL_LIST_INIT<T> &init = InitElementList(m_vecRecordList, shape.nListID, &m_vecWork, shape.nMin, shape.nMax,
                                                  shape.nOffset, rowText);
        init.pSrcVector = &table;
        init.pEditRecord = &m_Edit;
        init.bRowNumbers = 1;
    }

    CTRL_LIST_CLASS<T> &Records() { return m_vecRecordList.At(0); }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        DLG_CLASS::OnInitDialog(wParam, lParam);
        HideBackBuffer();
        // The record list first: the field controls read the buffer it loads.
        AttachCtrls(m_vecRecordList);
        AttachPageCtrls();
        BindElementLists();
        CTRL_LIST_CLASS<T> &list = Records();
        AddAccelerator(list.m_hWnd, IDR_ACCEL_RECORD_LIST);
        list.SetKeyCommands(kDbRecordListKeys);
        list.LoadPopupMenu(IDR_MENU_RECORD_LIST, ID_LIST_MENU_CUT, ID_LIST_MENU_COPY, ID_LIST_MENU_PASTE, 0, 0,
                           ID_LIST_MENU_CLEAR, 0);
        OnActivate();
        list.ClearSelection(0, 1);
        UpdateCtrls();
        RefreshPage();
        m_bInit = 1;
    }

    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        DLG_CLASS::OnCommand(wParam, lParam);
        const uint16_t id = LOWORD(wParam);
        const WORD code = HIWORD(wParam);
        CTRL_LIST_CLASS<T> &list = Records();
        if (id == IDC_DB_NEW) {
            if (list.New()) UpdateCtrlsExcept(&list);
        } else if (id == IDC_DB_CLEAR) {
            if (list.Clear()) UpdateCtrlsExcept(&list);
        } else if (id == m_shape.nListID && code == LBN_SELCHANGE) {
            list.OnSelChange();
            UpdateCtrlsExcept(&list);
        } else if (id == IDC_DB_COUNT) {
            int count = list.ElementCount() - m_shape.nOffset;
            if (AskNumberAt(IDC_DB_COUNT, &count, 1, m_shape.nMax, "データ数", 0) && list.SetCount(count))
                UpdateCtrlsExcept(&list);
        } else if (!OnElementListCommand(id, code)) {
            OnPageCommand(id, code);
            if (m_bDropCommand) {
                // The page ended the command: nothing is written back or reported.
                m_bDropCommand = 0;
                RedrawList();
                return;
            }
        }
        if (list.OnKeyCommand(wParam) || list.OnMenuCommand(wParam)) UpdateCtrlsExcept(&list);
        OnElementListKeys(wParam);
        if (m_bInit && !m_bLock) BeforeWriteBack();
        // A field changed: the buffer, then the working copy (the row text
        // follows a changed name at once).
        if (m_bInit && !m_bLock && FindCommandCtrl(wParam)) {
            for (CTRL_CLASS *ctrl : m_vecCtrl) {
                if (ctrl->m_nKind != kCtrlList) ctrl->UpdateData();
            }
            list.ApplyEdit();
        }
        RedrawList();
        if (m_bInit) AfterCommand();
        // Filling the controls (while the page is made, or reloaded) is no
        // edit of the user's and leaves Apply as it was.
        if (m_bInit && !m_bLock) NotifyChanged();
    }

    void OnActivate() override
    {
        CTRL_LIST_CLASS<T> &list = Records();
        int index = list.GetDataPos();
        if (index < 0 || index >= m_vecWork.Count()) index = m_shape.nOffset;
        if (index < m_vecWork.Count()) m_Edit = m_vecWork[index];
        if (m_bApplied) {
            UpdateCtrls();
            m_bApplied = 0;
            RefreshPage();
        }
    }

    void Commit() override
    {
        RenumberWork();
        if (HasWindow()) Records().UpdateData();
    }

protected:
    CTRL_LIST_BASE *PopupList() override { return &Records(); }
    void ApplyRecordEdit() override { Records().ApplyEdit(); }

    // Attaches the page's own controls after the record list.
    virtual void AttachPageCtrls() {}
    // A command of the page's own controls.
    virtual void OnPageCommand(uint16_t /*id*/, WORD /*code*/) {}
    // Every command, once the page is initialised: before the controls are
    // written back (enable rules that the write-back must see), and after
    // the lists are redrawn (previews).
    virtual void BeforeWriteBack() {}
    virtual void AfterCommand() {}
    // Rebuilds what the page derives from other tables (name lists, enable
    // rules, previews): at the end of the initialisation and after an apply.
    virtual void RefreshPage() {}
    // Pages whose records carry their own index rewrite it here.
    virtual void RenumberWork() {}
    // Called by OnPageCommand: the command stops after the page's own step.
    void DropCommand() { m_bDropCommand = 1; }

private:
    int m_bDropCommand = 0;
};
