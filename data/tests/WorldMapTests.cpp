// World map.
//  - a new world map: 20 x 15, stride 32, 480 zero cells, start (9, 7), one
//    palette event "デフォルト"
//  - the stride rule (smallest power of two >= width): widths 16, 1, 20, 200
//  - the chip table of version 97 (ten default chips) against 98 (kept, even empty)
//  - pages: version 105 renames "stg" paths, 106 keeps them, both below 107
//    lose the stage name
//  - the background slot of version 30 (three bytes) and 19 (one int32)
//  - NumberPages skips the numbers of other events' stage pages
//  - validation: cells past a shrunk chip table, events off the map, the start
//  - damaged grids (bad shift, short chip vector) fail the load
//  - PutEvent with an event taken from the same vector
#include <gtest/gtest.h>

#include "data/Project.h"
#include "data/WorldMap.h"
#include "data/tests/RecordBytes.h"
#include "data/tests/TestSupport.h"

using recordbytes::Bytes;

namespace {

class WorldMapTest : public ::testing::Test {
protected:
    testsupport::TempFolder m_dir;
};

// The world-map stream of `version` from the header up to the chip table,
// for a 2 x 1 map (stride 2, shift 1).
Bytes WorldHead(int version)
{
    Bytes b(version);
    b.Ints({2, 1, 2, 1, 1, 0});
    if (version >= 66) b.I32(1);
    else if (version >= 20) b.Byte(5).Byte(6).Byte(7);
    else b.I32(99);
    b.I32(0).Str("W").Str("");
    return b;
}

}  // namespace

TEST_F(WorldMapTest, NewWorldMap)
{
    cWorldMap w;
    EXPECT_EQ(20, w.m_nWidth);
    EXPECT_EQ(15, w.m_nHeight);
    EXPECT_EQ(32, w.m_nStride);
    EXPECT_EQ(5, w.m_nShift);
    EXPECT_EQ(480u, w.m_vecChip.size());
    for (int c : w.m_vecChip) EXPECT_EQ(0, c);
    EXPECT_EQ(9, w.m_nStartX);
    EXPECT_EQ(7, w.m_nStartY);
    EXPECT_EQ(1, w.m_nBack);
    EXPECT_EQ("ワールド", w.m_strName);
    EXPECT_TRUE(w.m_vecWorldChip.empty());
    EXPECT_TRUE(w.m_vecEvent.empty());
    ASSERT_EQ(1u, w.m_vecPaletteEvent.size());
    EXPECT_EQ("デフォルト", w.m_vecPaletteEvent[0].m_strName);
    EXPECT_EQ(1u, w.m_vecPaletteEvent[0].m_vecPage.size());
    EXPECT_EQ(1, w.m_vecPaletteEvent[0].m_vecPage[0].m_nVariationVar);
}

TEST_F(WorldMapTest, StrideIsTheSmallestPowerOfTwoNotBelowTheWidth)
{
    const struct { int width, shift, stride; } cases[] = {{16, 4, 16}, {1, 0, 1}, {20, 5, 32}, {200, 8, 256}};
    for (const auto &c : cases) {
        cWorldMap w;
        w.Resize(c.width, 3);
        EXPECT_EQ(c.shift, w.m_nShift) << c.width;
        EXPECT_EQ(c.stride, w.m_nStride) << c.width;
        EXPECT_EQ(static_cast<size_t>(3 * c.stride), w.m_vecChip.size()) << c.width;
    }
}

TEST_F(WorldMapTest, ResizeKeepsTheOverlap)
{
    cWorldMap w;
    w.m_vecWorldChip.resize(100);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) *w.Cell(x, y) = 1 + x + y * 20 % 7;
    w.Resize(5, 4);
    EXPECT_EQ(8, w.m_nStride);
    w.Resize(20, 15);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(x < 5 && y < 4 ? 1 + x + y * 20 % 7 : 0, *w.Cell(x, y)) << x << "," << y;
    EXPECT_EQ(nullptr, w.Cell(20, 0));
    EXPECT_EQ(nullptr, w.Cell(0, -1));
}

TEST_F(WorldMapTest, Version97GetsTheTenDefaultChips)
{
    Bytes v97 = WorldHead(97);
    v97.I32(0).Ints({2, 3, 9}).I32(0).I32(0);  // no chips, grid {3, 9}, no events
    v97.Save("w97.dat");
    cWorldMap a;
    ASSERT_TRUE(a.Load("w97.dat"));
    ASSERT_EQ(10u, a.m_vecWorldChip.size());
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(i, a.m_vecWorldChip[i].m_nGraphic);
        EXPECT_EQ(i < 5 ? 1 : 0, a.m_vecWorldChip[i].m_bImpassable);
    }
    EXPECT_EQ(3, *a.Cell(0, 0));
    EXPECT_EQ(9, *a.Cell(1, 0));
    EXPECT_TRUE(a.m_vecPaletteEvent.empty());

    Bytes v98 = WorldHead(98);
    v98.I32(0).Ints({2, 3, 9}).I32(0).I32(0);
    v98.Save("w98.dat");
    cWorldMap b;
    ASSERT_TRUE(b.Load("w98.dat"));
    EXPECT_TRUE(b.m_vecWorldChip.empty());
    EXPECT_EQ(0, *b.Cell(1, 0)) << "cells past an empty chip table";
}

TEST_F(WorldMapTest, OldBackgroundSlots)
{
    for (int version : {30, 19}) {
        Bytes b = WorldHead(version);
        b.I32(1).Ints({0, 1, 6}).Str("").Str("x").I32(2).Ints({0, 0}).I32(0).I32(0);
        b.Save("w.dat");
        cWorldMap w;
        w.m_nBack = 1;
        ASSERT_TRUE(w.Load("w.dat")) << version;
        EXPECT_EQ(1, w.m_nBack) << version;
        EXPECT_EQ("W", w.m_strName) << version;
        // Both versions precede the chip table: the stored chip keeps its
        // name, the upgrade gives it graphic 0 and empties its second text.
        ASSERT_EQ(10u, w.m_vecWorldChip.size()) << version;
        EXPECT_EQ("", w.m_vecWorldChip[0].m_strName);
        EXPECT_EQ("", w.m_vecWorldChip[0].m_strExtra);
        EXPECT_EQ(1, w.m_vecWorldChip[0].m_bImpassable);
        EXPECT_EQ(0, w.m_vecWorldChip[0].m_nGraphic);
    }
}

TEST_F(WorldMapTest, PagesOfOldFilesGetTheNewStageExtension)
{
    // Version 105: the variation fields (from 54), no stage name (from 107).
    Bytes v105(105);
    v105.Ints({0, 1, 5, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3}).Str("data\\stg\\s1.stg");
    v105.Save("p105.dat");
    cWorldEventPage a;
    a.m_strStageName = "before";
    ASSERT_TRUE(a.Load("p105.dat"));
    EXPECT_EQ("data\\stg\\s1.stg2", a.m_strStagePath);
    EXPECT_EQ("", a.m_strStageName);
    EXPECT_EQ(5, a.m_nStageNo);
    EXPECT_EQ(2, a.m_nVariationVar);

    Bytes v106(106);
    v106.Ints({0, 1, 5, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3}).Str("data\\stg\\s1.stg");
    v106.Save("p106.dat");
    cWorldEventPage b;
    b.m_strStageName = "before";
    ASSERT_TRUE(b.Load("p106.dat"));
    EXPECT_EQ("data\\stg\\s1.stg", b.m_strStagePath);
    EXPECT_EQ("", b.m_strStageName);

    // Version 53 lacks the variation fields: they keep their values.
    Bytes v53(53);
    v53.Ints({2, 1, 5, 0, 0, 0, 0, 0, 0, 0}).Str("");
    v53.Save("p53.dat");
    cWorldEventPage c;
    ASSERT_TRUE(c.Load("p53.dat"));
    EXPECT_EQ(2, c.m_nKind);
    EXPECT_EQ(1, c.m_nVariationVar);
    EXPECT_EQ("", c.m_strStagePath);
}

TEST_F(WorldMapTest, NumberPagesTakesTheFirstFreeNumber)
{
    cWorldMap w;
    const int numbers[] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
        cWorldEvent e;
        e.m_vecPage[0].m_nStageNo = numbers[i];
        w.PutEvent(e, i, 0);
    }
    cWorldEvent road;
    road.m_vecPage[0].m_nKind = 1;  // roads do not hold numbers
    road.m_vecPage[0].m_nStageNo = 3;
    w.PutEvent(road, 5, 0);

    cWorldEvent fresh;
    fresh.m_vecPage.resize(3);
    fresh.m_vecPage[1].m_nKind = 2;
    w.PutEvent(fresh, 6, 0);
    cWorldEvent *placed = w.GetEventAt(6, 0);
    ASSERT_NE(nullptr, placed);
    w.NumberPages(*placed);
    EXPECT_EQ(3, placed->m_vecPage[0].m_nStageNo);
    EXPECT_EQ(0, placed->m_vecPage[1].m_nStageNo);
    EXPECT_EQ(3, placed->m_vecPage[2].m_nStageNo);

    // Its own numbers do not count against it.
    EXPECT_EQ(3, w.NextFreeStageNumber(placed));
    EXPECT_EQ(5, w.NextFreeStageNumber(nullptr));
}

TEST_F(WorldMapTest, ValidationClampsCellsEventsAndStart)
{
    cWorldMap w;
    w.m_vecWorldChip.resize(8);
    for (int x = 0; x < 8; ++x) *w.Cell(x, 2) = x;
    *w.Cell(0, 3) = -1;
    cWorldEvent e;
    w.PutEvent(e, 19, 14);
    w.PutEvent(e, 20, 0);
    w.PutEvent(e, 3, 15);
    w.m_nStartX = 25;
    w.m_nStartY = 15;
    w.m_vecWorldChip.resize(5);
    w.Validate();
    for (int x = 0; x < 8; ++x) EXPECT_EQ(x < 5 ? x : 0, *w.Cell(x, 2));
    EXPECT_EQ(0, *w.Cell(0, 3));
    ASSERT_EQ(1u, w.m_vecEvent.size());
    EXPECT_EQ(19, w.m_vecEvent[0].m_nX);
    EXPECT_EQ(19, w.m_nStartX);
    EXPECT_EQ(14, w.m_nStartY);
}

TEST_F(WorldMapTest, DamagedGridsFailTheLoad)
{
    struct Case { const char *name; int w, h, stride, shift, cells; } cases[] = {
        {"shift 40", 2, 1, 2, 40, 2},
        {"negative shift", 2, 1, 2, -1, 2},
        {"short grid", 2, 2, 2, 1, 3},
        {"width past the stride", 5, 2, 2, 1, 4},
    };
    for (const Case &c : cases) {
        Bytes b(261);
        b.Ints({c.w, c.h, c.stride, c.shift, 0, 0, 1, 0}).Str("W").Str("").I32(0).I32(c.cells);
        for (int i = 0; i < c.cells; ++i) b.I32(0);
        b.I32(0).I32(0);
        b.Save("bad.dat");
        cWorldMap w;
        EXPECT_FALSE(w.Load("bad.dat")) << c.name;
        EXPECT_TRUE(DataReadFailed()) << c.name;
    }
    // A huge event count fails without allocating.
    Bytes huge(261);
    huge.Ints({1, 1, 1, 0, 0, 0, 1, 0}).Str("W").Str("").I32(0).Ints({1, 0}).I32(0x7fffffff);
    huge.Save("huge.dat");
    cWorldMap w;
    EXPECT_FALSE(w.Load("huge.dat"));
}

TEST_F(WorldMapTest, PutEventFromTheSameVector)
{
    cWorldMap w;
    cWorldEvent e;
    e.m_strName = "a";
    w.PutEvent(e, 1, 1);
    e.m_strName = "b";
    w.PutEvent(e, 2, 2);
    // The event standing on the target cell is passed itself: it is removed
    // and its copy appended.
    w.PutEvent(w.m_vecEvent[1], 2, 2);
    ASSERT_EQ(2u, w.m_vecEvent.size());
    EXPECT_EQ("b", w.m_vecEvent[1].m_strName);
    // An element copied onto another element's cell replaces that one.
    w.PutEvent(w.m_vecEvent[0], 2, 2);
    ASSERT_EQ(2u, w.m_vecEvent.size());
    EXPECT_EQ("a", w.m_vecEvent[1].m_strName);
    EXPECT_EQ(2, w.m_vecEvent[1].m_nX);
    EXPECT_EQ(1, w.HasEventAt(1, 1));
    EXPECT_EQ(1, w.RemoveEventAt(1, 1));
    EXPECT_EQ(0, w.RemoveEventAt(1, 1));
    EXPECT_EQ(1, w.RemoveEvent(&w.m_vecEvent[0]));
    EXPECT_EQ(0, w.RemoveEvent(&e));
    EXPECT_TRUE(w.m_vecEvent.empty());
}
