// Clamp, add with wrap-around and the line step.
// Cases: ClampValue inside, below and above the bounds and with lo > hi
// (lo is tested first); AddWrapValue landing exactly on the other bound,
// including steps at the integer limits; StepToward's ten sub-steps from
// (0, 0) toward (3, 1), and repeated calls walking a line cell by cell in
// each direction and along both major axes.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "data/Motion.h"

namespace {

TEST(MotionTest, ClampValue)
{
    struct Case {
        int32_t value, lo, hi, expected;
    };
    const Case cases[] = {
        {5, 0, 10, 5},   {-1, 0, 10, 0},  {11, 0, 10, 10},
        {0, 0, 10, 0},   {10, 0, 10, 10},
        {5, 0, -1, -1},  // an empty table's bounds: everything not below lo is hi
        {-3, 0, -1, 0},
        {0, 0, -1, -1},
    };
    for (const Case &c : cases) {
        int32_t v = c.value;
        EXPECT_EQ(ClampValue(&v, c.lo, c.hi), c.expected) << c.value << " in " << c.lo << ".." << c.hi;
        EXPECT_EQ(v, c.expected);
    }
}

TEST(MotionTest, AddWrapValue)
{
    struct Case {
        int32_t value, step, lo, hi, expected;
    };
    const Case cases[] = {
        {9, 3, 0, 10, 0},     // overshoot lands on lo, not on 1
        {1, -3, 0, 10, 10},   // undershoot lands on hi
        {5, 2, 0, 10, 7},
        {10, 0, 0, 10, 10},
        {0, -1, 0, 10, 10},
        {INT_MAX, 1, 0, INT_MAX, 0},
        {INT_MIN, -1, INT_MIN, 0, 0},
        {INT_MAX, INT_MAX, INT_MIN, INT_MAX, INT_MIN},
    };
    for (const Case &c : cases) {
        int32_t v = c.value;
        EXPECT_EQ(AddWrapValue(&v, c.step, c.lo, c.hi), c.expected) << c.value << " + " << c.step;
        EXPECT_EQ(v, c.expected);
    }
}

TEST(MotionTest, StepTowardStopsAfterTenSubSteps)
{
    double x = 0.0, y = 0.0;
    EXPECT_FALSE(StepToward(&x, &y, 3, 1, 1.0));
    double expectX = 0.0, expectY = 0.0;
    for (int i = 0; i < 10; ++i)
        expectX += 0.1;
    for (int i = 0; i < 3; ++i)
        expectY += 0.1;
    EXPECT_EQ(x, expectX);  // just below 1: still in cell 0
    EXPECT_LT(x, 1.0);
    EXPECT_EQ(y, expectY);
}

TEST(MotionTest, StepTowardWalksTheLine)
{
    struct Case {
        int fromX, fromY, toX, toY;
    };
    const Case cases[] = {
        {0, 0, 3, 1}, {5, 5, 2, 5}, {0, 0, 2, 2}, {4, 0, 1, 9}, {0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        double x = c.fromX + 0.5, y = c.fromY + 0.5;
        int calls = 0;
        bool arrived = false;
        while (!arrived && calls < 200) {
            int lastX = static_cast<int>(x), lastY = static_cast<int>(y);
            arrived = StepToward(&x, &y, c.toX, c.toY, 1.0);
            ++calls;
            // At most one cell per call along either axis.
            EXPECT_LE(std::abs(static_cast<int>(x) - lastX), 1);
            EXPECT_LE(std::abs(static_cast<int>(y) - lastY), 1);
        }
        EXPECT_TRUE(arrived) << c.fromX << "," << c.fromY << " -> " << c.toX << "," << c.toY;
        EXPECT_EQ(static_cast<int>(x), c.toX);
        EXPECT_EQ(static_cast<int>(y), c.toY);
        int span = std::max(std::abs(c.toX - c.fromX), std::abs(c.toY - c.fromY));
        EXPECT_LE(calls, span + 1);
    }
}

}  // namespace
