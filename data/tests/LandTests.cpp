// Terrain and common-variable records.
//  - old terrain files: v65 carries a dropped string where the background now
//    stands (background keeps 1); v93 has no element modifiers
//  - element modifiers follow the element count on write and read
//  - a background past its table becomes 1
//  - movement cost 0 or negative is written and read back as 1
//  - a round trip keeps every field; the variable names load as a table
#include <gtest/gtest.h>

#include "data/Database.h"
#include "data/GValInfo.h"
#include "data/Land.h"
#include "data/Project.h"
#include "data/Report.h"
#include "data/System.h"
#include "data/tests/StreamBytes.h"
#include "tests/common/TempDir.h"

namespace {

class LandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateReportFile("report.txt");
        m_backs = g_Database.m_vBack;
        m_elems = g_System.m_vecElem;
        g_Database.m_vBack.resize(6);
        g_System.m_vecElem.resize(3);
    }
    void TearDown() override
    {
        g_Database.m_vBack = m_backs;
        g_System.m_vecElem = m_elems;
    }
    TempDir m_dir;
    VECTOR_CLASS<cEdBack> m_backs;
    VECTOR_CLASS<cElem> m_elems;
};

// One terrain record of an old file: the fields up to the description.
void OldLand(StreamBytes &b, int version, int moveCost)
{
    b.I32(3).I32(moveCost).I32(1).I32(7).I32(0);
    for (int i = 0; i < 9; ++i) b.I32(i * 10);
    if (version >= 94) b.I32(0);
    b.I32(1).I32(25).I32(0).Str("森").Str("help");
}

}  // namespace

TEST_F(LandTest, OldFilesSkipTheirDroppedFields)
{
    struct Case { int version; int tail; int back; } cases[] = {
        {65, 0, 1},    // tail is a string: dropped
        {93, 4, 4},    // tail is the background index
        {93, 6, 1},    // a background past the table falls back to 1
    };
    for (const Case &c : cases) {
        StreamBytes b(c.version);
        b.I32(1);  // count
        OldLand(b, c.version, 2);
        if (c.version < 66) b.Str("old back"); else b.I32(c.tail);
        TempDir::WriteBytes("Land.dat", b.bytes());
        VECTOR_CLASS<cLand> table;
        ASSERT_EQ(1, LoadVectorFile(table, "Land.dat")) << c.version;
        ASSERT_EQ(1u, table.size());
        const cLand &l = table[0];
        EXPECT_EQ(3, l.m_nIndex);
        EXPECT_EQ(2, l.m_nMoveCost);
        EXPECT_EQ(80, l.m_nParamMod[8]);
        EXPECT_EQ(25, l.m_nSpecialValue) << c.version;
        EXPECT_EQ(0, l.m_bTraining);
        EXPECT_EQ("森", l.m_strName);
        EXPECT_EQ("help", l.m_strHelp);
        EXPECT_EQ(c.back, l.m_nBattleBack) << c.version;
        EXPECT_EQ(VECTOR_CLASS<int>({100, 100, 100}), l.m_vElementMod) << "one modifier per element";
    }
}

TEST_F(LandTest, ElementModifiersFollowTheElements)
{
    VECTOR_CLASS<cLand> table(1);
    EXPECT_EQ(3u, table[0].m_vElementMod.size());
    table[0].m_vElementMod = {50, 60, 70};
    g_System.m_vecElem.resize(4);   // an element added: a new modifier of 100
    ASSERT_EQ(1, SaveVectorFile(table, "Land.dat"));
    EXPECT_EQ(VECTOR_CLASS<int>({50, 60, 70, 100}), table[0].m_vElementMod);
    g_System.m_vecElem.resize(2);   // two removed: the last modifiers go
    VECTOR_CLASS<cLand> back;
    ASSERT_EQ(1, LoadVectorFile(back, "Land.dat"));
    ASSERT_EQ(1u, back.size());
    EXPECT_EQ(VECTOR_CLASS<int>({50, 60}), back[0].m_vElementMod);
}

TEST_F(LandTest, MoveCostIsAtLeastOne)
{
    for (int cost : {0, -3, 1, 5}) {
        VECTOR_CLASS<cLand> table(1);
        table[0].m_nMoveCost = cost;
        ASSERT_EQ(1, SaveVectorFile(table, "Land.dat"));
        table[0].m_nMoveCost = cost;
        ASSERT_EQ(1, LoadVectorFile(table, "Land.dat"));
        EXPECT_EQ(cost < 1 ? 1 : cost, table[0].m_nMoveCost) << cost;
    }
}

TEST_F(LandTest, RoundTripAndVariableNames)
{
    cLand land;
    EXPECT_EQ(1, land.m_nMoveCost);
    EXPECT_EQ(1, land.m_bTraining);
    EXPECT_EQ(1, land.m_nBattleBack);
    land.m_nMoveCost = 3;
    land.m_nParamMod[2] = -999999;
    land.m_strName = "山";
    land.m_nSpecialEffect = 1;
    land.m_nSpecialValue = 150;
    ASSERT_EQ(1, land.Save("one.dat"));
    cLand back;
    ASSERT_EQ(1, back.Load("one.dat"));
    EXPECT_EQ(1, back.Compare(land));

    VECTOR_CLASS<cGValInfo> names(3);
    names[2].m_strName = "所持金";
    ASSERT_EQ(1, SaveVectorFile(names, "GValInfo.dat"));
    VECTOR_CLASS<cGValInfo> loaded;
    ASSERT_EQ(1, LoadVectorFile(loaded, "GValInfo.dat"));
    ASSERT_EQ(3u, loaded.size());
    EXPECT_EQ("所持金", loaded[2].m_strName);
}
