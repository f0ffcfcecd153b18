// Scrolling backgrounds drawn on a real device and read back:
//  - WrapAdd at both ends (table)
//  - a picture background tiled over the screen, then scrolled one pixel
//  - terrain chips stretched from the chip sheet, and the colour fill when
//    the sheet is missing or the record asks for a colour
//  - LoadImageSlot: a picture record loads its file, another kind or a
//    missing file leaves the row without a picture
#include <gtest/gtest.h>

#include "data/Land.h"
#include "data/Media.h"
#include "data/Project.h"
#include "game/shell/BackView.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameScene.h"
#include "game/shell/tests/DrawingFixture.h"

namespace {

using namespace enginetest;

TEST(WrapAdd, WrapsToTheOtherEnd)
{
    struct Case {
        double value, delta, low, high, expected;
    } const cases[] = {
        {5, 1, 0, 9, 6}, {9, 1, 0, 9, 0}, {0, -1, 0, 9, 9}, {0, -0.5, 0, 63, 63}, {9, 0, 0, 9, 9},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.expected, WrapAdd(c.value, c.delta, c.low, c.high)) << c.value << " + " << c.delta;
}

class BackViewTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        g_Game.m_dFpsInverse = 1.0;
        saved_ = g_vecLand;
    }
    void TearDown() override
    {
        for (int row : {2, 47}) {
            DDReleaseSurface(&g_SystemSurface[row]);
            g_SystemSurface[row].Clear();
        }
        g_vecLand = saved_;
        EngineTest::TearDown();
    }
    uint32_t At(int x, int y) { return PixelAt(&g_DD.sdBackBuffer, x, y); }

    VECTOR_CLASS<cLand> saved_;
};

// A 64 x 48 picture: column 0 red, column 63 blue, the rest green.
Picture Stripes()
{
    Picture p(64, 48, 0x00FF00);
    p.Fill(0, 0, 1, 48, 0xFF0000);
    p.Fill(63, 0, 1, 48, 0x0000FF);
    return p;
}

TEST_F(BackViewTest, PictureTilesTheScreenAndScrolls)
{
    ASSERT_TRUE(WriteBmp("back.bmp", Stripes()));
    cEdBack record;
    record.m_nDrawKind = kBackDrawImage;
    record.m_strFile = "back.bmp";
    LoadImageSlot(2, record);
    SURFACE_DATA *picture = &g_SystemSurface[2];
    ASSERT_NE(nullptr, picture->lpDT) << Report();
    EXPECT_EQ(64, picture->nWidth);

    BACK_VIEW view;
    DDFillSurface(&g_DD.sdBackBuffer, 0xFF000000);
    view.Draw(&g_DD.sdBackBuffer, picture, record);
    EXPECT_EQ(0xFFFF0000u, At(0, 0));
    EXPECT_EQ(0xFF0000FFu, At(63, 10));
    EXPECT_EQ(0xFFFF0000u, At(64, 47));   // the next tile
    EXPECT_EQ(0xFFFF0000u, At(576, 470)); // the last row and column of tiles
    EXPECT_EQ(0xFF0000FFu, At(639, 479));

    // One pixel to the right per frame: the source starts at its last column.
    record.m_dScrollX = 1;
    view.Draw(&g_DD.sdBackBuffer, picture, record);
    EXPECT_DOUBLE_EQ(63.0, view.m_dOffsetX);
    EXPECT_EQ(0xFF0000FFu, At(0, 0));
    EXPECT_EQ(0xFFFF0000u, At(1, 0));
    EXPECT_EQ(0xFFFF0000u, At(65, 0));

    // Another kind or a missing file leaves the row without a picture.
    record.m_nDrawKind = kBackDrawColour;
    LoadImageSlot(2, record);
    EXPECT_EQ(nullptr, picture->lpDT);
    record.m_nDrawKind = kBackDrawImage;
    record.m_strFile = "missing.bmp";
    LoadImageSlot(2, record);
    EXPECT_EQ(nullptr, picture->lpDT);
    EXPECT_TRUE(boxes_.calls.empty());
}

TEST_F(BackViewTest, TerrainChipsOrTheRecordsColour)
{
    // Chip sheet: cell 9 (column 1, row 1) yellow, the rest grey.
    Picture sheet(256, 64, 0x808080);
    sheet.Fill(32, 32, 32, 32, 0xFFFF00);
    ASSERT_TRUE(WriteBmp("chips.bmp", sheet));
    cEdBack record;
    record.m_nDrawKind = kBackDrawChips;
    record.m_nChipW = 64;
    record.m_nChipH = 64;
    record.m_byTransR = 0x10;
    record.m_byTransG = 0x20;
    record.m_byTransB = 0x30;
    g_vecLand.resize(3);
    g_vecLand[2].m_nGraphic = 9;

    // Without the sheet the colour fills the screen.
    BACK_VIEW view;
    DDFillSurface(&g_DD.sdBackBuffer, 0xFF000000);
    view.DrawEx(&g_DD.sdBackBuffer, nullptr, record, 2);
    EXPECT_EQ(0xFF102030u, At(0, 0));
    EXPECT_EQ(0xFF102030u, At(639, 479));

    ASSERT_EQ(0, DDCreateSurfaceFromFile(&g_SystemSurface[47], "chips.bmp", 1, g_DD.nDepth, 0,
                                         DTMEMORYTYPE_VIDEO_RT, 0, 0, 0, 0, 0));
    DDFillSurface(&g_DD.sdBackBuffer, 0xFF000000);
    view.DrawEx(&g_DD.sdBackBuffer, nullptr, record, 2);
    EXPECT_EQ(0xFFFFFF00u, At(0, 0));
    EXPECT_EQ(0xFFFFFF00u, At(100, 200));
    EXPECT_EQ(0xFFFFFF00u, At(639, 479));

    record.m_nDrawKind = kBackDrawColour;
    view.DrawEx(&g_DD.sdBackBuffer, nullptr, record, 2);
    EXPECT_EQ(0xFF102030u, At(320, 240));
    EXPECT_TRUE(SaveBackBuffer("back_view_colour"));
}

TEST_F(BackViewTest, LargeRecordStartsCentredOnce)
{
    cEdBack record;
    record.m_nDrawKind = kBackDrawColour;
    record.m_nChipW = 1000;
    record.m_nChipH = 600;
    BACK_VIEW view;
    view.Draw(nullptr, nullptr, record);  // no target: nothing, not even the start
    EXPECT_EQ(0, view.m_bInitialised);
    view.Draw(&g_DD.sdBackBuffer, nullptr, record);
    EXPECT_DOUBLE_EQ(180.0, view.m_dOffsetX);
    EXPECT_DOUBLE_EQ(60.0, view.m_dOffsetY);
}

}  // namespace
