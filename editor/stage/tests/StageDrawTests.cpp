// The stage and cell drawing arithmetic.
//  - the HSV shift: hue 100 + 300 wraps to 40, a negative sum wraps up,
//    saturation 200 + 100 clamps to 255, value clamps at 0
//  - recolouring skips key-coloured pixels of the colour source and writes
//    the shifted colour elsewhere
//  - the chip layer draws chip c's graphic g from sheet cell
//    ((g mod 8) x 32, (g / 8) x 32) at the cell's view place
//  - placed enemies (their class's map character; unplaced ones and enemy 0
//    are left out), the ally start group's cells (the accessory sheet's cell
//    at (0, 64)), the events' small frames and the 32-pixel grid, each read
//    back from the memory bitmap, with the scroll position taken off
#include <gtest/gtest.h>

#include "data/Class.h"
#include "data/ColourKey.h"
#include "data/Enemy.h"
#include "data/Land.h"
#include "data/Project.h"
#include "data/Stage.h"
#include "editor/stage/EditorPictures.h"
#include "editor/stage/StageDraw.h"

namespace {

void SetPixel(DIB_CLASS &dib, int x, int y, unsigned char r, unsigned char g, unsigned char b)
{
    unsigned char *p = dib.PixelAt(x, y);
    p[0] = b;
    p[1] = g;
    p[2] = r;
}

TEST(StageDrawTest, HsvShift)
{
    struct Case { int h, s, v, dh, ds, dv, eh, es, ev; };
    const Case cases[] = {
        {100, 200, 50, 300, 100, 0, 40, 255, 50},
        {10, 50, 50, -30, 0, -100, 340, 50, 0},
        {0, 0, 0, 359, -5, 300, 359, 0, 255},
    };
    for (const Case &c : cases) {
        int h = c.h, s = c.s, v = c.v;
        ShiftHsv(&h, &s, &v, c.dh, c.ds, c.dv);
        EXPECT_EQ(h, c.eh);
        EXPECT_EQ(s, c.es);
        EXPECT_EQ(v, c.ev);
    }
}

TEST(StageDrawTest, RecolourSkipsKey)
{
    const unsigned char key[4] = {255, 0, 255, 0};  // magenta, blue first
    SetKeyColour(key);
    DIB_CLASS src, dst;
    ASSERT_TRUE(src.Create(2, 3, 24, 0));
    ASSERT_TRUE(dst.Create(2, 1, 24, 0));
    GdiFlush();
    SetPixel(src, 0, 2, 255, 0, 255);  // key: left alone
    SetPixel(src, 1, 2, 255, 0, 0);    // red, hue 0
    SetPixel(dst, 0, 0, 1, 2, 3);
    SetPixel(dst, 1, 0, 1, 2, 3);
    RecolourRows(dst, src, 2, 1, 120, 0, 0);  // red turns green
    const unsigned char *kept = dst.PixelAt(0, 0);
    EXPECT_EQ(kept[0], 3);
    const unsigned char *q = dst.PixelAt(1, 0);
    EXPECT_LT(q[2], 10);
    EXPECT_GT(q[1], 240);
    EXPECT_LT(q[0], 10);
}

TEST(StageDrawTest, ChipLayerTakesGraphicCell)
{
    DIB_CLASS &sheet = g_aEditorPicture[kPicMapChip];
    ASSERT_TRUE(sheet.Create(256, 64, 24, 0));
    sheet.Fill(RGB(0, 0, 0));
    GdiFlush();
    for (int y = 32; y < 64; ++y)
        for (int x = 32; x < 64; ++x) SetPixel(sheet, x, y, 10, 20, 30);  // graphic 9
    g_vecLand.assign(2, cLand());
    g_vecLand[1].m_nGraphic = 9;
    g_Stage.Resize(3, 1);
    for (int &c : g_Stage.m_vecChip) c = 0;
    g_Stage.m_vecChip[2] = 1;
    DIB_CLASS view;
    ASSERT_TRUE(view.Create(96, 32, 24, 0));
    view.Fill(RGB(255, 255, 255));
    // First column 1: map cell 2 lands at x 32.
    DrawChipLayer(view, 64, 32, 1, 0);
    GdiFlush();
    const unsigned char *p = view.PixelAt(40, 10);
    EXPECT_EQ(p[2], 10);
    EXPECT_EQ(p[1], 20);
    EXPECT_EQ(p[0], 30);
    const unsigned char *q = view.PixelAt(10, 10);  // map cell 1: chip 0, graphic 0 (black)
    EXPECT_EQ(q[0], 0);
    sheet.Destroy();
    g_vecLand.clear();
}

// The colour of a pixel of a 24-bit bitmap as RGB().
COLORREF At(DIB_CLASS &dib, int x, int y)
{
    const unsigned char *p = dib.PixelAt(x, y);
    return RGB(p[2], p[1], p[0]);
}

void FillCell(DIB_CLASS &sheet, int x0, int y0, unsigned char r, unsigned char g, unsigned char b)
{
    for (int y = y0; y < y0 + 32; ++y)
        for (int x = x0; x < x0 + 32; ++x) SetPixel(sheet, x, y, r, g, b);
}

TEST(StageDrawTest, EnemiesGroupCellsEventsAndGrid)
{
    DIB_CLASS &chara = g_aEditorPicture[kPicMapChara];
    DIB_CLASS &accessory = g_aEditorPicture[kPicAccessory];
    ASSERT_TRUE(chara.Create(128, 64, 24, 0));
    ASSERT_TRUE(accessory.Create(64, 96, 24, 0));
    chara.Fill(RGB(0, 0, 0));
    accessory.Fill(RGB(0, 0, 0));
    GdiFlush();
    FillCell(chara, 32, 32, 200, 10, 10);     // map character of graphic 1
    FillCell(accessory, 0, 64, 10, 200, 10);  // the start-group mark
    g_vecClass.assign(2, cClass());
    g_vecClass[1].m_nGraphic = 1;
    g_vecEnemy.assign(2, cEnemy());
    g_vecEnemy[1].m_nClass = 1;

    g_Stage.Resize(6, 6);
    g_Stage.m_vecEnemy.assign(3, cPutEnemy());
    g_Stage.m_vecEnemy[0].m_nEnemy = 1;  // at (2, 1)
    g_Stage.m_vecEnemy[0].m_nX = 2;
    g_Stage.m_vecEnemy[0].m_nY = 1;
    g_Stage.m_vecEnemy[1].m_nEnemy = 1;  // not placed
    g_Stage.m_vecEnemy[1].m_nX = -1;
    g_Stage.m_vecEnemy[2].m_nEnemy = 0;  // no enemy
    g_Stage.m_vecEnemy[2].m_nX = 3;
    g_Stage.m_vecEnemy[2].m_nY = 3;
    g_Stage.m_vecGroupPos.assign(1, cGroupPos());
    g_Stage.m_vecGroupPos[0].m_vecPos = {POINT{4, 2}};
    g_Stage.m_nAllyStartGroup = 0;
    cEvent event;
    event.m_vecPage.resize(1);
    g_Stage.PutEvent(event, 3, 4);

    DIB_CLASS view;
    ASSERT_TRUE(view.Create(160, 160, 24, 0));
    const COLORREF black = RGB(0, 0, 0);
    // Scrolled by one column: map column c lands at (c - 1) x 32.
    view.Fill(black);
    DrawPlacedEnemies(view, 160, 160, 1, 0);
    GdiFlush();
    EXPECT_EQ(At(view, 32 + 10, 32 + 10), RGB(200, 10, 10));
    EXPECT_EQ(At(view, 64 + 10, 96 + 10), black) << "enemy 0 is not drawn";
    EXPECT_EQ(At(view, 10, 32 + 10), black);

    view.Fill(black);
    DrawGroupCells(view, 160, 160, 1, 0);
    GdiFlush();
    EXPECT_EQ(At(view, 96 + 10, 64 + 10), RGB(10, 200, 10));
    EXPECT_EQ(At(view, 64 + 10, 64 + 10), black);

    view.Fill(black);
    DrawEvents(view, 160, 160, 1, 0);
    GdiFlush();
    // The event's small frame: 16 x 16 at (+15, +1) of its cell (64, 128).
    EXPECT_EQ(At(view, 64 + 20, 128 + 1), RGB(255, 255, 0));
    EXPECT_EQ(At(view, 64 + 15, 128 + 8), RGB(255, 255, 0));
    EXPECT_EQ(At(view, 64 + 22, 128 + 8), black) << "only a frame, its inside untouched";
    EXPECT_EQ(At(view, 64 + 5, 128 + 8), black);

    view.Fill(black);
    DrawGrid32(view, 160, 160);
    const COLORREF white = RGB(255, 255, 255);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(At(view, k * 32, 10), white) << k;
        EXPECT_EQ(At(view, 10, k * 32), white) << k;
    }
    EXPECT_EQ(At(view, 159, 10), white) << "the last column closes the grid";
    EXPECT_EQ(At(view, 10, 159), white);
    EXPECT_EQ(At(view, 16, 16), black);

    chara.Destroy();
    accessory.Destroy();
    g_Stage.m_vecEnemy.clear();
    g_Stage.m_vecEvent.clear();
    g_Stage.m_vecGroupPos.clear();
    g_vecEnemy.clear();
    g_vecClass.clear();
}

}  // namespace
