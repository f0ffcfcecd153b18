// Frame counter and frame limiter on a fake clock.
// Cases: CountFps publishes 60 at the 61st call of a second and restarts the
// count; reading with 0 changes nothing; the counting second may span the
// timer's wrap. CheckFrameTime: no limit at rate 0, the 16 ms period of rate
// 60 measured from the successful call, late frames not made up, and the
// wrap of the timer neither lets a frame through early nor holds one back.
#include <gtest/gtest.h>

#include "data/Timing.h"

namespace {

uint32_t g_now = 0;
uint32_t FakeClock() { return g_now; }

class TimingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = SetClockFn(FakeClock);
        ResetFrameTiming();
    }
    void TearDown() override
    {
        SetClockFn(m_previous);
        ResetFrameTiming();
    }
    ClockFn m_previous = nullptr;
};

TEST_F(TimingTest, CountFpsPublishesTheFramesOfEachSecond)
{
    const uint32_t start = 5000;
    for (int i = 0; i < 60; ++i) {
        g_now = start + static_cast<uint32_t>(i * 1000 / 60);
        EXPECT_EQ(CountFps(1), 0) << "call " << i;
    }
    g_now = start + 1000;  // the 61st call closes the second
    EXPECT_EQ(CountFps(1), 60);
    EXPECT_EQ(CountFps(0), 60);

    // The next second starts at 0 counted calls: ten more, then publish.
    for (int i = 0; i < 10; ++i) {
        g_now = start + 1000 + static_cast<uint32_t>(i * 10);
        EXPECT_EQ(CountFps(1), 60);
    }
    g_now = start + 2000;
    EXPECT_EQ(CountFps(1), 10);
}

TEST_F(TimingTest, CountFpsReadOnlyAndAcrossTheWrap)
{
    g_now = 0xFFFFFF00u;
    EXPECT_EQ(CountFps(0), 0);  // starts the second, counts nothing
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(CountFps(1), 0);
    g_now = 0xFFFFFF00u + 999u;  // wrapped, 999 ms later
    EXPECT_EQ(CountFps(1), 0);
    g_now = 0xFFFFFF00u + 1000u;
    EXPECT_EQ(CountFps(1), 4);
}

TEST_F(TimingTest, CheckFrameTimeSequence)
{
    struct Step {
        uint32_t now;
        unsigned rate;
        bool expected;
    };
    const Step steps[] = {
        {100, 60, true},   // first call: the next frame time is now
        {115, 60, false},  // 15 ms later
        {116, 60, true},   // 16 ms (1000 / 60) after the successful call
        {116, 0, true},    // rate 0 is never limited
        {500, 60, true},   // a late frame starts its own period...
        {515, 60, false},  // ...measured from 500, not from 132
        {516, 60, true},
        {531, 20, false},  // the period set at 516 (16 ms) still runs
        {532, 20, true},
        {581, 20, false},  // now 50 ms apart
        {582, 20, true},
    };
    for (size_t i = 0; i < sizeof(steps) / sizeof(steps[0]); ++i) {
        g_now = steps[i].now;
        EXPECT_EQ(CheckFrameTime(steps[i].rate), steps[i].expected) << "step " << i;
    }
}

TEST_F(TimingTest, CheckFrameTimeAcrossTheTimerWrap)
{
    // Next frame time wraps past zero: nothing is let through early.
    g_now = 0xFFFFFFF8u;
    EXPECT_TRUE(CheckFrameTime(60));  // next = 8 after the wrap
    g_now = 0xFFFFFFFFu;
    EXPECT_FALSE(CheckFrameTime(60));
    g_now = 7;
    EXPECT_FALSE(CheckFrameTime(60));
    g_now = 8;
    EXPECT_TRUE(CheckFrameTime(60));

    // The present time wraps past a next time near the top: the frame is
    // due, not held back until the timer comes round again.
    ResetFrameTiming();
    g_now = 0xFFFFFFE0u;
    EXPECT_TRUE(CheckFrameTime(60));  // next = 0xFFFFFFF0
    g_now = 5;
    EXPECT_TRUE(CheckFrameTime(60));

    // A long pause: the frame is due.
    g_now = 5 + 10000000u;
    EXPECT_TRUE(CheckFrameTime(60));
}

}  // namespace
