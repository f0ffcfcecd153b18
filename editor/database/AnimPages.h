#pragma once
// The character-animation page (tab 7) and the effect-animation page (tab 8)
// of the database window: one body for both. An entry is a named list of
// frames (a cell column of a character or effect sheet, a display time in
// sixtieths of a second, a move) with the graphic on which the page previews
// it. The preview plays the frames through the editor's one sequencer, which
// the two pages and the skill page share: whichever loaded it last decides
// the frames every preview draws.
#include <string>

#include "data/Anim.h"
#include "data/AnimSeq.h"
#include "editor/database/DatabasePage.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlPicture.h"
#include "framework/Dib.h"

// The editor-wide preview sequencer, empty until a page loads it.
extern ANIM_SEQ_CLASS g_AnimPreviewSeq;

// Row texts of the frame lists: "frame-time", the moves, and on the
// character page the effect start.
void CharaAnimRowText(std::string &text, int index, const cCharaAnim &frame);
void EffectAnimRowText(std::string &text, int index, const cEffectAnim &frame);

// Loads an entry's frames into the shared sequencer as one looping sequence
// of (frame, display time). An entry without frames (only from a damaged or
// old file) loads no sequence, so the previews draw frame 0.
void PlayCharaAnimPreview(const cCharaAnimPat &pattern);
void PlayEffectAnimPreview(const cEffectAnimPat &pattern);

// What differs between the two pages.
struct ANIM_PAGE_KIND {
    int nTab;
    int nResourceId;
    uint16_t nListId;
    int nGraphicMax;    // the preview numbers 1..max
    int nCell;          // preview size in pixels
    int nFrameDialog;   // the frame dialog's template
    void (*pfnDrawCell)(DIB_CLASS &dib, int x, int y, int number, int frame);
    int (*pfnChoose)(int *value, DLG_CLASS *parent, CTRL_BUTTON_CLASS *anchor);
};

// What the database window's idle step calls on the animation tabs.
class DB_ANIM_PREVIEW {
public:
    virtual ~DB_ANIM_PREVIEW() = default;
    // Draws the preview of the number the edit shows; advance 1 steps the
    // shared sequencer one tick first.
    virtual void UpdatePreview(int bAdvance) = 0;
};

template <class Pat, class Frame>
class DB_ANIM_PAGE : public DB_RECORD_PAGE<Pat>, public DB_ANIM_PREVIEW {
public:
    using Base = DB_RECORD_PAGE<Pat>;
    const ANIM_PAGE_KIND &m_kind;
    VECTOR_CLASS<CTRL_LIST_CLASS<Frame>> m_vecFrameList;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<short>> m_vecEditVal;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;
    // Set when the stored preview number and the one the edit shows differ:
    // the next periodic update shows the stored one again.
    int m_bReshowNumber = 0;
    DLG_CLASS *m_lpFrameDlg = nullptr;  // the open frame dialog, or null

    DB_ANIM_PAGE(const ANIM_PAGE_KIND &kind, VECTOR_CLASS<Pat> &table, DLG_CLASS *owner, WindowList *windowList);

    CTRL_LIST_CLASS<Frame> &Frames() { return m_vecFrameList.At(0); }
    // The number the preview edit shows (its text parsed as typed text,
    // limited to the field), not the stored one.
    int ShownNumber();

    void OnIdle() override;
    void UpdatePreview(int bAdvance) override;
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    // Sets the re-show flag when the selected entry's stored number differs
    // from the one the edit shows.
    void CheckPreviewNumber();
    // The frame dialog on frame `element` of the held record: 1 after OK.
    int RunFrameDialog(int element);

protected:
    void AttachPageCtrls() override;
    void OnPageCommand(uint16_t id, WORD code) override;
    void BeforeWriteBack() override;
    void AfterCommand() override;

private:
    int HasRealSelection();
    void InsertFrame();
    void DeleteFrames();
    void ChooseGraphic();
    void Play();
};

class DLG_DB_CHARAANIM;
class DLG_DB_EFFECTANIM;
extern DLG_DB_CHARAANIM *g_lpDbCharaAnim;    // the live instances; null while none exists
extern DLG_DB_EFFECTANIM *g_lpDbEffectAnim;

extern const ANIM_PAGE_KIND g_CharaAnimKind;
extern const ANIM_PAGE_KIND g_EffectAnimKind;

class DLG_DB_CHARAANIM : public DB_ANIM_PAGE<cCharaAnimPat, cCharaAnim> {
public:
    DLG_DB_CHARAANIM(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DB_CHARAANIM() override;
};

class DLG_DB_EFFECTANIM : public DB_ANIM_PAGE<cEffectAnimPat, cEffectAnim> {
public:
    DLG_DB_EFFECTANIM(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DB_EFFECTANIM() override;
};
