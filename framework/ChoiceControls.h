#pragma once
// Choice controls bound to one value of type T: check boxes, combo boxes
// (row r is r + offset, or entry r of a value table) and track-bar sliders
// with an optional numeric buddy edit that shows the position.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "framework/ComboMap.h"
#include "framework/Control.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlInit.h"
#include "framework/Dialog.h"

// --- Check box ---------------------------------------------------------------
template <class T>
class CTRL_CHECK_CLASS : public CTRL_CLASS {
public:
    T *m_pValue = nullptr;
    CTRL_CHECK_INIT<T> m_init;

    CTRL_CHECK_CLASS() : CTRL_CLASS(kCtrlCheck) {}

    using CTRL_CLASS::Attach;
    void Attach(DLG_CLASS *dlg, const CTRL_CHECK_INIT<T> &init)
    {
        CTRL_CLASS::Attach(dlg, init.nID);
        m_pValue = init.pValue;
    }

    // 0, 1, or 2 for an indeterminate three-state box.
    int GetCheck() const { return m_hWnd ? static_cast<int>(SendMessageA(m_hWnd, BM_GETCHECK, 0, 0)) : 0; }

    void UpdateCtrl() override
    {
        if (m_hWnd && m_pValue) SendMessageA(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(*m_pValue), 0);
    }

    int UpdateData() override
    {
        if (IsLocked() || !m_pValue || !m_hWnd) return 0;
        *m_pValue = static_cast<T>(GetCheck());
        return 1;
    }
};

// --- Combo box ---------------------------------------------------------------
template <class T>
class CTRL_COMBO_CLASS : public CTRL_CLASS {
public:
    T *m_pValue = nullptr;
    const char *const *m_pItems = nullptr;                 // ended by an empty string
    const VECTOR_CLASS<std::string> *m_pItemVec = nullptr;  // or the texts of a vector
    int32_t m_nOffset = 0;
    VECTOR_CLASS<int> *m_pValueTable = nullptr;
    CTRL_COMBO_INIT<T> m_init;

    CTRL_COMBO_CLASS() : CTRL_CLASS(kCtrlCombo) {}

    using CTRL_CLASS::Attach;
    void Attach(DLG_CLASS *dlg, const CTRL_COMBO_INIT<T> &init)
    {
        CTRL_CLASS::Attach(dlg, init.nID);
        m_pValue = init.pValue;
        m_pItems = init.pItems;
        m_pItemVec = init.pItemVec;
        if (m_pItems)
            SetItems(m_pItems, nullptr);
        else if (m_pItemVec)
            SetItems(m_pItemVec, nullptr);
        m_nOffset = init.nOffset;
        m_pValueTable = init.pValueTable;
    }

    int GetCurSel() const { return m_hWnd ? static_cast<int>(SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0)) : -1; }
    void SetCurSel(int row)
    {
        if (m_hWnd) SendMessageA(m_hWnd, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    }
    int GetCount() const { return m_hWnd ? static_cast<int>(SendMessageA(m_hWnd, CB_GETCOUNT, 0, 0)) : 0; }

    // The row that shows value. With a value table the bound field's own
    // value is looked up (the argument only counts without one).
    int ValueToIndex(int value) const
    {
        if (m_pValueTable && m_pValue) value = static_cast<int>(*m_pValue);
        return ComboValueToRow(value, m_nOffset, m_pValueTable);
    }

    // The value of the selected row: no selection gives offset - 1, a row
    // beyond the value table -1.
    int GetValue() const { return ComboRowToValue(GetCurSel(), m_nOffset, m_pValueTable); }

    void SetItems(const char *const *items, VECTOR_CLASS<int> *table)
    {
        m_pItems = items;
        m_pItemVec = nullptr;
        const int remembered = GetValue();
        if (m_hWnd) {
            SendMessageA(m_hWnd, CB_RESETCONTENT, 0, 0);
            for (int i = 0; items && items[i] && items[i][0]; ++i)
                SendMessageA(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(items[i]));
        }
        Reselect(remembered, table);
    }

    void SetItems(const VECTOR_CLASS<std::string> *items, VECTOR_CLASS<int> *table)
    {
        m_pItems = nullptr;
        m_pItemVec = items;
        const int remembered = GetValue();
        if (m_hWnd) {
            SendMessageA(m_hWnd, CB_RESETCONTENT, 0, 0);
            if (items)
                for (const std::string &text : *items)
                    SendMessageA(m_hWnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        Reselect(remembered, table);
    }

    // Without a value table: nothing selected selects row 0; a value past
    // the rows selects the last row.
    void ClampSelection()
    {
        if (m_pValueTable) return;
        const int count = GetCount();
        const int upper = m_nOffset + count;
        const int value = GetValue();
        if (value < m_nOffset)
            SetCurSel(0);
        else if (value >= upper && count > 0)
            SetCurSel(count - 1);
    }

    void UpdateCtrl() override
    {
        if (m_pValue) SetCurSel(ValueToIndex(static_cast<int>(*m_pValue)));
    }

    int UpdateData() override
    {
        if (IsLocked() || !m_pValue || !m_hWnd) return 0;
        *m_pValue = static_cast<T>(GetValue());
        return 1;
    }

private:
    void Reselect(int remembered, VECTOR_CLASS<int> *table)
    {
        if (table && table != m_pValueTable) {
            m_pValueTable = table;
            if (table->Count() > 0) SetCurSel(0);
            return;
        }
        int row = ValueToIndex(remembered);
        // Fewer rows than before: the selection stays on the last one.
        if (!m_pValueTable && row >= GetCount()) row = GetCount() - 1;
        SetCurSel(row);
        ClampSelection();
    }
};

// --- Slider ------------------------------------------------------------------
template <class T>
class CTRL_SLIDER_CLASS : public CTRL_CLASS {
public:
    T *m_pValue = nullptr;
    T m_nMin = T();
    T m_nMax = T();
    T m_nPage = T();
    T m_nLine = T();
    // Shows the position; not one of the dialog's bound controls, so its own
    // change handlers are not routed.
    CTRL_EDITVAL_CLASS<T> m_Buddy;
    CTRL_SLIDER_INIT<T> m_init;

    CTRL_SLIDER_CLASS() : CTRL_CLASS(kCtrlSlider) {}

    using CTRL_CLASS::Attach;
    void Attach(DLG_CLASS *dlg, const CTRL_SLIDER_INIT<T> &init)
    {
        CTRL_CLASS::Attach(dlg, init.nID);
        m_pValue = init.pValue;
        m_nMin = init.nMin;
        m_nMax = init.nMax;
        m_nPage = init.nPage;
        m_nLine = init.nLine;
        const int value = m_pValue ? static_cast<int>(*m_pValue) : 0;
        if (m_hWnd) {
            // The track bar takes 16 bits of each end.
            SendMessageA(m_hWnd, TBM_SETRANGE, TRUE, SliderRangeParam(m_nMin, m_nMax));
            SendMessageA(m_hWnd, TBM_SETPAGESIZE, 0, static_cast<LPARAM>(m_nPage));
            SendMessageA(m_hWnd, TBM_SETLINESIZE, 0, static_cast<LPARAM>(m_nLine));
            SendMessageA(m_hWnd, TBM_SETPOS, TRUE, value);
        }
        if (init.nBuddyID) {
            CTRL_EDITVAL_INIT<T> buddy;
            buddy.nID = init.nBuddyID;
            buddy.pValue = m_pValue;
            buddy.nMin = m_nMin;
            buddy.nMax = m_nMax;
            buddy.nSpinID = 0;
            buddy.nStep = 1;
            m_Buddy.Attach(dlg, buddy);
        }
        if (m_hWnd) SendMessageA(m_hWnd, TBM_SETPOS, TRUE, value);
        m_Buddy.m_bEmpty = 0;
        if (m_Buddy.m_hWnd) m_Buddy.SetValue(static_cast<T>(value), 1);
        NotifyDialog();
    }

    int GetPos() const { return m_hWnd ? static_cast<int>(SendMessageA(m_hWnd, TBM_GETPOS, 0, 0)) : 0; }

    void Enable(int bEnable) override
    {
        CTRL_CLASS::Enable(bEnable);
        m_Buddy.Enable(bEnable);
    }

    void UpdateCtrl() override
    {
        const int value = m_pValue ? static_cast<int>(*m_pValue) : 0;
        if (m_hWnd) SendMessageA(m_hWnd, TBM_SETPOS, TRUE, value);
        if (m_Buddy.m_hWnd) m_Buddy.ResetValue(static_cast<T>(value));
        NotifyDialog();
    }

    int UpdateData() override
    {
        if (IsLocked() || !m_pValue || !m_hWnd) return 0;
        *m_pValue = static_cast<T>(GetPos());
        return 1;
    }

    // The buddy follows the thumb; the dialog's command handler writes the
    // field. Never consumed: other controls see the message too.
    int OnScroll(WPARAM, LPARAM lParam) override
    {
        if (!m_hWnd || reinterpret_cast<HWND>(lParam) != m_hWnd) return 0;
        if (m_Buddy.m_hWnd) m_Buddy.ResetValue(static_cast<T>(GetPos()));
        NotifyDialog();
        return 0;
    }

private:
    // Sliders count as value-changing controls: the dialog's command
    // handler copies the controls into the data on this.
    void NotifyDialog()
    {
        if (m_hParent && m_hWnd)
            SendMessageA(m_hParent, WM_COMMAND, MAKEWPARAM(m_nID, 0), reinterpret_cast<LPARAM>(m_hWnd));
    }
};
