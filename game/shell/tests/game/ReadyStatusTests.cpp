// The status screen of the preparation scene (phase 2) driven frame by
// frame without a device, on the small project of the party tests with a
// class whose allies get four free slots and a reserve of two in each list:
//  - roster: a cell swapped with itself beeps, with an empty cell moves
//  - buttons 5 and 6 skip free roster slots and wrap around
//  - learning: with the question and "忘れたスキルはストックに戻る" off it
//    beeps; with the question on the confirmed learning goes ahead
//  - restoring: the count cut to the money, none with no money (decide
//    beeps), the uses and the money after a restore
//  - selling: proceeds by uses left (max 5, 2 left, price 100, rate 50 ->
//    20), the maximum of 0 that never divides
//  - forgetting: results 1 and 2 show terms 15 and 16 and return
//  - beside the list's last row the skill commands are moved up so that
//    they end above the screen's bottom edge; the sale's question ends
//    above it too
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/Class.h"
#include "data/SkillList.h"
#include "game/battle/Party.h"
#include "game/battle/Unit.h"
#include "game/menus/ReadyScene.h"
#include "game/shell/Font.h"
#include "game/shell/tests/game/MenuSceneFixture.h"

namespace {

using namespace gametest;

constexpr uint16_t kButton5 = 16, kButton6 = 32, kButton8 = 128;
enum { kLearn, kReserve, kEquip, kRestore, kSell, kForget, kBack };

class StatusTest : public ReadySceneTest {
protected:
    void SetUp() override
    {
        ReadySceneTest::SetUp();
        g_vecClass.assign(2, cClass());
        g_vecClass[1].m_nMaxLevel = 5;
        for (cSkillList &l : g_vecSkillList) {
            l.m_nSlotRule = kSlotRuleFree;
            l.m_nFreeSlotCount = 4;
            l.m_bReserve = 1;
            l.m_nReserveCount = 2;
            l.m_nTradeVar = 0;  // money
            for (cSkill &s : l.m_vSkill) {
                s.m_nNeedSense = 0;
                s.m_strName = "skill" + std::to_string(s.m_nIndex);
            }
        }
        for (int slot : {0, 5}) g_vecRoster[slot].BuildSkillSlots(true);
        Hold(0, 0, 1);
        Hold(5, 0, 1);
        g_System.m_nSkillSellPercent = 50;
        g_System.m_vecTerm.resize(30);
        g_System.m_vecTerm[14] = "restore first";
        g_System.m_vecTerm[15] = "cannot forget";
        g_System.m_vecTerm[16] = "stock full";
        EnterScene();
        Choose(0);
        Frame(0, 0);
    }
    void TearDown() override
    {
        g_vecClass.clear();
        ReadySceneTest::TearDown();
    }
    static void Hold(int member, int entry, int skill)
    {
        cAcqSkill &e = g_vecRoster[member].m_vSlotSkill[0][entry];
        e.m_nList = 0;
        e.m_nSkill = skill;
    }
    static cSkill &Skill(int n) { return g_vecSkillList[0].m_vSkill[n]; }
    static cSkillList &List() { return g_vecSkillList[0]; }
    void Frame(uint16_t direction, uint16_t buttons)
    {
        g_sounds.clear();
        Input(direction, buttons);
        scene_.PhaseStatus();
        Input(0, 0);
    }
    std::vector<int> Sounds() const { return g_sounds; }
    void CursorToCell(int cell)
    {
        g_Cursor.m_lpCurrent->nColumn = cell % 8;
        g_Cursor.m_lpCurrent->nRow = cell / 8;
    }
    // From the roster grid to the skill menu of entry `entry` of slot 0.
    void OpenMenu(int entry, int command)
    {
        CursorToCell(0);
        Frame(0, kZ);
        ASSERT_EQ(3, scene_.m_nSubState);
        g_Cursor.m_lpCurrent->nRow = entry;
        Frame(0, kZ);
        ASSERT_EQ(7, scene_.m_nSubState);
        g_Cursor.m_lpCurrent->nRow = command;
        Frame(0, kZ);
    }
    const cAcqSkill &Slot(int entry) const { return g_vecRoster[0].m_vSlotSkill[0][entry]; }
};

TEST_F(StatusTest, RosterSwapWithItselfBeepsAndWithAnEmptyCellMoves)
{
    CursorToCell(0);
    Frame(0, kButton8);
    ASSERT_EQ(2, scene_.m_nSubState);
    Frame(0, kZ);
    EXPECT_EQ((std::vector<int>{3}), Sounds());
    EXPECT_EQ(1, scene_.m_nSubState);
    EXPECT_EQ("Lead", g_vecRoster[0].m_strName);

    Frame(0, kButton8);
    Frame(kRight, 0);
    Frame(0, kButton8);
    EXPECT_EQ((std::vector<int>{1}), Sounds());
    EXPECT_EQ("Lead", g_vecRoster[1].m_strName);
    EXPECT_FALSE(UnitUsed(g_vecRoster[0]));
    EXPECT_EQ(1, GetLeaderIndex()) << "the whole record moved";
}

TEST_F(StatusTest, Buttons5And6SkipFreeSlotsAndWrap)
{
    CursorToCell(0);
    Frame(0, kZ);
    ASSERT_EQ(3, scene_.m_nSubState);
    const int steps[][2] = {{kButton6, 5}, {kButton6, 0}, {kButton5, 5}, {kButton5, 0}};
    for (const auto &s : steps) {
        Frame(0, uint16_t(s[0]));
        EXPECT_EQ(s[1], scene_.m_nCharaIndex);
        EXPECT_EQ(&g_vecRoster[s[1]], scene_.m_lpChara);
        EXPECT_EQ((std::vector<int>{kSeSwitch}), Sounds());
    }
}

TEST_F(StatusTest, LearningNeedsTheQuestionOrTheReturnToStock)
{
    g_Party.ChangeStock(0, 2, 1);
    List().m_bConfirmLearn = 0;
    List().m_bForgetToStock = 0;
    OpenMenu(1, kLearn);
    ASSERT_EQ(8, scene_.m_nSubState);
    g_Cursor.m_lpCurrent->nRow = FindHasSkill(g_Party.m_vStock[0], 2);
    Frame(0, kZ);
    EXPECT_EQ((std::vector<int>{3}), Sounds());
    EXPECT_EQ(0, Slot(1).m_nSkill);

    List().m_bConfirmLearn = 1;
    Frame(0, kZ);
    ASSERT_EQ(9, scene_.m_nSubState);
    EXPECT_EQ(1, g_Cursor.m_lpCurrent->nRow) << "the question opens on its second row";
    Frame(kUp, 0);
    Frame(0, kZ);
    EXPECT_EQ((std::vector<int>{kSeSkillChange}), Sounds());
    EXPECT_EQ(2, Slot(1).m_nSkill);
    EXPECT_EQ(0, g_Party.GetStockNum(0, 2));
    EXPECT_EQ(3, scene_.m_nSubState);
    EXPECT_EQ(scene_.m_nStatusLevels, g_Cursor.Levels());
}

TEST(StatusRules, RestoreCountAndSaleProceeds)
{
    struct Restore {
        int count, missing, unitPrice, money, expected;
    } const restores[] = {
        {3, 3, 20, 500, 3},  // the money pays for all
        {3, 3, 20, 30, 1},   // cut to what the money pays for
        {3, 3, 20, 0, 0},    // no money
        {13, 3, 20, 500, 3}, // never past the uses missing
        {-7, 3, 20, 500, 0},
        {3, 3, 0, 0, 3},     // free uses
    };
    for (const Restore &r : restores)
        EXPECT_EQ(r.expected, ClampRestoreCount(r.count, r.missing, r.unitPrice, r.money))
            << r.count << " " << r.money;

    cSystem saved = g_System;
    g_System.m_nSkillSellPercent = 50;
    cSkill s;
    s.m_nPrice = 100;
    s.m_nCostType = kCostUses;
    s.m_nUseLimit = 5;
    EXPECT_EQ(20, SlotSellProceeds(s, 2));
    s.m_bNoUseLimit = 1;
    EXPECT_EQ(50, SlotSellProceeds(s, 2)) << "\"無制限\": the whole sell price";
    s.m_bNoUseLimit = 0;
    s.m_nUseLimit = 0;
    EXPECT_EQ(0, SlotSellProceeds(s, 2)) << "a maximum of 0 never divides";
    s.m_nCostType = kCostSp;
    EXPECT_EQ(50, SlotSellProceeds(s, 0));
    g_System = saved;
}

TEST_F(StatusTest, RestoreCutsToTheMoneyAndPays)
{
    Skill(3).m_nCostType = kCostUses;
    Skill(3).m_nUseLimit = 5;
    Skill(3).m_nPrice = 100;  // 20 a use
    Hold(0, 2, 3);
    g_vecRoster[0].m_vSlotSkill[0][2].m_nUsesLeft = 2;
    g_Party.SetMoney(0);
    OpenMenu(2, kRestore);
    ASSERT_EQ(11, scene_.m_nSubState);
    Frame(0, 0);
    EXPECT_EQ(0, scene_.m_nEditCount);
    Frame(0, kZ);
    EXPECT_EQ((std::vector<int>{3}), Sounds());
    EXPECT_EQ(11, scene_.m_nSubState);

    g_Party.SetMoney(50);
    Frame(kRight, 0);
    EXPECT_EQ(2, scene_.m_nEditCount) << "50 pays for two uses";
    Frame(0, kZ);
    EXPECT_EQ((std::vector<int>{kSeSkillTrade}), Sounds());
    EXPECT_EQ(4, Slot(2).m_nUsesLeft);
    EXPECT_EQ(10, g_Party.GetMoney());
    EXPECT_EQ(3, scene_.m_nSubState);

    Skill(3).m_nUseLimit = 0;  // nothing to divide the price by
    g_Cursor.m_lpCurrent->nRow = 2;
    Frame(0, kZ);
    g_Cursor.m_lpCurrent->nRow = kRestore;
    Frame(0, kZ);
    EXPECT_EQ((std::vector<int>{3}), Sounds());
    EXPECT_EQ(7, scene_.m_nSubState);
}

TEST_F(StatusTest, SellingPaysTheShareOfTheUsesLeft)
{
    Skill(3).m_nCostType = kCostUses;
    Skill(3).m_nUseLimit = 5;
    Skill(3).m_nPrice = 100;
    Hold(0, 2, 3);
    g_vecRoster[0].m_vSlotSkill[0][2].m_nUsesLeft = 2;
    OpenMenu(2, kSell);
    ASSERT_EQ(15, scene_.m_nSubState);
    EXPECT_EQ(1, g_Cursor.m_lpCurrent->nRow);
    Frame(kUp, 0);
    Frame(0, kZ);
    EXPECT_EQ((std::vector<int>{kSeSkillTrade}), Sounds());
    EXPECT_EQ(520, g_Party.GetMoney());
    EXPECT_EQ(0, Slot(2).m_nSkill);
    EXPECT_EQ(0, g_Party.GetStockNum(0, 3)) << "a sold skill does not go to the stock";
    EXPECT_EQ(3, scene_.m_nSubState);
}

TEST_F(StatusTest, ForgetResultsShowTheirTermsAndReturn)
{
    List().m_bConfirmForget = 0;
    List().m_bForgetToStock = 1;
    Skill(1).m_bCannotForget = 1;
    OpenMenu(0, kForget);
    EXPECT_EQ((std::vector<int>{3}), Sounds());
    ASSERT_EQ(17, scene_.m_nSubState);
    EXPECT_EQ("cannot forget", scene_.m_strMessage);
    Frame(0, kZ);
    EXPECT_EQ(7, scene_.m_nSubState) << "back where the message opened";

    Skill(1).m_bCannotForget = 0;
    Skill(1).m_nMaxStock = 1;
    g_Party.ChangeStock(0, 1, 1);  // the stock cannot take another
    g_Cursor.m_lpCurrent->nRow = kForget;
    Frame(0, kZ);
    ASSERT_EQ(17, scene_.m_nSubState);
    EXPECT_EQ("stock full", scene_.m_strMessage);
    Frame(0, kZ);

    Skill(1).m_nMaxStock = 99;
    g_Cursor.m_lpCurrent->nRow = kForget;
    Frame(0, kZ);
    EXPECT_EQ((std::vector<int>{1}), Sounds());
    EXPECT_EQ(0, Slot(0).m_nSkill);
    EXPECT_EQ(2, g_Party.GetStockNum(0, 1));
    EXPECT_EQ(3, scene_.m_nSubState);
}

// Ten slots, the last one chosen: the command window beside it would end
// past the screen's bottom, so it stands higher (its first row where the
// arrow is); the sale's question beside it ends above the bottom as well.
TEST_F(StatusTest, WindowsBesideTheLastRowStayOnTheScreen)
{
    List().m_nFreeSlotCount = 10;
    g_vecRoster[0].BuildSkillSlots(true);
    ASSERT_EQ(10, g_vecRoster[0].m_vSlotSkill[0].Count());
    Skill(3).m_nPrice = 100;
    Hold(0, 9, 3);
    CursorToCell(0);
    Frame(0, kZ);
    ASSERT_EQ(3, scene_.m_nSubState);
    g_Cursor.m_lpCurrent->nRow = 9;
    Frame(0, kZ);
    ASSERT_EQ(7, scene_.m_nSubState);
    Frame(0, 0);
    const int border = g_Font[2].m_nBorderW;
    const int commands = cCmd::GetCmdCount(List().m_vCmd);
    ASSERT_GT(16 * 9 + 16 * commands, 480 - 248) << "the window would reach past the bottom";
    EXPECT_EQ(256, g_Cursor.m_lpCurrent->nX);
    EXPECT_EQ(480 - border - 16 * commands, g_Cursor.m_lpCurrent->nY);

    g_Cursor.m_lpCurrent->nRow = kSell;
    Frame(0, kZ);
    ASSERT_EQ(15, scene_.m_nSubState);
    Frame(0, 0);
    ASSERT_EQ(1, g_Cursor.m_lpCurrent->nRow);
    const int questionTop = g_Cursor.m_lpCurrent->nY - 16;
    EXPECT_LE(questionTop + 32 + border, 480);
}

}  // namespace
