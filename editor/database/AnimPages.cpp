// The character- and effect-animation pages.
#include "editor/database/AnimPages.h"

#include <new>
#include <type_traits>

#include "data/Database.h"
#include "data/Project.h"
#include "data/Strings.h"
#include "editor/database/AnimFrameDialog.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/stage/SelectGraphic.h"
#include "editor/stage/StageDraw.h"

// This sequencer has one instance for the whole editor. PlayFrames replaces its entries, and
// UpdatePreview steps it or reads its current frame.
ANIM_SEQ_CLASS g_AnimPreviewSeq;
DLG_DB_CHARAANIM *g_lpDbCharaAnim = nullptr;
DLG_DB_EFFECTANIM *g_lpDbEffectAnim = nullptr;

// The character kind allows preview numbers 1..159 on 48-pixel cells; the effect kind allows
// 1..127 on 64-pixel cells.
const ANIM_PAGE_KIND g_CharaAnimKind = {kDbTabCharaAnim, IDD_DB_CHARAANIM, IDC_DBANIM_CHARA_LIST, 159, 48,
                                        IDD_DB_CHARAANIM_ANIM, &DrawCharaCell, &SelectCharaGraphic};
const ANIM_PAGE_KIND g_EffectAnimKind = {kDbTabEffectAnim, IDD_DB_EFFECTANIM, IDC_DBANIM_EFFECT_LIST, 127, 64,
                                         IDD_DB_EFFECTANIM_ANIM, &DrawEffectCell, &SelectEffectGraphic};

namespace {

// kNameChars limits the entry name edit. kMaxFrames is the frame-list limit that makes InsertFrame
// stop at 99 frames.
constexpr int kNameChars = 12;
constexpr int kMaxFrames = 99;

// Frame keys and popup menu: cut, copy, paste, insert and delete only.
const uint16_t kFrameKeys[kListOpCount] = {ID_LIST_KEY_CUT, ID_LIST_KEY_COPY, ID_LIST_KEY_PASTE, 0,
                                           ID_LIST_KEY_INSERT, 0, ID_LIST_KEY_DELETE};
// This table is indexed by the same operation order as kFrameKeys, with zeros in the same two
// slots.
const uint16_t kFrameMenu[kListOpCount] = {ID_LIST_MENU_CUT, ID_LIST_MENU_COPY, ID_LIST_MENU_PASTE, 0,
                                           ID_LIST_MENU_INSERT, 0, ID_LIST_MENU_DELETE};

// A move of zero is omitted, and a negative move keeps its own minus sign from %d. For example,
// frame 3, time 10, X 4, Y -2 gives "3-10 X+4 Y-2".
template <class Frame>
void MoveRowText(std::string &text, const Frame &frame)
{
    StrFormat(text, "%d-%d", frame.m_nFrame, frame.m_nTime);
    if (frame.m_nMoveX > 0) AppendFormat(text, " X+%d", frame.m_nMoveX);
    else if (frame.m_nMoveX < 0) AppendFormat(text, " X%d", frame.m_nMoveX);
    if (frame.m_nMoveY > 0) AppendFormat(text, " Y+%d", frame.m_nMoveY);
    else if (frame.m_nMoveY < 0) AppendFormat(text, " Y%d", frame.m_nMoveY);
}

// The frames (2,10) and (5,20) become the entries {2,10}, {5,20}, {kAnimLoop} in one sequence. An
// empty pattern passes an empty list, so UpdatePreview finds no sequence and draws frame 0.
template <class Pat>
void PlayFrames(const Pat &pattern)
{
    VECTOR_CLASS<ANIM_SEQUENCE> list;
    // A sequence of the end entry alone would be stepped past its end.
    if (!pattern.m_vFrame.empty()) {
        ANIM_SEQUENCE sequence;
        for (const auto &frame : pattern.m_vFrame) {
            ANIM_SEQ_ENTRY entry;
            entry.nFrame = frame.m_nFrame;
            entry.nHold = frame.m_nTime;
            sequence.push_back(entry);
        }
        ANIM_SEQ_ENTRY end;
        end.nFrame = kAnimLoop;
        sequence.push_back(end);
        list.push_back(sequence);
    }
    g_AnimPreviewSeq.SetEntries(list);
}

// Each specialization fits the row-text callback that InitElementList takes; neither uses the
// index.
template <class Frame>
void FrameRowText(std::string &text, int index, const Frame &frame);
template <>
void FrameRowText<cCharaAnim>(std::string &text, int index, const cCharaAnim &frame)
{
    CharaAnimRowText(text, index, frame);
}
template <>
void FrameRowText<cEffectAnim>(std::string &text, int index, const cEffectAnim &frame)
{
    EffectAnimRowText(text, index, frame);
}

// The pattern's type picks the preview loader at compile time.
template <class Pat>
void PlayPattern(const Pat &pattern)
{
    if constexpr (std::is_same_v<Pat, cCharaAnimPat>) PlayCharaAnimPreview(pattern);
    else PlayEffectAnimPreview(pattern);
}

}  // namespace

void CharaAnimRowText(std::string &text, int, const cCharaAnim &frame)
{
    MoveRowText(text, frame);
    // The effect-start marker is appended after the moves.
    if (frame.m_bEffectStart) text += " エフェクト開始";
}

void EffectAnimRowText(std::string &text, int, const cEffectAnim &frame)
{
    MoveRowText(text, frame);
}

void PlayCharaAnimPreview(const cCharaAnimPat &pattern) { PlayFrames(pattern); }
void PlayEffectAnimPreview(const cEffectAnimPat &pattern) { PlayFrames(pattern); }

// The record list shows rows 1..999. The frame list is bound to the held record's m_vFrame, so
// frame edits change m_Edit until ApplyEdit commits them.
template <class Pat, class Frame>
DB_ANIM_PAGE<Pat, Frame>::DB_ANIM_PAGE(const ANIM_PAGE_KIND &kind, VECTOR_CLASS<Pat> &table, DLG_CLASS *owner,
                                       WindowList *windowList)
    : Base(kind.nTab, kind.nResourceId, owner, windowList, table, DB_LIST_SHAPE{kind.nListId, 1, 999, 1, 2}),
      m_kind(kind)
{
    InitElementList(m_vecFrameList, IDC_DBANIM_FRAMES, &this->m_Edit.m_vFrame, 1, kMaxFrames, 0,
                    &FrameRowText<Frame>);
    DB_ELEMENT_LIST &entry =
        this->AddElementList(m_vecFrameList[0], IDC_DBANIM_EDIT, [this](int element) { return RunFrameDialog(element); });
    entry.nAccelTable = IDR_ACCEL_ELEMENT_LIST;
    entry.nMenu = IDR_MENU_ELEMENT_LIST;
    // The key and menu tables are copied operation by operation.
    for (int op = 0; op < kListOpCount; ++op) {
        entry.aKeyCmds[op] = kFrameKeys[op];
        entry.aMenuCmds[op] = kFrameMenu[op];
    }

    m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<short>());
    // The graphic edit must stay at index 0, because ShownNumber, OnIdle and ChooseGraphic read
    // m_vecEditVal[0].
    m_vecEditVal.back().m_init = CTRL_EDITVAL_INIT<short>{IDC_DBANIM_GRAPHIC, &this->m_Edit.m_nGraphic, 1,
                                                          static_cast<short>(kind.nGraphicMax),
                                                          IDC_DBANIM_GRAPHIC_SPIN, 1};
    m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
    m_vecEditStr.back().m_init = DbOneLineText(IDC_DBANIM_NAME, &this->m_Edit.m_strName, kNameChars);
    m_vecPicture.push_back(CTRL_PICTURE_CLASS());
    m_vecPicture.back().m_init = CTRL_PICTURE_INIT{IDC_DBANIM_PREVIEW, kind.nCell, kind.nCell, -1, -1};
    AddButton(m_vecButton, IDC_DB_COUNT);
    AddButton(m_vecButton, IDC_DBANIM_CHOOSE);
}

template <class Pat, class Frame>
void DB_ANIM_PAGE<Pat, Frame>::AttachPageCtrls()
{
    this->AttachCtrls(m_vecFrameList);
    this->AttachCtrls(m_vecEditVal);
    this->AttachCtrls(m_vecEditStr);
    this->AttachCtrls(m_vecButton);
    this->AttachCtrls(m_vecPicture);
}

template <class Pat, class Frame>
void DB_ANIM_PAGE<Pat, Frame>::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    Base::OnInitDialog(wParam, lParam);
    // Runs after the base init, then compares the stored preview number with the one shown.
    Frames().ClearSelection(0, 1);
    CheckPreviewNumber();
}

// Needs a selected row that is not an extra row, with a data position from 1 to Count-1; entry 0
// never counts. Returns 0 before init.
template <class Pat, class Frame>
int DB_ANIM_PAGE<Pat, Frame>::HasRealSelection()
{
    if (!this->m_bInit) return 0;
    CTRL_LIST_CLASS<Pat> &list = this->Records();
    const int row = list.GetListSelIndex();
    const int index = list.GetDataPos();
    return row != -1 && !list.IsExtraRow(row) && index >= 1 && index < this->m_vecWork.Count();
}

template <class Pat, class Frame>
int DB_ANIM_PAGE<Pat, Frame>::ShownNumber()
{
    // Before the edit's window exists, the held record's number stands in for the shown one.
    if (m_vecEditVal.empty() || !m_vecEditVal[0].m_hWnd) return this->m_Edit.m_nGraphic;
    CTRL_EDITVAL_CLASS<short> &edit = m_vecEditVal[0];
    return edit.Limited(edit.ParseText());
}

template <class Pat, class Frame>
void DB_ANIM_PAGE<Pat, Frame>::CheckPreviewNumber()
{
    if (!HasRealSelection()) return;
    // The stored number is read from the work table at the selected position, not from m_Edit.
    const Pat &stored = this->m_vecWork[this->Records().GetDataPos()];
    // Only the flag is set here; OnIdle does the re-show later.
    if (stored.m_nGraphic != ShownNumber()) m_bReshowNumber = 1;
}

template <class Pat, class Frame>
void DB_ANIM_PAGE<Pat, Frame>::OnIdle()
{
    if (!HasRealSelection()) return;
    if (m_bReshowNumber) {
        // The flag is cleared first, so the change notification raised by ResetValue does not
        // schedule another re-show.
        m_bReshowNumber = 0;
        const short stored = this->m_vecWork[this->Records().GetDataPos()].m_nGraphic;
        // The edit's own change notification then stores what it shows.
        if (stored != ShownNumber() && !m_vecEditVal.empty()) m_vecEditVal[0].ResetValue(stored);
    }
    // Each idle pass advances the shared sequencer one tick and draws.
    UpdatePreview(1);
}

template <class Pat, class Frame>
void DB_ANIM_PAGE<Pat, Frame>::UpdatePreview(int bAdvance)
{
    if (!this->m_bInit || m_vecPicture.empty()) return;
    CTRL_PICTURE_CLASS &picture = m_vecPicture[0];
    if (!picture.m_hWnd || !picture.m_dibBack.m_hDC) return;
    picture.m_dibBack.Fill(RGB(0, 0, 0));
    const int number = ShownNumber();
    int frame = 0;
    // With no sequence loaded the preview stays on frame 0. A bAdvance of 0 redraws the current
    // frame without stepping.
    if (!g_AnimPreviewSeq.m_vSequence.empty()) frame = bAdvance ? g_AnimPreviewSeq.Step() : g_AnimPreviewSeq.GetFrame();
    m_kind.pfnDrawCell(picture.m_dibBack, 0, 0, number, frame);
    picture.Present();
}

template <class Pat, class Frame>
void DB_ANIM_PAGE<Pat, Frame>::OnPageCommand(uint16_t id, WORD /*code*/)
{
    if (id == IDC_DBANIM_CHOOSE) ChooseGraphic();
    else if (id == IDC_DBANIM_INSERT) InsertFrame();
    else if (id == IDC_DBANIM_DELETE) DeleteFrames();
}

template <class Pat, class Frame>
void DB_ANIM_PAGE<Pat, Frame>::ChooseGraphic()
{
    CTRL_BUTTON_CLASS *anchor = FindCtrlById(m_vecButton, IDC_DBANIM_CHOOSE);
    int graphic = 0;
    // If the picker is cancelled, the edit is left as it was.
    if (!m_kind.pfnChoose(&graphic, this, anchor)) return;
    // The command's write-back stores it (the button is a bound control).
    if (!m_vecEditVal.empty()) m_vecEditVal[0].ResetValue(static_cast<short>(graphic));
}

template <class Pat, class Frame>
void DB_ANIM_PAGE<Pat, Frame>::InsertFrame()
{
    CTRL_LIST_CLASS<Frame> &frames = Frames();
    const int before = frames.ElementCount();
    // Insert either fails or leaves the count unchanged at the frame limit; in both cases no
    // dialog opens.
    if (!frames.Insert() || frames.ElementCount() == before) return;  // 99 frames: a beep only
    const int row = frames.GetListSelIndex();
    const int element = frames.GetDataPos();
    // The dialog opens only on a real element row that is selected after the insert.
    if (row == -1 || frames.IsExtraRow(row) || element < 0 || element >= frames.ElementCount()) return;
    if (!RunFrameDialog(element)) {
        // On cancel, the new row is removed again, so the list returns to its earlier frames.
        frames.Delete(row, 1);
        frames.RefillList();
        frames.RestoreSelection();
        return;
    }
    frames.RefillList();
    frames.RestoreSelection();
    frames.SelectNext(1);
    // ApplyEdit runs only on OK, which commits the held record with its new frame.
    this->Records().ApplyEdit();
}

template <class Pat, class Frame>
void DB_ANIM_PAGE<Pat, Frame>::DeleteFrames()
{
    // The record is committed only when Delete reports a change.
    if (Frames().Delete(-1, 0)) this->Records().ApplyEdit();
}

template <class Pat, class Frame>
int DB_ANIM_PAGE<Pat, Frame>::RunFrameDialog(int element)
{
    // An out-of-range element returns 0 as if the dialog had been cancelled.
    if (element < 0 || element >= this->m_Edit.m_vFrame.Count()) return 0;
    CTRL_ANCHOR anchor(Frames().m_hWnd);
    // The dialog edits the frame inside m_Edit in place, and it is given the held record's stored
    // number, not the number the edit shows.
    auto *dlg = new (std::nothrow) ANIM_FRAME_DIALOG_OF<Frame>(m_kind, this->m_Edit.m_vFrame[element],
                                                               this->m_Edit.m_nGraphic, this, this->m_lpWindowList,
                                                               &anchor);
    if (!dlg) {
        OutOfMemoryBox();
        return 0;
    }
    // m_lpFrameDlg names the dialog only while DoModal runs. The dialog is deleted once it
    // returns.
    m_lpFrameDlg = dlg;
    const INT_PTR result = dlg->DoModal(0);
    m_lpFrameDlg = nullptr;
    delete dlg;
    return result ? 1 : 0;
}

template <class Pat, class Frame>
void DB_ANIM_PAGE<Pat, Frame>::BeforeWriteBack()
{
    // Before a write-back, a mismatch between the stored and shown numbers flags a re-show.
    CheckPreviewNumber();
}

template <class Pat, class Frame>
void DB_ANIM_PAGE<Pat, Frame>::AfterCommand()
{
    // After each command, the held record's frames are reloaded so the preview plays the edited
    // pattern.
    Play();
}

template <class Pat, class Frame>
void DB_ANIM_PAGE<Pat, Frame>::Play()
{
    PlayPattern(this->m_Edit);
}

// Both page types are instantiated here, and the constructors below use them.
template class DB_ANIM_PAGE<cCharaAnimPat, cCharaAnim>;
template class DB_ANIM_PAGE<cEffectAnimPat, cEffectAnim>;

DLG_DB_CHARAANIM::DLG_DB_CHARAANIM(DLG_CLASS *owner, WindowList *windowList)
    : DB_ANIM_PAGE<cCharaAnimPat, cCharaAnim>(g_CharaAnimKind, g_Database.m_vCharaAnim, owner, windowList)
{
    // The global is set before SetProc for the same reason as in the frame dialog.
    g_lpDbCharaAnim = this;
    SetProc(&DlgProcOf<DLG_DB_CHARAANIM, &g_lpDbCharaAnim>);
}

DLG_DB_CHARAANIM::~DLG_DB_CHARAANIM()
{
    // The global is cleared only while it still names this page.
    if (g_lpDbCharaAnim == this) g_lpDbCharaAnim = nullptr;
}

DLG_DB_EFFECTANIM::DLG_DB_EFFECTANIM(DLG_CLASS *owner, WindowList *windowList)
    : DB_ANIM_PAGE<cEffectAnimPat, cEffectAnim>(g_EffectAnimKind, g_Database.m_vEffectAnim, owner, windowList)
{
    g_lpDbEffectAnim = this;
    SetProc(&DlgProcOf<DLG_DB_EFFECTANIM, &g_lpDbEffectAnim>);
}

DLG_DB_EFFECTANIM::~DLG_DB_EFFECTANIM()
{
    if (g_lpDbEffectAnim == this) g_lpDbEffectAnim = nullptr;
}
