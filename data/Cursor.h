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
};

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

    CURSOR_MEMORY *m_lpCurrent = nullptr;   // the top level, always valid
    CURSOR_MEMORY *m_lpPrevious = nullptr;  // the level below it, or null
    VECTOR_CLASS<CURSOR_MEMORY> m_vMemory;  // bottom to top, never empty

private:
    void Relink();
};
