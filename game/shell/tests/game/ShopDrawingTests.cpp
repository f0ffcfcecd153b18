// The shop window drawn on a real device and read back: the command window
// centred at y 272, then the buy list of a department with its goods,
// prices, money and owned lines, and the count box of a purchase.
#include <gtest/gtest.h>

#include "data/Project.h"
#include "data/Skill.h"
#include "data/SkillList.h"
#include "data/System.h"
#include "game/battle/Party.h"
#include "game/battle/SkillLists.h"
#include "game/menus/ShopWindow.h"
#include "game/shell/GameScene.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"
#include "game/shell/tests/DrawingFixture.h"

namespace {

using namespace enginetest;

// Sets up one goods list of three items, stocks the party's shop with two of them, and drives
// cShopWindow one frame at a time with chosen buttons.
class ShopDrawingTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // Kept whole so TearDown can undo any change the shop makes to the system data.
        savedSystem_ = g_System;
        g_vecSkillList.assign(1, cSkillList());
        cSkillList &list = g_vecSkillList[0];
        list.m_strName = "Items";
        list.m_vSceneFlag.assign(kSkillListSceneCount, 0);
        list.m_vSceneFlag[kMenuPrepShop] = 1;
        list.m_nTradeVar = 0;
        list.m_vSkill.assign(3, cSkill());
        for (int k = 0; k < 3; ++k) {
            list.m_vSkill[k].m_nIndex = k;
            list.m_vSkill[k].m_nMaxStock = 99;
            // Prices come out as 0, 30 and 60; item 0 has no name and is never put in the shop.
            list.m_vSkill[k].m_nPrice = 30 * k;
        }
        list.m_vSkill[1].m_strName = "Potion";
        list.m_vSkill[2].m_strName = "Ether";
        g_Party.Init();
        // One stock row per goods list, three wide to match the list's three items.
        g_Party.m_vStock.assign(1, VECTOR_CLASS<cHasSkill>(3));
        cHasSkill goods;
        goods.m_nList = 0;
        goods.m_nSkill = 1;
        // Potion has unlimited goods, while Ether is limited to 5.
        g_Party.AddShopSkill(goods, kUnlimitedGoods);
        goods.m_nSkill = 2;
        g_Party.AddShopSkill(goods, 5);
        g_Game.m_nCurrentType = kSceneMap;  // no preparation scene under the window
        g_Cursor.Reset();
        // Starts with no button held, so the first Update sees no press.
        Input(0);
    }
    void TearDown() override
    {
        Input(0);
        g_System = savedSystem_;
        g_vecSkillList.clear();
        g_Party.Init();
        g_Game.m_nCurrentType = 0;
        DrawingTest::TearDown();
    }
    static void Input(uint16_t buttons)
    {
        g_vecInput.At(0).m_wDirection = 0;
        g_vecInput.At(0).m_wButton = buttons;
    }
    int Ink(int x, int y, int w, int h) { return CountInk(&g_DD.sdBackBuffer, x, y, w, h, 0xFF000000); }
    // Clears to black, holds the buttons for exactly one Update, then releases them so the next
    // frame does not see them still held.
    void Frame(uint16_t buttons)
    {
        DDFillSurface(&g_DD.sdBackBuffer, 0xFF000000);
        Input(buttons);
        shop_.Update();
        Input(0);
    }
    cSystem savedSystem_;
    cShopWindow shop_;
};

TEST_F(ShopDrawingTest, CommandsThenTheBuyListAndTheCountBox)
{
    ASSERT_EQ(3, g_System.m_vecShopCmd.Count());
    shop_.Open(g_Party.m_vShopSkill);
    Frame(0);
    SaveBackBuffer("Shop_Commands");
    const int width = cCmd::GetWindowWidth(g_System.m_vecShopCmd, 16);
    // The window is centred on x 320, half of 640, so it starts at 320 - width/2; the first 16
    // pixels are skipped.
    EXPECT_GT(Ink(320 - width / 2 + 16, 272, width - 16, 48), 100) << "the three commands";
    EXPECT_EQ(0, Ink(0, 0, 640, 200)) << "nothing above the commands";

    // Button 1 confirms the first command, buy.
    Frame(1);  // buy
    ASSERT_EQ(cShopWindow::kBuyList, shop_.m_nState);
    Frame(0);
    SaveBackBuffer("Shop_BuyList");
    EXPECT_GT(Ink(72 + 16, 80, 160, 32), 100) << "two goods rows";
    EXPECT_GT(Ink(72 + 208, 80, 112, 32), 50) << "their prices";
    // Only Potion and Ether were added to the shop, so there are two rows.
    EXPECT_EQ(2, shop_.m_nRows);

    // Money is set first so the selected second row can be bought when button 1 opens the count
    // box.
    g_Party.SetMoney(100);
    g_Cursor.m_lpCurrent->nRow = 1;
    Frame(1);
    ASSERT_EQ(cShopWindow::kBuyCount, shop_.m_nState);
    Frame(0);
    SaveBackBuffer("Shop_BuyCount");
    EXPECT_GT(Ink(240, 64 + 96 + 32, 200, 32), 50) << "the count box";
}

}  // namespace
