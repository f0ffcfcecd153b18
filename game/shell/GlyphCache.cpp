// Glyph caches of the fonts.
#include "game/shell/GlyphCache.h"

#include "game/shell/Blit.h"
#include "game/shell/Engine.h"

bool GLYPH_CACHE::Init(int kind, int cellW, int cellH, int columns, int rows)
{
    // Releasing first lets Init be called again on a cache already in use.
    Release();
    m_nKind = kind;
    m_nCellW = cellW;
    m_nCellH = cellH;
    m_nColumns = columns;
    m_nRows = rows;
    // Example: 16 columns by 15 rows gives 240 cells. The capacity is set before the size check,
    // so bad sizes still leave it recorded.
    m_nCapacity = columns * rows;
    m_sd.Clear();
    if (cellW <= 0 || cellH <= 0 || columns <= 0 || rows <= 0) return false;
    if (!DDCreateSurface(&m_sd, cellW * columns, cellH * rows, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0))
        return false;
    ClearSurface();
    return true;
}

void GLYPH_CACHE::Release()
{
    DDReleaseSurface(&m_sd);
    m_sd.Clear();
    m_list.clear();
    m_nCount = 0;
}

void GLYPH_CACHE::ClearSurface()
{
    // Without device info there is no transparent key, and the surface is left as it is.
    if (g_DD.lpDevInfo) DDFillSurface(&m_sd, g_DD.lpDevInfo->dwTransKey);
}

bool GLYPH_CACHE::Add(uint8_t lead, uint8_t trail)
{
    // Find is a linear search, so each Add and each cached draw costs in proportion to the glyphs
    // held.
    if (Full() || Find(lead, trail)) return false;
    CACHED_GLYPH g;
    g.byLead = lead;
    g.byTrail = trail;
    g.nIndex = m_nCount;
    // Cells fill row by row. With 16 columns of 12-pixel cells, count 19 lands at column 3, row 1,
    // that is pixel (36, cellH).
    g.nCellX = (m_nCount % m_nColumns) * m_nCellW;
    g.nCellY = (m_nCount / m_nColumns) * m_nCellH;
    m_list.push_back(g);
    ++m_nCount;
    return true;
}

const CACHED_GLYPH *GLYPH_CACHE::Find(uint8_t lead, uint8_t trail) const
{
    for (const CACHED_GLYPH &g : m_list)
        if (g.byLead == lead && g.byTrail == trail) return &g;
    return nullptr;
}

bool GLYPH_CACHE::DrawCached(SURFACE_DATA *dest, int x, int y, uint8_t lead, uint8_t trail,
                             int flags)
{
    const CACHED_GLYPH *g = Find(lead, trail);
    if (!g) return false;
    DDBlt(dest, x, y, m_nCellW, m_nCellH, &m_sd, g->nCellX, g->nCellY, flags);
    return true;
}

void GLYPH_CACHE::CellOf(uint8_t value, int &x, int &y) const
{
    // An uninitialised cache has 0 columns; 1 is used then so the division never divides by zero.
    // Example: value 65 with 16 columns maps to (1 x cellW, 4 x cellH).
    const int columns = m_nColumns > 0 ? m_nColumns : 1;
    x = (value % columns) * m_nCellW;
    y = (value / columns) * m_nCellH;
}

void GLYPH_CACHE::DrawCell(SURFACE_DATA *dest, int x, int y, uint8_t value, int flags)
{
    int cx, cy;
    CellOf(value, cx, cy);
    DDBlt(dest, x, y, m_nCellW, m_nCellH, &m_sd, cx, cy, flags);
}
