// Growth-curve entries whose truncation depends on double arithmetic: in the
// x87 unit's extended precision the factor of the even curve (timing 0,
// limit 8) comes out exactly 1 instead of just below it, and timing -10 at
// limit 5 gives 2000 instead of 1999. A release built with the wrong
// floating-point mode fails these rows on any machine that runs it.
//  - timing 0, limit 8, 10 -> 17: every entry 99
//  - timing -10, limit 5, 20 -> 60: 1999, 1333, 666, 0
//  - timing 5, limit 10, 10 -> 100: the rising curve 500 .. 1500
#include <gtest/gtest.h>

#include <vector>

#include "data/Friend.h"
#include "data/tests/CharaFixture.h"

namespace {

class GrowthCurveTest : public CharaFixture {};

}  // namespace

TEST_F(GrowthCurveTest, EntriesTruncateAsInDoublePrecision)
{
    struct Case { int timing, limit, init, final; std::vector<int> entries; } cases[] = {
        {0, 8, 10, 17, {0, 99, 99, 99, 99, 99, 99, 99}},
        {-10, 5, 20, 60, {0, 1999, 1333, 666, 0}},
        {5, 10, 10, 100, {0, 500, 625, 750, 875, 1000, 1125, 1250, 1375, 1500}},
    };
    for (const Case &c : cases) {
        cFriend source;
        source.m_nClass = 1;
        source.m_nMaxLevel = c.limit;
        source.m_nGrowthTiming = c.timing;
        source.m_bRandomGrowth = 0;
        for (int i = 0; i < kParamCount; ++i) {
            source.m_nParamBase[i] = c.init;
            source.m_nParamTop[i] = c.final;
            source.m_bGrows[i] = 1;
        }
        cFriend f = source;
        f.m_bRandomSense = 0;
        f.m_bRandomSkill = 0;
        f.ComputeGameValues(false, 0, false, false, source);
        for (int i = 0; i < kParamCount; ++i)
            EXPECT_EQ(VECTOR_CLASS<int>(c.entries), f.m_vGrowth[i])
                << "timing " << c.timing << ", limit " << c.limit << ", parameter " << i;
    }
}
