// The text dialog of the help page.
#include "editor/database/TextDialog.h"

#include "editor/database/DatabasePage.h"
#include "editor/database/SymbolPreview.h"

DLG_TEXT *g_lpDlgText = nullptr;

namespace {
constexpr int kPreviewSize = 32;  // one 16 x 16 cell, doubled
}  // namespace

DLG_TEXT::DLG_TEXT(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeAt, int bCenter, cEdHelpText *text)
    : DLG_CLASS(IDD_TEXT, parent, 1, windowList, placeAt, bCenter), m_pText(text)
{
    g_lpDlgText = this;
    SetProc(&DlgProcOf<DLG_TEXT, &g_lpDlgText>);
    m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
    CTRL_EDITSTR_INIT &edit = m_vecEditStr.back().m_init;
    edit.nID = IDC_TEXT_EDIT;
    edit.pStr = &m_pText->m_strText;
    edit.nMaxChars = kHelpLineChars;
    edit.nMaxLines = kHelpLines;
    edit.bCountChars = 1;
    // Without a symbol sheet the combo has no rows and the preview is black.
    FillNumberList(m_vecSymbolRows);
    m_vecCombo.push_back(CTRL_COMBO_CLASS<int>());
    m_vecCombo.back().m_init = CTRL_COMBO_INIT<int>{IDC_TEXT_SYMBOL, &m_nSymbol, nullptr, &m_vecSymbolRows, 0, nullptr};
    m_vecPicture.push_back(CTRL_PICTURE_CLASS());
    m_vecPicture.back().m_init = CTRL_PICTURE_INIT{IDC_TEXT_PREVIEW, kPreviewSize, kPreviewSize, -1, -1};
}

DLG_TEXT::~DLG_TEXT()
{
    if (g_lpDlgText == this) g_lpDlgText = nullptr;
}

void DLG_TEXT::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecPicture);
    UpdateCtrls();
    m_bInit = 1;
    DrawSymbol();
}

void DLG_TEXT::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_DBDLG_OK:
        UpdateData();
        End(IDOK);
        break;
    case IDC_DBDLG_CANCEL:
    case IDCANCEL:
        End(0);
        break;
    case IDC_TEXT_SYMBOL:
        if (HIWORD(wParam) == CBN_SELCHANGE) DrawSymbol();
        break;
    default:
        break;
    }
}

LRESULT DLG_TEXT::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    if (msg == WM_PAINT) Draw();
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return result ? 1 : 0;
}

void DLG_TEXT::Draw() { DrawSymbol(); }

void DLG_TEXT::DrawSymbol()
{
    if (!m_bInit || m_vecPicture.empty() || m_vecCombo.empty()) return;
    const int symbol = m_vecCombo[0].GetValue();
    DrawSymbolPreview(m_vecPicture[0], symbol < 0 ? 0 : symbol, kPreviewSize);
}
