#include "editor/stage/EditHistory.h"

#include "data/SystemReport.h"

namespace {
AvailMemoryFn g_availMemoryFn = nullptr;
}

AvailMemoryFn SetAvailMemoryFn(AvailMemoryFn fn)
{
    AvailMemoryFn previous = g_availMemoryFn;
    g_availMemoryFn = fn;
    return previous;
}

DWORD AvailMemoryForHistory()
{
    return g_availMemoryFn ? g_availMemoryFn() : GetAvailPhysMemory();
}
