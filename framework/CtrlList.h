#pragma once
// The list editor: one list box of a dialog bound to a VECTOR_CLASS<T>, one
// row per element, with optional row numbers, an extra last row where new
// rows go, single or multiple selection, and an edit record that mirrors
// the current row's element for the dialog's field controls. It carries the
// operations cut, copy, paste, new, insert, clear and delete with a copy
// buffer of its own (never the Windows clipboard), the count change and the
// write-back of the edit record. A refused edit only beeps.
//
// The element type enters through its default construction, its copy and
// its reset (ListResetElement). The working copy, the source and the edit
// record belong to the holder and must outlive the list box.
#include <windows.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "data/Containers.h"
#include "data/Formatting.h"
#include "data/Report.h"
#include "data/Strings.h"
#include "framework/CtrlListBase.h"

class DLG_CLASS;
class WindowList;
class cPutEnemy;
class cSkillList;
class cCateg;

// --- Element reset -----------------------------------------------------------
// SetDefault where the type has one, cSerial::Init otherwise; an int has no
// reset; any other type becomes a default-constructed value.
namespace ctrl_list_detail {
template <class T>
auto Reset(T &value, int) -> decltype(value.SetDefault(), void())
{
    value.SetDefault();
}
template <class T>
auto Reset(T &value, long) -> decltype(value.Init(), void())
{
    value.Init();
}
template <class T>
void Reset(T &value, ...)
{
    if constexpr (!std::is_same_v<T, int>) value = T();
}
}  // namespace ctrl_list_detail

template <class T>
void ListResetElement(T &value)
{
    ctrl_list_detail::Reset(value, 0);
}
// A placed enemy resets to "not placed" (CtrlListInstances.cpp).
template <>
void ListResetElement<cPutEnemy>(cPutEnemy &value);
// A cleared skill list keeps the parts every list holds and gets one
// default category and slot (cSkillList::ResetAsCleared).
template <>
void ListResetElement<cSkillList>(cSkillList &value);
// A cleared category: no name, symbol 0, rate 1.0.
template <>
void ListResetElement<cCateg>(cCateg &value);

// --- Init record -------------------------------------------------------------
template <class T>
struct CTRL_LIST_INIT {
    uint16_t nID = 0;                        // the list box
    int32_t nListKind = 1;                   // 1 vector; 0 (linked list) is refused
    int32_t bMulti = 0;                      // template has LBS_EXTENDEDSEL
    VECTOR_CLASS<T> *pSrcVector = nullptr;   // null: edit the working copy live
    LIST_CLASS<T> *pSrcList = nullptr;       // not read
    VECTOR_CLASS<T> *pWorkVector = nullptr;  // required
    LIST_CLASS<T> *pWorkList = nullptr;      // not read
    T *pEditRecord = nullptr;                // null: no edit record
    int32_t bRowNumbers = 0;
    int32_t nMinCount = 0;    // data rows left by delete and count changes
    int32_t nMaxCount = 0;    // data rows allowed by new, insert, paste, count changes
    int32_t nFirstIndex = 0;  // hidden leading elements
    int32_t bExtraRow = 0;
    int32_t bAllowNoSel = 0;
    // Fills the row's text from the element and its index in the working
    // copy (hidden elements counted).
    void (*pfnRowText)(std::string &text, int index, const T &element) = nullptr;
};

// The row text of lists of named records: the record's name.
template <class T>
void RecordNameRowText(std::string &text, int, const T &record)
{
    text = record.m_strName;
}

template <class T>
class CTRL_LIST_CLASS : public CTRL_LIST_BASE {
public:
    using RowTextFn = void (*)(std::string &, int, const T &);
    // An edit-dialog opener (the event editor sets the one of its action
    // list): runs the element's dialog on the list's current row; non-zero
    // when the element was accepted.
    using EditDialogFn = int (*)(CTRL_LIST_CLASS<T> &list, DLG_CLASS **holder, int dialogId,
                                 WindowList *windowList, int mode, int flag);

    LIST_CLASS<T> *m_pSrcList = nullptr;    // linked lists are not supported
    VECTOR_CLASS<T> *m_pSrcVector = nullptr;
    VECTOR_CLASS<T> *m_pWorkVector = nullptr;
    LIST_CLASS<T> *m_pWorkList = nullptr;
    T *m_pEditRecord = nullptr;
    VECTOR_CLASS<T> m_vecCopy;   // the copy buffer
    T m_Blank{};                 // loaded into the edit record with no current row
    RowTextFn m_pfnRowText = nullptr;
    CTRL_LIST_INIT<T> m_init;    // for DLG_CLASS::AttachCtrls
    // This list's opener: lists of one element type may open different
    // dialogs (the database pages' several int and slot lists).
    EditDialogFn m_pfnEditDialog = nullptr;

    CTRL_LIST_CLASS() = default;

    // Lists whose element has one edit dialog of its own (the movement-AI
    // list: MoveAIDlg.cpp) define these for their element type. The
    // element's dialog on the caret row: mode 1 hides the registered windows
    // meanwhile, mode 2 disables them; placed: the dialog is centred on the
    // list. The modal result; the list refills on OK.
    INT_PTR EditCaretRow(DLG_CLASS **child, int resourceId, WindowList *windowList, int mode, int placed);
    // A default element inserted at the caret and edited; a cancelled dialog
    // takes it out again (0); a refused insert gives 1 and opens nothing.
    int InsertAndEdit(DLG_CLASS **child, int resourceId, WindowList *windowList, int mode, int placed);

    // Replaces this list's opener; the previous one.
    EditDialogFn SetEditDialogOpener(EditDialogFn fn)
    {
        EditDialogFn previous = m_pfnEditDialog;
        m_pfnEditDialog = fn;
        return previous;
    }

    int ElementCount() const override { return HasVector() ? m_pWorkVector->Count() : 0; }

    // --- Binding ---------------------------------------------------------------
    using CTRL_CLASS::Attach;
    void Attach(DLG_CLASS *dlg, const CTRL_LIST_INIT<T> &init)
    {
        if (&init != &m_init) m_init = init;
        CTRL_CLASS::Attach(dlg, init.nID);
        m_nListKind = init.nListKind;
        m_pSrcList = nullptr;
        m_pWorkList = nullptr;
        if (m_nListKind != 1) {
            ECMSP("Listには未対応！！");
            m_pSrcVector = nullptr;
            m_pWorkVector = nullptr;
        } else {
            m_pSrcVector = init.pSrcVector;
            m_pWorkVector = init.pWorkVector;
            if (m_pSrcVector && m_pWorkVector && m_pSrcVector != m_pWorkVector) *m_pWorkVector = *m_pSrcVector;
            const int rows = ElementCount() - init.nFirstIndex + init.bExtraRow;
            if (init.bMulti && rows > 0) m_vecSel.assign(static_cast<size_t>(rows), 0);
        }
        m_pEditRecord = init.pEditRecord;
        m_bMulti = init.bMulti;
        RemoveStyle(LBS_SORT);
        SubclassWindow();
        m_pfnRowText = init.pfnRowText;
        m_bRowNumbers = init.bRowNumbers;
        m_nMinCount = init.nMinCount;
        m_nMaxCount = init.nMaxCount;
        m_nFirstIndex = init.nFirstIndex;
        m_bExtraRow = init.bExtraRow;
        m_bAllowNoSel = init.bAllowNoSel;
        if (init.nMinCount <= 0 && !init.bExtraRow) m_bAllowNoSel = 1;
        m_nCaret = -1;
        m_nLastCaret = -1;
        m_nAnchor = -1;
        m_nTopIndex = 0;
        if (ElementCount() > 0) SetCurSel(0, 1);
        RefillList();
        RestoreSelection();
    }

    void RefillList() override
    {
        if (HasVector()) {
            Send(LB_RESETCONTENT);
            const int n = ElementCount();
            const int k = m_nFirstIndex;
            const int width = DigitCountU(static_cast<uint32_t>(n - k));
            std::string text, number, row;
            for (int i = k; i < n; ++i) {
                text.clear();
                if (m_pfnRowText) m_pfnRowText(text, i, (*m_pWorkVector)[i]);
                if (m_bRowNumbers) {
                    IntToStrZeroPad(number, i - k + 1, width);
                    StrFormat(row, "%s %s", number.c_str(), text.c_str());
                    Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
                } else {
                    Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
                }
            }
            if (m_bExtraRow) Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m_strExtraRow.c_str()));
        }
        ApplyStoredSelection();
    }

    // --- Virtual operations ------------------------------------------------------
    void UpdateCtrl() override
    {
        if (HasVector() && m_pSrcVector && m_pSrcVector != m_pWorkVector) *m_pWorkVector = *m_pSrcVector;
        if (m_pEditRecord) {
            const int n = ElementCount();
            const int index = GetDataPos();
            // The row numbered n - 1 (the offset not taken off): on a list
            // with hidden elements this is the extra row or no row.
            if (index == -1 || index >= n) {
                if (m_bMulti)
                    ClearSelection(n - 1, 1);
                else
                    SetCurSel(n - 1, 1);
            }
            LoadEditRecord();
        }
        RefillList();
    }

    int UpdateData() override
    {
        if (IsLocked()) return 0;
        if (HasVector() && m_pSrcVector && m_pSrcVector != m_pWorkVector) *m_pSrcVector = *m_pWorkVector;
        return 1;
    }

    void LoadEditRecord() override
    {
        if (m_nCaret == -1 || !m_pEditRecord || !HasVector() || IsExtraRow(m_nCaret)) return;
        *m_pEditRecord = m_pWorkVector->At(m_nCaret + m_nFirstIndex);
    }

    // --- Selection ---------------------------------------------------------------
    // After LBN_SELCHANGE: 1 when a data row is current.
    int OnSelChange()
    {
        m_nTopIndex = static_cast<int32_t>(Send(LB_GETTOPINDEX));
        if (m_bMulti) {
            const int count = GetListCount();
            m_vecSel.resize(static_cast<size_t>(count > 0 ? count : 0), 0);
            m_vecLastSel.resize(m_vecSel.size(), 0);
            for (int r = 0; r < m_vecSel.Count(); ++r) m_vecSel[r] = Send(LB_GETSEL, r) > 0 ? 1 : 0;
            m_nCaret = static_cast<int32_t>(Send(LB_GETCARETINDEX));
            m_nAnchor = static_cast<int32_t>(Send(LB_GETANCHORINDEX));
            const int flagged = m_nCaret >= 0 && m_nCaret < m_vecSel.Count() && m_vecSel[m_nCaret];
            if (m_pEditRecord && !flagged) {
                for (int r = 0; r < m_vecSel.Count(); ++r) {
                    if (m_vecSel[r]) {
                        m_nCaret = r;
                        break;
                    }
                }
                Send(LB_SETCARETINDEX, static_cast<WPARAM>(m_nCaret));
                Send(LB_SETANCHORINDEX, static_cast<WPARAM>(m_nCaret));
            }
        } else {
            m_nCaret = GetListSelIndex();
        }
        if (m_nCaret != -1 && !IsExtraRow(m_nCaret)) {
            if (HasVector() && m_pEditRecord) *m_pEditRecord = m_pWorkVector->At(m_nCaret + m_nFirstIndex);
            RefillList();
            return 1;
        }
        if (m_pEditRecord) {
            *m_pEditRecord = m_Blank;
            RefillList();
        }
        return 0;
    }

    // --- Operations --------------------------------------------------------------
    int Copy()
    {
        m_nLastOp = kLastOpCopy;
        return CopyInto(m_vecCopy);
    }

    // The copy buffer becomes exactly one copy of the element.
    void SetCopyBuffer(const T &element)
    {
        m_vecCopy.resize(1);
        m_vecCopy[0] = element;
    }

    // Whether a paste has anything to insert.
    int CanPaste() const { return m_vecCopy.Count() > 0 ? 1 : 0; }

    // The same selection into the caller's vector; the copy buffer and the
    // last-operation code stay.
    int CopySelectedTo(VECTOR_CLASS<T> &dest) { return CopyInto(dest); }

    int Paste(const VECTOR_CLASS<T> &source)
    {
        m_nLastOp = kLastOpPaste;
        const int row = GetListSelIndex();
        m_nCaret = row;
        if (row == -1) return Refuse();
        if (HasVector()) {
            const int k = m_nFirstIndex;
            // Tested once: several buffered elements may end above the maximum.
            if (ElementCount() >= m_nMaxCount + k) return Refuse();
            const VECTOR_CLASS<T> items = source;  // the source may be the working copy
            for (int i = 0; i < items.Count(); ++i) m_pWorkVector->InsertAt(row + k + i, items[i]);
            if (!items.empty() && m_pEditRecord) *m_pEditRecord = m_pWorkVector->At(row + k);
        }
        return Finish();
    }

    int New()
    {
        m_nLastOp = kLastOpNew;
        if (HasVector()) {
            if (ElementCount() >= m_nMaxCount + m_nFirstIndex) return Refuse();
            m_pWorkVector->push_back(T());
            // The list box still shows the old rows: this is the new one.
            m_nCaret = GetListCount() - m_bExtraRow;
            if (m_pEditRecord) *m_pEditRecord = m_pWorkVector->back();
            if (m_bMulti) {
                m_vecSel.push_back(0);
                m_vecLastSel.push_back(0);
            }
            ClearSelection(m_nCaret, 0);
        }
        return Finish();
    }

    int Insert()
    {
        m_nLastOp = kLastOpInsert;
        m_nCaret = GetListSelIndex();
        if (m_nCaret == -1) m_nCaret = 0;
        if (HasVector()) {
            const int n = ElementCount();
            if (n >= m_nMaxCount + m_nFirstIndex) return Refuse();
            int index = m_nCaret + m_nFirstIndex;
            if (index > n) index = n;  // appended
            m_pWorkVector->InsertAt(index, T());
            if (m_pEditRecord) *m_pEditRecord = m_pWorkVector->At(index);
            if (m_bMulti) {
                m_vecSel.push_back(0);
                m_vecLastSel.push_back(0);
            }
        }
        return Finish();
    }

    // The element's edit dialog on the current row, through this list's
    // opener: 0 when no data row is current or no opener is set.
    int OpenActDialog(DLG_CLASS **holder, int dialogId, WindowList *windowList, int mode, int flag)
    {
        const int row = GetListSelIndex();
        if (row == -1 || IsExtraRow(row) || GetDataPos() == -1) return 0;
        return m_pfnEditDialog ? m_pfnEditDialog(*this, holder, dialogId, windowList, mode, flag) : 0;
    }

    // Inserts a row and edits it in its dialog; a cancelled dialog takes the
    // row out again (0). A refused insert gives 1 and opens nothing.
    int InsertChecked(int /*unused*/, DLG_CLASS **holder, int dialogId, WindowList *windowList, int mode,
                      int flag)
    {
        if (!Insert()) return 1;
        m_nLastOp = kLastOpInsert;
        if (!OpenActDialog(holder, dialogId, windowList, mode, flag)) {
            Delete(m_nCaret, 1);
            m_nLastOp = kLastOpInsert;
            return 0;
        }
        SelectNext(1);
        return 1;
    }

    int Clear()
    {
        m_nLastOp = kLastOpClear;
        const int k = m_nFirstIndex;
        if (!m_bMulti) {
            const int row = GetListSelIndex();
            m_nCaret = row;
            if (row != -1 && !IsExtraRow(row) && HasVector() && row + k < ElementCount()) {
                T &element = m_pWorkVector->At(row + k);
                ListResetElement(element);
                if (m_pEditRecord) *m_pEditRecord = element;
            }
        } else if (HasVector()) {
            for (int r = 0; r < m_vecSel.Count(); ++r) {
                if (m_vecSel[r] && !IsExtraRow(r) && r + k < ElementCount()) ListResetElement((*m_pWorkVector)[r + k]);
            }
            if (m_nCaret >= 0 && !IsExtraRow(m_nCaret) && m_pEditRecord && m_nCaret + k < ElementCount())
                *m_pEditRecord = m_pWorkVector->At(m_nCaret + k);
        }
        return Finish();
    }

    // Deletes the row (-1: the current one), or a multiple selection (with
    // bCaretOnly only the caret row), down to the minimum.
    int Delete(int row, int bCaretOnly)
    {
        m_nLastOp = kLastOpDelete;
        return m_bMulti ? DeleteMulti(bCaretOnly) : DeleteSingle(row);
    }

    int Cut()
    {
        if (Copy() && Delete(-1, 0)) {
            m_nLastOp = kLastOpNone;
            return 1;
        }
        return 0;
    }

    // New number of data rows (the hidden elements are not counted).
    int SetCount(int count)
    {
        if (count < m_nMinCount || count > m_nMaxCount) return Refuse();
        if (HasVector()) {
            const int k = m_nFirstIndex;
            const int rowsBefore = GetListCount();
            m_pWorkVector->resize(static_cast<size_t>(count + k));
            const int n = ElementCount();
            if (m_nCaret >= 0 && m_nCaret + k < n) {
                if (m_pEditRecord) *m_pEditRecord = m_pWorkVector->At(m_nCaret + k);
            } else {
                m_nCaret = 0;
                Send(LB_SETCURSEL, 0);
                if (n > k) {
                    if (m_pEditRecord) *m_pEditRecord = m_pWorkVector->At(k);
                } else {
                    if (m_pEditRecord) ListResetElement(*m_pEditRecord);
                    m_nCaret = -1;
                }
                if (m_bMulti) {
                    m_vecSel.resize(static_cast<size_t>(rowsBefore > 0 ? rowsBefore : 0), 0);
                    m_vecLastSel.resize(m_vecSel.size(), 0);
                }
                ClearSelection(m_nCaret, 0);
            }
        }
        return Finish();
    }

    // Writes the edit record back into the current row.
    int ApplyEdit()
    {
        if (m_nCaret == -1 || IsExtraRow(m_nCaret)) return 0;
        if (HasVector() && m_pEditRecord && m_nCaret + m_nFirstIndex < ElementCount())
            m_pWorkVector->At(m_nCaret + m_nFirstIndex) = *m_pEditRecord;
        return Finish();
    }

    int RunOperation(int op) override
    {
        switch (op) {
        case kListOpCut: return Cut();
        case kListOpCopy: return Copy();
        case kListOpPaste: return Paste(m_vecCopy);
        case kListOpNew: return New();
        case kListOpInsert: return Insert();
        case kListOpClear: return Clear();
        case kListOpDelete: return Delete(-1, 0);
        default: return 0;
        }
    }

private:
    int HasVector() const { return m_nListKind == 1 && m_pWorkVector ? 1 : 0; }

    int Finish()
    {
        RefillList();
        RestoreSelection();
        return 1;
    }

    int CopyInto(VECTOR_CLASS<T> &dest)
    {
        const int k = m_nFirstIndex;
        if (!m_bMulti) {
            const int row = GetListSelIndex();
            m_nCaret = row;
            if (row == -1 || IsExtraRow(row)) return Refuse();
            if (HasVector()) {
                dest.clear();
                dest.push_back(m_pWorkVector->At(row + k));
            }
            return 1;
        }
        if (HasVector()) {
            dest.clear();
            for (int r = 0; r < m_vecSel.Count(); ++r) {
                if (m_vecSel[r] && !IsExtraRow(r) && r + k < ElementCount()) dest.push_back((*m_pWorkVector)[r + k]);
            }
        }
        return 1;
    }

    int DeleteSingle(int row)
    {
        if (row == -1) row = GetListSelIndex();
        m_nCaret = row;
        if (row == -1 || IsExtraRow(row) || !HasVector()) return Finish();
        const int k = m_nFirstIndex;
        if (ElementCount() <= m_nMinCount + k) return Refuse();
        if (!m_pWorkVector->EraseAt(row + k)) return Finish();
        const int n = ElementCount();
        if (row + k < n) {
            if (m_pEditRecord) *m_pEditRecord = m_pWorkVector->At(row + k);
        } else {
            // The last row went: the one above becomes current.
            m_nCaret = row - 1;
            Send(LB_SETCURSEL, static_cast<WPARAM>(m_nCaret));
            if (n > k) {
                if (m_pEditRecord) *m_pEditRecord = m_pWorkVector->At(m_nCaret + k);
            } else {
                if (m_pEditRecord) ListResetElement(*m_pEditRecord);
                m_nCaret = -1;
            }
        }
        return Finish();
    }

    int DeleteMulti(int bCaretOnly)
    {
        if (!HasVector()) return Finish();
        const int k = m_nFirstIndex;
        if (ElementCount() <= m_nMinCount + k || m_vecSel.empty()) return Refuse();
        int erased = 0;
        for (int r = bCaretOnly ? m_nCaret : 0; r >= 0 && r < m_vecSel.Count();) {
            if (ElementCount() <= m_nMinCount + k) break;
            if (m_vecSel[r] && !IsExtraRow(r) && r + k < ElementCount()) {
                if (r < m_nCaret) --m_nCaret;
                m_pWorkVector->EraseAt(r + k);
                m_vecSel.EraseAt(r);
                ++erased;
                if (bCaretOnly) break;
                continue;  // the next row moved up into r
            }
            if (bCaretOnly) break;
            ++r;
        }
        if (!erased) return Refuse();
        m_vecSel.Fill(0);
        if (m_nCaret >= 0 && m_nCaret < m_vecSel.Count()) m_vecSel[m_nCaret] = 1;
        if (m_pEditRecord) {
            const int n = ElementCount();
            if (m_nCaret >= 0 && m_nCaret + k < n) {
                *m_pEditRecord = m_pWorkVector->At(m_nCaret + k);
            } else if (n <= k) {
                ListResetElement(*m_pEditRecord);
                m_nCaret = -1;
            } else if (IsExtraRow(m_nCaret)) {
                ListResetElement(*m_pEditRecord);
            } else if (m_nCaret >= 0) {
                // The caret lies past the last data row.
                m_nCaret = n - k - 1;
                m_vecSel.Fill(0);
                if (m_nCaret < m_vecSel.Count()) m_vecSel[m_nCaret] = 1;
                *m_pEditRecord = m_pWorkVector->At(m_nCaret + k);
            }
        }
        return Finish();
    }
};
