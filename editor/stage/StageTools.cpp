/*
 * Holds the cell arithmetic behind the stage pens: which cells a line or rectangle covers, which
 * brush slot each cell takes, and how those slots are written into the chip layer, the enemy
 * positions or the events. The brush is a kBrushSize square in cEditState. A cell's slot is
 * row*kBrushSize+col, with the brush's width and height taken as at least 1 and offsets wrapped by
 * WrapBrush so that the pattern repeats. The chip layer is addressed as x+y*m_nStride, and every
 * write is checked against the map's width and height first. Fill carries one FillRun down a
 * recursion capped at kMaxFillDepth.
 */
#include "editor/stage/StageTools.h"

#include <cstdlib>

#include "data/Motion.h"

namespace stagetools {

namespace {

// The bound every write checks before ChipAt, which has no check of its own.
bool OnMap(const cStage &stage, int x, int y) { return x >= 0 && y >= 0 && x < stage.m_nWidth && y < stage.m_nHeight; }

int &ChipAt(cStage &stage, int x, int y) { return stage.m_vecChip[x + y * stage.m_nStride]; }

// A brush size below 1 counts as 1, so WrapBrush always gets n >= 1 and a stroke covers at least
// one cell.
int BrushW(const cEditState &state) { return state.m_nBrushW < 1 ? 1 : state.m_nBrushW; }
int BrushH(const cEditState &state) { return state.m_nBrushH < 1 ? 1 : state.m_nBrushH; }

// The state of one fill: kept together so the recursion passes one pointer.
struct FillRun {
    cStage *stage;
    const cEditState *state;
    // Sized height*stride and indexed like m_vecChip.
    std::vector<int> visited;  // one mark per chip-layer cell
    // The chip of the start cell; only cells holding this chip are filled.
    int target;
    int depth;
    int deepest;  // the largest nesting reached
    int written;
    int w, h;
};

// a and b are the brush column and row of (x,y). Each step moves them by one with wrap, so they
// always equal (x-x0) and (y-y0) modulo the brush size, whatever path reached the cell. For
// example, with a start at x0=5 and width 3, x=3 is reached through a=2 (wrapped from -1) and then
// a=1.
void FillRecursive(FillRun &run, int x, int y, int a, int b)
{
    cStage &stage = *run.stage;
    const int index = x + y * stage.m_nStride;
    // The mark matters when the brush chip equals the target: the written cell would still match,
    // and the recursion would come back to it.
    if (run.visited[index]) return;
    // A cell past the depth cap is neither written nor marked, so another branch that arrives at a
    // lower depth can still fill it.
    if (stage.m_vecChip[index] != run.target || run.depth >= kMaxFillDepth) return;
    stage.m_vecChip[index] = BrushChip(*run.state, b, a);
    run.visited[index] = 1;
    ++run.written;
    if (run.depth > run.deepest) run.deepest = run.depth;
    struct Step { int dx, dy; };
    static const Step kSteps[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};  // left, right, up, down
    for (const Step &s : kSteps) {
        const int nx = x + s.dx, ny = y + s.dy;
        if (!OnMap(stage, nx, ny)) continue;
        ++run.depth;
        FillRecursive(run, nx, ny, WrapBrush(a + s.dx, run.w), WrapBrush(b + s.dy, run.h));
        --run.depth;
    }
}

// Clamps v to the cells between a and b. The top is the larger end plus 0.999 so that truncation
// stays on that cell; a=2, b=5 gives 2..5.999.
double KeepInSpan(double v, int a, int b)
{
    const double lo = a < b ? a : b, hi = (a < b ? b : a) + 0.999;
    return v < lo ? lo : (v > hi ? hi : v);
}

}  // namespace

// Wraps one step past either end: any value >= n gives 0, any negative value gives n-1, and an n
// below 1 counts as 1. Callers only move by one, where this equals a modulo.
int WrapBrush(int value, int n)
{
    if (n < 1) n = 1;
    if (value >= n) return 0;
    if (value < 0) return n - 1;
    return value;
}

int BrushChip(const cEditState &state, int row, int col)
{
    // Returns -1 outside the kBrushSize square; rows are kBrushSize slots apart whatever the
    // brush's used size.
    if (row < 0 || col < 0 || row >= cEditState::kBrushSize || col >= cEditState::kBrushSize) return -1;
    return state.m_aChipBrush[row * cEditState::kBrushSize + col];
}

std::vector<ToolCell> LineCells(int x0, int y0, int x1, int y1, int brushW)
{
    std::vector<ToolCell> cells;
    // Starts at the centre of the start cell and moves one unit per step; truncating the position
    // gives each step's cell.
    double px = x0 + 0.5, py = y0 + 0.5;
    int col = 0;
    bool reached = false;
    // Capped at kMaxLineCells entries; the end cell is pushed on the pass after it is reached, and
    // then the loop stops.
    for (int i = 0; i < kMaxLineCells; ++i) {
        // Row 0 always; the column runs across the brush width, so the brush's top row repeats
        // along the line.
        cells.push_back(ToolCell{static_cast<int>(px), static_cast<int>(py), 0, col});
        if (reached) break;
        StepToward(&px, &py, x1, y1, 1.0);
        // The last step of a short leg can slip diagonally off the line
        // once the truncated distance on the long axis is 0; keeping the
        // point inside the line's bounding box brings it onto the end cell.
        px = KeepInSpan(px, x0, x1);
        py = KeepInSpan(py, y0, y1);
        reached = static_cast<int>(px) == x1 && static_cast<int>(py) == y1;
        col = WrapBrush(col + 1, brushW);
    }
    return cells;
}

std::vector<ToolCell> RectCells(const cStage &stage, int ax, int ay, int cx, int cy, int brushW, int brushH)
{
    std::vector<ToolCell> cells;
    // The corners may come in either order: a=(4,2) and c=(1,3) give left 1, top 2 and 4x2 cells.
    const int left = ax < cx ? ax : cx, top = ay < cy ? ay : cy;
    const int w = std::abs(cx - ax) + 1, h = std::abs(cy - ay) + 1;
    int c = 0, r = 0;
    // Cells past the map's right or bottom edge are not listed; negative ones are listed, and
    // PaintCells drops them.
    for (int i = 0; i < h && top + i < stage.m_nHeight; ++i) {
        for (int j = 0; j < w && left + j < stage.m_nWidth; ++j) {
            cells.push_back(ToolCell{left + j, top + i, r, c});
            c = WrapBrush(c + 1, brushW);
        }
        r = WrapBrush(r + 1, brushH);
    }
    return cells;
}

namespace {

// Writes the brush's chip into every listed cell that is on the map and
// holds a usable chip; returns how many cells were written.
template <class Cells>
int PaintCells(cStage &stage, const cEditState &state, int landCount, const Cells &cells)
{
    int written = 0;
    for (const ToolCell &cell : cells) {
        if (!OnMap(stage, cell.x, cell.y)) continue;
        const int chip = BrushChip(state, cell.row, cell.col);
        if (!IsUsableChip(chip, landCount)) continue;
        ChipAt(stage, cell.x, cell.y) = chip;
        ++written;
    }
    return written;
}

}  // namespace

int PaintLine(cStage &stage, const cEditState &state, int landCount, int x0, int y0, int x1, int y1)
{
    // Only the brush width matters for a line, as every cell uses brush row 0.
    return PaintCells(stage, state, landCount, LineCells(x0, y0, x1, y1, BrushW(state)));
}

int PaintRect(cStage &stage, const cEditState &state, int landCount, int ax, int ay, int cx, int cy)
{
    return PaintCells(stage, state, landCount, RectCells(stage, ax, ay, cx, cy, BrushW(state), BrushH(state)));
}

int Fill(cStage &stage, const cEditState &state, int x, int y, int *deepest)
{
    // Returns -1 for a start off the map or a chip layer shorter than height*stride; otherwise it
    // returns the count written, with the deepest nesting given through the optional pointer.
    if (!OnMap(stage, x, y)) return -1;
    const size_t cells = static_cast<size_t>(stage.m_nHeight) * static_cast<size_t>(stage.m_nStride);
    if (stage.m_vecChip.size() < cells) return -1;
    // The start cell takes brush slot (0,0), and its chip becomes the target.
    FillRun run{&stage, &state, std::vector<int>(cells, 0), ChipAt(stage, x, y), 0, 0, 0, BrushW(state), BrushH(state)};
    FillRecursive(run, x, y, 0, 0);
    if (deepest) *deepest = run.deepest;
    return run.written;
}

// The first enemy whose position is (x,y), or -1 when there is none.
int PlacedEnemyAt(const cStage &stage, int x, int y)
{
    for (int i = 0; i < stage.m_vecEnemy.Count(); ++i) {
        if (stage.m_vecEnemy[i].m_nX == x && stage.m_vecEnemy[i].m_nY == y) return i;
    }
    return -1;
}

void PickBrush(const cStage &stage, cEditState &state, int mode, int cx, int cy)
{
    const int ax = state.m_nPickX, ay = state.m_nPickY;
    // The brush size is the picked span capped at kBrushSize; picking from (3,4) to (1,4) gives a
    // 3x1 brush from left 1.
    int w = std::abs(cx - ax) + 1, h = std::abs(cy - ay) + 1;
    if (w > cEditState::kBrushSize) w = cEditState::kBrushSize;
    if (h > cEditState::kBrushSize) h = cEditState::kBrushSize;
    // The size is stored whole even when the map's edge cuts the span.
    state.m_nBrushW = w;
    state.m_nBrushH = h;
    const int left = ax < cx ? ax : cx, top = ay < cy ? ay : cy;
    for (int i = 0; i < h && top + i < stage.m_nHeight; ++i) {
        for (int j = 0; j < w && left + j < stage.m_nWidth; ++j) {
            // The slots of cells off the map keep the values they held before.
            if (left + j < 0 || top + i < 0) continue;
            const int slot = i * cEditState::kBrushSize + j;
            if (mode == cEditState::kModeChips) {
                state.m_aChipBrush[slot] = stage.m_vecChip[(left + j) + (top + i) * stage.m_nStride];
            } else if (mode == cEditState::kModeEnemies && !stage.m_vecEnemy.empty()) {
                state.m_aEnemyBrush[slot] = PlacedEnemyAt(stage, left + j, top + i);
            }
        }
    }
}

// True when the pen's press will open the event settings, in which case ToolPen takes no undo
// snapshot. That happens when there is a palette event and either the cell has an event while
// editing placed events is on, or editing before placing is on.
bool PenOpensDialog(cStage &stage, const cEditState &state, const PenEventHooks &hooks, int x, int y)
{
    if (state.m_nPltNum == -1) return false;
    if (hooks.bEditPlaced && stage.GetEventAt(x, y)) return true;
    return hooks.bEditBeforePlace != 0;
}

int PenStroke(cStage &stage, cEditState &state, int landCount, int mode, int x, int y, cEvent &eventTemplate,
              const PenEventHooks &hooks)
{
    // The brush is stamped with its slot (0,0) on (x,y): a 2x2 brush at (10,5) covers columns
    // 10..11 and rows 5..6, and each cell is checked against the map on its own.
    const int bw = BrushW(state), bh = BrushH(state);
    for (int i = 0; i < bh; ++i) {
        for (int j = 0; j < bw; ++j) {
            const int tx = x + j, ty = y + i;
            if (!OnMap(stage, tx, ty)) continue;
            if (mode == cEditState::kModeChips) {
                const int chip = BrushChip(state, i, j);
                if (IsUsableChip(chip, landCount)) ChipAt(stage, tx, ty) = chip;
            } else if (mode == cEditState::kModeEnemies) {
                // Any enemy already on the cell is first moved off the map to (-1,-1), so an empty
                // brush slot (-1) clears the cell.
                for (cPutEnemy &enemy : stage.m_vecEnemy) {
                    if (enemy.m_nX == tx && enemy.m_nY == ty) enemy.m_nX = enemy.m_nY = -1;
                }
                const int index = state.m_aEnemyBrush[i * cEditState::kBrushSize + j];
                if (index >= 0 && index < stage.m_vecEnemy.Count()) {
                    stage.m_vecEnemy[index].m_nX = tx;
                    stage.m_vecEnemy[index].m_nY = ty;
                    // Called once for each enemy placed.
                    if (hooks.enemiesChanged) hooks.enemiesChanged();
                }
            } else if (mode == cEditState::kModeEvents) {
                // Without a palette event, nothing is placed and 0 is returned.
                if (state.m_nPltNum == -1) return 0;
                cEvent *placed = stage.GetEventAt(tx, ty);
                // An existing event is opened for editing instead of being placed over. Returning
                // 1 ends the stroke, and ToolPen then drops the held button so that a drag does
                // not reopen the dialog.
                if (hooks.bEditPlaced && placed) {
                    state.m_pEditEvent = placed;
                    state.m_bExistingEvent = 1;
                    if (hooks.runEventDialog) hooks.runEventDialog();
                    return 1;
                }
                // Each cell starts from a fresh copy of the palette event.
                eventTemplate = state.m_PltEvent;
                if (hooks.bEditBeforePlace) {
                    state.m_bExistingEvent = 0;
                    eventTemplate.m_nX = tx;
                    eventTemplate.m_nY = ty;
                    // The dialog edits the template at this cell. The pointer is cleared
                    // afterwards because the template is not part of the stage, and the event is
                    // placed only on OK.
                    state.m_pEditEvent = &eventTemplate;
                    const bool ok = hooks.runEventDialog && hooks.runEventDialog();
                    state.m_pEditEvent = nullptr;
                    if (ok) stage.PutEvent(eventTemplate, tx, ty);
                    return 1;
                }
                // Without a dialog, the event is placed straight away and the stroke goes on to
                // the next cell.
                stage.PutEvent(eventTemplate, tx, ty);
            }
        }
    }
    // Returns 0 when no event dialog ran, so the pen keeps drawing while the button is held.
    return 0;
}

}  // namespace stagetools
