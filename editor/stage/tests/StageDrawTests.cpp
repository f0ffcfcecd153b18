// The stage and cell drawing arithmetic.
//  - the HSV shift: hue 100 + 300 wraps to 40, a negative sum wraps up,
//    saturation 200 + 100 clamps to 255, value clamps at 0
//  - recolouring skips key-coloured pixels of the colour source and writes
//    the shifted colour elsewhere
//  - the chip layer draws chip c's graphic g from sheet cell
//    ((g mod 8) x 32, (g / 8) x 32) at the cell's view place
#include <gtest/gtest.h>

#include "data/ColourKey.h"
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

}  // namespace
