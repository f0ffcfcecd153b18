// The skill-list page in the real database window, opened by the main stage
// window's command on a project with two skill lists: "剣技" with three
// categories, a free slot and a slot of categories 3 and 2, scene element 3
// off; "魔法" with its first formation command renamed and scene element 3
// off. Cases:
//  - opening: the rows of the three lists, the fields of the first list;
//    a screenshot of the page is kept
//  - the enable rules, one table of (control, check box), and the slot type
//  - sixteen lists: new, Ctrl+I and paste beep; the count takes 1..16; the
//    last list cannot be cut
//  - a cleared list gets back the parts every list holds; a scene check
//    and a formation text then change exactly that list; the other list
//    shows its own values; scene element 3 survives every edit
//  - removing categories: the slot rows show the first category and the
//    slot stores 0 at once; the last category cannot be cut
//  - the skill button opens the skill sheet and disables the window
//  - a party variable renamed on its page reaches combo 1390 at the
//    activation after the apply, not before
#include "editor/database/tests/DatabaseFixture.h"

#include "editor/database/PartyValPage.h"
#include "editor/database/SkillListPage.h"
#include "tests/common/ScreenShot.h"

namespace {

using namespace dbtest;

std::string ListRowOfCombo(HWND combo, int row)
{
    char text[256] = {};
    if (SendMessageA(combo, CB_GETLBTEXTLEN, row, 0) < static_cast<LRESULT>(sizeof text))
        SendMessageA(combo, CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(text));
    return text;
}

class SkillListPageTest : public DatabasePageTest<DLG_DBSKILLLIST, &g_lpDbSkillList> {
protected:
    void WriteTables() override { WriteTwoSkillLists(); }

    static const cSkillList &Work(int i) { return PageObj().m_vecWork.At(i); }

    void OpenSkillLists() { OpenPage(kDbTabSkillList); }

    static void SelectCombo(int id, int row)
    {
        SendMessageA(Item(id), CB_SETCURSEL, row, 0);
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(Item(id)));
    }

    static void Check(int id) { SendMessageA(Item(id), BM_CLICK, 0, 0); }
    static bool IsChecked(int id) { return SendMessageA(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

    // A key command of a list, as its accelerator sends it while it has the focus.
    static void ListKey(int listId, int command)
    {
        SetFocus(Item(listId));
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(command, 1), 0);
    }

    static void AskCount(int button, const char *answer)
    {
        std::thread input = AnswerInput("データ数", answer);
        ClickItem(Page(), button);
        input.join();
    }
};

TEST_F(SkillListPageTest, OpensWithTheRowsOfItsThreeLists)
{
    OpenSkillLists();
    HWND records = Item(IDC_DBSKL_LIST);
    ASSERT_EQ(3, ListCount(records));
    EXPECT_EQ("1 剣技", ListRow(records, 0));
    EXPECT_EQ("2 魔法", ListRow(records, 1));
    HWND categories = Item(IDC_DBSKL_CATEG_LIST);
    ASSERT_EQ(4, ListCount(categories));
    EXPECT_EQ("1 斬", ListRow(categories, 0));
    EXPECT_EQ("3 打", ListRow(categories, 2));
    HWND slots = Item(IDC_DBSKL_SLOT_LIST);
    ASSERT_EQ(3, ListCount(slots));
    EXPECT_EQ("1 無制限", ListRow(slots, 0));
    EXPECT_EQ("2 打 突 ", ListRow(slots, 1));

    EXPECT_EQ("剣技", ItemText(Page(), IDC_DBSKL_NAME));
    EXPECT_EQ("スロット数とカテゴリーの制限有り", ItemText(Page(), IDC_DBSKL_SLOT_TYPE));
    EXPECT_EQ("200", ItemText(Page(), IDC_DBSKL_RESERVE_COUNT));
    EXPECT_EQ("スキル", ItemText(Page(), IDC_DBSKL_SKILL_TERM));
    const char *const commands[] = {"覚える", "リザーブ", "装備", "復元", "売る", "忘れる", "戻る"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(commands[i], ItemText(Page(), IDC_DBSKL_CMD_TEXT0 + i)) << i;
        EXPECT_TRUE(IsChecked(IDC_DBSKL_CMD_CHECK0 + i)) << i;
    }
    EXPECT_EQ("習得する", ItemText(Page(), IDC_DBSKL_LEARN_YES));
    EXPECT_EQ("やっぱりやめる", ItemText(Page(), IDC_DBSKL_SELL_NO));
    EXPECT_TRUE(IsChecked(IDC_DBSKL_SCENE_FORM));
    EXPECT_TRUE(IsChecked(IDC_DBSKL_SCENE_BATTLE_STOCK));
    EXPECT_FALSE(IsChecked(IDC_DBSKL_FORGET_DEATH));
    EXPECT_TRUE(IsWindowEnabled(slots));
    Drain();
    EXPECT_FALSE(SaveScreenPng("database_skilllist_page").empty());
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(SkillListPageTest, EnableRulesFollowTheirCheckBoxesAndTheSlotType)
{
    OpenSkillLists();
    const struct {
        int control;
        int driver;
    } rules[] = {
        {IDC_DBSKL_RESERVE_COUNT, IDC_DBSKL_RESERVE},     {IDC_DBSKL_RESERVE_SPIN, IDC_DBSKL_RESERVE},
        {IDC_DBSKL_SKILL_TERM, IDC_DBSKL_STATUS_SENSE},   {IDC_DBSKL_CMD_TEXT0, IDC_DBSKL_CMD_CHECK0},
        {IDC_DBSKL_CMD_TEXT0 + 4, IDC_DBSKL_CMD_CHECK0 + 4}, {IDC_DBSKL_CMD_TEXT0 + 6, IDC_DBSKL_CMD_CHECK0 + 6},
        {IDC_DBSKL_LEARN_YES, IDC_DBSKL_CONFIRM_LEARN},   {IDC_DBSKL_LEARN_NO, IDC_DBSKL_CONFIRM_LEARN},
        {IDC_DBSKL_FORGET_YES, IDC_DBSKL_CONFIRM_FORGET}, {IDC_DBSKL_FORGET_NO, IDC_DBSKL_CONFIRM_FORGET},
        {IDC_DBSKL_SELL_YES, IDC_DBSKL_FORGET_TO_STOCK},  // never greyed: its own rule is "always"
    };
    for (const auto &rule : rules) {
        const bool always = rule.control == IDC_DBSKL_SELL_YES;
        for (int pass = 0; pass < 2; ++pass) {
            const bool on = IsChecked(rule.driver);
            EXPECT_EQ(always || on, IsWindowEnabled(Item(rule.control)) != 0) << rule.control << " pass " << pass;
            Check(rule.driver);
        }
    }
    // Unchecking a command keeps its text.
    Check(IDC_DBSKL_CMD_CHECK0 + 1);
    EXPECT_EQ(0, Work(0).m_vCmd[1].m_bEnable);
    EXPECT_EQ("リザーブ", Work(0).m_vCmd[1].m_strName);

    // Slot types 1 and 2 grey the slot list and its buttons; the slots stay.
    const int slotControls[] = {IDC_DBSKL_SLOT_LIST, IDC_DBSKL_SLOT_NEW, IDC_DBSKL_SLOT_EDIT, IDC_DBSKL_SLOT_CLEAR,
                                IDC_DBSKL_SLOT_COUNT};
    for (int type : {1, 2, 0}) {
        SelectCombo(IDC_DBSKL_SLOT_TYPE, type);
        EXPECT_EQ(type, Work(0).m_nSlotRule);
        for (int id : slotControls) EXPECT_EQ(type == 0, IsWindowEnabled(Item(id)) != 0) << id << " type " << type;
        EXPECT_EQ(2, Work(0).m_vSlot.Count());
    }
}

TEST_F(SkillListPageTest, SixteenListsAtMostAndOneAtLeast)
{
    OpenSkillLists();
    AskCount(IDC_DB_COUNT, "16");
    ASSERT_EQ(16, PageObj().m_vecWork.Count());
    EXPECT_EQ(17, ListCount(Item(IDC_DBSKL_LIST)));
    EXPECT_EQ(11, Work(15).m_vSceneFlag.Count());  // a new list has every part

    ClickItem(Page(), IDC_DB_NEW);
    EXPECT_EQ(16, PageObj().m_vecWork.Count());
    SelectListRow(Page(), IDC_DBSKL_LIST, 0);
    ListKey(IDC_DBSKL_LIST, ID_LIST_KEY_NEW);
    EXPECT_EQ(16, PageObj().m_vecWork.Count());
    ListKey(IDC_DBSKL_LIST, ID_LIST_KEY_COPY);
    ListKey(IDC_DBSKL_LIST, ID_LIST_KEY_PASTE);
    EXPECT_EQ(16, PageObj().m_vecWork.Count());

    // The count input stops at 16.
    AskCount(IDC_DB_COUNT, "40");
    EXPECT_EQ(16, PageObj().m_vecWork.Count());

    AskCount(IDC_DB_COUNT, "1");
    ASSERT_EQ(1, PageObj().m_vecWork.Count());
    SelectListRow(Page(), IDC_DBSKL_LIST, 0);
    ListKey(IDC_DBSKL_LIST, ID_LIST_KEY_CUT);
    ASSERT_EQ(1, PageObj().m_vecWork.Count());
    EXPECT_EQ("剣技", Work(0).m_strName);
}

TEST_F(SkillListPageTest, ClearedListIsEditedWithoutTouchingTheOther)
{
    OpenSkillLists();
    SelectListRow(Page(), IDC_DBSKL_LIST, 0);
    ClickItem(Page(), IDC_DB_CLEAR);
    {
        const cSkillList &cleared = Work(0);
        EXPECT_EQ("", cleared.m_strName);
        EXPECT_EQ(VECTOR_CLASS<int>(11, 1), cleared.m_vSceneFlag);
        ASSERT_EQ(7, cleared.m_vCmd.Count());
        EXPECT_EQ("覚える", cleared.m_vCmd[0].m_strName);
        EXPECT_EQ(1, cleared.m_vCmd[6].m_bEnable);
        ASSERT_EQ(2, cleared.m_vLearnCmd.Count());
        ASSERT_EQ(2, cleared.m_vSellCmd.Count());
        ASSERT_EQ(2, cleared.m_vForgetCmd.Count());
        EXPECT_EQ("忘れる", cleared.m_vForgetCmd[0].m_strName);
        EXPECT_EQ(1, cleared.m_vCateg.Count());
        EXPECT_EQ(1.0, cleared.m_vCateg[0].m_dRate);
        EXPECT_EQ(1, cleared.m_vSlot.Count());
        EXPECT_EQ(0, cleared.m_vSkill.Count());  // the reset leaves no skills
    }
    EXPECT_EQ("", ItemText(Page(), IDC_DBSKL_NAME));
    EXPECT_EQ(2, ListCount(Item(IDC_DBSKL_CATEG_LIST)));
    EXPECT_EQ("覚える", ItemText(Page(), IDC_DBSKL_CMD_TEXT0));

    Check(IDC_DBSKL_SCENE_FORM);
    SetDlgItemTextA(Page(), IDC_DBSKL_CMD_TEXT0 + 2, "装着");
    SetDlgItemTextA(Page(), IDC_DBSKL_SELL_NO, "いいえ");
    EXPECT_EQ(0, Work(0).m_vSceneFlag[0]);
    EXPECT_EQ(1, Work(0).m_vSceneFlag[3]);
    EXPECT_EQ("装着", Work(0).m_vCmd[2].m_strName);
    EXPECT_EQ("いいえ", Work(0).m_vSellCmd[1].m_strName);
    // The other list is as it was.
    EXPECT_EQ(1, Work(1).m_vSceneFlag[0]);
    EXPECT_EQ(0, Work(1).m_vSceneFlag[3]);
    EXPECT_EQ("装備", Work(1).m_vCmd[2].m_strName);
    EXPECT_EQ("やっぱりやめる", Work(1).m_vSellCmd[1].m_strName);

    // The other list shows its own values, and its edits stay its own.
    SelectListRow(Page(), IDC_DBSKL_LIST, 1);
    EXPECT_EQ("学ぶ", ItemText(Page(), IDC_DBSKL_CMD_TEXT0));
    EXPECT_EQ("装備", ItemText(Page(), IDC_DBSKL_CMD_TEXT0 + 2));
    EXPECT_TRUE(IsChecked(IDC_DBSKL_SCENE_FORM));
    Check(IDC_DBSKL_SCENE_AUTO);
    EXPECT_EQ(0, Work(1).m_vSceneFlag[5]);
    EXPECT_EQ(0, Work(1).m_vSceneFlag[3]);
    EXPECT_EQ(1, Work(0).m_vSceneFlag[5]);
    SelectListRow(Page(), IDC_DBSKL_LIST, 0);
    EXPECT_EQ("装着", ItemText(Page(), IDC_DBSKL_CMD_TEXT0 + 2));
    EXPECT_FALSE(IsChecked(IDC_DBSKL_SCENE_FORM));

    Press(PSBTN_APPLYNOW);
    VECTOR_CLASS<cSkillList> file;
    ASSERT_EQ(1, LoadVectorFile(file, g_strPathSkill));
    ASSERT_EQ(2, file.Count());
    EXPECT_EQ("装着", file[0].m_vCmd[2].m_strName);
    EXPECT_EQ(0, file[1].m_vSceneFlag[3]);
    EXPECT_EQ(1, file[1].m_nIndex);
}

TEST_F(SkillListPageTest, RemovedCategoriesTurnSlotConditionsIntoTheFirst)
{
    OpenSkillLists();
    AskCount(IDC_DBSKL_CATEG_COUNT, "1");
    ASSERT_EQ(1, Work(0).m_vCateg.Count());
    EXPECT_EQ("2 斬 斬 ", ListRow(Item(IDC_DBSKL_SLOT_LIST), 1));
    ASSERT_EQ(2, Work(0).m_vSlot[1].m_vCond.Count());
    EXPECT_EQ(0, Work(0).m_vSlot[1].m_vCond[0].m_nCategory);
    EXPECT_EQ(0, Work(0).m_vSlot[1].m_vCond[1].m_nCategory);

    // The last category stays.
    SelectListRow(Page(), IDC_DBSKL_CATEG_LIST, 0);
    ListKey(IDC_DBSKL_CATEG_LIST, ID_LIST2_KEY_CUT);
    EXPECT_EQ(1, Work(0).m_vCateg.Count());
    // New categories come with rate 1.0; a cleared one gets it back.
    ClickItem(Page(), IDC_DBSKL_CATEG_NEW);
    ASSERT_EQ(2, Work(0).m_vCateg.Count());
    EXPECT_EQ(1.0, Work(0).m_vCateg[1].m_dRate);
    PageObj().m_Edit.m_vCateg[0].m_dRate = 3.5;
    SelectListRow(Page(), IDC_DBSKL_CATEG_LIST, 0);
    ClickItem(Page(), IDC_DBSKL_CATEG_CLEAR);
    EXPECT_EQ(1.0, Work(0).m_vCateg[0].m_dRate);
    EXPECT_EQ("", Work(0).m_vCateg[0].m_strName);
}

TEST_F(SkillListPageTest, SkillButtonOpensTheSkillSheetForTheSelectedList)
{
    OpenSkillLists();
    ClickItem(Page(), IDC_DBSKL_EDIT_SKILLS);
    Drain();
    ASSERT_NE(nullptr, PageObj().SkillSheet());
    EXPECT_FALSE(IsWindowEnabled(Sheet()));
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(SkillListPageTest, PartyVariableRowsFollowAnApply)
{
    OpenSkillLists();
    HWND combo = Item(IDC_DBSKL_TRADE_VAR);
    const std::string before = ListRowOfCombo(combo, 0);
    ShowTab(kDbTabPartyVal);
    ASSERT_NE(nullptr, g_lpDbPtVal);
    SetDlgItemTextA(g_lpDbPtVal->m_hWnd, IDC_DB_PTVAL_NAME, "銀貨");
    ShowTab(kDbTabSkillList);
    EXPECT_EQ(before, ListRowOfCombo(combo, 0));  // no apply yet
    ShowTab(kDbTabPartyVal);
    Press(PSBTN_APPLYNOW);
    ShowTab(kDbTabSkillList);
    EXPECT_EQ("001 銀貨", ListRowOfCombo(combo, 0));
    EXPECT_EQ("001 銀貨", ItemText(Page(), IDC_DBSKL_TRADE_VAR));
    EXPECT_EQ(1, Work(0).m_nTradeVar);
}

}  // namespace
