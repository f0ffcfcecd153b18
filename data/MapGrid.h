#pragma once
// The cell grid shared by stages and the world map, and the placement of
// events on it.
//
// A grid is a vector of 32-bit cells, height x stride, row after row; cell
// (x, y) is element x + (y << shift). Width, height, stride and shift are all
// stored in the files and taken as stored on reading, so a file whose numbers
// do not describe its own vector is refused (GridFitsCells) instead of being
// indexed out of bounds.
#include <cstdint>

#include "data/Containers.h"

// Number of times v can be halved before it reaches 0 (0 for 0, 5 for 16..31).
int BitLength(uint32_t v);

// Whether the stored numbers describe a grid that lies inside `cells`
// elements: shift 0..31, no negative size or stride, at least height x stride
// cells, and every map cell's index inside the vector.
bool GridFitsCells(int width, int height, int stride, int shift, size_t cells);

// Index of cell (x, y), or -1 when the cell is off the map or its index lies
// outside the vector.
int64_t GridIndex(int x, int y, int width, int height, int shift, size_t cells);

// The grid of a record. Resize keeps the cells of the first min(old, new)
// rows and columns, read at their old places (old stride) and written at
// their new ones.
struct GridRef {
    int &width;
    int &height;
    int &stride;
    int &shift;
    VECTOR_CLASS<int> &cells;

    void Resize(int newWidth, int newHeight, int newShift);
    void Clear();
    // Sets every map cell whose value, taken as unsigned, is not below `limit` to 0.
    void ClampCells(uint32_t limit);
    int64_t Index(int x, int y) const { return GridIndex(x, y, width, height, shift, cells.size()); }
};

// Event placement over a vector of events with m_nX and m_nY, shared by the
// stage's events and the world map's placed events.
template <class E>
bool HasEventAtIn(const VECTOR_CLASS<E> &events, int x, int y)
{
    for (const E &e : events)
        if (e.m_nX == x && e.m_nY == y) return true;
    return false;
}

template <class E>
E *GetEventAtIn(VECTOR_CLASS<E> &events, int x, int y)
{
    for (E &e : events)
        if (e.m_nX == x && e.m_nY == y) return &e;
    return nullptr;
}

template <class E>
int RemoveEventAtIn(VECTOR_CLASS<E> &events, int x, int y)
{
    int removed = 0;
    for (size_t i = events.size(); i-- > 0;) {
        if (events[i].m_nX == x && events[i].m_nY == y) {
            events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
            removed = 1;
        }
    }
    return removed;
}

template <class E>
int RemoveEventIn(VECTOR_CLASS<E> &events, const E *event)
{
    for (size_t i = 0; i < events.size(); ++i) {
        if (&events[i] == event) {
            events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
            return 1;
        }
    }
    return 0;
}

// The argument may be an element of `events` itself (the editor passes the
// event under the cursor): it is copied before anything is removed, so the
// removal cannot destroy or shift what is being placed.
template <class E>
void PutEventIn(VECTOR_CLASS<E> &events, const E &event, int x, int y)
{
    E placed(event);
    RemoveEventAtIn(events, x, y);
    placed.m_nX = x;
    placed.m_nY = y;
    events.push_back(placed);
}

// The cell and event operations of a map that owns a chip grid (members
// m_nWidth, m_nHeight, m_nStride, m_nShift, m_vecChip) and placed events
// (m_vecEvent, a vector of E): the stage and the world map. Each map gives
// the row shift it stores for a width (D::ShiftForWidth).
template <class D, class E>
class GRID_MAP {
public:
    void Resize(int width, int height) { Grid().Resize(width, height, D::ShiftForWidth(width)); }
    void ClearChips() { Grid().Clear(); }
    // The cell (x, y), or null when it is off the map.
    int *Cell(int x, int y)
    {
        const int64_t i = Grid().Index(x, y);
        return i < 0 ? nullptr : &Self().m_vecChip[static_cast<size_t>(i)];
    }

    int HasEventAt(int x, int y) const { return HasEventAtIn(static_cast<const D &>(*this).m_vecEvent, x, y) ? 1 : 0; }
    E *GetEventAt(int x, int y) { return GetEventAtIn(Self().m_vecEvent, x, y); }
    int RemoveEventAt(int x, int y) { return RemoveEventAtIn(Self().m_vecEvent, x, y); }
    int RemoveEvent(const E *event) { return RemoveEventIn(Self().m_vecEvent, event); }
    void PutEvent(const E &event, int x, int y) { PutEventIn(Self().m_vecEvent, event, x, y); }

protected:
    D &Self() { return static_cast<D &>(*this); }
    GridRef Grid()
    {
        D &d = Self();
        return GridRef{d.m_nWidth, d.m_nHeight, d.m_nStride, d.m_nShift, d.m_vecChip};
    }
};
