/*
 * Keeps the game window's stored position, client size and maximised flag and fits them to the
 * screen. Serialize names the five fields for the cFields helper, and Read clamps them after
 * loading. WorkAreaAt and FitClientSize then bound a client size by the work area of a monitor.
 */
#include "game/shell/WindowInfo.h"

#include <windows.h>

#include <algorithm>

#include "data/DataFile.h"

cWindowInfo g_WindowInfo;

void cWindowInfo::Set(int x, int y, int width, int height, int maximised)
{
    m_nX = x;
    m_nY = y;
    m_nWidth = width;
    m_nHeight = height;
    m_bMaximised = maximised;
}

int cWindowInfo::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    using C = cWindowInfo;
    cFields<C> f(op, this, other, file, version);
    // The chain fixes which members are read or written and in which order.
    f(&C::m_nX)(&C::m_nY)(&C::m_nWidth)(&C::m_nHeight)(&C::m_bMaximised);
    return f.Result();
}

void cWindowInfo::Read(HANDLE file)
{
    cSerial::Read(file);
    m_nWidth = std::max(m_nWidth, kMinClientWidth);
    m_nHeight = std::max(m_nHeight, kMinClientHeight);
    // A position off the screen's top or left comes back to 0; for example, x -30 becomes 0.
    m_nX = std::clamp(m_nX, 0, GetSystemMetrics(SM_CXFULLSCREEN));
    m_nY = std::clamp(m_nY, 0, GetSystemMetrics(SM_CYFULLSCREEN));
}

RECT WorkAreaAt(int x, int y)
{
    RECT work = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    HMONITOR monitor = MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTONEAREST);
    if (monitor && GetMonitorInfoA(monitor, &info)) work = info.rcWork;
    else SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

void FitClientSize(int &width, int &height, const RECT &work, int frameW, int frameH)
{
    // The maximum never falls below the minimum, so the clamp's bounds stay ordered. With a work
    // area 1920 wide and frameW 16 the maximum is 1904; a work area 300 wide still gives 320.
    const int maxW = std::max<int>(kMinClientWidth, work.right - work.left - frameW);
    const int maxH = std::max<int>(kMinClientHeight, work.bottom - work.top - frameH);
    width = std::clamp(width, kMinClientWidth, maxW);
    height = std::clamp(height, kMinClientHeight, maxH);
}
