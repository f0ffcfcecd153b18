// The drawing tools' cell arithmetic on a stage without a window.
//  - line: (0,0)-(63,0) paints 64 cells; a line over more cells than the
//    bound stops after 200 (walked cells, start included); a 2-wide brush
//    alternates its columns along the line; unusable chips are skipped
//  - line walk: the bare walk from (0,0) to (0,1) paints (1,1); the kept walk
//    stays inside the line's box and ends on the end cell
//  - rectangle: a 3x1 brush over 4x2 gives rows 0,1,2,0 / 1,2,0,1 (the
//    column counter runs on); cells beyond the map are cut off
//  - fill: the pattern is anchored at the clicked cell; a fill with the
//    same chip stops at visited cells; the depth bound leaves the far part
//  - pick: a drag (5,5)->(3,7) copies 3x3 from (3,5); enemy mode stores the
//    placed-enemy index or -1
//  - free pen: event mode with no palette entry does nothing; enemy mode
//    takes the standing enemy off and moves the brush's enemy there; a
//    placement with the dialog placed only on OK
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "data/Motion.h"
#include "editor/stage/StageTools.h"

using namespace stagetools;

namespace {

class StageToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage.Resize(64, 64);
        for (int &c : stage.m_vecChip) c = 0;
        state = std::make_unique<cEditState>();
        state->m_nBrushW = 1;
        state->m_nBrushH = 1;
        state->m_aChipBrush[0] = 1;
    }
    int Chip(int x, int y) { return stage.m_vecChip[x + y * stage.m_nStride]; }
    void SetBrush(int row, int col, int chip) { state->m_aChipBrush[row * cEditState::kBrushSize + col] = chip; }

    cStage stage;
    std::unique_ptr<cEditState> state;  // large: kept off the stack
};

TEST_F(StageToolsTest, LineCountsAndBound)
{
    EXPECT_EQ(PaintLine(stage, *state, 10, 0, 0, 63, 0), 64);
    for (int x = 0; x < 64; ++x) EXPECT_EQ(Chip(x, 0), 1) << x;
    EXPECT_EQ(Chip(0, 1), 0);
    EXPECT_EQ(Chip(63, 1), 0);  // the walk never leaves the line's box

    // Off-map walk: the bound, not the distance, ends it.
    const std::vector<ToolCell> cells = LineCells(0, 0, 500, 0, 1);
    ASSERT_EQ(cells.size(), 200u);
    EXPECT_EQ(cells.back().x, 199);

    // A 2-wide brush alternates along the line; chip 7 of a 5-entry table is skipped.
    SetBrush(0, 0, 2);
    SetBrush(0, 1, 7);
    state->m_nBrushW = 2;
    const std::vector<ToolCell> line = LineCells(0, 3, 3, 3, 2);
    ASSERT_EQ(line.size(), 4u);
    for (const ToolCell &c : line) EXPECT_EQ(c.y, 3);
    EXPECT_EQ(PaintLine(stage, *state, 5, 0, 3, 3, 3), 2);
    EXPECT_EQ(Chip(0, 3), 2);
    EXPECT_EQ(Chip(1, 3), 0);
    EXPECT_EQ(Chip(2, 3), 2);
}

// Why the line walk keeps its point inside the line's bounding box: the
// bare walk (StepToward alone) from (0,0) to (0,1) starts at (0.5, 0.5),
// where the truncated distance on both axes is 0, so both axes step the same
// way and the walk paints cell (1,1) off the line before it turns back.
// Longer vertical lines slip the same way on their last step.
TEST_F(StageToolsTest, LineWalkStaysOnTheLine)
{
    const auto bareWalk = [](int x0, int y0, int x1, int y1) {
        std::vector<POINT> cells;
        double px = x0 + 0.5, py = y0 + 0.5;
        for (int i = 0; i < kMaxLineCells; ++i) {
            cells.push_back(POINT{static_cast<int>(px), static_cast<int>(py)});
            if (static_cast<int>(px) == x1 && static_cast<int>(py) == y1) break;
            StepToward(&px, &py, x1, y1, 1.0);
        }
        return cells;
    };
    const std::vector<POINT> bare = bareWalk(0, 0, 0, 1);
    ASSERT_EQ(bare.size(), 3u);
    EXPECT_EQ(bare[1].x, 1);
    EXPECT_EQ(bare[1].y, 1);

    struct Case { int x0, y0, x1, y1; size_t cells; } cases[] = {
        {0, 0, 0, 1, 2}, {0, 0, 0, 5, 6}, {3, 7, 3, 2, 6}, {0, 0, 5, 2, 6}, {9, 9, 1, 4, 9}, {4, 4, 4, 4, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1);
        const std::vector<ToolCell> line = LineCells(c.x0, c.y0, c.x1, c.y1, 1);
        EXPECT_EQ(line.size(), c.cells);
        for (const ToolCell &cell : line) {
            EXPECT_GE(cell.x, std::min(c.x0, c.x1));
            EXPECT_LE(cell.x, std::max(c.x0, c.x1));
            EXPECT_GE(cell.y, std::min(c.y0, c.y1));
            EXPECT_LE(cell.y, std::max(c.y0, c.y1));
        }
        EXPECT_EQ(line.back().x, c.x1);
        EXPECT_EQ(line.back().y, c.y1);
    }
}

TEST_F(StageToolsTest, RectanglePatternShiftsPerRow)
{
    SetBrush(0, 0, 1);
    SetBrush(0, 1, 2);
    SetBrush(0, 2, 3);
    state->m_nBrushW = 3;
    // Corners given backwards: the smaller corner is the start.
    EXPECT_EQ(PaintRect(stage, *state, 10, 13, 11, 10, 10), 8);
    const int row0[4] = {1, 2, 3, 1}, row1[4] = {2, 3, 1, 2};
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(Chip(10 + j, 10), row0[j]) << j;
        EXPECT_EQ(Chip(10 + j, 11), row1[j]) << j;
    }
    // At the map's corner only the cells on the map are taken.
    EXPECT_EQ(RectCells(stage, 62, 62, 70, 70, 1, 1).size(), 4u);
}

TEST_F(StageToolsTest, FillAnchorsPatternAndStops)
{
    // A closed box of chip 5 around a 3x3 area of chip 0 at (10..12, 10..12).
    for (int i = 9; i <= 13; ++i) {
        stage.m_vecChip[i + 9 * stage.m_nStride] = 5;
        stage.m_vecChip[i + 13 * stage.m_nStride] = 5;
        stage.m_vecChip[9 + i * stage.m_nStride] = 5;
        stage.m_vecChip[13 + i * stage.m_nStride] = 5;
    }
    SetBrush(0, 0, 1);
    SetBrush(0, 1, 2);
    state->m_nBrushW = 2;
    EXPECT_EQ(Fill(stage, *state, 11, 11), 9);
    // Column 11 (the clicked one) takes brush column 0; its neighbours column 1.
    for (int y = 10; y <= 12; ++y) {
        EXPECT_EQ(Chip(11, y), 1);
        EXPECT_EQ(Chip(10, y), 2);
        EXPECT_EQ(Chip(12, y), 2);
    }
    EXPECT_EQ(Chip(9, 11), 5);

    // The same chip as the brush: the visited marks end it.
    state->m_nBrushW = 1;
    SetBrush(0, 0, 5);
    EXPECT_EQ(Fill(stage, *state, 9, 9), 16);

    // A 64 x 64 map (4096 cells) fills whole: no path is deeper than that.
    SetBrush(0, 0, 3);
    for (int &c : stage.m_vecChip) c = 0;
    EXPECT_EQ(Fill(stage, *state, 0, 0), 64 * 64);
    EXPECT_EQ(Fill(stage, *state, -1, 0), -1);

    // Depth: an open 128 x 128 layer needs more than 5000 nested steps; the
    // cells beyond the bound stay as they were.
    stage.m_nWidth = stage.m_nHeight = stage.m_nStride = 128;
    stage.m_vecChip.assign(128 * 128, 0);
    const int written = Fill(stage, *state, 0, 0);
    EXPECT_GT(written, kMaxFillDepth);
    EXPECT_LT(written, 128 * 128);
    EXPECT_EQ(Chip(0, 0), 3);
}

TEST_F(StageToolsTest, PickCopiesRectangle)
{
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) stage.m_vecChip[x + y * stage.m_nStride] = x + 10 * y;
    state->m_nPickX = 5;
    state->m_nPickY = 5;
    PickBrush(stage, *state, cEditState::kModeChips, 3, 7);
    EXPECT_EQ(state->m_nBrushW, 3);
    EXPECT_EQ(state->m_nBrushH, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_EQ(BrushChip(*state, i, j), (3 + j) + 10 * (5 + i));

    stage.m_vecEnemy.resize(2);
    stage.m_vecEnemy[1].m_nX = 4;
    stage.m_vecEnemy[1].m_nY = 6;
    PickBrush(stage, *state, cEditState::kModeEnemies, 3, 7);
    EXPECT_EQ(state->m_aEnemyBrush[1 * cEditState::kBrushSize + 1], 1);
    EXPECT_EQ(state->m_aEnemyBrush[0], -1);
}

TEST_F(StageToolsTest, FreePenModes)
{
    cEvent tmpl;
    PenEventHooks hooks;
    // Chips: usable only.
    EXPECT_EQ(PenStroke(stage, *state, 10, cEditState::kModeChips, 2, 2, tmpl, hooks), 0);
    EXPECT_EQ(Chip(2, 2), 1);

    // Events without a palette entry: nothing, no dialog.
    state->m_nPltNum = -1;
    int dialogs = 0;
    hooks.runEventDialog = [&] { ++dialogs; return true; };
    EXPECT_FALSE(PenOpensDialog(stage, *state, hooks, 4, 4));
    PenStroke(stage, *state, 10, cEditState::kModeEvents, 4, 4, tmpl, hooks);
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(stage.m_vecEvent.Count(), 0);

    // With an entry and the dialog before placing: placed on OK only.
    state->m_nPltNum = 0;
    hooks.runEventDialog = [&] { ++dialogs; return false; };
    EXPECT_EQ(PenStroke(stage, *state, 10, cEditState::kModeEvents, 4, 4, tmpl, hooks), 1);
    EXPECT_EQ(stage.m_vecEvent.Count(), 0);
    hooks.runEventDialog = [&] { ++dialogs; return true; };
    PenStroke(stage, *state, 10, cEditState::kModeEvents, 4, 4, tmpl, hooks);
    ASSERT_EQ(stage.m_vecEvent.Count(), 1);
    EXPECT_EQ(stage.m_vecEvent[0].m_nX, 4);
    EXPECT_EQ(dialogs, 2);
    // Without the dialog settings: placed at once.
    hooks.bEditPlaced = 0;
    hooks.bEditBeforePlace = 0;
    EXPECT_FALSE(PenOpensDialog(stage, *state, hooks, 5, 4));
    PenStroke(stage, *state, 10, cEditState::kModeEvents, 5, 4, tmpl, hooks);
    EXPECT_EQ(stage.m_vecEvent.Count(), 2);

    // Enemies: the brush's enemy 2 displaces enemy 4 standing there.
    stage.m_vecEnemy.resize(5);
    stage.m_vecEnemy[4].m_nX = 7;
    stage.m_vecEnemy[4].m_nY = 7;
    state->m_aEnemyBrush[0] = 2;
    PenStroke(stage, *state, 10, cEditState::kModeEnemies, 7, 7, tmpl, hooks);
    EXPECT_EQ(stage.m_vecEnemy[4].m_nX, -1);
    EXPECT_EQ(stage.m_vecEnemy[2].m_nX, 7);
    EXPECT_EQ(stage.m_vecEnemy[2].m_nY, 7);
}

}  // namespace
