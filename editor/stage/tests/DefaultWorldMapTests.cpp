// The world-map editor on the generated default project, opened through the
// main stage window's command 40119 in this process: the land shows as the
// game shows it. Its meadow (world chip 0, most of the land) is drawn in the
// cells, not left black: the editor copies the chips without their
// transparent colour, so a chip of that colour would show black here while
// the game shows its background picture through it. Every cell inside the
// view shows its chip's picture; the window is painted on the screen too
// (screenshot default_worldmap_editor).
#include <gtest/gtest.h>

#include <string>

#include "data/WorldMap.h"
#include "editor/stage/EditorPictures.h"
#include "editor/stage/StageMainDlg.h"
#include "editor/stage/WorldMapDlg.h"
#include "editor/stage/tests/StageWindowFixture.h"
#include "tests/common/ScreenShot.h"
#include "tools/make_default_project/DefaultProject.h"
#include "tools/make_default_project/SampleWorldMap.h"

namespace {

using stagewin::Drain;

class DefaultWorldMapTest : public stagewin::StageWindowTest {
protected:
    void WriteProjectFiles() override
    {
        std::string error;
        ASSERT_TRUE(WriteDefaultProject(".", &error)) << error;
    }
    int OpensNewStage() const override { return 0; }

    void TearDown() override
    {
        if (g_lpWorldMapDlg && g_lpWorldMapDlg->m_hWnd) {
            testsupport::BoxRecorder boxes(IDNO);  // the world map's save question
            SendMessageA(g_lpWorldMapDlg->m_hWnd, WM_CLOSE, 0, 0);
            Drain();
        }
        StageWindowTest::TearDown();
        g_nFocusTarget = 0;
    }
};

// The pixel (x, y) of a 24-bit surface as 0xRRGGBB.
uint32_t Pixel(const DIB_CLASS &dib, int x, int y)
{
    const unsigned char *p = dib.PixelAt(x, y);
    return p ? (uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]) : 0xFFFFFFFFu;
}

TEST_F(DefaultWorldMapTest, TheMeadowAndEveryOtherChipShowInTheirCells)
{
    SendMessageA(g_lpMainDlg->m_hWnd, WM_COMMAND, 40119, 0);
    Drain();
    ASSERT_TRUE(g_lpWorldMapDlg && g_lpWorldMapDlg->m_hWnd);
    DLG_WORLDMAP &world = *g_lpWorldMapDlg;
    RedrawWindow(world.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Drain();
    world.Draw();
    EXPECT_FALSE(SaveScreenPng("default_worldmap_editor").empty());

    ASSERT_FALSE(world.m_vecPicture.empty());
    const DIB_CLASS &view = world.m_vecPicture[0].m_dibBack;
    const DIB_CLASS &chips = g_aEditorPicture[kPicWorldMapChip];
    const int columns = world.AreaW() / 32, rows = world.AreaH() / 32;
    ASSERT_GT(columns, 4);
    ASSERT_GT(rows, 4);
    int meadows = 0, black = 0, cells = 0;
    for (int y = 0; y < rows && y < g_WorldMap.m_nHeight; ++y)
        for (int x = 0; x < columns && x < g_WorldMap.m_nWidth; ++x) {
            if (g_WorldMap.GetEventAt(x, y)) continue;  // its icon covers part of the cell
            const int chip = *g_WorldMap.Cell(x, y);
            const int g = g_WorldMap.m_vecWorldChip.At(chip).m_nGraphic;
            ++cells;
            meadows += chip == kWorldChipMeadow ? 1 : 0;
            // Inside the grid lines and the cursor's frame, the cell is its
            // chip's picture.
            for (int j = 3; j < 30; j += 5)
                for (int i = 3; i < 30; i += 5) {
                    const uint32_t shown = Pixel(view, x * 32 + i, y * 32 + j);
                    black += shown == 0 ? 1 : 0;
                    if (shown != Pixel(chips, (g % 8) * 32 + i, (g / 8) * 32 + j)) {
                        ADD_FAILURE() << "cell (" << x << ", " << y << ") chip " << chip << " at (" << i << ", " << j
                                      << ")";
                        return;
                    }
                }
        }
    EXPECT_GT(meadows * 3, cells) << "the meadow is most of what the view shows";
    EXPECT_EQ(0, black) << "black pixels inside the cells";

    // The meadow cell (2, 1) on the screen: green, as in the chip picture.
    POINT at = {world.m_nDrawX + 2 * 32 + 16, world.m_nDrawY + 1 * 32 + 16};
    ASSERT_EQ(kWorldChipMeadow, *g_WorldMap.Cell(2, 1));
    ClientToScreen(world.m_hWnd, &at);
    HDC screen = GetDC(nullptr);
    const COLORREF seen = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    EXPECT_GT(GetGValue(seen), GetRValue(seen)) << std::hex << seen;
    EXPECT_GT(GetGValue(seen), GetBValue(seen)) << std::hex << seen;
}

}  // namespace
