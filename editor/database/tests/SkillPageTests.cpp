// The skill sheet opened from the skill-list page in the real database
// window (the skill lists of WriteTwoSkillLists). Cases:
//  - opening disables the database window; a list with fewer than two
//    skills opens with two; closing enables the window again
//  - kind 時間 writes the target 時間 and greys and clears the クイック check
//  - OK renumbers the skills and hands them to the skill-list page's working
//    copy (not to the table); ﾃﾞｰﾀ数 n gives n + 1 skills
//  - the sheet's Cancel leaves the skill-list page's skills as they were
//  - the recoloured effect strip is rebuilt only when one of its four
//    inputs changes (changed source pixels alone leave it)
//  - pace: while the sheet is open the idle step paces itself on the clock
//    and the effect preview steps once from the page's periodic update and
//    once from the sheet's idle step
//  - the page shows every control: the last rows of both sub-effects, the
//    effect graphic's edit and "一覧" button and the CSV buttons lie inside
//    the page
//  - choosing a sound effect plays its file through the editor's shared
//    preview slot, with no error box
#include "editor/database/tests/DatabaseFixture.h"

#include "data/Project.h"
#include "data/Timing.h"
#include "editor/database/AnimPages.h"
#include "editor/stage/EditorPictures.h"
#include "editor/database/SkillListPage.h"
#include "editor/database/SkillPage.h"
#include "editor/database/SkillSheet.h"
#include "framework/Mci.h"
#include "tests/common/ScreenShot.h"

namespace dbtest {
namespace {

class SkillPageTest : public DatabaseFixture {
protected:
    void WriteTables() override { WriteTwoSkillLists(); }

    static HWND SkillSheet() { return g_lpPropDatabase && g_lpPropDatabase->m_lpSkillSheet ? g_lpPropDatabase->m_lpSkillSheet->m_hSheetWnd : nullptr; }
    static HWND Page() { return g_lpDbSkill ? g_lpDbSkill->m_hWnd : nullptr; }
    static HWND Item(int id) { return GetDlgItem(Page(), id); }

    void OpenSheet()
    {
        Open();
        ShowTab(kDbTabSkillList);
        ASSERT_NE(nullptr, g_lpDbSkillList);
        ClickItem(g_lpDbSkillList->m_hWnd, IDC_DBSKL_EDIT_SKILLS);
        Drain();
        ASSERT_TRUE(IsWindow(SkillSheet()));
        ASSERT_NE(nullptr, Page());
    }

    static void SelectCombo(int id, int row)
    {
        SendMessageA(Item(id), CB_SETCURSEL, row, 0);
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(Item(id)));
    }

    static void PressSkillSheet(int button)
    {
        SendMessageA(SkillSheet(), PSM_PRESSBUTTON, button, 0);
        Drain();
    }
};

TEST_F(SkillPageTest, OpensOnTwoSkillsDisablingTheDatabaseWindowUntilItCloses)
{
    OpenSheet();
    char title[64] = {};
    GetWindowTextA(SkillSheet(), title, sizeof title);
    EXPECT_STREQ("スキルの設定", title);
    EXPECT_FALSE(IsWindowEnabled(Sheet()));
    EXPECT_EQ(2, g_lpDbSkill->m_vecWork.Count());
    EXPECT_EQ(2, g_lpDbSkillList->m_Edit.m_vSkill.Count());
    EXPECT_EQ(1, ListCount(Item(IDC_DBSK_LIST)) - 1);  // one skill and the extra row
    PressSkillSheet(PSBTN_CANCEL);
    EXPECT_EQ(nullptr, g_lpPropDatabase->m_lpSkillSheet);
    EXPECT_TRUE(IsWindowEnabled(Sheet()));
}

TEST_F(SkillPageTest, KindTimeSetsTheTargetAndGreysQuickThenOkHandsTheSkillsToTheListPage)
{
    OpenSheet();
    SendMessageA(Item(IDC_DBSK_BATTLE_QUICK), BM_CLICK, 0, 0);
    SetWindowTextA(Item(IDC_DBSK_NAME), "斬撃");
    SelectCombo(IDC_DBSK_KIND, 4);
    EXPECT_EQ(2, SendMessageA(Item(IDC_DBSK_TARGET), CB_GETCURSEL, 0, 0));
    EXPECT_FALSE(IsWindowEnabled(Item(IDC_DBSK_BATTLE_QUICK)));
    EXPECT_EQ(BST_UNCHECKED, SendMessageA(Item(IDC_DBSK_BATTLE_QUICK), BM_GETCHECK, 0, 0));
    EXPECT_TRUE(IsWindowEnabled(Item(IDC_DBSK_HIT_RATE)));
    EXPECT_FALSE(IsWindowEnabled(Item(IDC_DBSK_COMPATI)));
    // The idle step moves the effect preview; the sheet as it shows.
    for (int i = 0; i < 5; ++i) {
        g_lpPropDatabase->m_lpSkillSheet->OnIdle(1);
        Drain();
    }
    EXPECT_FALSE(SaveScreenPng("skill_sheet_time_kind").empty());

    const int before = g_vecSkillList[0].m_vSkill.Count();
    PressSkillSheet(PSBTN_OK);
    EXPECT_EQ(nullptr, g_lpPropDatabase->m_lpSkillSheet);
    const cSkillList &work = g_lpDbSkillList->m_vecWork.At(0);
    ASSERT_EQ(2, work.m_vSkill.Count());
    EXPECT_EQ("斬撃", work.m_vSkill[1].m_strName);
    EXPECT_EQ(4, work.m_vSkill[1].m_nKind);
    EXPECT_EQ(2, work.m_vSkill[1].m_nTarget);
    EXPECT_EQ(0, work.m_vSkill[1].m_bBattleQuick);
    EXPECT_EQ(0, work.m_vSkill[0].m_nIndex);
    EXPECT_EQ(1, work.m_vSkill[1].m_nIndex);
    // The table itself waits for the database window's apply.
    EXPECT_EQ(before, g_vecSkillList[0].m_vSkill.Count());
}

TEST_F(SkillPageTest, CountGivesOneMoreSkillAndCancelLeavesTheListPageAlone)
{
    OpenSheet();
    std::thread input = AnswerInput("データ数", "5");
    ClickItem(Page(), IDC_DBSK_COUNT);
    input.join();
    Drain();
    EXPECT_EQ(6, g_lpDbSkill->m_vecWork.Count());
    SetWindowTextA(Item(IDC_DBSK_NAME), "消える");
    PressSkillSheet(PSBTN_CANCEL);
    const cSkillList &work = g_lpDbSkillList->m_vecWork.At(0);
    EXPECT_NE(6, work.m_vSkill.Count());
    for (const cSkill &skill : work.m_vSkill) EXPECT_NE("消える", skill.m_strName);
    EXPECT_TRUE(IsWindowEnabled(Sheet()));
}

TEST_F(SkillPageTest, EffectStripIsRebuiltOnlyWhenItsInputsChange)
{
    OpenSheet();
    // Graphic 2 is the third 64-pixel row of the first effect sheet, here a
    // sheet of our own in one colour.
    DIB_CLASS &source = g_aEditorPicture[kPicEffect1];
    ASSERT_TRUE(source.Create(256, 1024, 24, 0));
    source.Fill(RGB(200, 0, 0));
    SetWindowTextA(Item(IDC_DBSK_GRAPHIC), "3");
    Drain();
    SetWindowTextA(Item(IDC_DBSK_GRAPHIC), "2");
    Drain();
    const DIB_CLASS &strip = g_aEditorPicture[kPicStrip64];
    auto pixel = [&strip]() {
        const unsigned char *p = strip.PixelAt(10, 10);
        return p ? std::string(reinterpret_cast<const char *>(p), 3) : std::string();
    };
    const std::string red = pixel();
    ASSERT_EQ(std::string("\x00\x00\xc8", 3), red);  // blue, green, red

    // The source changes, the four inputs do not: the strip stays.
    source.Fill(RGB(0, 0, 200));
    g_lpDbSkill->UpdateGraphic();
    EXPECT_EQ(red, pixel());
    // A slider moved: rebuilt from the source as it is now.
    const LRESULT hue = SendMessageA(Item(IDC_DBSK_HUE), TBM_GETPOS, 0, 0);
    SendMessageA(Item(IDC_DBSK_HUE), TBM_SETPOS, TRUE, hue + 10);
    g_lpDbSkill->UpdateGraphic();
    EXPECT_NE(red, pixel());
    SendMessageA(Item(IDC_DBSK_HUE), TBM_SETPOS, TRUE, hue);
    g_lpDbSkill->UpdateGraphic();
    EXPECT_EQ(std::string("\xc8\x00\x00", 3), pixel());
    PressSkillSheet(PSBTN_CANCEL);
    source.Destroy();
}

TEST_F(SkillPageTest, IdleStepPacesAndStepsThePreviewTwiceAPass)
{
    OpenSheet();
    // A long first frame, so that a pass only counts.
    cEffectAnimPat pattern;
    pattern.m_vFrame[0].m_nTime = 900;
    static uint32_t now = 0;
    ClockFn previous = SetClockFn([]() -> uint32_t { return now += 60; });
    ResetFrameTiming();
    EditorIdle();
    PlayEffectAnimPreview(pattern);
    const int before = g_AnimPreviewSeq.m_nCount;
    const uint32_t clockBefore = now;
    EditorIdle();
    EXPECT_NE(clockBefore, now);  // paced on the clock, no wait for a message
    EXPECT_EQ(before + 2, g_AnimPreviewSeq.m_nCount);
    SetClockFn(previous);
    PressSkillSheet(PSBTN_CANCEL);
}

TEST_F(SkillPageTest, EveryRowOfBothSubEffectsIsReachable)
{
    OpenSheet();
    RECT page;
    GetClientRect(Page(), &page);
    // The last rows of sub-effect A and B (敏捷), the effect graphic's edit
    // and button, the CSV buttons under the list, the percent boxes.
    const int lastA = IDC_DBSK_SUB_A_FIRST + 8, lastB = IDC_DBSK_SUB_B_FIRST + 8;
    for (int id : {lastA, lastB, IDC_DBSK_GRAPHIC, IDC_DBSK_GRAPHIC_SELECT, IDC_DBSK_CSV_EXPORT, IDC_DBSK_CSV_IMPORT,
                   IDC_DBSK_SUB_A_PERCENT, IDC_DBSK_SUB_B_PERCENT}) {
        SCOPED_TRACE(id);
        HWND item = Item(id);
        ASSERT_NE(nullptr, item);
        EXPECT_TRUE(IsWindowVisible(item));
        RECT r;
        GetWindowRect(item, &r);
        MapWindowPoints(nullptr, Page(), reinterpret_cast<POINT *>(&r), 2);
        EXPECT_GE(r.left, page.left);
        EXPECT_GE(r.top, page.top);
        EXPECT_LE(r.right, page.right);
        EXPECT_LE(r.bottom, page.bottom);
    }
    SetWindowTextA(Item(lastA), "12");
    SetWindowTextA(Item(lastB), "-7");
    Drain();
    EXPECT_FALSE(SaveScreenPng("skill_page_sub_effects").empty());
    PressSkillSheet(PSBTN_CANCEL);
}

TEST_F(SkillPageTest, SoundChoicePlaysThroughTheSharedPreviewSlot)
{
    // Record 1 of the sound table; the combo's rows are built when the page opens.
    g_Database.m_vSound.resize(2);
    g_Database.m_vSound[1].m_strName = "斬る音";
    g_Database.m_vSound[1].m_strFile = ".\\wave\\slash.wav";
    MciRecorder mci;
    OpenSheet();
    SelectCombo(IDC_DBSK_SOUND, 1);
    Drain();
    EXPECT_EQ(0u, boxes_.calls.size());
    ASSERT_EQ(2u, mci.commands.size());
    EXPECT_EQ("open waveaudio .\\wave\\slash.wav", mci.commands[0]);
    EXPECT_EQ("play 7", mci.commands[1]);
    EXPECT_EQ(kMciPreviewSlot, g_Mci.m_nCurrent);
    PressSkillSheet(PSBTN_CANCEL);
}

}  // namespace
}  // namespace dbtest
