// The ally page and its learned-skill dialog in the real database window,
// opened by the main stage window's command on a project with class 1
// "戦士" (HP 10 at level 1, 30 at its limit 5), two skill lists ("剣技" with
// three skills, "魔法" with one) and an ally table holding only record 0.
// Cases:
//  - opening: the table is filled up to two records, the texts "ゲーム値" and
//    "参考値" follow a chosen class and a typed level and initial HP; class 0
//    leaves them; the enable rules of the random name and the growth timing
//  - learned skills: "挿入" then Cancel leaves the list; "挿入" then OK twice
//    inserts in front of the same entry and stores level 1; "編集" then
//    Cancel leaves the entry; Ctrl+I inserts a default entry with no dialog;
//    "削除"
//  - the dialog: another list too short for the skill selects skill 1, one
//    that has it keeps it
//  - an entry naming a skill list past the table shows "？", opens with an
//    empty skill combo and keeps its numbers; the close seam is not called
#include "editor/database/tests/DatabaseFixture.h"

#include <atomic>

#include "data/Class.h"
#include "data/Friend.h"
#include "data/SkillList.h"
#include "editor/database/FriendPage.h"
#include "editor/database/LearnSkillDialog.h"
#include "tests/common/ScreenShot.h"

namespace {

using namespace dbtest;

class FriendPageTest : public DatabasePageTest<DLG_DBFRIEND, &g_lpDbFriend> {
protected:
    void WriteTables() override
    {
        // "剣技" gets a third skill.
        VECTOR_CLASS<cSkillList> lists = SwordAndMagicLists();
        lists[0].m_vSkill.resize(4);
        lists[0].m_vSkill[3].m_strName = "払い";
        SaveVectorFile(lists, g_strPathSkill);
        WriteWarriorClass();
        VECTOR_CLASS<cFriend> allies(1);  // record 0 only
        SaveVectorFile(allies, g_strPathFriend);
    }

    static VECTOR_CLASS<cLearnSkill> &Learned() { return PageObj().m_vecWork[1].m_vLearn; }

    void OpenFriend() { OpenPage(kDbTabFriend); }


    static void SetCheck(int id, bool on)
    {
        SendMessageA(Item(id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
        ClickItemNotify(id);
    }
    static void ClickItemNotify(int id)
    {
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(id)));
    }

    // Runs a learned-skill command of the page with act working the dialog
    // from a second thread; whether the dialog came.
    template <class Act>
    static bool WithLearnDialog(int command, Act act)
    {
        bool seen = false;
        std::thread worker = OnDialog("習得スキル", IDC_LEARNSKILL_SKILL, act, &seen);
        ClickItem(Page(), command);
        worker.join();
        return seen;
    }
    static void Ok(HWND dlg) { SendClick(dlg, IDC_DBDLG_OK); }
    static void Cancel(HWND dlg) { SendClick(dlg, IDC_DBDLG_CANCEL); }
};

TEST_F(FriendPageTest, GameValuesFollowClassLevelAndOwnValues)
{
    OpenFriend();
    ASSERT_EQ(2, g_vecFriend.Count());  // filled up in the table itself
    HWND list = Item(IDC_DBFRIEND_LIST);
    ASSERT_EQ(2, ListCount(list));
    EXPECT_EQ("1 ", ListRow(list, 0));
    EXPECT_EQ("001 戦士", Text(IDC_DBFRIEND_CLASS));
    // A new ally: class 1, level 1, random growth on (the timing greyed),
    // random name on (its list combo enabled).
    EXPECT_EQ(" 10", Text(kGameValueIds[0]));
    EXPECT_EQ(" 10", Text(kReferenceValueIds[0]));
    EXPECT_FALSE(IsWindowEnabled(Item(IDC_DBFRIEND_TIMING)));
    EXPECT_TRUE(IsWindowEnabled(Item(IDC_DBFRIEND_NAME_LIST)));
    SetCheck(IDC_DBFRIEND_RANDOM_GROWTH, false);
    SetCheck(IDC_DBFRIEND_RANDOM_NAME, false);
    EXPECT_TRUE(IsWindowEnabled(Item(IDC_DBFRIEND_TIMING)));
    EXPECT_FALSE(IsWindowEnabled(Item(IDC_DBFRIEND_NAME_LIST)));
    EXPECT_EQ(0, PageObj().m_vecWork[1].m_bRandomGrowth);

    // Level 3: 20 in both; an own initial HP of 100 without a final value
    // stays 100 in the game values only.
    SetDlgItemTextA(Page(), IDC_DBFRIEND_LEVEL, "3");
    EXPECT_EQ(3, PageObj().m_vecWork[1].m_nLevel);
    EXPECT_EQ(" 20", Text(kGameValueIds[0]));
    EXPECT_EQ(" 20", Text(kReferenceValueIds[8]));
    SetDlgItemTextA(Page(), IDC_DBCLASS_INIT_HP, "100");
    EXPECT_EQ("100", Text(kGameValueIds[0]));
    EXPECT_EQ(" 20", Text(kReferenceValueIds[0]));
    EXPECT_EQ(" 20", Text(kGameValueIds[1]));
    EXPECT_FALSE(SaveScreenPng("database_friend_page").empty());

    // Class 0 (set in the buffer, as a damaged record would bring it) leaves
    // the texts as they were.
    PageObj().m_Edit.m_nClass = 0;
    PageObj().m_Edit.m_nLevel = 5;
    PageObj().RefreshGameValues();
    EXPECT_EQ("100", Text(kGameValueIds[0]));
    EXPECT_EQ(" 20", Text(kGameValueIds[1]));
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(FriendPageTest, LearnedSkillsInsertEditCancelAndKeys)
{
    OpenFriend();
    HWND learn = Item(IDC_DBFRIEND_LEARN_LIST);
    ASSERT_EQ(1, ListCount(learn));  // the extra row only

    // "挿入", then Cancel: nothing stays.
    EXPECT_TRUE(WithLearnDialog(IDC_DBFRIEND_LEARN_INSERT, Cancel));
    EXPECT_EQ(0, Learned().Count());
    EXPECT_EQ(1, ListCount(learn));

    // "挿入", then OK with skill 2 of the first list: level 1 is stored.
    EXPECT_TRUE(WithLearnDialog(IDC_DBFRIEND_LEARN_INSERT, [](HWND dlg) {
        SelectCombo(dlg, IDC_LEARNSKILL_SKILL, 1);
        Ok(dlg);
    }));
    ASSERT_EQ(1, Learned().Count());
    EXPECT_EQ(0, Learned()[0].m_nList);
    EXPECT_EQ(2, Learned()[0].m_nSkill);
    EXPECT_EQ(1, Learned()[0].m_nLevel);
    EXPECT_EQ("LV1 突-突き", ListRow(learn, 0));

    // Twice more: each lands in front of the entry selected before.
    SelectListRow(Page(), IDC_DBFRIEND_LEARN_LIST, 0);
    for (const char *level : {"5", "7"}) {
        EXPECT_TRUE(WithLearnDialog(IDC_DBFRIEND_LEARN_INSERT, [level](HWND dlg) {
            SetDlgItemTextA(dlg, IDC_LEARNSKILL_LEVEL, level);
            Ok(dlg);
        }));
    }
    ASSERT_EQ(3, Learned().Count());
    EXPECT_EQ(5, Learned()[0].m_nLevel);
    EXPECT_EQ(7, Learned()[1].m_nLevel);
    EXPECT_EQ(2, Learned()[2].m_nSkill);
    EXPECT_EQ("LV5 斬-一閃", ListRow(learn, 0));

    // "編集" of entry 2, then Cancel: the entry stays.
    SelectListRow(Page(), IDC_DBFRIEND_LEARN_LIST, 2);
    EXPECT_TRUE(WithLearnDialog(IDC_DBFRIEND_LEARN_EDIT, [](HWND dlg) {
        SelectCombo(dlg, IDC_LEARNSKILL_LIST, 1);
        SetDlgItemTextA(dlg, IDC_LEARNSKILL_LEVEL, "9");
        Cancel(dlg);
    }));
    EXPECT_EQ(0, Learned()[2].m_nList);
    EXPECT_EQ(2, Learned()[2].m_nSkill);
    EXPECT_EQ(1, Learned()[2].m_nLevel);

    // Ctrl+I: a default entry at the caret, no dialog.
    std::atomic<bool> dialog{false}, sent{false};
    std::thread guard([&dialog, &sent]() {
        HWND dlg = nullptr;
        testsupport::WaitForState([&] { return (dlg = FindDialog("習得スキル", IDC_LEARNSKILL_SKILL)) != nullptr || sent; },
                                  nullptr, testsupport::kStateDeadlineMs, 25);
        if (!dlg) return;
        dialog = true;
        Cancel(dlg);
    });
    SetFocus(learn);
    SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(ID_LIST2_KEY_INSERT, 1), 0);
    sent = true;
    guard.join();
    EXPECT_FALSE(dialog);
    ASSERT_EQ(4, Learned().Count());
    EXPECT_EQ(0, Learned()[2].m_nLevel);
    EXPECT_EQ(1, Learned()[2].m_nSkill);

    // "削除" of the selected entry.
    SelectListRow(Page(), IDC_DBFRIEND_LEARN_LIST, 0);
    ClickItem(Page(), IDC_DBFRIEND_LEARN_DELETE);
    ASSERT_EQ(3, Learned().Count());
    EXPECT_EQ(7, Learned()[0].m_nLevel);
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(FriendPageTest, DialogKeepsTheSkillNumberWhereTheListHasIt)
{
    OpenFriend();
    EXPECT_TRUE(WithLearnDialog(IDC_DBFRIEND_LEARN_INSERT, [](HWND dlg) {
        SelectCombo(dlg, IDC_LEARNSKILL_SKILL, 2);  // skill 3 of "剣技"
        Ok(dlg);
    }));
    ASSERT_EQ(1, Learned().Count());
    SelectListRow(Page(), IDC_DBFRIEND_LEARN_LIST, 0);
    std::string shortList, backAgain;
    int rowsOfMagic = 0;
    EXPECT_TRUE(WithLearnDialog(IDC_DBFRIEND_LEARN_EDIT, [&](HWND dlg) {
        EXPECT_EQ("003 斬-払い", ItemText(dlg, IDC_LEARNSKILL_SKILL));
        // "魔法" has one skill: skill 3 becomes skill 1.
        SelectCombo(dlg, IDC_LEARNSKILL_LIST, 1);
        shortList = ItemText(dlg, IDC_LEARNSKILL_SKILL);
        rowsOfMagic = static_cast<int>(SendMessageA(GetDlgItem(dlg, IDC_LEARNSKILL_SKILL), CB_GETCOUNT, 0, 0));
        // Back to "剣技": skill 1 is there and stays.
        SelectCombo(dlg, IDC_LEARNSKILL_LIST, 0);
        backAgain = ItemText(dlg, IDC_LEARNSKILL_SKILL);
        Ok(dlg);
    }));
    EXPECT_EQ("001 火-炎", shortList);
    EXPECT_EQ(1, rowsOfMagic);
    EXPECT_EQ("001 斬-一閃", backAgain);
    EXPECT_EQ(0, Learned()[0].m_nList);
    EXPECT_EQ(1, Learned()[0].m_nSkill);
}

TEST_F(FriendPageTest, EntryNamingAMissingSkillListShowsAMarkAndKeepsItsNumbers)
{
    testsupport::CloseRecorder closes;
    cFriend ally;
    cLearnSkill entry;
    entry.m_nList = 5;  // past the two lists
    entry.m_nSkill = 2;
    entry.m_nLevel = 4;
    ally.m_vLearn.push_back(entry);
    entry.m_nList = 1;
    entry.m_nSkill = 9;  // past the skills of "魔法"
    ally.m_vLearn.push_back(entry);
    g_vecFriend.assign(2, cFriend());
    g_vecFriend[1] = ally;
    OpenFriend();
    HWND learn = Item(IDC_DBFRIEND_LEARN_LIST);
    EXPECT_EQ("LV4 ？-？", ListRow(learn, 0));
    EXPECT_EQ("LV4 ？-？", ListRow(learn, 1));

    SelectListRow(Page(), IDC_DBFRIEND_LEARN_LIST, 0);
    int skillRows = -1;
    EXPECT_TRUE(WithLearnDialog(IDC_DBFRIEND_LEARN_EDIT, [&](HWND dlg) {
        skillRows = static_cast<int>(SendMessageA(GetDlgItem(dlg, IDC_LEARNSKILL_SKILL), CB_GETCOUNT, 0, 0));
        Ok(dlg);
    }));
    EXPECT_EQ(0, skillRows);
    EXPECT_EQ(5, Learned()[0].m_nList);
    EXPECT_EQ(2, Learned()[0].m_nSkill);
    EXPECT_EQ(4, Learned()[0].m_nLevel);
    EXPECT_TRUE(closes.calls().empty());
}

}  // namespace
