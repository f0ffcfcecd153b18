#include "data/Cursor.h"

CURSOR_CLASS::CURSOR_CLASS()
{
    Reset();
}

CURSOR_CLASS::CURSOR_CLASS(const CURSOR_CLASS &other) : m_vMemory(other.m_vMemory)
{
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
    if (m_vMemory.size() < 2)
        return Levels();
    CURSOR_MEMORY top = m_vMemory.back();
    m_vMemory.pop_back();
    if (mode == 0)
        m_vMemory.back() = CURSOR_MEMORY();
    else if (mode == 2)
        m_vMemory.back() = top;
    Relink();
    return Levels();
}
