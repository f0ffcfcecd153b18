// The character- and effect-animation pages and the world-chip page in the
// real database window, over sheets whose pixels name their cell (red: the
// column, green: the row, blue: the sheet). Cases:
//  - the shared sequencer as the previews load it: the two-frame example
//    repeats 3, 3, 4; display time 0 shows for one tick; a frameless entry
//    loads nothing and steps nowhere (the close seam stays unused)
//  - frame row texts of both pages as one table
//  - opening: tables of 0 entries grow to 2; a new entry stores 0, shows 1
//    and its preview draws graphic 1; a typed number past the limit is
//    stored clamped and drawn as shown; the sheet boundaries of both pages
//  - frames: insert then Cancel leaves the list; insert then OK stores the
//    typed fields; delete with every frame selected keeps one; insert at 99
//    frames only beeps
//  - one sequencer: the effect page draws the character page's frames until
//    its own first command
//  - pace through the clock seam: one idle pass steps the current
//    animation page twice, three times with both pages initialised; on
//    tab 0 the pass waits for a message and reads no clock
//  - world chips: an empty table gets one chip, 300 stores 255, the preview
//    cell of graphic 9, Apply writes the name into WorldMap.dat
#include "editor/database/tests/DatabaseFixture.h"

#include <vector>

#include "data/Anim.h"
#include "data/Database.h"
#include "data/Timing.h"
#include "data/WorldMap.h"
#include "editor/database/AnimFrameDialog.h"
#include "editor/database/AnimPages.h"
#include "editor/database/WorldChipPage.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/EditorPictures.h"
#include "tests/common/ScreenShot.h"

namespace {

using namespace dbtest;

// A sheet of cols x rows cells of size cell whose pixel colour names its
// cell: R = 10 + 20 x column, G = 5 + 10 x row, B = the sheet's mark.
void WriteSheet(const char *path, int cell, int cols, int rows, int mark)
{
    ASSERT_TRUE(WriteBitmap(path, cell * cols, cell * rows, [cell, mark](int x, int y) {
        return RGB(10 + 20 * (x / cell) % 240, 5 + 10 * (y / cell) % 250, mark);
    }));
}

COLORREF CellColour(int column, int row, int mark)
{
    return RGB(10 + 20 * column % 240, 5 + 10 * row % 250, mark);
}

COLORREF BackPixel(CTRL_PICTURE_CLASS &picture, int x, int y)
{
    GdiFlush();
    const unsigned char *p = picture.m_dibBack.PixelAt(x, y);
    return p ? RGB(p[2], p[1], p[0]) : CLR_INVALID;
}

cCharaAnimPat CharaPattern(std::vector<std::pair<int, int>> frames)
{
    cCharaAnimPat p;
    p.m_vFrame.clear();
    for (auto [frame, time] : frames) {
        cCharaAnim f;
        f.m_nFrame = frame;
        f.m_nTime = time;
        p.m_vFrame.push_back(f);
    }
    return p;
}

std::vector<int> Steps(int n)
{
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(g_AnimPreviewSeq.Step());
    return out;
}

}  // namespace

TEST(AnimPreview, TheSharedSequencer)
{
    testsupport::CloseRecorder closes;
    PlayCharaAnimPreview(CharaPattern({{3, 2}, {4, 1}}));
    EXPECT_EQ((std::vector<int>{3, 3, 4, 3, 3, 4, 3}), Steps(7));
    PlayCharaAnimPreview(CharaPattern({{3, 2}, {4, 1}}));
    EXPECT_EQ(3, g_AnimPreviewSeq.GetFrame());
    PlayCharaAnimPreview(CharaPattern({{5, 0}, {6, 1}}));
    EXPECT_EQ((std::vector<int>{6, 5, 6, 5}), Steps(4));  // time 0 counts as one tick
    cEffectAnimPat effect;
    effect.m_vFrame.clear();
    PlayEffectAnimPreview(effect);
    EXPECT_TRUE(g_AnimPreviewSeq.m_vSequence.empty());
    EXPECT_EQ((std::vector<int>{0, 0, 0}), Steps(3));
    EXPECT_EQ(0, g_AnimPreviewSeq.GetFrame());
    EXPECT_TRUE(closes.calls().empty());
}

TEST(AnimPreview, FrameRowTexts)
{
    struct Case { int frame, time, x, y, start; const char *chara, *effect; } cases[] = {
        {2, 10, -4, 0, 1, "2-10 X-4 エフェクト開始", "2-10 X-4"},
        {0, 1, 0, 0, 0, "0-1", "0-1"},
        {3, 5, 5, -3, 0, "3-5 X+5 Y-3", "3-5 X+5 Y-3"},
        {1, 0, -12, 8, 1, "1-0 X-12 Y+8 エフェクト開始", "1-0 X-12 Y+8"},
    };
    for (const Case &c : cases) {
        cCharaAnim a;
        a.m_nFrame = c.frame, a.m_nTime = c.time, a.m_nMoveX = c.x, a.m_nMoveY = c.y, a.m_bEffectStart = c.start;
        a.m_bInstantMove = 1;  // never shown
        cEffectAnim e;
        e.m_nFrame = c.frame, e.m_nTime = c.time, e.m_nMoveX = c.x, e.m_nMoveY = c.y, e.m_bInstantMove = 1;
        std::string text;
        CharaAnimRowText(text, 0, a);
        EXPECT_EQ(c.chara, text);
        EffectAnimRowText(text, 0, e);
        EXPECT_EQ(c.effect, text);
    }
}

namespace {

class AnimPagesTest : public DatabaseFixture {
protected:
    void WriteTables() override
    {
        // Tables of no entries: both pages grow them to two.
        g_Database.m_vCharaAnim.clear();
        g_Database.m_vEffectAnim.clear();
        VECTOR_CLASS<cCharaAnimPat> charas;
        VECTOR_CLASS<cEffectAnimPat> effects;
        SaveVectorFile(charas, g_strPathCharaAnim);
        SaveVectorFile(effects, g_strPathEffectAnim);
        WriteSheet("image\\Character1.bmp", 48, 6, 20, 1);
        WriteSheet("image\\Character2.bmp", 48, 6, 20, 2);
        WriteSheet("image\\Effect1.bmp", 64, 6, 16, 11);
        WriteSheet("image\\Effect2.bmp", 64, 6, 16, 12);
        WriteSheet("image\\WorldMapChip.bmp", 32, 8, 32, 21);
        cWorldMap map;
        map.m_vecWorldChip.clear();
        map.Save(g_strPathWorldMap);
    }

    template <class P>
    static HWND PageOf(P *page) { return page ? page->m_hWnd : nullptr; }
    static HWND Chara() { return PageOf(g_lpDbCharaAnim); }
    static HWND Effect() { return PageOf(g_lpDbEffectAnim); }

    void OpenAnim()
    {
        Open();
        ASSERT_NE(nullptr, g_lpDbCharaAnim);
        ShowTab(kDbTabCharaAnim);
        ASSERT_TRUE(IsWindow(Chara()));
    }

    template <class P>
    static COLORREF Preview(P &page, int bAdvance = 0)
    {
        page.UpdatePreview(bAdvance);
        return BackPixel(page.m_vecPicture[0], 10, 10);
    }

    // Runs button id of page with the frame dialog worked by act from a
    // second thread; whether the dialog came.
    template <class Act>
    static bool WithFrameDialog(HWND page, int id, Act act)
    {
        bool seen = false;
        std::atomic<bool> clicked{false};
        std::thread t = OnDialog("アニメ", IDC_ANIM_FRAME, act, &seen, &clicked);
        ClickItem(page, id);
        clicked = true;
        t.join();
        Drain();
        return seen;
    }
};

}  // namespace

TEST_F(AnimPagesTest, OpensGrownWithANewEntryShowingGraphicOne)
{
    OpenAnim();
    DLG_DB_CHARAANIM &page = *g_lpDbCharaAnim;
    EXPECT_EQ(2, g_Database.m_vCharaAnim.Count());
    EXPECT_EQ(2, g_Database.m_vEffectAnim.Count());
    HWND list = GetDlgItem(Chara(), IDC_DBANIM_CHARA_LIST);
    ASSERT_EQ(2, ListCount(list));
    EXPECT_EQ("1 ", ListRow(list, 0));
    EXPECT_EQ("0-1", ListRow(GetDlgItem(Chara(), IDC_DBANIM_FRAMES), 0));
    EXPECT_EQ(0, page.m_vecWork[1].m_nGraphic);
    EXPECT_EQ("1", ItemText(Chara(), IDC_DBANIM_GRAPHIC));
    EXPECT_EQ(CellColour(0, 1, 1), Preview(page));
    Drain();
    g_lpPropDatabase->OnIdle(0);
    EXPECT_FALSE(SaveScreenPng("database_chara_anim_page").empty());

    // Typed past the limit: stored clamped, drawn as the edit shows.
    SetDlgItemTextA(Chara(), IDC_DBANIM_GRAPHIC, "200");
    Drain();
    EXPECT_EQ(159, page.m_vecWork[1].m_nGraphic);
    EXPECT_EQ(RGB(0, 0, 0), Preview(page));  // row 19 of "Character8", which this project lacks
    SetDlgItemTextA(Chara(), IDC_DBANIM_GRAPHIC, "25");
    Drain();
    EXPECT_EQ(25, page.m_vecWork[1].m_nGraphic);
    EXPECT_EQ(CellColour(0, 5, 2), Preview(page));
    SetDlgItemTextA(Chara(), IDC_DBANIM_GRAPHIC, "19");
    Drain();
    EXPECT_EQ(CellColour(0, 19, 1), Preview(page));

    ShowTab(kDbTabEffectAnim);
    ASSERT_NE(nullptr, g_lpDbEffectAnim);
    DLG_DB_EFFECTANIM &effect = *g_lpDbEffectAnim;
    struct Case { const char *typed; int stored; COLORREF drawn; } cases[] = {
        {"1", 1, CellColour(0, 1, 11)},
        {"15", 15, CellColour(0, 15, 11)},
        {"16", 16, CellColour(0, 0, 12)},
        {"130", 127, RGB(0, 0, 0)},  // row 15 of "Effect8", missing here
    };
    for (const Case &c : cases) {
        SetDlgItemTextA(Effect(), IDC_DBANIM_GRAPHIC, c.typed);
        Drain();
        EXPECT_EQ(c.stored, effect.m_vecWork[1].m_nGraphic) << c.typed;
        EXPECT_EQ(c.drawn, Preview(effect)) << c.typed;
    }
}

TEST_F(AnimPagesTest, FramesThroughTheFrameDialog)
{
    OpenAnim();
    DLG_DB_CHARAANIM &page = *g_lpDbCharaAnim;
    HWND frames = GetDlgItem(Chara(), IDC_DBANIM_FRAMES);

    // Insert, then Cancel: the list is as it was.
    EXPECT_TRUE(WithFrameDialog(Chara(), IDC_DBANIM_INSERT, [](HWND dlg) {
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_ANIM_CANCEL, BN_CLICKED), 0);
    }));
    EXPECT_EQ(1, page.m_Edit.m_vFrame.Count());
    EXPECT_EQ(1, page.m_vecWork[1].m_vFrame.Count());
    EXPECT_EQ(2, ListCount(frames));

    // Insert, then OK with typed fields; the dialog's still cell is the
    // typed column on the entry's stored graphic.
    SetDlgItemTextA(Chara(), IDC_DBANIM_GRAPHIC, "2");
    Drain();
    static COLORREF still = 0;
    EXPECT_TRUE(WithFrameDialog(Chara(), IDC_DBANIM_INSERT, [](HWND dlg) {
        SetDlgItemTextA(dlg, IDC_ANIM_FRAME, "3");
        // The still cell follows the typed column.
        if (auto *frameDlg = dynamic_cast<DLG_DB_CHARAANIM_ANIM *>(g_lpDbAnimFrameDlg))
            testsupport::WaitForState(
                [&] { return (still = BackPixel(frameDlg->m_vecPicture[0], 10, 10)) == CellColour(3, 2, 1); });
        SetDlgItemTextA(dlg, IDC_ANIM_TIME, "12");
        SetDlgItemTextA(dlg, IDC_ANIM_MOVE_X, "-4");
        SendDlgItemMessageA(dlg, IDC_ANIM_EFFECT_START, BM_SETCHECK, BST_CHECKED, 0);
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_ANIM_OK, BN_CLICKED), 0);
    }));
    EXPECT_EQ(CellColour(3, 2, 1), still);
    ASSERT_EQ(2, page.m_vecWork[1].m_vFrame.Count());
    const cCharaAnim &added = page.m_vecWork[1].m_vFrame[0];
    EXPECT_EQ(3, added.m_nFrame);
    EXPECT_EQ(12, added.m_nTime);
    EXPECT_EQ(-4, added.m_nMoveX);
    EXPECT_EQ(1, added.m_bEffectStart);
    EXPECT_EQ("3-12 X-4 エフェクト開始", ListRow(frames, 0));
    // Every command reloads the preview with the entry's frames.
    EXPECT_EQ(3, g_AnimPreviewSeq.GetFrame());

    // Delete with every frame selected keeps one.
    SendMessageA(frames, LB_SETSEL, TRUE, -1);
    SendMessageA(Chara(), WM_COMMAND, MAKEWPARAM(IDC_DBANIM_FRAMES, LBN_SELCHANGE), reinterpret_cast<LPARAM>(frames));
    ClickItem(Chara(), IDC_DBANIM_DELETE);
    Drain();
    EXPECT_EQ(1, page.m_vecWork[1].m_vFrame.Count());

    // At 99 frames insert only beeps.
    page.m_vecWork[1].m_vFrame.resize(99);
    SelectListRow(Chara(), IDC_DBANIM_CHARA_LIST, 0);
    Drain();
    ASSERT_EQ(99, page.m_Edit.m_vFrame.Count());
    SelectListRow(Chara(), IDC_DBANIM_FRAMES, 0);
    EXPECT_FALSE(WithFrameDialog(Chara(), IDC_DBANIM_INSERT, [](HWND dlg) {
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_ANIM_CANCEL, BN_CLICKED), 0);
    }));
    EXPECT_EQ(99, page.m_vecWork[1].m_vFrame.Count());
}

TEST_F(AnimPagesTest, OneSequencerForBothPagesAndThePace)
{
    OpenAnim();
    DLG_DB_CHARAANIM &chara = *g_lpDbCharaAnim;
    // Frame 2 shown for a long time on the character page.
    chara.m_vecWork[1].m_vFrame[0].m_nFrame = 2;
    chara.m_vecWork[1].m_vFrame[0].m_nTime = 900;
    SelectListRow(Chara(), IDC_DBANIM_CHARA_LIST, 0);
    Drain();
    ASSERT_EQ(2, g_AnimPreviewSeq.GetFrame());

    // Pace: with only tab 7 initialised a pass steps twice.
    static uint32_t now = 0;
    ClockFn previous = SetClockFn([]() -> uint32_t { return now += 60; });
    ResetFrameTiming();
    EditorIdle();  // the first pass shows the stored number again (0 is shown as 1, then stored)
    EXPECT_EQ(1, chara.m_vecWork[1].m_nGraphic);
    int before = g_AnimPreviewSeq.m_nCount;
    EditorIdle();
    EXPECT_EQ(before + 2, g_AnimPreviewSeq.m_nCount);

    // The effect page draws the effect graphic with the character frames.
    ShowTab(kDbTabEffectAnim);
    DLG_DB_EFFECTANIM &effect = *g_lpDbEffectAnim;
    EXPECT_EQ(CellColour(2, 1, 11), Preview(effect));
    // Both pages initialised, tab 8 current: three steps a pass (counted on
    // a long frame, after the pass that shows the stored number again).
    EditorIdle();
    PlayCharaAnimPreview(chara.m_vecWork[1]);
    before = g_AnimPreviewSeq.m_nCount;
    EditorIdle();
    EXPECT_EQ(before + 3, g_AnimPreviewSeq.m_nCount);

    // On tab 0 the idle step waits for a message instead of pacing itself.
    ShowTab(kDbTabClass);
    const uint32_t clockBefore = now;
    PostMessageA(Main().m_hWnd, WM_NULL, 0, 0);
    EditorIdle();
    EXPECT_EQ(clockBefore, now);
    SetClockFn(previous);

    // The effect page's own first command loads its own frames.
    SetDlgItemTextA(Effect(), IDC_DBANIM_NAME, "炎");
    Drain();
    EXPECT_EQ(0, g_AnimPreviewSeq.GetFrame());
    EXPECT_EQ(CellColour(0, 1, 11), Preview(effect));
}

TEST_F(AnimPagesTest, ApplyWritesTheFramesAndCancelNothing)
{
    OpenAnim();
    EXPECT_TRUE(WithFrameDialog(Chara(), IDC_DBANIM_INSERT, [](HWND dlg) {
        SetDlgItemTextA(dlg, IDC_ANIM_FRAME, "4");
        SetDlgItemTextA(dlg, IDC_ANIM_TIME, "7");
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_ANIM_OK, BN_CLICKED), 0);
    }));
    Press(PSBTN_APPLYNOW);
    VECTOR_CLASS<cCharaAnimPat> saved;
    ASSERT_TRUE(LoadVectorFile(saved, g_strPathCharaAnim));
    ASSERT_EQ(2, saved.Count());
    ASSERT_EQ(2, saved[1].m_vFrame.Count());
    EXPECT_EQ(4, saved[1].m_vFrame[0].m_nFrame);
    EXPECT_EQ(7, saved[1].m_vFrame[0].m_nTime);
}

TEST_F(AnimPagesTest, WorldChips)
{
    Open();
    EXPECT_EQ(1, g_WorldMap.m_vecWorldChip.Count());  // an empty table gets one chip
    ShowTab(kDbTabWorldChip);
    ASSERT_NE(nullptr, g_lpDbWorldChip);
    DLG_DBWORLDCHIP &page = *g_lpDbWorldChip;
    HWND hPage = page.m_hWnd;
    ASSERT_EQ(2, ListCount(GetDlgItem(hPage, IDC_DBWCHIP_LIST)));
    SetDlgItemTextA(hPage, IDC_DBWCHIP_GRAPHIC, "300");
    Drain();
    EXPECT_EQ(255, page.m_vecWork[0].m_nGraphic);
    page.Draw();
    EXPECT_EQ(CellColour(7, 31, 21), BackPixel(page.m_vecPicture[0], 5, 5));
    SetDlgItemTextA(hPage, IDC_DBWCHIP_GRAPHIC, "9");
    Drain();
    page.Draw();
    EXPECT_EQ(CellColour(1, 1, 21), BackPixel(page.m_vecPicture[0], 5, 5));
    SetDlgItemTextA(hPage, IDC_DBWCHIP_NAME, "草原");
    ClickItem(hPage, IDC_DBWCHIP_IMPASSABLE);
    SendDlgItemMessageA(hPage, IDC_DBWCHIP_IMPASSABLE, BM_SETCHECK, BST_CHECKED, 0);
    ClickItem(hPage, IDC_DBWCHIP_IMPASSABLE);
    Drain();
    EXPECT_FALSE(SaveScreenPng("database_world_chip_page").empty());
    Press(PSBTN_APPLYNOW);
    cWorldMap saved;
    ASSERT_TRUE(saved.Load(g_strPathWorldMap));
    ASSERT_EQ(1, saved.m_vecWorldChip.Count());
    EXPECT_EQ("草原", saved.m_vecWorldChip[0].m_strName);
    EXPECT_EQ(9, saved.m_vecWorldChip[0].m_nGraphic);
}
