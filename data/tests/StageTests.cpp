// Stage record.
//  - a new stage: 20 x 15, stride 32, shift 5, 480 zero cells, two groups
//  - Resize: (64, 64) and (16, 10) strides; shrink then grow keeps the overlap
//    and zeros the rest; events survive Resize and go at the next Validate
//  - vector orders: version 60 and 100 fixtures, and a write in the newest
//    order without the old events; version 60 lacks the reward variable and
//    money modifiers, which keep their values
//  - placed enemy of version 45: group flag from the group number
//  - validation: condition x 70 -> 19, group -1 -> 1; cells past a shrunk
//    terrain table; enemies off the map become unplaced; group cells off the map
//  - damaged files (bad shift, short chip vector, huge counts) fail cleanly
#include <gtest/gtest.h>

#include "data/Database.h"
#include "data/Enemy.h"
#include "data/Land.h"
#include "data/Project.h"
#include "data/Stage.h"
#include "data/tests/RecordBytes.h"
#include "data/tests/TestSupport.h"

using recordbytes::Bytes;

namespace {

class StageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_lands = g_vecLand;
        g_vecLand.resize(100);
        g_Stage.SetDefault();
    }
    void TearDown() override
    {
        g_vecLand = m_lands;
        g_Stage.SetDefault();
    }
    testsupport::TempFolder m_dir;
    VECTOR_CLASS<cLand> m_lands;
};

// Stage fields of `version` for a 1 x 1 map (stride 2, shift 1), reward
// variable 1 and money modifiers 70 and 30 where the version holds them.
Bytes StageHead(int version)
{
    Bytes b(version);
    b.Ints({1, 1, 2, 1, 0});
    if (version >= 87) b.I32(1);
    b.I32(500);
    if (version >= 118) b.I32(0);
    if (version >= 127) b.I32(1);
    b.Ints({50, 100, 50});
    if (version >= 87) b.Ints({70, 30});
    b.Str("S");
    if (version >= 66) b.I32(1);
    b.I32(0);
    if (version >= 47) b.I32(1);
    if (version >= 84) b.Ints({1, 1});
    b.I32(2).Ints({3, 0});  // the chip grid
    return b;
}

void AppendEvents(Bytes &b, const char *name)
{
    b.I32(1).Ints({0, 0, 0, 0, 0, 0}).Str(name).I32(0);
}

void AppendGroups(Bytes &b) { b.I32(1).Ints({0, 0}).Str("G").I32(1).Ints({0, 0}); }

void AppendEnemies(Bytes &b, int version)
{
    b.I32(1).Ints({0, 0, 0});
    if (version >= 46) b.I32(1);
    b.I32(4);
    if (version >= 52) b.Ints({0, 0});
    b.I32(0);
}

void AppendConds(Bytes &b) { b.I32(0).I32(0).I32(0); }

}  // namespace

TEST_F(StageTest, NewStage)
{
    cStage s;
    EXPECT_EQ(20, s.m_nWidth);
    EXPECT_EQ(15, s.m_nHeight);
    EXPECT_EQ(32, s.m_nStride);
    EXPECT_EQ(5, s.m_nShift);
    EXPECT_EQ(480u, s.m_vecChip.size());
    for (int c : s.m_vecChip) EXPECT_EQ(0, c);
    ASSERT_EQ(2u, s.m_vecGroupPos.size());
    EXPECT_EQ("", s.m_vecGroupPos[1].m_strName);
    EXPECT_EQ("ステージ", s.m_strName);
    EXPECT_EQ(1, s.m_nRewardVar);
    EXPECT_EQ(50, s.m_nRewardRepeatPercent);
    EXPECT_EQ(100, s.m_nExpPercent);
    EXPECT_EQ(1, s.m_nBack);
    EXPECT_EQ(0, s.m_nBgm);
    EXPECT_EQ(1, s.m_bShowGameOver);
    EXPECT_TRUE(s.m_vecEvent.empty());
}

TEST_F(StageTest, ResizeStrides)
{
    cStage s;
    s.Resize(64, 64);
    EXPECT_EQ(7, s.m_nShift);
    EXPECT_EQ(128, s.m_nStride);
    EXPECT_EQ(8192u, s.m_vecChip.size());
    s.Resize(16, 10);
    EXPECT_EQ(5, s.m_nShift);
    EXPECT_EQ(32, s.m_nStride) << "the bit length of 16 is 5";
    EXPECT_EQ(320u, s.m_vecChip.size());
}

TEST_F(StageTest, ShrinkThenGrowKeepsTheOverlap)
{
    cStage &s = g_Stage;
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) *s.Cell(x, y) = 1 + (x * 3 + y) % 90;
    cEvent e;
    s.PutEvent(e, 15, 3);
    s.Resize(10, 10);
    EXPECT_EQ(16, s.m_nStride);
    s.Resize(20, 15);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(x < 10 && y < 10 ? 1 + (x * 3 + y) % 90 : 0, *s.Cell(x, y)) << x << "," << y;
    s.Resize(10, 10);
    EXPECT_EQ(1, s.HasEventAt(15, 3)) << "Resize leaves events alone";
    s.Validate();
    EXPECT_EQ(0, s.HasEventAt(15, 3));
    EXPECT_TRUE(s.m_vecEvent.empty());
}

TEST_F(StageTest, VectorOrdersByVersion)
{
    // Version 100: chip grid, groups, enemies, old events, events, conditions.
    Bytes v100 = StageHead(100);
    AppendGroups(v100);
    AppendEnemies(v100, 100);
    AppendEvents(v100, "old");
    AppendEvents(v100, "new");
    AppendConds(v100);
    v100.Save("v100.stg2");
    // Version 60: chip grid, enemies, events, old events, groups, conditions.
    Bytes v60 = StageHead(60);
    AppendEnemies(v60, 60);
    AppendEvents(v60, "new");
    AppendEvents(v60, "old");
    AppendGroups(v60);
    AppendConds(v60);
    v60.Save("v60.stg2");

    for (const char *file : {"v100.stg2", "v60.stg2"}) {
        cStage s;
        s.m_nMoneyPercent = 77;
        ASSERT_TRUE(s.Load(file)) << file;
        EXPECT_EQ(3, *s.Cell(0, 0));
        ASSERT_EQ(1u, s.m_vecEvent.size()) << file;
        EXPECT_EQ("new", s.m_vecEvent[0].m_strName) << file;
        ASSERT_EQ(1u, s.m_vecOldEvent.size()) << file;
        EXPECT_EQ("old", s.m_vecOldEvent[0].m_strName) << file;
        ASSERT_EQ(1u, s.m_vecGroupPos.size()) << file;
        EXPECT_EQ("G", s.m_vecGroupPos[0].m_strName);
        ASSERT_EQ(1u, s.m_vecEnemy.size()) << file;
        EXPECT_EQ(4, s.m_vecEnemy[0].m_nEnemyGroup);
        EXPECT_EQ(1, s.m_vecEnemy[0].m_bEnemyGroup);
        EXPECT_EQ(std::string(file) == "v60.stg2" ? 77 : 70, s.m_nMoneyPercent) << file;

        // A write has the newest order and no old events.
        ASSERT_TRUE(s.Save("out.stg2"));
        const auto bytes = TempDir::ReadBytes("out.stg2");
        const std::string text(bytes.begin(), bytes.end());
        EXPECT_EQ(std::string::npos, text.find("old")) << file;
        EXPECT_LT(text.find("G"), text.find("new")) << file;
        cStage back;
        ASSERT_TRUE(back.Load("out.stg2"));
        EXPECT_TRUE(back.m_vecOldEvent.empty());
        EXPECT_EQ("new", back.m_vecEvent[0].m_strName);
    }
}

TEST_F(StageTest, PlacedEnemyOfVersion45TakesItsGroupFlag)
{
    for (int group : {3, 0}) {
        Bytes b(45);
        b.Ints({0, 1, 1, group, 0});
        b.Save("e.dat");
        cPutEnemy e;
        ASSERT_TRUE(e.Load("e.dat"));
        EXPECT_EQ(group ? 1 : 0, e.m_bEnemyGroup) << group;
        EXPECT_EQ(group, e.m_nEnemyGroup);
    }
    EXPECT_EQ(-1, cPutEnemy().m_nX);
}

TEST_F(StageTest, ValidationAgainstTheOpenStageAndTables)
{
    cStage &s = g_Stage;
    cEndCond c;
    c.m_nX = 70;
    c.m_nY = 3;
    c.m_nGroupPos = -1;
    c.m_nShowGroupPosNum = 2;
    s.m_vecWinCond.push_back(c);
    g_vecEnemy.resize(3);
    cPutEnemy off;
    off.m_nEnemy = 3;
    off.m_nX = 20;
    off.m_nY = 2;
    s.m_vecEnemy.push_back(off);
    cGroupPos &g = s.m_vecGroupPos[1];
    g.m_nX = 25;
    g.m_vecPos = {POINT{1, 1}, POINT{20, 0}, POINT{-1, 2}, POINT{3, 15}};
    for (int x = 0; x < 20; ++x) *s.Cell(x, 0) = x;
    s.m_nAllyStartGroup = 2;
    s.m_nBack = 99;
    s.m_nBgm = -1;

    g_vecLand.resize(10);
    s.Validate();
    EXPECT_EQ(19, s.m_vecWinCond[0].m_nX);
    EXPECT_EQ(3, s.m_vecWinCond[0].m_nY);
    EXPECT_EQ(1, s.m_vecWinCond[0].m_nGroupPos);
    EXPECT_EQ(0, s.m_vecWinCond[0].m_nShowGroupPosNum);
    EXPECT_EQ(-1, s.m_vecEnemy[0].m_nX);
    EXPECT_EQ(-1, s.m_vecEnemy[0].m_nY);
    EXPECT_EQ(0, s.m_vecEnemy[0].m_nEnemy);
    g_vecEnemy.clear();
    ASSERT_EQ(2u, g.m_vecPos.size());
    EXPECT_EQ(1, g.m_vecPos[0].x);
    EXPECT_EQ(-1, g.m_vecPos[1].x) << "negative coordinates stay";
    EXPECT_EQ(0, g.m_nX);
    for (int x = 0; x < 20; ++x) EXPECT_EQ(x < 10 ? x : 0, *s.Cell(x, 0)) << x;
    EXPECT_EQ(0, s.m_nAllyStartGroup);
    EXPECT_EQ(1, s.m_nBack);
    EXPECT_EQ(0, s.m_nBgm);
}

// Opening a larger stage while a smaller one is open: the file is read into
// a copy, and its groups, conditions and event actions are checked against
// its own size and groups, not against the stage still open.
TEST_F(StageTest, LoadChecksAgainstTheStageReadNotTheOpenOne)
{
    g_Stage.Resize(40, 30);
    g_Stage.m_vecGroupPos.resize(4);
    cGroupPos &g = g_Stage.m_vecGroupPos[3];
    g.m_nX = 35;
    g.m_nY = 25;
    g.m_vecPos = {POINT{35, 25}, POINT{39, 29}};
    cEndCond c;
    c.m_nGroupPos = 3;
    c.m_nX = 35;
    c.m_nY = 25;
    g_Stage.m_vecWinCond.push_back(c);
    cEvent e;
    cEventAct cursor;
    cursor.m_nKind = 4;  // "マップカーソルの移動": group, x, y
    cursor.Normalize();
    cursor.m_vecInt.At(1) = 3;
    cursor.m_vecInt.At(2) = 35;
    cursor.m_vecInt.At(3) = 25;
    e.m_vecPage.At(0).m_vecAct.push_back(cursor);
    g_Stage.PutEvent(e, 30, 20);
    const std::string path = m_dir.path() + "\\Big.stg2";
    ASSERT_TRUE(g_Stage.Save(path.c_str()));

    g_Stage.SetDefault();  // 20 x 15, two groups
    ASSERT_TRUE(g_Stage.Load(path.c_str()));
    ASSERT_EQ(40, g_Stage.m_nWidth);
    ASSERT_EQ(4u, g_Stage.m_vecGroupPos.size());
    EXPECT_EQ(35, g_Stage.m_vecGroupPos[3].m_nX);
    EXPECT_EQ(2u, g_Stage.m_vecGroupPos[3].m_vecPos.size()) << "no group cell dropped";
    ASSERT_EQ(1u, g_Stage.m_vecWinCond.size());
    EXPECT_EQ(3, g_Stage.m_vecWinCond[0].m_nGroupPos);
    EXPECT_EQ(35, g_Stage.m_vecWinCond[0].m_nX);
    EXPECT_EQ(25, g_Stage.m_vecWinCond[0].m_nY);
    cEvent *loaded = g_Stage.GetEventAt(30, 20);
    ASSERT_NE(nullptr, loaded);
    const cEventAct &act = loaded->m_vecPage.At(0).m_vecAct.At(0);
    EXPECT_EQ(3, act.m_vecInt.At(1));
    EXPECT_EQ(35, act.m_vecInt.At(2));
    EXPECT_EQ(25, act.m_vecInt.At(3));
}

TEST_F(StageTest, DamagedStageFilesFailCleanly)
{
    struct Case { const char *name; int w, h, stride, shift, cells; } cases[] = {
        {"shift 32", 1, 1, 2, 32, 2},
        {"negative shift", 1, 1, 2, -4, 2},
        {"short grid", 2, 3, 4, 2, 11},
        {"width past the stride", 9, 2, 4, 2, 8},
    };
    for (const Case &c : cases) {
        Bytes b(261);
        b.Ints({c.w, c.h, c.stride, c.shift, 0, 1, 0, 0, 1, 50, 100, 50, 100, 50}).Str("S");
        b.Ints({1, 0, 1, 1, 1}).I32(c.cells);
        for (int i = 0; i < c.cells; ++i) b.I32(0);
        b.Ints({0, 0, 0, 0, 0, 0});
        b.Save("bad.stg2");
        cStage s;
        EXPECT_FALSE(s.Load("bad.stg2")) << c.name;
        EXPECT_TRUE(DataReadFailed()) << c.name;
    }
    // Huge counts: the chip grid, then the events, then a string length.
    const int huge = 0x7ffffff0;
    Bytes hugeCells(261);
    hugeCells.Ints({1, 1, 2, 1, 0, 1, 0, 0, 1, 50, 100, 50, 100, 50}).Str("S").Ints({1, 0, 1, 1, 1}).I32(huge);
    hugeCells.Save("h1.stg2");
    Bytes hugeEvents(261);
    hugeEvents.Ints({1, 1, 2, 1, 0, 1, 0, 0, 1, 50, 100, 50, 100, 50}).Str("S").Ints({1, 0, 1, 1, 1});
    hugeEvents.I32(2).Ints({0, 0}).I32(0).I32(0).I32(huge);
    hugeEvents.Save("h2.stg2");
    Bytes hugeName(261);
    hugeName.Ints({1, 1, 2, 1, 0, 1, 0, 0, 1, 50, 100, 50, 100, 50}).I32(huge);
    hugeName.Save("h3.stg2");
    for (const char *file : {"h1.stg2", "h2.stg2", "h3.stg2"}) {
        cStage s;
        EXPECT_FALSE(s.Load(file)) << file;
        EXPECT_TRUE(DataReadFailed()) << file;
    }
    // A good stage loads again afterwards.
    cStage good;
    ASSERT_TRUE(good.Save("good.stg2"));
    EXPECT_TRUE(good.Load("good.stg2"));
}

TEST_F(StageTest, PutEventFromTheSameVector)
{
    cStage &s = g_Stage;
    cEvent e;
    e.m_strName = "a";
    s.PutEvent(e, 1, 1);
    s.PutEvent(s.m_vecEvent[0], 1, 1);
    ASSERT_EQ(1u, s.m_vecEvent.size());
    EXPECT_EQ("a", s.m_vecEvent[0].m_strName);
    ASSERT_NE(nullptr, s.GetEventAt(1, 1));
    EXPECT_EQ(nullptr, s.GetEventAt(2, 1));
    EXPECT_EQ(1, s.RemoveEvent(s.GetEventAt(1, 1)));
    EXPECT_EQ(0, s.RemoveEventAt(1, 1));
}
