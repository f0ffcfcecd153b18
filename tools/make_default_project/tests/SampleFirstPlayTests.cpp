// What a new player meets first in the shipped sample, read from the files
// the generator writes:
//  - the shop buys back at a percentage of the price, and a party that buys
//    each of its three goods still has the heavy knight's hiring price
//  - the chest on the sample stage: a page that an ally ending its action
//    on the chest's cell runs (a message, a sword into the stock, the
//    event's own variable set) and an open-chest page for afterwards
//  - the world chips the map uses are drawn all over, none of them the
//    transparent colour (the editor draws the chips without it)
//  - the experience factor per difficulty point lies on its edit's step
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "data/Database.h"
#include "data/Event.h"
#include "data/Friend.h"
#include "data/SkillList.h"
#include "data/Stage.h"
#include "data/System.h"
#include "data/VectorSerial.h"
#include "data/WorldMap.h"
#include "data/ProjectPaths.h"
#include "data/tests/TestSupport.h"
#include "tools/make_default_project/DefaultProject.h"
#include "tools/make_default_project/SampleDatabase.h"
#include "tools/make_default_project/SampleLooks.h"
#include "tools/make_default_project/SampleRecovery.h"
#include "tools/make_default_project/SampleStage.h"
#include "tools/make_default_project/SampleUnitEvents.h"
#include "tools/make_default_project/SampleWorldMap.h"
#include "tools/make_default_project/art/Terrain.h"

namespace {

class SampleFirstPlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_EQ(1, WriteDefaultProject(".", &error)) << error;
        ASSERT_EQ(1, g_System.Load(g_strPathSystem));
        ASSERT_EQ(1, LoadVectorFile(g_vecSkillList, g_strPathSkill));
        ASSERT_EQ(1, LoadVectorFile(g_vecFriend, g_strPathFriend));
    }
    testsupport::TempFolder m_dir;
};

TEST_F(SampleFirstPlayTest, ShopBuysBackAndLeavesTheKnightsPriceAfterItsThreeGoods)
{
    const cSkillList &list = g_vecSkillList.At(0);
    int all = 0;
    for (int skill : {kSampleSwordSkill, kSampleFireSkill, kSampleHealSkill}) all += list.m_vSkill.At(skill).m_nPrice;
    // The knight waits at the recruiter at level 1.
    const cFriend &knight = g_vecFriend.At(kSampleAllyHeavy);
    EXPECT_EQ(1, knight.m_bInitialRecruit);
    const int hire = g_System.m_nHireBase + g_System.m_nHirePerLevel * 1;
    EXPECT_GE(kSampleStartMoney - all, hire) << "the three goods cost " << all << "G, the knight " << hire << "G";
    // Selling pays: half the price, a whole number for each good.
    EXPECT_EQ(kSampleSellPercent, g_System.m_nSkillSellPercent);
    EXPECT_GT(g_System.m_nSkillSellPercent, 0);
    EXPECT_LT(g_System.m_nSkillSellPercent, 100) << "bought and sold again must not make money";
    for (int skill : {kSampleSwordSkill, kSampleFireSkill, kSampleHealSkill}) {
        const int price = list.m_vSkill.At(skill).m_nPrice;
        EXPECT_EQ(0, price * g_System.m_nSkillSellPercent % 100) << list.m_vSkill.At(skill).m_strName;
    }
}

TEST_F(SampleFirstPlayTest, ChestGivesASwordOnceWhenAnAllyEndsItsActionOnIt)
{
    cStage stage;
    ASSERT_EQ(1, stage.Load(kSampleStagePath));
    const cEvent *chest = nullptr;
    for (const cEvent &e : stage.m_vecEvent)
        if (e.m_strName == "宝箱") chest = &e;
    ASSERT_NE(nullptr, chest);
    EXPECT_EQ(kSampleChestX, chest->m_nX);
    EXPECT_EQ(kSampleChestY, chest->m_nY);
    ASSERT_EQ(2, chest->m_vecPage.Count());

    // Closed: shown while the variable is 0; "味方の行動終了後(D-1)" with an
    // ally on the chest's own cell.
    const cEventPage &closed = chest->m_vecPage[0];
    EXPECT_EQ(kEventGraphicChest, closed.m_nGraphic);
    EXPECT_EQ(1, closed.m_bEventVar);
    EXPECT_EQ(0, closed.m_nEventVarValue);
    EXPECT_EQ(0, closed.m_nEventVarCompare);
    EXPECT_EQ(2, closed.m_nTrigger);
    EXPECT_EQ(2, closed.m_nArea);
    EXPECT_EQ(1, closed.m_nSubject);
    EXPECT_EQ(0, closed.m_nExists);
    ASSERT_EQ(3, closed.m_vecAct.Count());
    const cEventAct &message = closed.m_vecAct[0];
    EXPECT_EQ(1, message.m_nKind);
    ASSERT_EQ(1, message.m_vecStr.Count());
    EXPECT_EQ(kSampleChestMessage, message.m_vecStr[0]);
    EXPECT_EQ(0, message.m_vecInt.At(7)) << "the message waits for the decide key";
    const cEventAct &stock = closed.m_vecAct[1];
    EXPECT_EQ(19, stock.m_nKind);
    EXPECT_EQ(0, stock.m_vecInt.At(0));
    EXPECT_EQ(kSampleSwordSkill, stock.m_vecInt.At(1));
    EXPECT_EQ(kSampleChestSwords, stock.m_vecInt.At(2));
    const cEventAct &opened = closed.m_vecAct[2];
    EXPECT_EQ(10, opened.m_nKind);
    EXPECT_EQ(0, opened.m_vecInt.At(0)) << "set";
    EXPECT_EQ(1, opened.m_vecInt.At(1));

    // Open: shown once the variable is 1, with nothing to run.
    const cEventPage &open = chest->m_vecPage[1];
    EXPECT_EQ(kEventGraphicOpenChest, open.m_nGraphic);
    EXPECT_EQ(1, open.m_bEventVar);
    EXPECT_EQ(1, open.m_nEventVarValue);
    EXPECT_EQ(0, open.m_nEventVarCompare);
    EXPECT_EQ(0, open.m_vecAct.Count());

    // The chest stands on a cell a unit can reach.
    const int land = *stage.Cell(kSampleChestX, kSampleChestY);
    EXPECT_EQ(kLandGrass, land);
}

TEST_F(SampleFirstPlayTest, EveryWorldChipOfTheMapIsDrawnAllOver)
{
    ASSERT_EQ(1, g_WorldMap.Load(g_strPathWorldMap));
    std::set<int> graphics;
    for (int y = 0; y < g_WorldMap.m_nHeight; ++y)
        for (int x = 0; x < g_WorldMap.m_nWidth; ++x)
            graphics.insert(g_WorldMap.m_vecWorldChip.At(*g_WorldMap.Cell(x, y)).m_nGraphic);
    EXPECT_EQ(1u, graphics.count(g_WorldMap.m_vecWorldChip.At(kWorldChipMeadow).m_nGraphic));
    const Canvas sheet = WorldChipSheet();
    for (int g = 0; g < kWorldChipRows; ++g) {
        SCOPED_TRACE(g);
        int key = 0;
        for (int j = 0; j < 32; ++j)
            for (int i = 0; i < 32; ++i) key += sheet.At((g % 8) * 32 + i, (g / 8) * 32 + j) == kKeyColour ? 1 : 0;
        EXPECT_EQ(0, key) << "pixels of the transparent colour";
    }
    // The meadow is green.
    const Rgb m = sheet.At(16, 16);
    EXPECT_GT(m.g, m.r);
    EXPECT_GT(m.g, m.b);
}

TEST_F(SampleFirstPlayTest, ExperienceFactorPerDifficultyLiesOnItsStep)
{
    const double f = g_System.m_dExpDifficultyRate;
    EXPECT_GE(f, -100.0);
    EXPECT_LE(f, 100.0);
    EXPECT_NEAR(f * 10, std::round(f * 10), 1e-9) << f;
    EXPECT_GT(f, 0.0) << "a harder game gives more experience";
}

}  // namespace
