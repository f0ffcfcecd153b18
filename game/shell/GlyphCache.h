#pragma once
// A surface of pre-rendered characters on a grid of equal cells, from which
// a font copies characters instead of rendering them: kind 0 holds the
// single-byte values 16 to 255 at their own cell (v mod 16, v div 16), kind
// 1 the double-byte characters in the order they were added.
#include <cstdint>

#include "data/Containers.h"
#include "game/shell/Surface.h"

struct CACHED_GLYPH {
    uint8_t byLead, byTrail;
    int32_t nCellX, nCellY;  // pixels
    int32_t nIndex;
};

class GLYPH_CACHE {
public:
    enum : int { kSingleByte = 0, kDoubleByte = 1 };

    // Creates the (cellW x columns) x (cellH x rows) surface, cleared to
    // transparent. False when the surface cannot be made.
    bool Init(int kind, int cellW, int cellH, int columns, int rows);
    void Release();
    // Clears the surface to transparent (the glyphs stay listed).
    void ClearSurface();

    // Takes the next free cell for a double-byte character: false when the
    // cache is full or already holds it.
    bool Add(uint8_t lead, uint8_t trail);
    const CACHED_GLYPH *Find(uint8_t lead, uint8_t trail) const;
    // Copies a cached character to (x, y): false when it is not cached.
    bool DrawCached(SURFACE_DATA *dest, int x, int y, uint8_t lead, uint8_t trail, int flags);
    // Copies the cell of a byte value (single-byte cache).
    void DrawCell(SURFACE_DATA *dest, int x, int y, uint8_t value, int flags);
    // The top-left pixel of the cell of a single byte value.
    void CellOf(uint8_t value, int &x, int &y) const;

    bool Full() const { return m_nCount >= m_nCapacity; }

    int m_nKind = kSingleByte;
    int m_nCellW = 0, m_nCellH = 0;
    int m_nColumns = 0, m_nRows = 0;
    int m_nCapacity = 0;
    SURFACE_DATA m_sd = {};
    LIST_CLASS<CACHED_GLYPH> m_list;
    int m_nCount = 0;
};
