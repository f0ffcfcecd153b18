#pragma once
// The cell arithmetic of the main stage window's drawing tools, on a stage
// and an edit state passed in, so that it runs without a window: the free
// pen, the line, the rectangle, the fill and the right-drag brush pick.
// The window (StageMainDlg) adds undo snapshots, dialogs and repaints.
#include <functional>
#include <vector>

#include "data/EditState.h"
#include "data/Stage.h"

namespace stagetools {

// The longest line and the deepest fill: bounds that keep a stroke on a
// 64 x 64 map from running away.
constexpr int kMaxLineCells = 200;
constexpr int kMaxFillDepth = 5000;

struct ToolCell {
    int x, y;  // map cell (may lie off the map for a line)
    int row, col;  // brush cell it takes
};

// Brush counter step with wrap-around in 0..n-1 (n below 1 counts as 1).
int WrapBrush(int value, int n);
// The brush chip at [row][col]; brush cells outside 0..63 give -1.
int BrushChip(const cEditState &state, int row, int col);
// A chip number is usable when it names a terrain entry.
inline bool IsUsableChip(int chip, int landCount) { return chip >= 0 && chip < landCount; }

// The cells of a line from (x0, y0) to (x1, y1), start and end included,
// at most kMaxLineCells, each with the brush column it paints (row 0).
std::vector<ToolCell> LineCells(int x0, int y0, int x1, int y1, int brushW);
// The cells of the rectangle between two corners, from the smaller corner,
// each with its brush row and column; the column counter carries on from
// row to row. Cells beyond the map's last row or column are left out.
std::vector<ToolCell> RectCells(const cStage &stage, int ax, int ay, int cx, int cy, int brushW, int brushH);

// Paints the line with brush row 0; only usable chips on map cells are
// written. Returns the number of cells written.
int PaintLine(cStage &stage, const cEditState &state, int landCount, int x0, int y0, int x1, int y1);
// Paints the rectangle; returns the number of cells written.
int PaintRect(cStage &stage, const cEditState &state, int landCount, int ax, int ay, int cx, int cy);
// Four-connected fill of the area of the clicked cell's chip with the brush
// as a pattern anchored at the clicked cell; nesting stops at
// kMaxFillDepth. Returns the number of cells written, -1 off the map;
// deepest, when given, receives the largest nesting the fill reached.
int Fill(cStage &stage, const cEditState &state, int x, int y, int *deepest = nullptr);

// The right-drag pick: the brush becomes the rectangle between the anchor
// and (cx, cy): chips in mode 0, placed-enemy indices in mode 1.
void PickBrush(const cStage &stage, cEditState &state, int mode, int cx, int cy);

// Index of the first placed enemy standing on (x, y), or -1.
int PlacedEnemyAt(const cStage &stage, int x, int y);

// What the free pen asks of its window in event mode.
struct PenEventHooks {
    int bEditPlaced = 1;       // a click on an event edits it
    int bEditBeforePlace = 1;  // a new event is edited before it is placed
    // Runs the event settings dialog on the target event of the edit state;
    // true when it ended with OK. Null: cancelled.
    std::function<bool()> runEventDialog;
    // The placed-enemy list changed (enemy mode).
    std::function<void()> enemiesChanged;
};

// True when a press of the free pen in event mode at (x, y) goes through
// the event settings dialog (which pushes its own undo snapshot).
bool PenOpensDialog(cStage &stage, const cEditState &state, const PenEventHooks &hooks, int x, int y);

// One step of the free pen at cursor (x, y) in the given mode. Returns 1
// when the pen ended the drag (a dialog ran), else 0. template is the
// window's event template.
int PenStroke(cStage &stage, cEditState &state, int landCount, int mode, int x, int y, cEvent &eventTemplate,
              const PenEventHooks &hooks);

}  // namespace stagetools
