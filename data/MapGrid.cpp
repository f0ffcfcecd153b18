/*
 * Measures bit lengths, checks that stored grid numbers fit their cell vector, and turns cell
 * coordinates into vector indices. GridRef resizes, clears and clamps a record's grid through
 * references to the record's own fields, so every change lands in the record itself.
 */
#include "data/MapGrid.h"

#include <algorithm>

int BitLength(uint32_t v)
{
    // Each pass drops the lowest bit: for 16 (binary 10000) the loop runs five times.
    int n = 0;
    while (v) {
        v >>= 1;
        ++n;
    }
    return n;
}

bool GridFitsCells(int width, int height, int stride, int shift, size_t cells)
{
    if (shift < 0 || shift > 31 || width < 0 || height < 0 || stride < 0) return false;
    // Multiplied in 64 bits, so two large stored ints cannot overflow before the comparison.
    if (static_cast<uint64_t>(height) * static_cast<uint64_t>(stride) > cells) return false;
    // An empty map has no cell to index, so the size check above is all it needs.
    if (width == 0 || height == 0) return true;
    // This is the largest index, that of cell (width-1, height-1): with width 20, height 15 and
    // shift 5 it is 19 + 14*32 = 467, so at least 468 cells are needed.
    const uint64_t last = static_cast<uint64_t>(width - 1) + (static_cast<uint64_t>(height - 1) << shift);
    return last < cells;
}

int64_t GridIndex(int x, int y, int width, int height, int shift, size_t cells)
{
    if (x < 0 || y < 0 || x >= width || y >= height || shift < 0 || shift > 31) return -1;
    const uint64_t i = static_cast<uint64_t>(x) + (static_cast<uint64_t>(y) << shift);
    return i < cells ? static_cast<int64_t>(i) : -1;
}

void GridRef::Resize(int newWidth, int newHeight, int newShift)
{
    // A negative size from a caller would ask for a negative cell count.
    newWidth = std::max(newWidth, 0);
    newHeight = std::max(newHeight, 0);
    // Capped at 30 so that 1u << shift still fits the int stride.
    newShift = std::min(std::max(newShift, 0), 30);
    const bool keep = !cells.empty();
    // Copied before assign below overwrites the vector.
    const VECTOR_CLASS<int> old = keep ? cells : VECTOR_CLASS<int>();
    const int oldWidth = width, oldHeight = height, oldStride = stride;

    width = newWidth;
    height = newHeight;
    shift = newShift;
    stride = static_cast<int>(1u << newShift);
    cells.assign(static_cast<size_t>(height) * static_cast<size_t>(stride), 0);
    if (!keep) return;

    const int rows = std::min(oldHeight, height);
    const int cols = std::min(oldWidth, width);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            // Read at the old stride and written at the new one: widening from shift 4 to shift 5
            // moves cell (3, 2) from 3 + 2*16 = 35 to 3 + 2*32 = 67.
            const int64_t from = static_cast<int64_t>(x) + static_cast<int64_t>(y) * oldStride;
            const int64_t to = static_cast<int64_t>(x) + static_cast<int64_t>(y) * stride;
            // The old numbers were taken as stored: never read outside the old vector.
            if (from >= 0 && static_cast<uint64_t>(from) < old.size() && static_cast<uint64_t>(to) < cells.size())
                cells[static_cast<size_t>(to)] = old[static_cast<size_t>(from)];
        }
    }
}

void GridRef::Clear() { std::fill(cells.begin(), cells.end(), 0); }

void GridRef::ClampCells(uint32_t limit)
{
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int64_t i = Index(x, y);
            if (i < 0) continue;
            int &cell = cells[static_cast<size_t>(i)];
            // The unsigned cast puts negative cells, such as -1, above any limit, so they are set
            // to 0 too.
            if (static_cast<uint32_t>(cell) >= limit) cell = 0;
        }
    }
}
