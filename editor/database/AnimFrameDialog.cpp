// The frame dialogs of the animation pages.
#include "editor/database/AnimFrameDialog.h"

#include <type_traits>

// The live frame dialog, set by the constructor and cleared by the destructor. DlgProcOf is given
// this global's address, so the procedure installed by SetProc reaches the dialog through it.
DLG_CLASS *g_lpDbAnimFrameDlg = nullptr;

namespace {

// Binds the edits and checks straight to the fields of the frame in the page's held record. A
// cCharaAnim frame gets two checks (effect start, then instant move); a cEffectAnim frame gets
// only the instant-move check.
template <class Frame>
void BindFrame(DB_ANIM_FRAME_DIALOG<Frame> &dlg, Frame &frame)
{
    // The column edit must stay first, because DrawPreview reads m_vecEditVal[0] as the column to
    // draw. Ranges: column 0..640, time 0..999, moves -640..640 and -480..480, each spin stepping
    // by 1.
    const CTRL_EDITVAL_INIT<int> values[] = {
        {IDC_ANIM_FRAME, &frame.m_nFrame, 0, 640, IDC_ANIM_FRAME_SPIN, 1},
        {IDC_ANIM_TIME, &frame.m_nTime, 0, 999, IDC_ANIM_TIME_SPIN, 1},
        {IDC_ANIM_MOVE_X, &frame.m_nMoveX, -640, 640, IDC_ANIM_MOVE_X_SPIN, 1},
        {IDC_ANIM_MOVE_Y, &frame.m_nMoveY, -480, 480, IDC_ANIM_MOVE_Y_SPIN, 1},
    };
    for (const auto &init : values) {
        dlg.m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
        dlg.m_vecEditVal.back().m_init = init;
    }
    // This is a compile-time branch because cEffectAnim has no m_bEffectStart to bind.
    if constexpr (std::is_same_v<Frame, cCharaAnim>) {
        dlg.m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
        dlg.m_vecCheck.back().m_init = CTRL_CHECK_INIT<int>{IDC_ANIM_EFFECT_START, &frame.m_bEffectStart};
    }
    dlg.m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
    dlg.m_vecCheck.back().m_init = CTRL_CHECK_INIT<int>{IDC_ANIM_INSTANT, &frame.m_bInstantMove};
}

}  // namespace

template <class Frame>
DB_ANIM_FRAME_DIALOG<Frame>::DB_ANIM_FRAME_DIALOG(const ANIM_PAGE_KIND &kind, Frame &frame, int graphic,
                                                  DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef)
    : DLG_CLASS(kind.nFrameDialog, parent, 1, windowList, placeRef, 1), m_kind(kind), m_nGraphic(graphic)
{
    // Assigned before SetProc, since the installed procedure finds the dialog only through this
    // global.
    g_lpDbAnimFrameDlg = this;
    SetProc(&DlgProcOf<DLG_CLASS, &g_lpDbAnimFrameDlg>);
    BindFrame(*this, frame);
    m_vecPicture.push_back(CTRL_PICTURE_CLASS());
    // The preview is a square of the page kind's cell size, the same size as the page's own
    // preview.
    m_vecPicture.back().m_init = CTRL_PICTURE_INIT{IDC_ANIM_PREVIEW, kind.nCell, kind.nCell, -1, -1};
}

template <class Frame>
DB_ANIM_FRAME_DIALOG<Frame>::~DB_ANIM_FRAME_DIALOG()
{
    // The global is cleared only while it still names this dialog, so a dialog registered later
    // keeps its entry.
    if (g_lpDbAnimFrameDlg == this) g_lpDbAnimFrameDlg = nullptr;
}

template <class Frame>
void DB_ANIM_FRAME_DIALOG<Frame>::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    if (HWND back = GetDlgItem(m_hWnd, IDC_DB_BACKBUFFER)) ShowWindow(back, SW_HIDE);
    // Attached only after the base init has created the dialog's windows.
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecPicture);
    UpdateCtrls();
    // Set last: until this is set, DrawPreview returns at once, so nothing draws into unattached
    // controls.
    m_bInit = 1;
}

template <class Frame>
void DB_ANIM_FRAME_DIALOG<Frame>::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    if (id == IDC_ANIM_OK) {
        UpdateData();  // the frame takes the fields only now
        // The nonzero IDOK makes RunFrameDialog report 1. The cancel and close paths end with 0
        // and never call UpdateData.
        End(IDOK);
    } else if (id == IDC_ANIM_CANCEL || id == IDCANCEL) {
        End(0);
    } else if (id == IDC_ANIM_FRAME) {
        // A change in the column edit redraws the preview at once, before the field reaches the
        // frame.
        DrawPreview();
    }
}

template <class Frame>
LRESULT DB_ANIM_FRAME_DIALOG<Frame>::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    // Closing the window is handled like Cancel.
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    // The preview is redrawn after every other message.
    Draw();
    return result ? 1 : 0;
}

template <class Frame>
void DB_ANIM_FRAME_DIALOG<Frame>::DrawPreview()
{
    if (!m_bInit || m_vecPicture.empty() || m_vecEditVal.empty()) return;
    CTRL_PICTURE_CLASS &picture = m_vecPicture[0];
    if (!picture.m_hWnd || !picture.m_dibBack.m_hDC) return;
    picture.m_dibBack.Fill(RGB(0, 0, 0));
    CTRL_EDITVAL_CLASS<int> &column = m_vecEditVal[0];
    // The column comes from the edit's typed text, limited to the edit's range, so the preview
    // follows what is typed. m_nGraphic stays the number the dialog was built with.
    m_kind.pfnDrawCell(picture.m_dibBack, 0, 0, m_nGraphic, column.Limited(column.ParseText()));
    picture.Present();
}

// Both instantiations live here because the template bodies are in this file.
template class DB_ANIM_FRAME_DIALOG<cCharaAnim>;
template class DB_ANIM_FRAME_DIALOG<cEffectAnim>;
