#pragma once
// The text edit: an edit control bound to a string field (record names, file
// names, multi-line message texts) with a limit of characters per line and
// of lines, enforced while the user types. Message texts count a double-byte
// character and a symbol-image code as one character each (TextRules.h).
#include <windows.h>

#include <string>

#include "framework/Control.h"
#include "framework/CtrlInit.h"

// Defaults of a zero in the init record.
constexpr int kEditStrFetchMax = 4096;
constexpr int kEditStrMaxChars = 1024;
constexpr int kEditStrMaxLines = 32;
// The buffer every read of a dialog item's text goes through.
constexpr int kDlgItemTextBuffer = 4196;
// The read of an edit that counts characters: twice the default read limit
// less one, the longest text a message record takes back (8190 bytes).
constexpr int kEditStrCountedFetch = 2 * kEditStrFetchMax - 1;

class CTRL_EDITSTR_CLASS : public CTRL_EDIT_CLASS {
public:
    std::string *m_pStr = nullptr;
    int32_t m_nFetchMax = 0;    // read limit, one more than the characters allowed
    int32_t m_bCountChars = 0;  // count visible characters (1) or bytes (0)
    int32_t m_nMaxChars = 0;    // per line
    int32_t m_nMaxLines = 0;
    int32_t m_bSetting = 0;     // raised while SetText runs the change check
    std::string m_strPrev;      // the last accepted text, restored when a change is refused
    int32_t m_nSelStart = 0;    // the selection read at the last change check
    int32_t m_nSelEnd = 0;
    int32_t m_nExtra[4] = {0, 0, 0, 0};
    CTRL_EDITSTR_INIT m_init;

    CTRL_EDITSTR_CLASS() : CTRL_EDIT_CLASS(kCtrlEditStr) {}

    using CTRL_CLASS::Attach;
    void Attach(DLG_CLASS *dlg, const CTRL_EDITSTR_INIT &init);

    // Shows a text chosen by the program (a browse result) with the limits
    // applied; the bound field is written by the dialog's next UpdateData.
    void SetText(const std::string &text);
    // Shows a text with no limit check.
    void SetItemText(const std::string &text);
    // What the control shows, read with the field's limit.
    std::string ReadText() const;
    int FetchLimit() const;

    void UpdateCtrl() override;
    int UpdateData() override;
    void OnChange() override;  // the line and length limits
};

// SetDlgItemTextA with the string's characters.
void SetDlgItemString(HWND hDlg, int id, const std::string &text);
// GetDlgItemTextA through a 4196-byte buffer, read with limit (never more
// than the buffer holds).
void GetDlgItemString(HWND hDlg, int id, std::string &out, int limit);
