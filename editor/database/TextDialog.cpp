// The text dialog of the help page.
#include "editor/database/TextDialog.h"

#include "editor/database/SymbolPreview.h"

// Edits one help paragraph in a bounded multi-line edit and previews the symbol chosen in a combo.
// The constructor declares the controls, and OnInitDialog attaches them and sets m_bInit. Only
// after that does DrawSymbol draw; a selection change or a paint redraws the preview.
DLG_TEXT *g_lpDlgText = nullptr;

namespace {
constexpr int kPreviewSize = 32;  // one 16 x 16 cell, doubled
}  // namespace

DLG_TEXT::DLG_TEXT(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeAt, int bCenter, cEdHelpText *text)
    : DLG_DBSUB(IDD_TEXT, parent, windowList, placeAt, bCenter), m_pText(text)
{
    // DlgProcOf reaches this instance through g_lpDlgText, so it is set before SetProc.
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
    AddCtrl(m_vecCombo, CTRL_COMBO_INIT<int>{IDC_TEXT_SYMBOL, &m_nSymbol, nullptr, &m_vecSymbolRows, 0, nullptr});
    AddCtrl(m_vecPicture, CTRL_PICTURE_INIT{IDC_TEXT_PREVIEW, kPreviewSize, kPreviewSize, -1, -1});
}

DLG_TEXT::~DLG_TEXT()
{
    // Cleared only while it still names this instance.
    if (g_lpDlgText == this) g_lpDlgText = nullptr;
}

void DLG_TEXT::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecPicture);
    UpdateCtrls();
    // Set before drawing, because DrawSymbol returns early until the controls are attached.
    m_bInit = 1;
    DrawSymbol();
}

void DLG_TEXT::OnDialogCommand(uint16_t id, WORD code, WPARAM)
{
    if (id == IDC_TEXT_SYMBOL && code == CBN_SELCHANGE) DrawSymbol();
}

void DLG_TEXT::AfterDispatch(UINT msg)
{
    if (msg == WM_PAINT) Draw();
}

void DLG_TEXT::Draw() { DrawSymbol(); }

void DLG_TEXT::DrawSymbol()
{
    if (!m_bInit || m_vecPicture.empty() || m_vecCombo.empty()) return;
    const int symbol = m_vecCombo[0].GetValue();
    // A negative combo value draws symbol 0.
    DrawSymbolPreview(m_vecPicture[0], symbol < 0 ? 0 : symbol, kPreviewSize);
}
