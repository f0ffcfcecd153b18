/*
 * Holds the grid table for each graphic kind and converts between window points, graphic numbers
 * and frame corners.
 */
#include "editor/stage/GraphicCells.h"

#include "editor/stage/EditorPictures.h"

const GRAPHIC_GRID g_aGraphicGrid[kGraphicKindCount] = {
    {kPicCharaComposite, 768, 480, 48, 10},
    {kPicEffectComposite, 1024, 512, 64, 8},
    {kPicMapChipComposite, 512, 512, 32, 8},
    {kPicEventComposite, 1024, 512, 32, 16},
};

namespace {

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

bool ValidKind(int kind) { return kind >= 0 && kind < kGraphicKindCount; }

}  // namespace

int GraphicCellAt(int kind, int x, int y)
{
    // An unknown kind names cell 0.
    if (!ValidKind(kind)) return 0;
    const GRAPHIC_GRID &g = g_aGraphicGrid[kind];
    x = Clamp(x, 0, g.nClientW - 1);
    y = Clamp(y, 0, g.nClientH - 1);
    if (kind == kGraphicMapChip) {
        // 8 chips per row; the right half continues the numbering at 128.
        const int n = (y / g.nCell) * 8 + (x / g.nCell) % 8;
        return x >= g.nClientW / 2 ? n + 128 : n;
    }
    // For example, characters use 48-pixel cells, 10 down a column: x=100, y=130 gives column 2
    // and row 2, so 2*10+2 = 22.
    return (x / g.nCell) * g.nColumnCells + y / g.nCell;
}

void GraphicFrameAt(int kind, int n, int x, int y, int *outX, int *outY)
{
    if (!ValidKind(kind)) {
        *outX = *outY = 0;
        return;
    }
    const GRAPHIC_GRID &g = g_aGraphicGrid[kind];
    if (kind == kGraphicMapChip) {
        x = Clamp(x, 0, g.nClientW - 1);
        y = Clamp(y, 0, g.nClientH - 1);
        *outX = (x / g.nCell) * g.nCell;
        *outY = (y / g.nCell) * g.nCell;
        return;
    }
    // Number 22 goes back to the corner (96, 96): column 22/10 = 2 and row 22%10 = 2, each times
    // 48.
    if (n < 0) n = 0;
    *outX = (n / g.nColumnCells) * g.nCell;
    *outY = (n % g.nColumnCells) * g.nCell;
}
