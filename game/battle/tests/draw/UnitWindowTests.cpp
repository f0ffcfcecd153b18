// The unit and terrain windows on the draw recorder:
//  - map chip: sheet cell by class graphic and side, dark twin by placement
//    or action, leader mark, HP bar at exactly 40 % (low row) and above it,
//    nothing for class 0 or a defeated unit;
//  - status window: nothing for class 0, value formats with and without
//    details, sense symbols wrapping at x + 224 and pushing later lists down,
//    the set skill's row and power in battle-command mode 1;
//  - terrain box: passable, impassable, help only, empty.
#include <gtest/gtest.h>

#include "data/Land.h"
#include "game/battle/Unit.h"
#include "game/battle/tests/draw/DrawFixture.h"
#include "game/shell/CharaTexture.h"

namespace {

class UnitWindowTest : public DrawFixture {
protected:
    void SetUp() override
    {
        DrawFixture::SetUp();
        g_vecClass[1].m_nGraphic = 23;  // column (23 / 20) * 2, row 3
        g_vecClass[1].m_strName = "Knight";
        g_System.m_vecParamInfo.resize(kParamInfoCount);
        const char *names[kParamInfoCount] = {"HP", "SP", "ATK", "DEF", "MAG", "RES", "TEC", "REA", "AGI",
                                              "LV", "EXP", "MOVE"};
        for (int i = 0; i < kParamInfoCount; ++i) {
            cParamInfo &p = g_System.m_vecParamInfo[static_cast<size_t>(i)];
            p.m_strName = names[i];
            p.m_bShow = 1;
            p.m_nDigits = 3;
        }
    }
};

TEST_F(UnitWindowTest, MapChipCellTwinAndLeader)
{
    cFriend u = MakeAlly();
    u.DrawMapChip(&dest, 100, 50, 0);
    auto chip = rec.OfKind(kRecBlt);
    ASSERT_EQ(1u, chip.size());
    EXPECT_EQ(&g_SystemSurface[kMapCharaImage], chip[0].src);
    EXPECT_EQ(64, chip[0].sx);  // (23 / 20) * 2 + side 0 = column 2
    EXPECT_EQ(96, chip[0].sy);  // row 23 % 20 = 3
    rec.Clear();

    u.m_bEnemy = 1;
    UnitActed(u) = 1;
    UnitLeader(u) = 1;
    u.DrawMapChip(&dest, 100, 50, 0);
    chip = rec.OfKind(kRecBlt);
    ASSERT_EQ(2u, chip.size());
    EXPECT_EQ(&g_SystemSurface[kGreyMapCharaImage], chip[0].src);
    EXPECT_EQ(96, chip[0].sx);
    EXPECT_EQ(Marks(), chip[1].src);
    EXPECT_EQ(116, chip[1].x);
    EXPECT_EQ(50, chip[1].y);
    EXPECT_EQ(64, chip[1].sx);
    EXPECT_EQ(16, chip[1].sy);
    rec.Clear();

    // By placement the twin follows the on-map flag, not the acted flag.
    u.DrawMapChip(&dest, 0, 0, 1);
    EXPECT_EQ(&g_SystemSurface[kMapCharaImage], rec.OfKind(kRecBlt)[0].src);
    rec.Clear();

    UnitDefeated(u) = 1;
    u.DrawMapChip(&dest, 0, 0, 0);
    cFriend none;
    none.m_nClass = 0;
    none.DrawMapChip(&dest, 0, 0, 0);
    EXPECT_TRUE(rec.records.empty());
}

TEST_F(UnitWindowTest, HpBarLowRowUpToFortyPercent)
{
    struct Case {
        int now, max, width, row;
    } cases[] = {
        {40, 100, 12, 98},  // exactly 40 %
        {41, 100, 12, 97},  // just above
        {2, 5, 12, 98},
        {10, 10, 30, 97},
        {1, 100, 0, 98},    // no bar drawn, only the background
    };
    g_Party.m_bDisplay3 = 1;
    SceneType() = kSceneMap;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.now);
        cFriend u = MakeAlly();
        u.m_Param[kParamHP].m_nValue = c.max;
        u.m_Param[kParamHP].m_nCurrent = c.now;
        rec.Clear();
        u.DrawMapChip(&dest, 10, 20, 0);
        auto bars = rec.BltsFrom(Marks());
        ASSERT_GE(bars.size(), 1u);
        EXPECT_EQ(96, bars[0].sy);
        EXPECT_EQ(30, bars[0].w);
        EXPECT_EQ(11, bars[0].x);
        if (c.width == 0) {
            EXPECT_EQ(1u, bars.size());
            continue;
        }
        ASSERT_EQ(2u, bars.size());
        EXPECT_EQ(c.row, bars[1].sy);
        EXPECT_EQ(c.width, bars[1].w);
    }
    // Outside the map scene, no bar.
    SceneType() = kSceneReady;
    rec.Clear();
    MakeAlly().DrawMapChip(&dest, 10, 20, 0);
    EXPECT_TRUE(rec.BltsFrom(Marks()).empty());
}

TEST_F(UnitWindowTest, StatusWindowNothingForClassZero)
{
    cFriend u = MakeAlly();
    u.m_nClass = 0;
    u.DrawStatusWindow(&dest, 16, 16, 1);
    EXPECT_TRUE(rec.records.empty());
}

TEST_F(UnitWindowTest, StatusWindowValueFormats)
{
    cFriend u = MakeAlly();
    u.m_strName = "Aki";
    u.m_nLevel = 7;
    u.m_nExp = 42;
    g_vecClass[1].m_nMove = 5;
    g_vecClass[1].m_bFly = 1;
    u.m_Param[kParamHP].m_nCurrent = 8;
    u.m_Param[kParamAttack].m_nCurrent = 13;
    g_System.m_vecParamInfo[kParamDefence].m_bShow = 0;
    u.DrawStatusWindow(&dest, 16, 100, 1);

    auto boxes = rec.OfKind(kRecBox);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(608, boxes[0].w);
    EXPECT_EQ(160, boxes[0].h);
    const DRAW_RECORD *name = rec.TextRecord("Aki\nKnight");
    ASSERT_NE(nullptr, name);
    EXPECT_EQ(18, name->x);
    EXPECT_EQ(148, name->y);
    // Left rows: the value 16 px per character of the name further right.
    const DRAW_RECORD *level = rec.TextRecord("   7");
    ASSERT_NE(nullptr, level);
    EXPECT_EQ(16 + 32, level->x);
    EXPECT_EQ(180, level->y);
    const DRAW_RECORD *move = rec.TextRecord("   5");
    ASSERT_NE(nullptr, move);
    EXPECT_EQ(212, move->y);
    // The flying mark after the movement value: 4 + 4 characters.
    auto marks = rec.BltsFrom(Marks());
    ASSERT_EQ(1u, marks.size());
    EXPECT_EQ(16 + 16 * 8, marks[0].x);
    EXPECT_EQ(80, marks[0].sx);
    // Parameters: HP with its maximum, the others with the base value in
    // details; a hidden parameter takes no row.
    const DRAW_RECORD *hp = rec.TextRecord("   8 /  10");
    ASSERT_NE(nullptr, hp);
    EXPECT_EQ(16 + 224 + 48, hp->x);
    EXPECT_EQ(100, hp->y);
    const DRAW_RECORD *atk = rec.TextRecord("  13  ( 10)");
    ASSERT_NE(nullptr, atk);
    EXPECT_EQ(132, atk->y);
    EXPECT_NE(nullptr, rec.TextRecord("MAG"));
    EXPECT_EQ(148, rec.TextRecord("MAG")->y);
    EXPECT_EQ(nullptr, rec.TextRecord("DEF"));

    rec.Clear();
    u.DrawStatusWindow(&dest, 16, 100, 0);
    EXPECT_NE(nullptr, rec.TextRecord("  13"));
}

TEST_F(UnitWindowTest, SenseSymbolsWrapAtTheParameterHalf)
{
    // List 0 with a 10-character label and 12 categories: symbols start at
    // x + 160 and four fit before x + 224; list 1 follows below.
    cSkillList &l = g_vecSkillList[0];
    l.m_bShowSenseInStatus = 1;
    l.m_bShowNeedSense = 1;
    l.m_strSenseLabel = "ABCDEFGHIJ";
    l.m_vCateg.resize(12);
    for (int c = 0; c < 12; ++c) l.m_vCateg[static_cast<size_t>(c)].m_nSymbol = c;
    g_vecSkillList.push_back(cSkillList());
    g_vecSkillList[1].m_bShowSenseInStatus = 1;
    g_vecSkillList[1].m_strSenseLabel = "Z";
    g_vecSkillList[1].m_vCateg.resize(1);
    g_vecSkillList[1].m_vCateg[0].m_nSymbol = 99;
    RenumberSkillLists(g_vecSkillList);
    cFriend u = MakeAlly();
    u.m_vSense.resize(2);
    u.m_vSense[0].assign(12, 3);
    u.m_vSense[0][1] = 0;  // skipped: no gap
    u.m_vSense[1].assign(1, 1);
    u.DrawStatusWindow(&dest, 0, 0, 0);

    auto icons = rec.BltsFrom(Symbols());
    ASSERT_EQ(12u, icons.size());
    const int xs[] = {160, 176, 192, 208, 160, 176, 192, 208, 160, 176, 192};
    const int ys[] = {128, 128, 128, 128, 144, 144, 144, 144, 160, 160, 160};
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(xs[i], icons[static_cast<size_t>(i)].x);
        EXPECT_EQ(ys[i], icons[static_cast<size_t>(i)].y);
    }
    EXPECT_EQ(16, icons[11].x);   // list 1 after its 1-character label
    EXPECT_EQ(176, icons[11].y);  // on the row after list 0's last
    EXPECT_EQ(176, rec.TextRecord("Z")->y);
    // Senses in small digits under list 0's symbols only.
    auto digits = rec.OfKind(kRecNumber);
    ASSERT_EQ(11u, digits.size());
    EXPECT_EQ(3, digits[0].nValue);
    EXPECT_EQ(136, digits[0].y);
}

TEST_F(UnitWindowTest, StatusWindowSetSkillInAutoMode)
{
    g_System.m_nBattleMode = kBattleModeAuto;
    cSkillList &l = g_vecSkillList[0];
    l.m_vCmd.resize(7);
    l.m_vCmd[2].m_bEnable = 1;
    const int s = AddSkill(1);
    Skill(s).m_nEffectValue = 5;
    Skill(s).m_strName = "Fire";
    cFriend u = MakeAlly();
    Hold(u, 0, s);
    u.m_vSlotSkill[0][0].m_bEquipped = 1;
    u.m_Param[kParamMagic].m_nCurrent = 12;
    u.DrawStatusWindow(&dest, 0, 0, 0);
    const DRAW_RECORD *power = rec.TextRecord("T017");
    ASSERT_NE(nullptr, power);
    EXPECT_EQ(464, power->x);
    EXPECT_EQ(144, power->y);
    EXPECT_EQ(256, rec.TextRecord("Fire")->x);  // row at x + 240, name 16 further
    bool setMark = false;
    for (const DRAW_RECORD &r : rec.BltsFrom(Marks())) setMark |= r.sx == 64 && r.sy == 112 && r.x == 224;
    EXPECT_TRUE(setMark);

    // "装備" disabled: no set skill shown.
    l.m_vCmd[2].m_bEnable = 0;
    rec.Clear();
    u.DrawStatusWindow(&dest, 0, 0, 0);
    EXPECT_EQ(nullptr, rec.TextRecord("Fire"));
    // Stats that do not count: no power.
    l.m_vCmd[2].m_bEnable = 1;
    Skill(s).m_bIgnoreStats = 1;
    rec.Clear();
    u.DrawStatusWindow(&dest, 0, 0, 0);
    EXPECT_NE(nullptr, rec.TextRecord("Fire"));
    EXPECT_EQ(nullptr, rec.TextRecord("T017"));
}

TEST_F(UnitWindowTest, FaceStretchedByTheSize)
{
    g_vClassChara.resize(6);
    cFriend u = MakeAlly();
    u.DrawFace(&dest, 5, 6, 1, 1);
    auto faces = rec.OfKind(kRecBlt);
    ASSERT_EQ(1u, faces.size());
    EXPECT_EQ(&g_vClassChara[3], faces[0].src);
    EXPECT_EQ(96, faces[0].w);
    EXPECT_EQ(48, faces[0].sw);
    u.m_nClass = 0;
    rec.Clear();
    u.DrawFace(&dest, 5, 6, 0, 0);
    EXPECT_TRUE(rec.records.empty());
    g_vClassChara.clear();
}

TEST_F(UnitWindowTest, TerrainInfoTexts)
{
    cLand land;
    land.m_strName = "Forest";
    land.m_nMoveCost = 2;
    land.m_strHelp = "Dense trees";
    land.DrawInfo(&dest, 8, 9, 1);
    land.m_bImpassable = 1;
    land.DrawInfo(&dest, 8, 9, 1);
    land.DrawInfo(&dest, 8, 9, 0);
    land.m_strHelp.clear();
    land.DrawInfo(&dest, 8, 9, 0);
    const std::vector<std::string> expect = {"Forest   T50 2\nDense trees", "T51   Forest\nDense trees",
                                             "Dense trees"};
    EXPECT_EQ(expect, rec.Texts());
    EXPECT_EQ(8, rec.records[0].x);
    EXPECT_EQ(0, rec.records[0].w);  // sized to the text
}

}  // namespace
