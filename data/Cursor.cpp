/*
 * Keeps a stack of cursor records in a vector, bottom to top, and moves the top record over
 * wrapping grids and scrolling lists. Every change to the vector's size ends in Relink, which
 * restores one level when the vector is empty and re-points m_lpCurrent and m_lpPrevious, since
 * push_back and pop_back can move the elements. MoveGrid and MoveList write only through
 * m_lpCurrent, plus MoveList's optional linked record.
 */
#include "data/Cursor.h"

#include <algorithm>

#include "data/Report.h"

CURSOR_CLASS::CURSOR_CLASS()
{
    // Reset makes m_lpCurrent valid from construction onwards.
    Reset();
}

CURSOR_CLASS::CURSOR_CLASS(const CURSOR_CLASS &other) : m_vMemory(other.m_vMemory)
{
    // The copied vector has its own storage, so the pointers must be set into it, not copied from
    // other.
    Relink();
}

CURSOR_CLASS &CURSOR_CLASS::operator=(const CURSOR_CLASS &other)
{
    if (this != &other) {
        m_vMemory = other.m_vMemory;
        Relink();
    }
    return *this;
}

// The level pointers point into the vector, so every change of its size
// sets them again.
void CURSOR_CLASS::Relink()
{
    if (m_vMemory.empty())
        m_vMemory.resize(1);
    size_t n = m_vMemory.size();
    m_lpCurrent = &m_vMemory[n - 1];
    m_lpPrevious = n >= 2 ? &m_vMemory[n - 2] : nullptr;
}

void CURSOR_CLASS::Reset()
{
    m_vMemory.resize(1);
    m_vMemory[0] = CURSOR_MEMORY();
    Relink();
}

int CURSOR_CLASS::Push(int mode)
{
    m_vMemory.push_back(CURSOR_MEMORY());
    size_t n = m_vMemory.size();
    if (mode == 1 && n >= 2)
        m_vMemory[n - 1] = m_vMemory[n - 2];
    Relink();
    return Levels();
}

int CURSOR_CLASS::Pop(int mode)
{
    // The bottom level is never removed, so m_lpCurrent stays valid.
    if (m_vMemory.size() < 2)
        return Levels();
    // Copied before pop_back destroys it; mode 2 writes it onto the new top.
    CURSOR_MEMORY top = m_vMemory.back();
    m_vMemory.pop_back();
    if (mode == 0)
        m_vMemory.back() = CURSOR_MEMORY();
    else if (mode == 2)
        m_vMemory.back() = top;
    Relink();
    return Levels();
}

void CURSOR_CLASS::PushAt(int column, int row)
{
    Push(0);
    m_lpCurrent->nColumn = column;
    m_lpCurrent->nRow = row;
}

void CURSOR_CLASS::KeepTop()
{
    // Copied first because Reset zeros the element it points to.
    const CURSOR_MEMORY top = *m_lpCurrent;
    Reset();
    *m_lpCurrent = top;
}

CURSOR_MEMORY *CURSOR_CLASS::GetMemory(int n)
{
    if (n < 0 || n >= Levels()) {
        ECSP("CURSOR_CLASS::GetMemory Err %d", n);
        return nullptr;
    }
    // Level 0 is the back of the vector: with 3 levels, n = 1 gives index 1.
    return &m_vMemory[m_vMemory.size() - 1 - static_cast<size_t>(n)];
}

namespace {

// One step along a wrapping axis of n places.
int WrapStep(int value, int n)
{
    // Only one step is undone: with 4 places, -1 becomes 3 and 4 becomes 0.
    if (value < 0) return n - 1;
    if (value >= n) return 0;
    return value;
}

}  // namespace

void CURSOR_CLASS::MoveGrid(uint16_t direction, int x0, int y0, int dx, int dy, int columns, int rows)
{
    if (columns < 0 || rows < 0) return;
    CURSOR_MEMORY &m = *m_lpCurrent;
    if (direction & kCursorLeft) --m.nColumn;
    if (direction & kCursorRight) ++m.nColumn;
    if (direction & kCursorUp) --m.nRow;
    if (direction & kCursorDown) ++m.nRow;
    m.nColumn = WrapStep(m.nColumn, columns);
    m.nRow = WrapStep(m.nRow, rows);
    // With x0 10, dx 20 and column 3, nX is 70.
    m.nX = x0 + dx * m.nColumn;
    m.nY = y0 + dy * m.nRow;
}

void CURSOR_CLASS::MoveList(uint16_t direction, int vertical, int &top, int p0, int step, int other, int visible,
                            int total, int pageJump, CURSOR_MEMORY *linked)
{
    CURSOR_MEMORY &m = *m_lpCurrent;
    int &index = vertical ? m.nRow : m.nColumn;
    if (direction & kCursorUp) {
        // The entry is already on the top visible row, so the list scrolls with it.
        if (index - top <= 0) --top;
        --index;
    } else if (direction & kCursorDown) {
        if (index - top >= visible - 1) ++top;
        ++index;
    }
    if (pageJump) {
        if (direction & kCursorRight) {
            if (top == total - visible) {
                index = total - 1;
            } else {
                // A page is visible - 1 entries, so one entry stays in view: with 5 visible, top
                // and index both move by 4.
                top += visible - 1;
                index += visible - 1;
            }
        } else if (direction & kCursorLeft) {
            if (top == 0) {
                index = 0;
            } else {
                top -= visible - 1;
                index -= visible - 1;
            }
        }
    }
    // With total 0 both clamp to 0; top never passes the last full page, total - visible.
    index = std::max(0, std::min(index, total - 1));
    top = std::max(0, std::min(top, std::max(0, total - visible)));
    const int along = p0 + step * (index - top);
    if (vertical) {
        m.nY = along;
        m.nX = other;
    } else {
        m.nX = along;
        m.nY = other;
    }
    if (!linked) return;
    const int linkedIndex = vertical ? linked->nRow : linked->nColumn;
    // Only an index within top to top + visible - 1 gets a position on screen.
    const int linkedAlong = (linkedIndex < top || linkedIndex > top + visible - 1) ? -9999
                                                                                     : p0 + step * (linkedIndex - top);
    if (vertical) {
        linked->nY = linkedAlong;
        linked->nX = other;
    } else {
        linked->nX = linkedAlong;
        linked->nY = other;
    }
}
