#pragma once
// The numeric edit: an edit control bound to one number of type T (int,
// unsigned char, short, double) with a minimum, a maximum, a step and an
// optional up-down control beside it. The user types freely; the wrapper
// filters keys, keeps a half-typed number readable ("-", "-0", "1."), limits
// the value to the type and to the field, and steps it by the spin. The
// slider's buddy edit is one of these too.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "framework/Control.h"
#include "framework/CtrlInit.h"
#include "framework/Dialog.h"
#include "framework/EditValRules.h"

// The subclass procedure of every numeric edit: the key filter and the
// full-width keys of an input method. Finds its wrapper through the window
// property "CTRL_EDITVAL_CLASS".
LRESULT CALLBACK EditValSubclassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Subclasses the edit of ctrl (once: only while it keeps no old procedure).
void SubclassEditVal(CTRL_CLASS *ctrl);
// Sends the keys that text stands for (full-width digits, minus and point)
// to the edit as WM_CHAR; other characters are dropped.
void SendFullWidthNumber(HWND hEdit, const char *text);
// Puts the edit's own procedure back when ctrl is the wrapper its window
// still names (a wrapper that goes before its window must not be called).
void UnsubclassEditVal(CTRL_CLASS *ctrl);
// A 32-bit range for the up-down control, whatever the field's type.
int EditValToInt32(double value);

// The up-down control of a numeric edit. It only reports clicks: the edit
// adds the step itself, so the spin's own position is never used.
template <class T>
class CTRL_SPIN_CLASS : public CTRL_CLASS {
public:
    T *m_pValue = nullptr;
    HWND m_hBuddy = nullptr;  // the edit
    T m_Step = T();
    T m_Min = T();
    T m_Max = T();
    int32_t m_bMinBelowZero = 0;

    CTRL_SPIN_CLASS() : CTRL_CLASS(kCtrlSpin) {}

    void SetRange(T minimum, T maximum)
    {
        m_Min = minimum;
        m_Max = maximum;
        m_bMinBelowZero = minimum < 0 ? 1 : 0;
        if (m_hWnd)
            SendMessageA(m_hWnd, UDM_SETRANGE32, EditValToInt32(minimum), EditValToInt32(maximum));
    }
};

template <class T>
class CTRL_EDITVAL_CLASS : public CTRL_EDIT_CLASS {
public:
    T *m_pValue = nullptr;
    CTRL_SPIN_CLASS<T> m_Spin;
    T m_Min = T();
    T m_Max = T();
    T m_Step = T();
    int32_t m_nType = 0;      // row of kEditValTypes
    int32_t m_bFloat = 0;
    int32_t m_nDecimals = 0;  // shown by floating fields, from the step
    // The text was empty at the last parse: the user is typing, so the text
    // is not rewritten until a character comes or the focus leaves.
    int32_t m_bEmpty = 0;
    // A half-typed number kept on screen ("-", "-0", a floating field's
    // typed text); empty when the number's own text is to be shown.
    std::string m_strText;
    CTRL_EDITVAL_INIT<T> m_init;

    CTRL_EDITVAL_CLASS() : CTRL_EDIT_CLASS(kCtrlEditVal) {}
    CTRL_EDITVAL_CLASS(const CTRL_EDITVAL_CLASS &) = default;
    CTRL_EDITVAL_CLASS &operator=(const CTRL_EDITVAL_CLASS &) = default;
    ~CTRL_EDITVAL_CLASS() override { UnsubclassEditVal(this); }

    using CTRL_CLASS::Attach;
    void Attach(DLG_CLASS *dlg, const CTRL_EDITVAL_INIT<T> &init)
    {
        m_nEditType = 1;
        CTRL_CLASS::Attach(dlg, init.nID);
        RemoveStyle(ES_NUMBER);  // a minus sign and a point must be typable
        m_pValue = init.pValue;
        m_Min = init.nMin;
        m_Max = init.nMax;
        m_Step = init.nStep;
        m_nDecimals = CountDecimals(static_cast<double>(m_Step));
        if (init.nSpinID) {
            m_Spin.Attach(dlg, init.nSpinID);
            m_Spin.m_hBuddy = m_hWnd;
            m_Spin.m_pValue = m_pValue;
            m_Spin.m_Step = m_Step;
            m_Spin.SetRange(m_Min, m_Max);
            // The spin never writes the edit's text itself.
            m_Spin.RemoveStyle(UDS_SETBUDDYINT);
        }
        m_nType = EditValTypeCode(EditValTypeName<T>::name);
        m_bFloat = (m_nType == 6 || m_nType == 7) ? 1 : 0;
        SubclassEditVal(this);
        m_bEmpty = 0;
        SetValue(m_pValue ? *m_pValue : T(), 1);
    }

    // Shows value limited to the field; the bound field is not written.
    void SetValue(T value, int bForced)
    {
        if (m_bEmpty) return;
        std::string text;
        int limited = 0;
        if (FormatEditValText(static_cast<double>(value), static_cast<double>(m_Min),
                              static_cast<double>(m_Max), m_nType, m_nDecimals, bForced, m_strText, text,
                              &limited) &&
            m_hWnd)
            SetWindowTextA(m_hWnd, text.c_str());
    }

    // Shows a value the dialog computed.
    void ResetValue(T value)
    {
        m_bEmpty = 0;
        SetValue(value, 1);
    }

    // The value the text stands for (type limits applied, field limits not);
    // keeps m_strText and m_bEmpty current.
    T ParseText()
    {
        char buffer[1024] = {};
        if (m_hWnd) GetWindowTextA(m_hWnd, buffer, sizeof(buffer));
        EditValParse r = ParseEditValText(buffer, m_nType, m_nDecimals, static_cast<double>(m_Min));
        m_strText = r.held;
        m_bEmpty = r.bEmpty;
        return static_cast<T>(r.value);
    }

    // The field's limits; the spin follows. The text is not reformatted.
    void SetRange(T minimum, T maximum)
    {
        m_Min = minimum;
        m_Max = maximum;
        if (m_Spin.m_hWnd) m_Spin.SetRange(minimum, maximum);
    }

    T Limited(T value) const
    {
        // The minimum is tested first, as in ClampValue.
        if (value < m_Min) return m_Min;
        if (value > m_Max) return m_Max;
        return value;
    }

    void Enable(int bEnable) override
    {
        CTRL_CLASS::Enable(bEnable);
        m_Spin.Enable(bEnable);
    }

    void UpdateCtrl() override
    {
        m_bEmpty = 0;
        SetValue(m_pValue ? *m_pValue : T(), 1);
    }

    int UpdateData() override
    {
        if (IsLocked() || !m_pValue) return 0;
        *m_pValue = Limited(ParseText());
        return 1;
    }

    void OnChange() override
    {
        ParseText();
        if (m_bBusy) return;
        m_bBusy = 1;
        DWORD start = 0, end = 0;
        if (m_hWnd) SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        const T value = ParseText();
        if (!m_bEmpty) SetValue(value, 0);
        if (m_hWnd) SendMessageA(m_hWnd, EM_SETSEL, start, end);
        m_bBusy = 0;
    }

    // Leaving the field always shows a complete, limited number: a held
    // partial text ("-", "-0") gives way to the number's own text.
    void OnKillFocus() override
    {
        if (m_bBusy) return;
        m_bBusy = 1;
        T value = ParseText();
        if (m_bEmpty) value = m_Min > 0 ? m_Min : T();
        m_strText.clear();
        m_bEmpty = 0;
        SetValue(value, 1);
        m_bBusy = 0;
    }

    // A click of the spin: the step is added to what the text stands for.
    int OnNotify(WPARAM, NMHDR *hdr) override
    {
        if (!hdr || !m_Spin.m_hWnd || hdr->code != static_cast<UINT>(UDN_DELTAPOS) ||
            static_cast<uint16_t>(hdr->idFrom) != m_Spin.m_nID)
            return 0;
        const int delta = reinterpret_cast<NMUPDOWN *>(hdr)->iDelta;
        const T value = ParseText();
        m_bEmpty = 0;
        m_strText.clear();
        // Added and limited in double, so a step past the type's end
        // cannot wrap around.
        double next = static_cast<double>(value) + static_cast<double>(m_Step) * delta;
        if (next < static_cast<double>(m_Min)) next = static_cast<double>(m_Min);
        if (next > static_cast<double>(m_Max)) next = static_cast<double>(m_Max);
        SetValue(static_cast<T>(next), 1);
        return 1;
    }
};
