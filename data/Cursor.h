#pragma once
// A stack of remembered cursor positions, one level per open menu level.
// The stage and world-map editors push a level before a map pop-up menu and
// pop it when the menu's command is handled; the game's scenes use the same
// stack for their menus.
#include <cstdint>

#include "data/Containers.h"

struct CURSOR_MEMORY {
    int32_t nColumn = 0;
    int32_t nRow = 0;
    int32_t nX = 0;  // screen position as the game's menus compute it
    int32_t nY = 0;

    void Clear() { nColumn = nRow = nX = nY = 0; }
};

// Direction bits of the input word the movers read (left, right, up, down).
constexpr uint16_t kCursorLeft = 1, kCursorRight = 2, kCursorUp = 4, kCursorDown = 8;

class CURSOR_CLASS {
public:
    CURSOR_CLASS();
    CURSOR_CLASS(const CURSOR_CLASS &other);
    CURSOR_CLASS &operator=(const CURSOR_CLASS &other);

    // Exactly one level of zeros.
    void Reset();
    // Adds a level: with mode 1 (and a level below) a copy of the level
    // below, so the new menu level starts where the one below was; with any
    // other mode zeros. Returns the number of levels.
    int Push(int mode);
    // Removes the top level unless it is the only one. The new top is then
    // cleared (mode 0), left as it was (mode 1) or given the values of the
    // removed level (mode 2). Returns the number of levels.
    int Pop(int mode);

    int Levels() const { return static_cast<int>(m_vMemory.size()); }

    // --- the game's menu operations ---
    // Push(0), then the new level's column and row.
    void PushAt(int column, int row);
    // Only the current level stays (a menu that replaces the whole stack).
    void KeepTop();
    // The n-th level from the top (0 = current); null with a trace line when
    // the stack is not that deep.
    CURSOR_MEMORY *GetMemory(int n);
    // A grid of columns x rows that wraps at every edge; left and right move
    // the column, up and down the row, both in one frame if both are held.
    // The screen position becomes (x0 + dx * column, y0 + dy * row). Nothing
    // when columns or rows is negative.
    void MoveGrid(uint16_t direction, int x0, int y0, int dx, int dy, int columns, int rows);
    // A scrolling list of `total` entries of which `visible` show from
    // `top`. The index is the row (vertical) or the column. Up and down move
    // one entry and scroll at the edges; with page jumps right and left move
    // a page (visible - 1), ending on the last or first entry at the ends.
    // The position is p0 + step * (index - top) along the list and `other`
    // across it. A linked record (may be null) gets the same placement, or
    // -9999 along the list when its index is scrolled out.
    void MoveList(uint16_t direction, int vertical, int &top, int p0, int step, int other, int visible,
                  int total, int pageJump, CURSOR_MEMORY *linked);

    CURSOR_MEMORY *m_lpCurrent = nullptr;   // the top level, always valid
    CURSOR_MEMORY *m_lpPrevious = nullptr;  // the level below it, or null
    VECTOR_CLASS<CURSOR_MEMORY> m_vMemory;  // bottom to top, never empty

private:
    void Relink();
};
