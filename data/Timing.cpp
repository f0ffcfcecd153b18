#include "data/Timing.h"

#include <windows.h>
#include <mmsystem.h>

namespace {

uint32_t DefaultClock()
{
    return timeGetTime();
}

ClockFn s_clock = DefaultClock;

struct FpsCounter {
    bool bStarted = false;
    uint32_t nSecondStart = 0;
    int nCount = 0;
    int nPublished = 0;
};
FpsCounter s_fps;

struct FrameLimiter {
    bool bStarted = false;
    uint32_t nNext = 0;
    uint32_t nPeriod = 0;  // the period that led to nNext
};
FrameLimiter s_limiter;

}  // namespace

ClockFn SetClockFn(ClockFn fn)
{
    ClockFn previous = s_clock;
    s_clock = fn ? fn : DefaultClock;
    return previous;
}

uint32_t ClockNow()
{
    return s_clock();
}

int CountFps(int count)
{
    if (!s_fps.bStarted) {
        s_fps.bStarted = true;
        s_fps.nSecondStart = ClockNow();
    }
    if (count == 0)
        return s_fps.nPublished;

    uint32_t now = ClockNow();
    if (now - s_fps.nSecondStart >= 1000) {
        s_fps.nPublished = s_fps.nCount;
        s_fps.nSecondStart = now;
        s_fps.nCount = 0;
        return s_fps.nPublished;
    }
    ++s_fps.nCount;
    return s_fps.nPublished;
}

bool CheckFrameTime(unsigned rate)
{
    uint32_t now = ClockNow();
    if (!s_limiter.bStarted) {
        s_limiter.bStarted = true;
        s_limiter.nNext = now;
        s_limiter.nPeriod = 0;
    }
    if (rate == 0)
        return true;

    // The next frame time is never more than one period ahead of the moment
    // it was set, so "too early" means: still inside that period. Measuring
    // the distance this way keeps the limiter right across the timer's wrap,
    // where a plain comparison of the two times would hold frames back for
    // weeks once the present time wrapped past a next time near the top.
    uint32_t wait = s_limiter.nNext - now;
    if (wait != 0 && wait <= s_limiter.nPeriod)
        return false;

    s_limiter.nPeriod = 1000u / rate;
    s_limiter.nNext = now + s_limiter.nPeriod;
    return true;
}

void ResetFrameTiming()
{
    s_fps = FpsCounter();
    s_limiter = FrameLimiter();
}
