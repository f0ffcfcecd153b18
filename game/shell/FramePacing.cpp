// Frame pacing and presentation.
#include "game/shell/FramePacing.h"

#include <windows.h>

#include "data/Timing.h"
#include "game/shell/Engine.h"

// Presents each frame and paces it: with vsync off, DDPresent sleeps in 1 ms steps until the
// shared g_FramePacing says the frame is due, then ends the scene and presents. StartFrameWork
// stamps a time that FrameWorkTime(1) turns into the stored work time, and FrameWorkTime(0)
// returns the last stored value.
FRAME_PACING g_FramePacing;

namespace {
uint32_t s_workStart = 0;
uint32_t s_workTime = 0;
}  // namespace

bool FRAME_PACING::Due(unsigned frameRate, uint32_t now)
{
    if (frameRate == 0) return true;
    if (!bStarted) {
        bStarted = 1;
        dwSecondStart = now;
        nCount = 0;
    }
    // Elapsed time as an unsigned difference: the timer's wrap does no harm.
    const double elapsed = static_cast<uint32_t>(now - dwSecondStart);
    // At rate 60 with nCount 3, the frame waits until 50 ms of the second have passed.
    if (elapsed < nCount * (1000.0 / frameRate)) return false;
    if (++nCount >= static_cast<int>(frameRate)) {
        nCount = 0;
        dwSecondStart = now;
    }
    return true;
}

bool DDFrameDue(int frameRate)
{
    if (!g_DD.lpDevice || frameRate <= 0) return true;
    return g_FramePacing.Due(static_cast<unsigned>(frameRate), ClockNow());
}

bool DDPresent(int frameRate)
{
    IDirect3DDevice9 *dev = g_DD.lpDevice;
    if (!dev) return true;
    if (!g_DD.bVSync)
        while (!DDFrameDue(frameRate)) Sleep(1);
    DDEndScene();
    if (dev->Present(nullptr, nullptr, nullptr, nullptr) == D3DERR_DEVICELOST) {
        // A lost full-screen device also minimises the window without activating it.
        if (!g_DD.bWindowed) ShowWindow(g_DD.hWnd, SW_SHOWMINNOACTIVE);
        return false;
    }
    return true;
}

uint32_t StartFrameWork()
{
    s_workStart = ClockNow();
    return s_workStart;
}

uint32_t FrameWorkTime(int measure)
{
    if (measure) s_workTime = ClockNow() - s_workStart;
    return s_workTime;
}
