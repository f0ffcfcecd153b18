#include "framework/CtrlEditStr.h"

#include <vector>

#include "framework/Dialog.h"
#include "framework/TextRules.h"

namespace {

// The Backspace key is down (a removed line break may be a join of lines).
int BackspaceDown()
{
    return (GetAsyncKeyState(VK_BACK) & 0x8000) ? 1 : 0;
}

// At most limit - 1 bytes of the window's text.
std::string WindowText(HWND hWnd, int limit)
{
    if (limit > kEditStrCountedFetch) limit = kEditStrCountedFetch;
    if (limit <= 0 || !hWnd) return std::string();
    std::vector<char> buffer(static_cast<size_t>(limit), '\0');
    GetWindowTextA(hWnd, buffer.data(), limit);
    buffer.back() = '\0';
    return buffer.data();
}

}  // namespace

void SetDlgItemString(HWND hDlg, int id, const std::string &text)
{
    SetDlgItemTextA(hDlg, id, text.c_str());
}

void GetDlgItemString(HWND hDlg, int id, std::string &out, int limit)
{
    if (limit > kDlgItemTextBuffer) limit = kDlgItemTextBuffer;
    char buffer[kDlgItemTextBuffer];
    buffer[0] = '\0';
    if (limit > 0) GetDlgItemTextA(hDlg, id, buffer, limit);
    buffer[kDlgItemTextBuffer - 1] = '\0';
    out = buffer;
}

void CTRL_EDITSTR_CLASS::Attach(DLG_CLASS *dlg, const CTRL_EDITSTR_INIT &init)
{
    m_nEditType = 2;
    CTRL_CLASS::Attach(dlg, init.nID);
    m_pStr = init.pStr;
    m_nFetchMax = init.nFetchMax ? init.nFetchMax : kEditStrFetchMax;
    m_nMaxChars = init.nMaxChars ? init.nMaxChars : kEditStrMaxChars;
    m_nMaxLines = init.nMaxLines ? init.nMaxLines : kEditStrMaxLines;
    m_bCountChars = init.bCountChars;
    for (int i = 0; i < 4; ++i) m_nExtra[i] = init.nExtra[i];
    SetText(m_pStr ? *m_pStr : std::string());
}

int CTRL_EDITSTR_CLASS::FetchLimit() const
{
    // Counting characters, a full line may take many more bytes than
    // characters (a symbol-image code "#P123." is one character of six
    // bytes), and the change check has already held the text to its limit:
    // read all that a record takes back, so a name typed to its full length
    // and a message of 29 full lines of codes read back whole.
    return m_bCountChars ? kEditStrCountedFetch : m_nFetchMax;
}

std::string CTRL_EDITSTR_CLASS::ReadText() const
{
    return WindowText(m_hWnd, FetchLimit());
}

void CTRL_EDITSTR_CLASS::SetText(const std::string &text)
{
    // The text counts as accepted and the check runs in its program mode
    // before the control shows it, so the change notification that showing
    // it causes cuts an overlong text instead of refusing it.
    m_strPrev = text;
    m_bSetting = 1;
    if (m_hWnd) SetWindowTextA(m_hWnd, text.c_str());
    OnChange();
    m_bSetting = 0;
}

void CTRL_EDITSTR_CLASS::SetItemText(const std::string &text)
{
    if (m_hWnd) SetWindowTextA(m_hWnd, text.c_str());
}

void CTRL_EDITSTR_CLASS::UpdateCtrl()
{
    if (!m_pStr) return;
    // The bound text becomes the accepted one first: a refused check then
    // falls back to this record's text, never to the one shown before.
    m_strPrev = *m_pStr;
    if (m_hWnd) SetWindowTextA(m_hWnd, m_pStr->c_str());
}

int CTRL_EDITSTR_CLASS::UpdateData()
{
    if (IsLocked() || !m_pStr) return 0;
    *m_pStr = ReadText();
    return 1;
}

void CTRL_EDITSTR_CLASS::OnChange()
{
    if (m_bBusy || !m_hWnd) return;
    m_bBusy = 1;
    TextChange change;
    const std::string shown = ReadText();
    change.text = shown;
    DWORD start = 0, end = 0;
    SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    m_nSelStart = static_cast<int32_t>(start);
    m_nSelEnd = static_cast<int32_t>(end);
    change.nSelStart = m_nSelStart;
    change.nSelEnd = m_nSelEnd;
    change.bSetting = m_bSetting;
    change.bBackspace = BackspaceDown();

    TextLimits limits;
    limits.nMaxChars = m_nMaxChars;
    limits.nMaxLines = m_nMaxLines;
    limits.bCountChars = m_bCountChars;
    const int writeSelection = ApplyTextLimits(limits, m_strPrev, change);

    // Rewriting an unchanged text would only clear the control's undo.
    if (change.text != shown) SetWindowTextA(m_hWnd, change.text.c_str());
    if (writeSelection) SendMessageA(m_hWnd, EM_SETSEL, change.nSelStart, change.nSelEnd);
    m_strPrev = change.text;
    m_bBusy = 0;
}
