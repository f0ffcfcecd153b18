#pragma once
// The millisecond clock of both programs, a frames-per-second counter and a
// frame limiter over it. Times are the 32-bit values of timeGetTime; every
// difference is taken as an unsigned number so the 49.7-day wrap of the
// timer does no harm.
#include <cstdint>

// Test seam: the clock behind ClockNow. The default calls timeGetTime.
using ClockFn = uint32_t (*)();
ClockFn SetClockFn(ClockFn fn);  // null restores the default; returns the previous one
uint32_t ClockNow();

// With count 1 counts one frame and, once a second or more has passed since
// the counting second began, publishes the frames of that second (the
// publishing call itself is not counted). With 0 only reads. Returns the
// last published count, 0 until the first second is over.
int CountFps(int count);

// True when the next frame may start at the given rate (frames per second;
// 0 = no limit). A successful call starts the next period at its own time,
// so late frames are not made up. Callers poll it with Sleep(1).
bool CheckFrameTime(unsigned rate);

// Forgets the counter and the limiter, as before their first use.
void ResetFrameTiming();
