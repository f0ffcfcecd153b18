// Percent chance on a fake random source.
// Cases (table): no draw for a percent of 0 or less; 100 percent always
// hits; the threshold is percent x 10^decimals truncated (12.5 with 0 and
// 1 decimals); the rolls stop at 32768 with three or more decimals; very
// many decimals neither overflow nor change the rule.
#include <gtest/gtest.h>

#include "data/Random.h"

namespace {

int g_draw = 0;
int g_draws = 0;
int FakeRandom()
{
    ++g_draws;
    return g_draw;
}

TEST(RandomTest, ChanceRollDecimals)
{
    struct Case {
        double percent;
        int decimals;
        int draw;
        bool hit;
        int draws;
    };
    const Case cases[] = {
        {0.0, 2, 0, false, 0},
        {-5.0, 0, 0, false, 0},
        {100.0, 0, 99, true, 1},      // roll 100 of 1..100
        {100.0, 0, 32767, true, 1},   // 32767 % 100 + 1 = 68
        {50.0, 0, 32767, false, 1},
        {50.0, 0, 149, true, 1},      // roll 50
        {12.5, 0, 11, true, 1},       // threshold 12
        {12.5, 0, 12, false, 1},
        {12.5, 1, 124, true, 1},      // threshold 125 of 1..1000
        {12.5, 1, 125, false, 1},
        {12.5, 1, 1124, true, 1},     // 1124 % 1000 + 1 = 125
        {0.001, 3, 0, true, 1},       // threshold 1 of 1..100000
        {0.001, 3, 1, false, 1},
        {0.001, 5, 99, true, 1},      // threshold 100
        {0.001, 5, 100, false, 1},
        {1e-20, 25, 32767, true, 1},  // threshold 100000 > every roll
        {1e-30, 25, 0, false, 1},     // threshold 0.00001 < roll 1
        {50.0, -3, 49, true, 1},      // negative decimals count as 0
    };
    RandomFn previous = SetRandomFn(FakeRandom);
    for (const Case &c : cases) {
        g_draw = c.draw;
        g_draws = 0;
        EXPECT_EQ(ChanceRollDecimals(c.percent, c.decimals), c.hit)
            << c.percent << "% " << c.decimals << " decimals, draw " << c.draw;
        EXPECT_EQ(g_draws, c.draws);
    }
    SetRandomFn(previous);
}

TEST(RandomTest, DefaultSourceIsTheRuntimeRand)
{
    SetRandomFn(nullptr);
    for (int i = 0; i < 200; ++i) {
        int draw = RandomDraw();
        ASSERT_GE(draw, 0);
        ASSERT_LE(draw, 32767);
    }
}

}  // namespace
