/*
 * Three event-action dialogs built on DLG_EACT_BASE. The first edits an event graphic number, with
 * a drawn preview and a chooser button. The second picks a sound effect and plays it whenever the
 * selection changes. The third picks a scene and a piece of music, with a play button. Each
 * constructor records itself in its global pointer, installs the procedure built from that
 * pointer, then binds controls to action parameters; OnInitDialog attaches the controls. Each
 * OnCommand runs the generic handling, stops when EndOnOkCancel reports the id, and only then
 * reacts to its own control.
 */
#include "editor/events/EActMedia.h"

#include "data/Database.h"
#include "data/Vocabulary.h"
#include "editor/events/EventSetDialog.h"
#include "framework/ComboPreview.h"
#include "editor/resources/resource.h"
#include "editor/stage/ChooserNames.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/SelectGraphic.h"

// Each of these globals is cleared by its destructor only while it still points at that dialog, so
// destroying an older dialog leaves a newer one registered.
DLG_EACT_CHANGEEVENTPIC *g_lpEActChangeEventPicDlg = nullptr;
DLG_EACT_PLAYSOUND *g_lpEActPlaySoundDlg = nullptr;
DLG_EACT_CHANGEBGM *g_lpEActChangeBgmDlg = nullptr;

namespace {
// Top of the graphic edit's range; with 0 as the bottom, 512 graphic numbers can be entered.
constexpr int kGraphicMax = 511;
// Width and height, in pixels, of the square graphic preview.
constexpr int kPreviewSize = 32;

}  // namespace

// --- Event graphic ---------------------------------------------------------------

DLG_EACT_CHANGEEVENTPIC::DLG_EACT_CHANGEEVENTPIC(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                                 WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    // Set before SetProc, because the procedure instance is tied to this global's address.
    g_lpEActChangeEventPicDlg = this;
    SetProc(DlgProcOf<DLG_EACT_CHANGEEVENTPIC, &g_lpEActChangeEventPicDlg>);
    // The graphic number is parameter 0, typed or spun within 0 to kGraphicMax.
    BindEdits({{IDC_EVPIC_GRAPHIC, 0, 0, kGraphicMax, IDC_EVPIC_GRAPHIC_SPIN}});
    // A single preview picture; Draw pairs m_vecPicture[0] with m_vecEditVal[0], the graphic edit.
    m_vecPicture.resize(1);
    m_vecPicture[0].m_init.nID = IDC_EVPIC_PREVIEW;
    m_vecPicture[0].m_init.nWidth = kPreviewSize;
    m_vecPicture[0].m_init.nHeight = kPreviewSize;
    AddButton(m_vecButton, IDC_EVPIC_LIST);
}

DLG_EACT_CHANGEEVENTPIC::~DLG_EACT_CHANGEEVENTPIC()
{
    if (g_lpEActChangeEventPicDlg == this) g_lpEActChangeEventPicDlg = nullptr;
}

// Unlike the other two dialogs, this one attaches its groups one by one after the base setup:
// edits, then the preview, then the button, and FinishInit comes last.
void DLG_EACT_CHANGEEVENTPIC::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_EACT_BASE::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecPicture);
    AttachCtrls(m_vecButton);
    FinishInit();
}

void DLG_EACT_CHANGEEVENTPIC::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    if (EndOnOkCancel(id)) return;
    if (id == IDC_EVPIC_LIST && HIWORD(wParam) == BN_CLICKED) {
        CTRL_EDITVAL_CLASS<int> *edit = FindCtrlById(m_vecEditVal, IDC_EVPIC_GRAPHIC);
        if (!edit) return;
        // The chooser starts from the number now typed in the edit, not from the stored parameter,
        // so unsaved typing is kept; Limited is applied on the way in and again to the chooser's
        // result.
        int graphic = edit->Limited(edit->ParseText());
        // The parameter itself is written by OK.
        if (SelectEventGraphic(&graphic, this, FindCtrlById(m_vecButton, IDC_EVPIC_LIST)))
            edit->ResetValue(edit->Limited(graphic));
    }
}

void DLG_EACT_CHANGEEVENTPIC::Draw()
{
    // Skipped until the dialog is initialised and both the preview and the edit exist, since both
    // are read at index 0.
    if (!m_bInit || m_vecPicture.empty() || m_vecEditVal.empty()) return;
    DrawEventGraphicPreview(m_vecPicture[0], m_vecEditVal[0]);
}

// --- Sound effect ----------------------------------------------------------------

DLG_EACT_PLAYSOUND::DLG_EACT_PLAYSOUND(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                       WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActPlaySoundDlg = this;
    SetProc(DlgProcOf<DLG_EACT_PLAYSOUND, &g_lpEActPlaySoundDlg>);
    // Parameter 0, the sound, defaults to 1, the first record in the rows.
    WriteDefaults({{0, 1}});
    MakeNameList(m_vecSoundRows, g_Database.m_vSound, nullptr, 1, 1, 3, 0);
    // The trailing argument matches where the rows begin: 1 here because the sound rows start at
    // record 1, and 0 for the music rows, whose first row is なし.
    BindListCombo(IDC_SOUND_SOUND, 0, m_vecSoundRows, 1);
}

DLG_EACT_PLAYSOUND::~DLG_EACT_PLAYSOUND()
{
    if (g_lpEActPlaySoundDlg == this) g_lpEActPlaySoundDlg = nullptr;
}

void DLG_EACT_PLAYSOUND::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // Opening plays nothing.
    InitStandard(wParam, lParam, kAttachCombo);
}

void DLG_EACT_PLAYSOUND::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    if (EndOnOkCancel(id)) return;
    // Only CBN_SELCHANGE plays, through g_Mci with this window as owner; OK and Cancel have
    // already returned above.
    if (id == IDC_SOUND_SOUND && HIWORD(wParam) == CBN_SELCHANGE)
        PlayMciFromCombo(g_Mci, m_hWnd, m_vecCombo, IDC_SOUND_SOUND);
}

// --- Music -----------------------------------------------------------------------

DLG_EACT_CHANGEBGM::DLG_EACT_CHANGEBGM(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                       WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActChangeBgmDlg = this;
    SetProc(DlgProcOf<DLG_EACT_CHANGEBGM, &g_lpEActChangeBgmDlg>);
    // The rows begin with the なし entry, so row 0 means no music.
    MakeBgmNameList(m_vecMusicRows, g_Database.m_vBgm);
    // Parameter 0 is the scene, named from the g_strSceneName vocabulary.
    BindVocabCombos({{IDC_BGM_SCENE, 0, g_strSceneName}});
    // Parameter 1 is the music; its rows count from 0 so that the なし row keeps value 0.
    BindListCombo(IDC_BGM_MUSIC, 1, m_vecMusicRows, 0);
}

DLG_EACT_CHANGEBGM::~DLG_EACT_CHANGEBGM()
{
    if (g_lpEActChangeBgmDlg == this) g_lpEActChangeBgmDlg = nullptr;
}

void DLG_EACT_CHANGEBGM::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    InitStandard(wParam, lParam, kAttachCombo);
}

void DLG_EACT_CHANGEBGM::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    if (EndOnOkCancel(id)) return;
    // "なし" plays nothing; the event window stops the music when the
    // chooser has ended.
    if (id == IDC_BGM_PLAY && HIWORD(wParam) == BN_CLICKED) PlayBgmFromCombo(g_Bgm, m_vecCombo, IDC_BGM_MUSIC);
}
