#pragma once
// The cell grids of the graphic chooser: for each kind of graphic, the
// overview picture, the window's client size, the cell size, and the two
// mappings between a point of the window and a graphic number. Characters,
// effects and event graphics are numbered down each column; map chips along
// the rows of the left half (0 to 127), then of the right half (128 on).
enum GraphicKind {
    kGraphicChara = 0,
    kGraphicEffect = 1,
    kGraphicMapChip = 2,
    kGraphicEvent = 3,
    kGraphicKindCount = 4
};

struct GRAPHIC_GRID {
    int nPicture;      // entry of the editor's picture table
    int nClientW;      // window client size (the part of the picture shown)
    int nClientH;
    int nCell;         // cell edge in pixels
    int nColumnCells;  // cells down one column (column-numbered kinds)
};

extern const GRAPHIC_GRID g_aGraphicGrid[kGraphicKindCount];

// The graphic number of the cell under (x, y). The point is first held
// inside the client area, so a mouse position outside the window still
// names a cell of the grid.
int GraphicCellAt(int kind, int x, int y);
// The top-left corner of the frame that marks the cell of number n (map
// chips: of the cell under the point, since their frame follows the point).
void GraphicFrameAt(int kind, int n, int x, int y, int *outX, int *outY);
