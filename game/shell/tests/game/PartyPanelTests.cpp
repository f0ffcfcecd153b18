// The party drawings of the preparation scene on a real device, read back:
//  - DrawPartyPanel: every used roster slot's map chip in its cell of the
//    8 x 8 grid, nothing for free or defeated slots, the leader's mark, and
//    the equipped-skill switch of button 6 by battle-command mode
//  - FormatPartyValues: the shown party variables joined by two blanks, in
//    a box at the values line
#include <gtest/gtest.h>

#include "data/Class.h"
#include "data/Database.h"
#include "data/PartyVal.h"
#include "data/Project.h"
#include "data/System.h"
#include "game/battle/Party.h"
#include "game/battle/Unit.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/Input.h"
#include "game/shell/PartyPanel.h"
#include "game/shell/tests/DrawingFixture.h"

namespace {

using namespace enginetest;

// These colours are painted into the test sheets, and the checks look for exactly these values on
// the back buffer.
constexpr uint32_t kChipRgb = 0x10A020;   // the class's chip
constexpr uint32_t kMarkRgb = 0xE0C010;   // the leader's mark
constexpr int kPanelX = 208, kPanelY = 192;

// Writes two small sheets, loads them into system surfaces 11 and 48, and makes class 1 draw chip
// 3. It uses roster slots 0 (the leader), 9, 63 (the last cell of the 8 × 8 grid) and 20, which is
// marked defeated. Class 0 marks a free slot.
class PartyPanelTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // Chip 3 of the map-character sheet: column 0, row 3.
        Picture chara(512, 640, 0xFF00FF);
        chara.Fill(0, 96, 32, 32, kChipRgb);
        // The sheets must be on disk before DDLoadSurfaceList reads them at the next step.
        ASSERT_TRUE(WritePng("image\\MapChara.png", chara));
        Picture accessory(128, 192, 0xFF00FF);
        // The leader's mark is the 16 × 16 square at (64, 16) of the accessory sheet.
        accessory.Fill(64, 16, 16, 16, kMarkRgb);
        ASSERT_TRUE(WritePng("image\\Accessory.png", accessory));
        const int rows[] = {11, 48};
        ASSERT_TRUE(DDLoadSurfaceList(g_SystemSurface, rows, 2)) << Report();
        savedClasses_ = g_vecClass;
        g_vecClass.assign(2, cClass());
        g_vecClass[1].m_nGraphic = 3;
        for (cFriend &f : g_vecRoster) {
            f.SetDefault();
            f.m_nClass = 0;
        }
        g_vecRoster[0].m_nClass = 1;
        g_vecRoster[0].m_nGameState = 1;  // the leader
        g_vecRoster[9].m_nClass = 1;
        g_vecRoster[63].m_nClass = 1;
        g_vecRoster[20].m_nClass = 1;
        UnitDefeated(g_vecRoster[20]) = 1;
        g_Party.m_bDisplay2 = 0;
        g_vecInput.At(0).m_wButton = 0;
    }
    void TearDown() override
    {
        // Releases the two loaded surfaces and resets the roster, the classes, the button, the
        // battle mode, the party and the database, so that later tests start from defaults.
        for (int row : {11, 48}) {
            DDReleaseSurface(&g_SystemSurface[row]);
            g_SystemSurface[row].Clear();
        }
        for (cFriend &f : g_vecRoster) {
            f.SetDefault();
            f.m_nClass = 0;
        }
        g_vecClass = savedClasses_;
        g_vecInput.At(0).m_wButton = 0;
        g_System.m_nBattleMode = 0;
        g_Party.Init();
        g_Database.SetDefault();
        DrawingTest::TearDown();
    }
    // Masks off the top byte, so only the colour is compared.
    uint32_t At(int x, int y) { return PixelAt(&g_DD.sdBackBuffer, x, y) & 0xFFFFFF; }
    // The centre of roster slot n's cell.
    uint32_t Cell(int n) { return At(kPanelX + 32 * (n % 8) + 8, kPanelY + 32 * (n / 8) + 24); }

    VECTOR_CLASS<cClass> savedClasses_;
};

TEST_F(PartyPanelTest, UsedSlotsInTheirCellsAndTheLeadersMark)
{
    DDFillSurface(&g_DD.sdBackBuffer, 0xFF000000);
    DrawPartyPanel(&g_DD.sdBackBuffer, kPanelX, kPanelY, 0);
    SaveBackBuffer("PartyPanel");
    EXPECT_EQ(kChipRgb, Cell(0));
    EXPECT_EQ(kChipRgb, Cell(9));
    EXPECT_EQ(kChipRgb, Cell(63));
    EXPECT_NE(kChipRgb, Cell(1)) << "a free slot";
    EXPECT_NE(kChipRgb, Cell(20)) << "a defeated unit";
    // The mark is read 24 right and 8 down from the corner of slot 0's cell. The same point in
    // slot 9's cell still shows the chip.
    EXPECT_EQ(kMarkRgb, At(kPanelX + 16 + 8, kPanelY + 8)) << "the leader's mark";
    EXPECT_EQ(kChipRgb, At(kPanelX + 32 * 1 + 16 + 8, kPanelY + 32 * 1 + 8)) << "no mark on the others";
}

TEST_F(PartyPanelTest, ButtonSixTogglesTheSkillIconsOnlyInAutomaticBattle)
{
    // In automatic mode, each draw with this button held flips m_bDisplay2 from 0 to 1 and back.
    // In manual mode a draw sets it to 0 even when it was 1.
    g_vecInput.At(0).m_wButton = 0x20;
    g_System.m_nBattleMode = kBattleModeAuto;
    DrawPartyPanel(&g_DD.sdBackBuffer, kPanelX, kPanelY, 0);
    EXPECT_EQ(1, g_Party.m_bDisplay2);
    DrawPartyPanel(&g_DD.sdBackBuffer, kPanelX, kPanelY, 0);
    EXPECT_EQ(0, g_Party.m_bDisplay2);
    g_Party.m_bDisplay2 = 1;
    g_System.m_nBattleMode = kBattleModeManual;
    DrawPartyPanel(&g_DD.sdBackBuffer, kPanelX, kPanelY, 0);
    EXPECT_EQ(0, g_Party.m_bDisplay2);
}

TEST_F(PartyPanelTest, ValuesLineOfTheShownVariables)
{
    // The middle variable is hidden from the status line. Variable i reads m_vGVal[i + 1], so Gold
    // reads 120 and Fame reads 7, and Fame's empty unit adds nothing after its number.
    g_Database.m_vPtVal.assign(3, cPtVal());
    const char *names[3] = {"Gold", "Hidden", "Fame"};
    const char *units[3] = {"G", "x", ""};
    for (int i = 0; i < 3; ++i) {
        g_Database.m_vPtVal[i].m_strName = names[i];
        g_Database.m_vPtVal[i].m_strUnit = units[i];
        g_Database.m_vPtVal[i].m_nVar = i + 1;
        g_Database.m_vPtVal[i].m_nMax = 9999;
        g_Database.m_vPtVal[i].m_bShowStatus = i != 1;
    }
    g_Party.m_vGVal.assign(10, 0);
    g_Party.m_vGVal[1] = 120;
    g_Party.m_vGVal[3] = 7;
    EXPECT_EQ("Gold 120G  Fame 7", PartyValuesText());
    DDFillSurface(&g_DD.sdBackBuffer, 0xFF000000);
    FormatPartyValues(&g_DD.sdBackBuffer, 16, 440);
    // "Gold 120G  Fame 7" is 17 characters, so the first 17 cells of 16 pixels carry ink, while a
    // 64-wide strip starting at 16 + 19 × 16 = 320 stays blank.
    EXPECT_GT(CountInk(&g_DD.sdBackBuffer, 16, 440, 17 * 16, 16, 0xFF000000), 50);
    EXPECT_EQ(0, CountInk(&g_DD.sdBackBuffer, 16 + 19 * 16, 440, 64, 16, 0xFF000000)) << "the box fits the text";
    g_Database.m_vPtVal.clear();
    // With no variables the text is empty.
    EXPECT_EQ("", PartyValuesText());
}

}  // namespace
