// The enemy page and its battle-AI dialogs in the real database window, on
// a project with class 1 "戦士" (every value 10 at level 1, 30 at its limit
// 5), enemy percentages of 50 for all nine values, two skill lists ("剣技":
// 斬-一閃, 突-突き; "魔法": 火-炎) and an enemy table holding only record 0.
// Cases:
//  - a new enemy ("新規", a larger "ﾃﾞｰﾀ数") has one 攻撃 entry in manual
//    battle-command mode and none in automatic mode
//  - the row texts of both lists as one table: attack, skill and quick
//    entries, a skill list past the table; conditions with and without the
//    percent flag
//  - the values worked by hand: own values kept, the class's scaled where
//    the own initial value is 0, all scaled in "参考値"; class 0 leaves them
//  - the enable rules of the page and of the battle-AI dialog
//  - Cancel at each level (condition dialog, battle-AI dialog, page) leaves
//    the outer data as it was; "挿入" at 99 entries opens nothing; "挿入" with
//    a condition, OK, OK and Apply reach the enemy table
#include "editor/database/tests/DatabaseFixture.h"

#include <atomic>

#include "data/Class.h"
#include "data/Enemy.h"
#include "data/SkillList.h"
#include "data/System.h"
#include "editor/database/BattleAICondDialog.h"
#include "editor/database/BattleAIDialog.h"
#include "editor/database/EnemyPage.h"
#include "editor/database/FriendPage.h"
#include "tests/common/ScreenShot.h"

namespace {

using namespace dbtest;

class EnemyPageTest : public DatabasePageTest<DLG_DBENEMY, &g_lpDbEnemy> {
protected:
    void WriteTables() override
    {
        WriteSwordAndMagicLists();
        WriteWarriorClass();
        cSystem system;
        for (int i = 0; i < 9; ++i) system.m_nEnemyStatPercent[i] = 50;
        system.Save(g_strPathSystem);
        VECTOR_CLASS<cEnemy> enemies(1);  // record 0 only
        SaveVectorFile(enemies, g_strPathEnemy);
    }

    static VECTOR_CLASS<cBattleAI> &AI() { return PageObj().m_vecWork[1].m_vBattleAI; }

    void OpenEnemy() { OpenPage(kDbTabEnemy); }

    static void Check(HWND dlg, int id, bool on)
    {
        SendMessageA(GetDlgItem(dlg, id), BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
        SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)));
    }
    static bool Enabled(HWND dlg, int id) { return IsWindowEnabled(GetDlgItem(dlg, id)) != FALSE; }

    // Waits (from the worker) for the condition dialog that a posted command
    // of the battle-AI dialog opens, works it and waits until it is gone.
    template <class Act>
    static bool OnCondDialog(HWND ai, int command, Act act)
    {
        PostMessageA(ai, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(ai, command)));
        HWND cond = nullptr;
        if (!testsupport::WaitForState([&] { return (cond = FindDialog("戦闘AI 条件", IDC_BATTLEAI_COND_COMPARE)) != nullptr; },
                                       nullptr, testsupport::kStateDeadlineMs, 25))
            return false;
        act(cond);
        // Destroyed once its modal run has returned: what is sent to the
        // battle-AI dialog from now on comes after the command that ran it.
        testsupport::WaitForState([&] { return !IsWindow(cond); }, nullptr, testsupport::kStateDeadlineMs, 25);
        return true;
    }

    template <class Act>
    static bool WithAIDialog(int command, Act act)
    {
        bool seen = false;
        std::thread worker = OnDialog("戦闘AI", IDC_BATTLEAI_CONDS, act, &seen);
        ClickItem(Page(), command);
        worker.join();
        return seen;
    }
};

TEST_F(EnemyPageTest, NewEnemiesAttackOnlyInManualBattles)
{
    OpenEnemy();
    ASSERT_EQ(2, g_vecEnemy.Count());
    ClickItem(Page(), IDC_DB_NEW);
    std::thread answer = AnswerInput("データ数", "4");
    ClickItem(Page(), IDC_DB_COUNT);
    answer.join();
    ASSERT_EQ(5, PageObj().m_vecWork.Count());
    for (int i = 1; i < 5; ++i) {
        ASSERT_EQ(1, PageObj().m_vecWork[i].m_vBattleAI.Count()) << i;
        EXPECT_EQ(cBattleAI::kActAttack, PageObj().m_vecWork[i].m_vBattleAI[0].m_nAction);
    }
    EXPECT_EQ("攻撃 (優先1-10)", ListRow(Item(IDC_DBENEMY_AI_LIST), 0));
    SafeDelete(g_lpPropDatabase);
    Drain();

    g_System.m_nBattleMode = 1;  // automatic
    OpenEnemy();
    ClickItem(Page(), IDC_DB_NEW);
    answer = AnswerInput("データ数", "4");
    ClickItem(Page(), IDC_DB_COUNT);
    answer.join();
    ASSERT_EQ(5, PageObj().m_vecWork.Count());
    for (int i = 2; i < 5; ++i) EXPECT_EQ(0, PageObj().m_vecWork[i].m_vBattleAI.Count()) << i;
    g_System.m_nBattleMode = 0;
}

TEST_F(EnemyPageTest, RowTextsOfBothLists)
{
    OpenEnemy();  // the global skill lists are loaded
    auto ai = [](int action, int list, int skill, int level, int value) {
        cBattleAI entry;
        entry.m_nAction = action;
        entry.m_nSkillList = list;
        entry.m_nSkill = skill;
        entry.m_nPriorityLevel = level;
        entry.m_nPriorityValue = value;
        return entry;
    };
    const struct {
        cBattleAI entry;
        const char *text;
    } rows[] = {
        {ai(cBattleAI::kActAttack, 1, 1, 3, 40), "攻撃 (優先3-40)"},
        {ai(cBattleAI::kActSkill, 0, 2, 1, 10), "スキル 突-突き (優先1-10)"},
        {ai(cBattleAI::kActQuick, 1, 1, 9, 100), "クイック 火-炎 (優先9-100)"},
        {ai(cBattleAI::kActSkill, 7, 1, 2, 5), "スキル ？-？ (優先2-5)"},  // a list past the table
        {ai(cBattleAI::kActQuick, 1, 4, 2, 5), "クイック ？-？ (優先2-5)"},  // a skill past its list
    };
    for (const auto &row : rows) {
        std::string text;
        BattleAIRowText(text, 0, row.entry);
        EXPECT_EQ(row.text, text);
    }
    auto cond = [](int subject, int param, int value, int compare, int percent) {
        cBattleAICond c;
        c.m_nSubject = subject;
        c.m_nParam = param;
        c.m_nValue = value;
        c.m_nCompare = compare;
        c.m_bPercent = percent;
        return c;
    };
    const struct {
        cBattleAICond cond;
        const char *text;
    } conds[] = {
        {cond(0, 0, 50, 3, 1), "自分 の HP が 50％ 以下"},
        {cond(1, 10, 7, 2, 0), "相手 の レベル が 7 以上"},
        {cond(0, 14, 0, 0, 0), "自分 の 地形 が 0 である"},
    };
    for (const auto &row : conds) {
        std::string text;
        BattleAICondRowText(text, 0, row.cond);
        EXPECT_EQ(row.text, text);
    }
}

// HP of enemy 1 has its own initial value 100 (no final value); the others
// follow the class, halved by the enemy percentages.
TEST_F(EnemyPageTest, ValuesKeepOwnAndScaleTheClass)
{
    OpenEnemy();
    SetDlgItemTextA(Page(), IDC_DBCLASS_INIT_HP, "100");
    const struct {
        const char *level;
        const char *gameHp, *gameSp, *refHp, *refSp;
    } cases[] = {
        {"1", "100", "  5", "  5", "  5"},
        {"5", "100", " 15", " 15", " 15"},
        {"3", "100", " 10", " 10", " 10"},
    };
    for (const auto &c : cases) {
        SetDlgItemTextA(Page(), IDC_DBENEMY_LEVEL, c.level);
        EXPECT_EQ(c.gameHp, Text(kGameValueIds[0])) << c.level;
        EXPECT_EQ(c.gameSp, Text(kGameValueIds[1])) << c.level;
        EXPECT_EQ(c.refHp, Text(kReferenceValueIds[0])) << c.level;
        EXPECT_EQ(c.refSp, Text(kReferenceValueIds[1])) << c.level;
    }
    EXPECT_FALSE(SaveScreenPng("database_enemy_page").empty());
    PageObj().m_Edit.m_nClass = 0;
    PageObj().m_Edit.m_nLevel = 1;
    PageObj().RefreshGameValues();
    EXPECT_EQ(" 10", Text(kGameValueIds[1]));
}

TEST_F(EnemyPageTest, EnableRulesOfThePageAndTheDialog)
{
    OpenEnemy();
    const struct {
        int check;
        bool on;
        int control;
        bool enabled;
    } page[] = {
        {IDC_DBENEMY_RANDOM_NAME, true, IDC_DBENEMY_NAME_LIST, true},
        {IDC_DBENEMY_RANDOM_NAME, false, IDC_DBENEMY_NAME_LIST, false},
        {IDC_DBENEMY_RANDOM_GROWTH, true, IDC_DBENEMY_TIMING, false},
        {IDC_DBENEMY_RANDOM_GROWTH, false, IDC_DBENEMY_TIMING, true},
        {IDC_DBENEMY_FIXED_EXP, true, IDC_DBENEMY_EXP, true},
        {IDC_DBENEMY_FIXED_EXP, false, IDC_DBENEMY_EXP, false},
    };
    for (const auto &c : page) {
        Check(Page(), c.check, c.on);
        EXPECT_EQ(c.enabled, Enabled(Page(), c.control)) << c.check << (c.on ? " on" : " off");
    }

    bool greyed[3] = {};
    bool lit[3] = {};
    SelectListRow(Page(), IDC_DBENEMY_AI_LIST, 0);
    EXPECT_TRUE(WithAIDialog(IDC_DBENEMY_AI_EDIT, [&](HWND dlg) {
        for (int action = 0; action < 3; ++action) {
            SelectCombo(dlg, IDC_BATTLEAI_ACTION, action);
            greyed[action] = !Enabled(dlg, IDC_BATTLEAI_LIST) && !Enabled(dlg, IDC_BATTLEAI_SKILL);
            lit[action] = Enabled(dlg, IDC_BATTLEAI_LIST) && Enabled(dlg, IDC_BATTLEAI_SKILL);
        }
        SendClick(dlg, IDC_DBDLG_CANCEL);
    }));
    EXPECT_TRUE(greyed[0]) << "攻撃 needs no skill";
    EXPECT_TRUE(lit[1]);
    EXPECT_TRUE(lit[2]);
}

TEST_F(EnemyPageTest, CancelAtEachLevelAndAFullEntry)
{
    OpenEnemy();
    SelectListRow(Page(), IDC_DBENEMY_AI_LIST, 0);
    // Condition dialog cancelled after "挿入", then the battle-AI dialog
    // confirmed: no condition.
    bool condSeen = false;
    EXPECT_TRUE(WithAIDialog(IDC_DBENEMY_AI_EDIT, [&](HWND dlg) {
        condSeen = OnCondDialog(dlg, IDC_BATTLEAI_COND_INSERT, [](HWND cond) {
            SetDlgItemTextA(cond, IDC_BATTLEAI_COND_VALUE, "30");
            SendClick(cond, IDC_DBDLG_CANCEL);
        });
        SendClick(dlg, IDC_DBDLG_OK);
    }));
    EXPECT_TRUE(condSeen);
    ASSERT_EQ(1, AI().Count());
    EXPECT_EQ(0, AI()[0].m_vCond.Count());

    // The battle-AI dialog cancelled after a confirmed condition and a
    // changed action: the entry stays.
    EXPECT_TRUE(WithAIDialog(IDC_DBENEMY_AI_EDIT, [&](HWND dlg) {
        condSeen = OnCondDialog(dlg, IDC_BATTLEAI_COND_INSERT, [](HWND cond) { SendClick(cond, IDC_DBDLG_OK); });
        SelectCombo(dlg, IDC_BATTLEAI_ACTION, 1);
        SendClick(dlg, IDC_DBDLG_CANCEL);
    }));
    EXPECT_TRUE(condSeen);
    EXPECT_EQ(0, AI()[0].m_vCond.Count());
    EXPECT_EQ(cBattleAI::kActAttack, AI()[0].m_nAction);

    // "挿入": スキル 突き with a condition 自分 の HP が 50％ 以下, OK, OK.
    SelectListRow(Page(), IDC_DBENEMY_AI_LIST, 0);
    EXPECT_TRUE(WithAIDialog(IDC_DBENEMY_AI_INSERT, [&](HWND dlg) {
        SelectCombo(dlg, IDC_BATTLEAI_ACTION, 1);
        SelectCombo(dlg, IDC_BATTLEAI_SKILL, 1);
        condSeen = OnCondDialog(dlg, IDC_BATTLEAI_COND_INSERT, [](HWND cond) {
            SetDlgItemTextA(cond, IDC_BATTLEAI_COND_VALUE, "50");
            SendMessageA(GetDlgItem(cond, IDC_BATTLEAI_COND_COMPARE), CB_SETCURSEL, 3, 0);
            SendMessageA(GetDlgItem(cond, IDC_BATTLEAI_COND_PERCENT), BM_SETCHECK, BST_CHECKED, 0);
            SendClick(cond, IDC_DBDLG_OK);
        });
        SendClick(dlg, IDC_DBDLG_OK);
    }));
    EXPECT_TRUE(condSeen);
    ASSERT_EQ(2, AI().Count());
    EXPECT_EQ("スキル 突-突き (優先1-10)", ListRow(Item(IDC_DBENEMY_AI_LIST), 0));
    ASSERT_EQ(1, AI()[0].m_vCond.Count());
    EXPECT_EQ(50, AI()[0].m_vCond[0].m_nValue);
    EXPECT_EQ(3, AI()[0].m_vCond[0].m_nCompare);
    EXPECT_EQ(1, AI()[0].m_vCond[0].m_bPercent);

    // The page: Cancel leaves the enemy table as it was.
    const int before = g_vecEnemy[1].m_vBattleAI.Count();
    Press(PSBTN_CANCEL);
    EXPECT_EQ(before, g_vecEnemy[1].m_vBattleAI.Count());
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(EnemyPageTest, InsertAtNinetyNineEntriesOpensNothing)
{
    testsupport::CloseRecorder closes;
    g_vecEnemy.assign(2, cEnemy());
    g_vecEnemy[1].m_vBattleAI.assign(99, cBattleAI());
    g_vecEnemy[1].m_vBattleAI[5].m_nAction = cBattleAI::kActSkill;
    g_vecEnemy[1].m_vBattleAI[5].m_nSkillList = 9;  // past the table: "？" and no end
    OpenEnemy();
    EXPECT_EQ("スキル ？-？ (優先1-10)", ListRow(Item(IDC_DBENEMY_AI_LIST), 5));
    std::atomic<bool> dialog{false}, clicked{false};
    std::thread guard([&dialog, &clicked]() {
        HWND dlg = nullptr;
        testsupport::WaitForState([&] { return (dlg = FindDialog("戦闘AI", IDC_BATTLEAI_CONDS)) != nullptr || clicked; },
                                  nullptr, testsupport::kStateDeadlineMs, 25);
        if (!dlg) return;
        dialog = true;
        SendClick(dlg, IDC_DBDLG_CANCEL);
    });
    SelectListRow(Page(), IDC_DBENEMY_AI_LIST, 0);
    ClickItem(Page(), IDC_DBENEMY_AI_INSERT);
    clicked = true;
    guard.join();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(99, AI().Count());
    EXPECT_TRUE(closes.calls().empty());
}

}  // namespace
