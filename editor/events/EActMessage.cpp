/*
 * The message-action dialog binds numeric edits, the text box, vocabulary and list combos and
 * check boxes to the action's parameters. Two further combos are bound to member fields instead
 * and only look up a symbol and a common variable. UpdateEnabling greys controls according to the
 * erase box, the placement, the duration and the picture box. Draw paints the looked-up symbol
 * into the preview, and the rename button edits a common variable's name in g_vecGValInfo and
 * saves that file at once. Controls are listed in the constructor and attached in OnInitDialog
 * before FinishInit.
 */
#include "editor/events/EActMessage.h"

#include "data/Database.h"
#include "data/GValInfo.h"
#include "data/Media.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/Vocabulary.h"
#include "framework/InputDialogs.h"
#include "framework/SymbolSheet.h"
#include "editor/resources/resource.h"
#include "editor/stage/ChooserNames.h"
#include "editor/stage/ProjectLoad.h"

// Cleared by the destructor only while it still points at that dialog.
DLG_EACT_MESSAGE *g_lpEActMessageDlg = nullptr;

namespace {

// Placements 9 and 10 give the window's cell; picture place 8 is the
// screen, where only the offsets place the picture.
constexpr int kPlaceScreenCell = 9;
constexpr int kPlaceStageCell = 10;
constexpr int kPicPlaceScreen = 8;
// Durations: until the key, until the stage ends, a time.
constexpr int kDurationKey = 0;
constexpr int kDurationStage = 1;
constexpr int kDurationTime = 2;

}  // namespace

DLG_EACT_MESSAGE::DLG_EACT_MESSAGE(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                   WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActMessageDlg = this;
    SetProc(DlgProcOf<DLG_EACT_MESSAGE, &g_lpEActMessageDlg>);
    // Pairs of parameter and starting value. For example, the scale (25) starts at 100 within its
    // 1 to 1000 edit, the opacity (23) at 255, its maximum, and the time (8) at 30.
    WriteDefaults({{0, 3}, {12, 1}, {10, 1}, {5, 1}, {6, 1}, {8, 30}, {17, 1}, {25, 100}, {23, 255}, {24, 1}});
    FillNumberList(m_vecSymbolRows);
    MakeNameList(m_vecGValRows, g_vecGValInfo);
    MakeNameList(m_vecPictureRows, g_Database.m_vPicture, nullptr, 1, 1, 3, 0);

    // Cell offsets are limited to ±20 by ±15 and pixel offsets to ±640 by ±480; the ID runs from 0
    // to 999.
    BindEdits({
        {IDC_MSG_PIC_OFFSET_X, 19, -640, 640, IDC_MSG_PIC_OFFSET_X_SPIN},
        {IDC_MSG_PIC_OFFSET_Y, 20, -480, 480, IDC_MSG_PIC_OFFSET_Y_SPIN},
        {IDC_MSG_PIC_SCALE, 25, 1, 1000, IDC_MSG_PIC_SCALE_SPIN},
        {IDC_MSG_PIC_OPACITY, 23, 0, 255, IDC_MSG_PIC_OPACITY_SPIN},
        {IDC_MSG_ID, 14, 0, 999, IDC_MSG_ID_SPIN},
        {IDC_MSG_CELL_X, 1, -20, 20, IDC_MSG_CELL_X_SPIN},
        {IDC_MSG_CELL_Y, 2, -15, 15, IDC_MSG_CELL_Y_SPIN},
        {IDC_MSG_OFFSET_X, 3, -640, 640, IDC_MSG_OFFSET_X_SPIN},
        {IDC_MSG_OFFSET_Y, 4, -480, 480, IDC_MSG_OFFSET_Y_SPIN},
        {IDC_MSG_TIME, 8, 1, 9999, IDC_MSG_TIME_SPIN},
    });

    m_vecEditStr.resize(1);
    CTRL_EDITSTR_INIT &text = m_vecEditStr[0].m_init;
    text.nID = IDC_MSG_TEXT;
    static std::string s_noText;  // an action without its string (never after the base's resize)
    // Points at the action's first string when there is one, otherwise at a static empty string,
    // so the edit is never given a null pointer; that static is shared by every instance.
    text.pStr = m_pAct && !m_pAct->m_vecStr.empty() ? &m_pAct->m_vecStr[0] : &s_noText;
    text.nMaxChars = 30;
    text.nMaxLines = 29;
    text.bCountChars = 1;

    // The symbol combo counts from 0 and the variable combo from 1; RenameVariable likewise
    // refuses variable 0.
    BindCombo(IDC_MSG_SYMBOL, &m_nSymbol, nullptr, &m_vecSymbolRows, 0);
    BindCombo(IDC_MSG_GVAL, &m_nGVal, nullptr, &m_vecGValRows, 1);
    BindVocabCombos({
        {IDC_MSG_PLACE, 0, g_strMsgPlace},
        {IDC_MSG_DURATION, 7, g_strMsgDuration},
        {IDC_MSG_SIZE, 11, g_strMsgSize},
    });
    // The picture is parameter 17, default 1, with rows counting from record 1 like the other
    // database lists.
    BindListCombo(IDC_MSG_PIC, 17, m_vecPictureRows, 1);
    BindVocabCombos({{IDC_MSG_PIC_PLACE, 18, g_strMsgFacePlace}});

    // Ticked by default through WriteDefaults are renew (12), draw window (10), keep on screen
    // (5), follow screen (6) and picture keep on screen (24).
    BindChecks({
        {IDC_MSG_RENEW, 12},
        {IDC_MSG_ERASE, 15},
        {IDC_MSG_HAS_ID, 13},
        {IDC_MSG_DRAW_WINDOW, 10},
        {IDC_MSG_KEEP_ON_SCREEN, 5},
        {IDC_MSG_FOLLOW_SCREEN, 6},
        {IDC_MSG_AKEY, 9},
        {IDC_MSG_PIC_ON, 16},
        {IDC_MSG_PIC_FLIP_H, 21},
        {IDC_MSG_PIC_FLIP_V, 22},
        {IDC_MSG_PIC_KEEP_ON_SCREEN, 24},
    });

    // The preview is one symbol cell square; Draw paints into its back buffer.
    m_vecPicture.resize(1);
    m_vecPicture[0].m_init.nID = IDC_MSG_SYMBOL_PREVIEW;
    m_vecPicture[0].m_init.nWidth = kSymbolCell;
    m_vecPicture[0].m_init.nHeight = kSymbolCell;
    AddButton(m_vecButton, IDC_MSG_GVAL_RENAME);
}

DLG_EACT_MESSAGE::~DLG_EACT_MESSAGE()
{
    if (g_lpEActMessageDlg == this) g_lpEActMessageDlg = nullptr;
}

// The base setup runs first, then each control group is attached, and FinishInit comes last.
void DLG_EACT_MESSAGE::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_EACT_BASE::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecPicture);
    AttachCtrls(m_vecButton);
    FinishInit();
}

void DLG_EACT_MESSAGE::UpdateEnabling()
{
    // The nine picture controls follow the picture box, and all of them are off while erasing.
    const uint16_t pictureGroup[] = {IDC_MSG_PIC,          IDC_MSG_PIC_PLACE,        IDC_MSG_PIC_SCALE,
                                     IDC_MSG_PIC_OPACITY,  IDC_MSG_PIC_KEEP_ON_SCREEN, IDC_MSG_PIC_OFFSET_X,
                                     IDC_MSG_PIC_OFFSET_Y, IDC_MSG_PIC_FLIP_H,       IDC_MSG_PIC_FLIP_V};
    // For example, with erase ticked everything is turned off except the ID edit, whose state
    // comes from the ID box at the end.
    if (IsTicked(IDC_MSG_ERASE)) {
        // An erase needs nothing but the ID.
        EnableIds({IDC_MSG_TEXT, IDC_MSG_RENEW, IDC_MSG_DRAW_WINDOW, IDC_MSG_SIZE, IDC_MSG_PLACE, IDC_MSG_CELL_X,
                   IDC_MSG_CELL_Y, IDC_MSG_OFFSET_X, IDC_MSG_OFFSET_Y, IDC_MSG_KEEP_ON_SCREEN, IDC_MSG_FOLLOW_SCREEN,
                   IDC_MSG_DURATION, IDC_MSG_TIME, IDC_MSG_AKEY, IDC_MSG_PIC_ON},
                  0);
        for (uint16_t id : pictureGroup) EnableIds({id}, 0);
    } else {
        // Only the controls with no further condition are enabled here; size, cells, time, follow
        // and A key are settled by the checks below.
        EnableIds({IDC_MSG_TEXT, IDC_MSG_RENEW, IDC_MSG_DRAW_WINDOW, IDC_MSG_PLACE, IDC_MSG_OFFSET_X, IDC_MSG_OFFSET_Y,
                   IDC_MSG_KEEP_ON_SCREEN, IDC_MSG_DURATION, IDC_MSG_PIC_ON},
                  1);
        EnableIds({IDC_MSG_SIZE}, IsTicked(IDC_MSG_DRAW_WINDOW));
        const int place = ComboValue(IDC_MSG_PLACE);
        // The cell edits apply only to placements 9 and 10.
        EnableIds({IDC_MSG_CELL_X, IDC_MSG_CELL_Y}, place == kPlaceScreenCell || place == kPlaceStageCell);
        // Key: no time, follow or A key. Stage end: follow and A key but no time. Time: the time
        // edit only. Any other value leaves these three as they were.
        switch (ComboValue(IDC_MSG_DURATION)) {
        case kDurationKey:
            EnableIds({IDC_MSG_TIME, IDC_MSG_FOLLOW_SCREEN, IDC_MSG_AKEY}, 0);
            break;
        case kDurationStage:
            EnableIds({IDC_MSG_TIME}, 0);
            EnableIds({IDC_MSG_FOLLOW_SCREEN, IDC_MSG_AKEY}, 1);
            break;
        case kDurationTime:
            EnableIds({IDC_MSG_TIME}, 1);
            EnableIds({IDC_MSG_FOLLOW_SCREEN, IDC_MSG_AKEY}, 0);
            break;
        default:
            break;
        }
        const int picture = IsTicked(IDC_MSG_PIC_ON);
        for (uint16_t id : pictureGroup) EnableIds({id}, picture);
        // With the picture on, its offsets stay enabled only for place 8, the screen; any other
        // place turns them off again.
        if (picture)
            EnableIds({IDC_MSG_PIC_OFFSET_X, IDC_MSG_PIC_OFFSET_Y}, ComboValue(IDC_MSG_PIC_PLACE) == kPicPlaceScreen);
    }
    // Runs in both branches, since an erase still needs the ID.
    EnableIds({IDC_MSG_ID}, IsTicked(IDC_MSG_HAS_ID));
}

void DLG_EACT_MESSAGE::RenameVariable()
{
    // Only variables 1 to Count()-1 can be renamed; for a Count() of 100 that is 1 to 99, and
    // anything else just beeps.
    const int v = ComboValue(IDC_MSG_GVAL);
    if (v <= 0 || v >= g_vecGValInfo.Count()) {
        MessageBeep(MB_OK);
        return;
    }
    CTRL_ANCHOR anchor(GetDlgItem(m_hWnd, IDC_MSG_GVAL_RENAME));
    // Edits the name in g_vecGValInfo in place, up to kGValNameChars characters; if the input
    // reports failure, nothing is rebuilt or saved.
    if (!ShowDlgInputStr(this, m_lpWindowList, &g_vecGValInfo[v].m_strName, kGValNameChars, 1, "変数名の入力",
                         &anchor, 0))
        return;
    // Rebuilds the rows and hands them to the combo so the new name shows at once.
    MakeNameList(m_vecGValRows, g_vecGValInfo);
    if (CTRL_COMBO_CLASS<int> *combo = Combo(IDC_MSG_GVAL)) combo->SetItems(&m_vecGValRows, nullptr);
    // The name belongs to the project, not to the action: it is kept even
    // when the dialog is cancelled afterwards.
    SaveGValInfoFile(g_vecGValInfo, g_strPathGValInfo);
}

void DLG_EACT_MESSAGE::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base handles the generic commands first; only the rename button is added here.
    DLG_EACT_BASE::OnCommand(wParam, lParam);
    if (LOWORD(wParam) == IDC_MSG_GVAL_RENAME && HIWORD(wParam) == BN_CLICKED) RenameVariable();
}

void DLG_EACT_MESSAGE::Draw()
{
    if (!m_bInit || m_vecPicture.empty()) return;
    CTRL_PICTURE_CLASS &preview = m_vecPicture[0];
    // Nothing is drawn until the preview's back buffer has a device context.
    if (!preview.m_dibBack.m_hDC) return;
    preview.m_dibBack.Fill(RGB(0, 0, 0));
    // The symbol comes from the lookup combo and is drawn at the buffer's top-left over the black
    // fill, then presented.
    DrawSymbolCell(preview.m_dibBack, 0, 0, ComboValue(IDC_MSG_SYMBOL));
    preview.Present();
}
