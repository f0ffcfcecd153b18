// The graphic chooser's cell numbers and frames, one row per point.
//  - the first cell and the top of the second column of each kind
//    (characters 10, effects 8, events 16; map chips go along the rows)
//  - the right half of the map chips from 128, its last cell 255
//  - the last cell of each grid, and points outside the window held inside
//  - the frame of a number returns to the cell under the point; an unknown
//    kind gives 0
#include <gtest/gtest.h>

#include "editor/stage/GraphicCells.h"

namespace {

struct CellCase {
    int kind, x, y, number, frameX, frameY;
};

const CellCase kCases[] = {
    {kGraphicChara, 0, 0, 0, 0, 0},
    {kGraphicChara, 47, 47, 0, 0, 0},
    {kGraphicChara, 48, 0, 10, 48, 0},
    {kGraphicChara, 0, 479, 9, 0, 432},
    {kGraphicChara, 767, 479, 159, 720, 432},
    {kGraphicChara, 900, -5, 150, 720, 0},
    {kGraphicEffect, 64, 0, 8, 64, 0},
    {kGraphicEffect, 70, 130, 10, 64, 128},
    {kGraphicEffect, 1023, 511, 127, 960, 448},
    {kGraphicMapChip, 32, 0, 1, 32, 0},
    {kGraphicMapChip, 0, 32, 8, 0, 32},
    {kGraphicMapChip, 255, 511, 127, 224, 480},
    {kGraphicMapChip, 256, 0, 128, 256, 0},
    {kGraphicMapChip, 300, 40, 137, 288, 32},
    {kGraphicMapChip, 511, 511, 255, 480, 480},
    {kGraphicMapChip, 600, 600, 255, 480, 480},
    {kGraphicEvent, 32, 0, 16, 32, 0},
    {kGraphicEvent, 0, 511, 15, 0, 480},
    {kGraphicEvent, 1023, 511, 511, 992, 480},
};

TEST(GraphicCells, NumbersAndFrames)
{
    for (const CellCase &c : kCases) {
        const int n = GraphicCellAt(c.kind, c.x, c.y);
        EXPECT_EQ(n, c.number) << "kind " << c.kind << " at " << c.x << "," << c.y;
        int fx = -1, fy = -1;
        GraphicFrameAt(c.kind, n, c.x, c.y, &fx, &fy);
        EXPECT_EQ(fx, c.frameX) << "kind " << c.kind << " at " << c.x << "," << c.y;
        EXPECT_EQ(fy, c.frameY) << "kind " << c.kind << " at " << c.x << "," << c.y;
    }
    EXPECT_EQ(GraphicCellAt(7, 10, 10), 0);  // an unknown kind names no cell
}

}  // namespace
