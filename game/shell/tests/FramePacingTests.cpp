// Frame pacing over a replaceable clock.
//  - At 30 frames a second, polled every millisecond: frames at 0, 33.3,
//    66.7 ... ms after the second began; after 30 frames the second starts
//    again at the time of the 30th.
//  - A late frame is shown at once and the rest of its second keeps the
//    original schedule; frame rate 0 never waits; the timer's wrap.
//  - The work timer keeps its last measurement.
//  - On a device: DDPresent without VSync waits for the due time and
//    presents; without a device it neither waits nor fails.
#include <cmath>
#include <vector>

#include "data/Timing.h"
#include "game/shell/FramePacing.h"
#include "game/shell/tests/EngineFixture.h"

using namespace enginetest;

namespace {

uint32_t s_now = 0;
uint32_t s_step = 0;  // added after every reading
uint32_t FakeClock()
{
    const uint32_t now = s_now;
    s_now += s_step;
    return now;
}

struct ClockScope {
    ClockScope(uint32_t start, uint32_t step)
    {
        s_now = start;
        s_step = step;
        previous = SetClockFn(FakeClock);
    }
    ~ClockScope() { SetClockFn(previous); }
    ClockFn previous;
};

// The times at which the first n frames become due when polled every ms.
std::vector<uint32_t> DueTimes(FRAME_PACING &pacing, unsigned rate, uint32_t start, int n)
{
    std::vector<uint32_t> times;
    for (uint32_t t = start; times.size() < size_t(n) && t - start < 10000; ++t)
        if (pacing.Due(rate, t)) times.push_back(t - start);
    return times;
}

TEST(FramePacing, ThirtyFramesSpreadOverEachSecond)
{
    FRAME_PACING pacing;
    const std::vector<uint32_t> t = DueTimes(pacing, 30, 5000, 32);
    ASSERT_EQ(32u, t.size());
    // Frame k is due at the first whole millisecond at or after k x (1000 / 30),
    // a product taken in double precision.
    for (int k = 0; k < 30; ++k) EXPECT_EQ(uint32_t(std::ceil(k * (1000.0 / 30))), t[k]) << k;
    EXPECT_EQ(34u, t[1]);
    EXPECT_EQ(67u, t[2]);
    // The 30th frame (at 967) restarts the second: the next is due at once.
    EXPECT_EQ(967u, t[29]);
    EXPECT_EQ(968u, t[30]);
    EXPECT_EQ(967u + 34u, t[31]);
}

TEST(FramePacing, LateFrameKeepsTheSecondsSchedule)
{
    FRAME_PACING pacing;
    EXPECT_TRUE(pacing.Due(60, 0));
    EXPECT_TRUE(pacing.Due(60, 500));   // late: shown at once
    EXPECT_TRUE(pacing.Due(60, 501));   // frame 2 was due at 33.3
    EXPECT_EQ(3, pacing.nCount);
    EXPECT_EQ(0u, pacing.dwSecondStart);

    FRAME_PACING unlimited;
    for (uint32_t t = 0; t < 5; ++t) EXPECT_TRUE(unlimited.Due(0, 7));
    EXPECT_EQ(0, unlimited.bStarted);

    // Across the wrap of the millisecond timer.
    FRAME_PACING wrap;
    EXPECT_TRUE(wrap.Due(20, 0xFFFFFFF0u));
    EXPECT_FALSE(wrap.Due(20, 0xFFFFFFF0u + 49));
    EXPECT_TRUE(wrap.Due(20, 0xFFFFFFF0u + 50));  // 0x22 after the wrap
}

TEST(FramePacing, WorkTimerKeepsItsLastMeasurement)
{
    ClockScope clock(1000, 0);
    EXPECT_EQ(1000u, StartFrameWork());
    s_now = 1012;
    EXPECT_EQ(12u, FrameWorkTime(1));
    s_now = 1100;
    EXPECT_EQ(12u, FrameWorkTime(0));
    EXPECT_EQ(100u, FrameWorkTime(1));
}

class PresentTest : public EngineTest {};

TEST_F(PresentTest, PresentWithoutVSyncWaitsForTheFrame)
{
    ASSERT_EQ(0, g_DD.bVSync);
    g_FramePacing = FRAME_PACING();
    ClockScope clock(0, 1);  // every reading is one millisecond later
    DDFillSurface(&g_DD.sdBackBuffer, 0xFF00FF00);
    EXPECT_EQ(1, g_DD.lpDevInfo->bSceneOpen);
    EXPECT_TRUE(DDPresent(20));  // the first frame is due at once
    EXPECT_EQ(0, g_DD.lpDevInfo->bSceneOpen);
    EXPECT_EQ(1u, s_now);
    EXPECT_TRUE(DDPresent(20));  // the second at 50 ms
    EXPECT_EQ(51u, s_now);
    EXPECT_TRUE(DDFrameDue(0));
    EXPECT_EQ(51u, s_now);  // rate 0 reads no clock
}

TEST(FramePacing, NoDeviceNeitherWaitsNorFails)
{
    if (g_DD.lpDevice) GTEST_SKIP() << "a device is running";
    ClockScope clock(0, 0);  // a clock that never moves would hang a wait
    EXPECT_TRUE(DDFrameDue(30));
    EXPECT_TRUE(DDPresent(30));
    EXPECT_TRUE(DDPresent(30));
}

}  // namespace
