// The class page in the real database window, opened by the main stage
// window's command on a project with two named skill lists, two named
// elements, a class table holding only record 0 and a character sheet whose
// graphic 1 is red with one transparent pixel. Cases:
//  - opening: the table is filled up to two records; the page shows the new
//    class's defaults in its controls and the list rows from the global
//    tables; a screenshot of the page is kept
//  - a typed name reaches the working copy and the row at once; "ﾃﾞｰﾀ数"
//    grows the list; Delete on the record list resets without removing
//  - the attack-combo rule and a skill list too short for the chosen skill
//  - resistance edit through the number input; nothing on the extra row
//  - the preview: red over RGB(66, 0, 0); cached while the inputs stay
//    (a changed sheet does not show), rebuilt when the hue moves; hue 359
//    and saturation -255
//  - a slot category past its list shows and stores category 0; row texts
//    for a skill list past the table stay empty
//  - the rows follow a grown skill-list table only at the activation after
//    an apply
#include "editor/database/tests/DatabaseFixture.h"

#include <vector>

#include "data/Class.h"
#include "data/SkillList.h"
#include "data/System.h"
#include "editor/database/ClassPage.h"
#include "editor/database/PartyValPage.h"
#include "editor/stage/EditorPictures.h"
#include "tests/common/ScreenShot.h"

namespace {

using namespace dbtest;

constexpr COLORREF kRed = RGB(200, 0, 0);

// A character sheet of one column of 20 graphics; graphic 1 is red with a
// black (transparent) pixel at its top left.
void WriteCharacterSheet()
{
    ASSERT_TRUE(WriteBitmap("image\\Character1.bmp", 48, 20 * 48, [](int x, int y) {
        if (x == 0 && y == 48) return RGB(0, 0, 0);
        return y >= 48 && y < 96 ? RGB(200, 0, 0) : RGB(0x40, 0x40, 0x40);
    }));
}

class ClassPageTest : public DatabasePageTest<DLG_DBCLASS, &g_lpDbClass> {
protected:
    void WriteTables() override
    {
        WriteSwordAndMagicLists();
        WriteFireAndWaterElements();
        VECTOR_CLASS<cClass> classes(1);  // record 0 only
        SaveVectorFile(classes, g_strPathClass);
        WriteCharacterSheet();
    }


    void OpenClass()
    {
        Open();
        ASSERT_NE(nullptr, g_lpDbClass);
        ASSERT_NE(nullptr, Page());
    }

    static void SelectCombo(int id, int row)
    {
        SendMessageA(Item(id), CB_SETCURSEL, row, 0);
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(Item(id)));
    }

    static void MoveSlider(int id, int pos)
    {
        SendMessageA(Item(id), TBM_SETPOS, TRUE, pos);
        SendMessageA(Page(), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, pos), reinterpret_cast<LPARAM>(Item(id)));
    }

    // A pixel of the preview as the picture control shows it once the
    // editor's idle step has drawn the page.
    static COLORREF PreviewPixel(int x, int y)
    {
        Drain();
        if (g_lpPropDatabase) g_lpPropDatabase->OnIdle(1);
        HWND picture = Item(IDC_DBCLASS_PREVIEW);
        HDC dc = GetDC(picture);
        const COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(picture, dc);
        return c;
    }
};

TEST_F(ClassPageTest, OpensWithTwoClassesAndTheNewClassDefaults)
{
    OpenClass();
    ASSERT_EQ(2, g_vecClass.Count());  // filled up in the table itself
    ASSERT_EQ(2, PageObj().m_vecWork.Count());
    HWND list = Item(IDC_DBCLASS_LIST);
    ASSERT_EQ(2, ListCount(list));
    EXPECT_EQ("1 ", ListRow(list, 0));
    EXPECT_EQ(std::string(64, '-'), ListRow(list, 1));

    const struct {
        int id;
        const char *text;
    } shown[] = {
        {IDC_DBCLASS_GRAPHIC, "1"},      {IDC_DBCLASS_SCALE, "200"},       {IDC_DBCLASS_MOVE, "4"},
        {IDC_DBCLASS_EXP, "100"},        {IDC_DBCLASS_LEVEL, "30"},        {IDC_DBCLASS_INIT_HP, "1"},
        {IDC_DBCLASS_INIT_AGI, "1"},     {IDC_DBCLASS_FINAL_SP, "1"},      {IDC_DBCLASS_FINAL_AGI, "1"},
        {IDC_DBCLASS_HUE_VALUE, "0"},    {IDC_DBCLASS_SATURATION_VALUE, "0"}, {IDC_DBCLASS_BRIGHTNESS_VALUE, "0"},
        {IDC_DBCLASS_NAME, ""},          {IDC_DBCLASS_ATTACK_LIST, "01 剣技"}, {IDC_DBCLASS_ATTACK_SKILL, "001 斬-一閃"},
    };
    for (const auto &row : shown) EXPECT_EQ(row.text, Text(row.id)) << row.id;
    EXPECT_EQ(BST_UNCHECKED, SendMessageA(Item(IDC_DBCLASS_FLY), BM_GETCHECK, 0, 0));
    EXPECT_EQ(BST_UNCHECKED, SendMessageA(Item(IDC_DBCLASS_NO_ATTACK), BM_GETCHECK, 0, 0));
    const cClass &c = PageObj().m_vecWork[1];
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(1, c.m_nParamInit[i]);
        EXPECT_EQ(1, c.m_nParamFinal[i]);
    }
    EXPECT_EQ(0, c.m_nAttackList);
    EXPECT_EQ(1, c.m_nAttackSkill);

    // Element 0 is not shown; every resistance is 100.
    HWND resist = Item(IDC_DBCLASS_RESIST_LIST);
    ASSERT_EQ(3, ListCount(resist));
    EXPECT_EQ("火 100", ListRow(resist, 0));
    EXPECT_EQ("水 100", ListRow(resist, 1));
    HWND sense = Item(IDC_DBCLASS_SENSE_LIST);
    ASSERT_EQ(3, ListCount(sense));
    EXPECT_EQ("剣技 - 斬0 突0 ", ListRow(sense, 0));
    EXPECT_EQ("魔法 - 火0 ", ListRow(sense, 1));
    EXPECT_EQ(std::string(64, '-'), ListRow(sense, 2));
    EXPECT_EQ("剣技 - 無制限 ", ListRow(Item(IDC_DBCLASS_SLOT_LIST), 0));

    // The preview: the red graphic over the dark red background.
    Drain();
    EXPECT_EQ(kRed, PreviewPixel(20, 20));
    EXPECT_EQ(RGB(66, 0, 0), PreviewPixel(0, 0));
    EXPECT_FALSE(SaveScreenPng("database_class_page").empty());
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(ClassPageTest, NameCountAndDeleteOnTheRecordList)
{
    OpenClass();
    SetDlgItemTextA(Page(), IDC_DBCLASS_NAME, "騎士");
    EXPECT_EQ("騎士", PageObj().m_vecWork[1].m_strName);
    EXPECT_EQ("", g_vecClass[1].m_strName);  // not before Apply
    EXPECT_EQ("1 騎士", ListRow(Item(IDC_DBCLASS_LIST), 0));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(Sheet(), kApplyButton)));
    // A name longer than twelve characters would wrap into a second line,
    // which a one-line name refuses: the typed change is undone.
    SetDlgItemTextA(Page(), IDC_DBCLASS_NAME, "あいうえおかきくけこさしすせそ");
    EXPECT_EQ("騎士", PageObj().m_vecWork[1].m_strName);
    SetDlgItemTextA(Page(), IDC_DBCLASS_NAME, "あいうえおかきくけこさし");
    EXPECT_EQ("あいうえおかきくけこさし", PageObj().m_vecWork[1].m_strName);
    SetDlgItemTextA(Page(), IDC_DBCLASS_NAME, "騎士");
    SetDlgItemTextA(Page(), IDC_DBCLASS_MOVE, "6");
    EXPECT_EQ(6, PageObj().m_vecWork[1].m_nMove);

    std::thread answer = AnswerInput("データ数", "3");
    ClickItem(Page(), IDC_DB_COUNT);
    answer.join();
    EXPECT_EQ(4, PageObj().m_vecWork.Count());
    EXPECT_EQ(4, ListCount(Item(IDC_DBCLASS_LIST)));
    EXPECT_EQ("3 ", ListRow(Item(IDC_DBCLASS_LIST), 2));

    // Delete on the record list resets the class and keeps the row.
    SelectListRow(Page(), IDC_DBCLASS_LIST, 0);
    SetFocus(Item(IDC_DBCLASS_LIST));
    SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(ID_LIST_KEY_CLEAR, 1), 0);
    EXPECT_EQ(4, PageObj().m_vecWork.Count());
    EXPECT_EQ("", PageObj().m_vecWork[1].m_strName);
    EXPECT_EQ(4, PageObj().m_vecWork[1].m_nMove);
    EXPECT_EQ("4", Text(IDC_DBCLASS_MOVE));

    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(4, g_vecClass.Count());
    for (int i = 0; i < g_vecClass.Count(); ++i) EXPECT_EQ(i, g_vecClass[i].m_nIndex);  // renumbered
}

TEST_F(ClassPageTest, AttackCombosFollowTheRuleAndTheChosenList)
{
    OpenClass();
    // The second skill of list 0.
    SelectCombo(IDC_DBCLASS_ATTACK_SKILL, 1);
    EXPECT_EQ(2, PageObj().m_vecWork[1].m_nAttackSkill);
    EXPECT_EQ("002 突-突き", Text(IDC_DBCLASS_ATTACK_SKILL));

    // No normal attack: both combos grey, the values stay.
    SendMessageA(Item(IDC_DBCLASS_NO_ATTACK), BM_CLICK, 0, 0);
    EXPECT_EQ(1, PageObj().m_vecWork[1].m_bNoAttack);
    EXPECT_FALSE(IsWindowEnabled(Item(IDC_DBCLASS_ATTACK_LIST)));
    EXPECT_FALSE(IsWindowEnabled(Item(IDC_DBCLASS_ATTACK_SKILL)));
    EXPECT_EQ(2, PageObj().m_vecWork[1].m_nAttackSkill);
    SendMessageA(Item(IDC_DBCLASS_NO_ATTACK), BM_CLICK, 0, 0);
    EXPECT_TRUE(IsWindowEnabled(Item(IDC_DBCLASS_ATTACK_LIST)));
    EXPECT_TRUE(IsWindowEnabled(Item(IDC_DBCLASS_ATTACK_SKILL)));

    // List 1 has one skill, not above skill 2: its first skill is chosen.
    SelectCombo(IDC_DBCLASS_ATTACK_LIST, 1);
    EXPECT_EQ(1, PageObj().m_vecWork[1].m_nAttackList);
    EXPECT_EQ(1, PageObj().m_vecWork[1].m_nAttackSkill);
    EXPECT_EQ("001 火-炎", Text(IDC_DBCLASS_ATTACK_SKILL));
    EXPECT_EQ(1, SendMessageA(Item(IDC_DBCLASS_ATTACK_SKILL), CB_GETCOUNT, 0, 0));

    // Another record shows its own list's skills.
    std::thread answer = AnswerInput("データ数", "2");
    ClickItem(Page(), IDC_DB_COUNT);
    answer.join();
    SelectListRow(Page(), IDC_DBCLASS_LIST, 1);
    EXPECT_EQ("01 剣技", Text(IDC_DBCLASS_ATTACK_LIST));
    EXPECT_EQ("001 斬-一閃", Text(IDC_DBCLASS_ATTACK_SKILL));
    EXPECT_EQ(2, SendMessageA(Item(IDC_DBCLASS_ATTACK_SKILL), CB_GETCOUNT, 0, 0));
}

TEST_F(ClassPageTest, ResistanceThroughTheNumberInput)
{
    OpenClass();
    SelectListRow(Page(), IDC_DBCLASS_RESIST_LIST, 1);
    std::thread answer = AnswerInput("属性耐性", "1500");  // clamped to 999
    ClickItem(Page(), IDC_DBCLASS_RESIST_EDIT);
    answer.join();
    EXPECT_EQ(999, PageObj().m_vecWork[1].m_vElementResist[2]);
    EXPECT_EQ("水 999", ListRow(Item(IDC_DBCLASS_RESIST_LIST), 1));

    // A double click does the same; Cancel changes nothing.
    answer = AnswerInput("属性耐性", "5", false);
    SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_DBCLASS_RESIST_LIST, LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(Item(IDC_DBCLASS_RESIST_LIST)));
    answer.join();
    EXPECT_EQ(999, PageObj().m_vecWork[1].m_vElementResist[2]);

    // The extra row: nothing opens.
    bool seen = false;
    SelectListRow(Page(), IDC_DBCLASS_RESIST_LIST, 2);
    std::atomic<bool> clicked{false};
    answer = AnswerInput("属性耐性", "7", true, &seen, &clicked);
    ClickItem(Page(), IDC_DBCLASS_RESIST_EDIT);
    clicked = true;
    answer.join();
    EXPECT_FALSE(seen);
    EXPECT_EQ(100, PageObj().m_vecWork[1].m_vElementResist[1]);
}

TEST_F(ClassPageTest, PreviewIsCachedUntilAnInputMoves)
{
    OpenClass();
    Drain();
    ASSERT_EQ(kRed, PreviewPixel(20, 20));
    const int builds = PageObj().m_nPreviewBuilds;

    // The sheet turns blue behind the page's back: with the same inputs the
    // preview stays as it was built.
    DIB_CLASS &sheet = g_aEditorPicture[kPicCharacter1];
    for (int y = 48; y < 96; ++y)
        for (int x = 1; x < 48; ++x) {
            unsigned char *p = sheet.PixelAt(x, y);
            ASSERT_TRUE(p);
            p[0] = 200;
            p[1] = 0;
            p[2] = 0;
        }
    SetDlgItemTextA(Page(), IDC_DBCLASS_NAME, "名前");
    g_lpPropDatabase->OnIdle(1);
    EXPECT_EQ(builds, PageObj().m_nPreviewBuilds);
    EXPECT_EQ(kRed, PreviewPixel(20, 20));

    // The hue moves: rebuilt from the blue sheet, 120 degrees on (red).
    MoveSlider(IDC_DBCLASS_HUE, 120);
    EXPECT_EQ(120, PageObj().m_vecWork[1].m_sHue);
    EXPECT_EQ("120", Text(IDC_DBCLASS_HUE_VALUE));
    EXPECT_EQ(builds + 1, PageObj().m_nPreviewBuilds);
    EXPECT_EQ(kRed, PreviewPixel(20, 20));
    EXPECT_EQ(RGB(66, 0, 0), PreviewPixel(0, 0));  // the key stays transparent

    // Hue 359 of blue (240): one degree back from 240 + 359 - 360 = 239.
    MoveSlider(IDC_DBCLASS_HUE, 359);
    const COLORREF back = PreviewPixel(20, 20);
    EXPECT_EQ(200, GetBValue(back));
    EXPECT_EQ(0, GetRValue(back));
    EXPECT_GT(GetGValue(back), 0);
    EXPECT_LT(GetGValue(back), 10);

    // Saturation -255: grey.
    MoveSlider(IDC_DBCLASS_HUE, 0);
    MoveSlider(IDC_DBCLASS_SATURATION, -255);
    EXPECT_EQ(-255, PageObj().m_vecWork[1].m_sSaturation);
    EXPECT_EQ(RGB(200, 200, 200), PreviewPixel(20, 20));
    EXPECT_EQ("-255", Text(IDC_DBCLASS_SATURATION_VALUE));
}

TEST(ClassRowText, StaleIndexesShowEmptyNamesAndCategoryZero)
{
    VECTOR_CLASS<cSkillList> saved;
    saved.swap(g_vecSkillList);
    g_vecSkillList.resize(1);
    g_vecSkillList[0].m_strName = "剣技";
    g_vecSkillList[0].m_vCateg.resize(2);
    g_vecSkillList[0].m_vCateg[0].m_strName = "斬";
    g_vecSkillList[0].m_vCateg[1].m_strName = "突";

    cOrgSlotList own;
    own.m_vSlot.resize(2);
    own.m_vSlot[0].m_bAnyCategory = 0;
    own.m_vSlot[0].m_vCond.resize(2);
    own.m_vSlot[0].m_vCond[0].m_nCategory = 1;
    own.m_vSlot[0].m_vCond[1].m_nCategory = 7;  // past the categories
    std::string text;
    ClassSlotRowText(text, 0, own);
    EXPECT_EQ("剣技 - 突斬 無制限 ", text);
    EXPECT_EQ(0, own.m_vSlot[0].m_vCond[1].m_nCategory);

    // A skill list past the table: empty names, no failure.
    ClassSlotRowText(text, 5, own);
    EXPECT_EQ(" -  無制限 ", text);
    VECTOR_CLASS<int> senses(2, 3);
    ClassSenseRowText(text, 0, VECTOR_CLASS<int>(3, 1));
    EXPECT_EQ("剣技 - 斬1 突1 1 ", text);
    ClassSenseRowText(text, 9, senses);
    EXPECT_EQ(" - 3 3 ", text);
    ClassResistRowText(text, 50, 80);
    EXPECT_EQ(" 80", text);
    g_vecSkillList.swap(saved);
}

TEST_F(ClassPageTest, RowsFollowAGrownSkillListTableOnlyAfterApply)
{
    OpenClass();
    HWND sense = Item(IDC_DBCLASS_SENSE_LIST);
    ASSERT_EQ(3, ListCount(sense));
    g_vecSkillList.push_back(cSkillList());
    g_vecSkillList.back().m_strName = "弓術";

    // Another tab and back, without an apply: the rows stay.
    ShowTab(kDbTabPartyVal);
    ShowTab(kDbTabClass);
    EXPECT_EQ(3, ListCount(sense));
    EXPECT_EQ(2, SendMessageA(Item(IDC_DBCLASS_ATTACK_LIST), CB_GETCOUNT, 0, 0));

    // Applied from the other tab: not before the class page's next activation.
    ShowTab(kDbTabPartyVal);
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(3, ListCount(sense));
    EXPECT_EQ(1, PageObj().m_bApplied);
    ShowTab(kDbTabClass);
    EXPECT_EQ(0, PageObj().m_bApplied);
    ASSERT_EQ(4, ListCount(sense));
    EXPECT_EQ("弓術 - 0 ", ListRow(sense, 2));  // its default category has no name
    HWND slots = Item(IDC_DBCLASS_SLOT_LIST);
    ASSERT_EQ(4, ListCount(slots));
    EXPECT_EQ("弓術 - 無制限 ", ListRow(slots, 2));
    EXPECT_EQ(3, SendMessageA(Item(IDC_DBCLASS_ATTACK_LIST), CB_GETCOUNT, 0, 0));
    // Written with the new shape.
    VECTOR_CLASS<cClass> file;
    ASSERT_EQ(1, LoadVectorFile(file, g_strPathClass));
    ASSERT_EQ(2, file.Count());
    EXPECT_EQ(3, file[1].m_vSense.Count());
}

}  // namespace
