/*
 * Keeps 32-bit values inside bounds or wraps them, writing the result back and returning it. It
 * also moves a fractional point toward a target cell in small steps, driven by a line drawer's
 * error term.
 */
#include "data/Motion.h"

#include <cstdlib>

int32_t ClampValue(int32_t *value, int32_t lo, int32_t hi)
{
    if (*value < lo)
        *value = lo;
    else if (*value > hi)
        *value = hi;
    return *value;
}

int32_t AddWrapValue(int32_t *value, int32_t step, int32_t lo, int32_t hi)
{
    // The sum is taken in 64 bits so that a step near the integer limits
    // wraps to the other bound instead of overflowing.
    int64_t sum = static_cast<int64_t>(*value) + step;
    // With value 9, step 3, lo 0 and hi 10, the sum 12 is above hi, so the value becomes 0, not 1.
    if (sum < lo)
        *value = hi;
    else if (sum > hi)
        *value = lo;
    else
        *value = static_cast<int32_t>(sum);
    return *value;
}

namespace {

bool AtCell(double x, double y, int targetX, int targetY)
{
    // The cast truncates toward zero, so x = -0.5 counts as column 0.
    return static_cast<int>(x) == targetX && static_cast<int>(y) == targetY;
}

}  // namespace

bool StepToward(double *x, double *y, int targetX, int targetY, double speed)
{
    int dx = static_cast<int>(targetX - *x);
    int dy = static_cast<int>(targetY - *y);
    // A distance of zero on an axis takes the positive direction.
    double stepX = dx >= 0 ? 0.1 * speed : -0.1 * speed;
    double stepY = dy >= 0 ? 0.1 * speed : -0.1 * speed;
    dx = std::abs(dx);
    dy = std::abs(dy);

    if (dx > dy) {
        // Starting the error at half the major distance spreads the minor steps evenly along the
        // line.
        int error = dx / 2;
        for (int i = 0; i < 10; ++i) {
            error += dy;
            if (error >= dx) {
                *y += stepY;
                error -= dx;
            }
            *x += stepX;
            if (AtCell(*x, *y, targetX, targetY))
                return true;
        }
    } else {
        int error = dy / 2;
        for (int i = 0; i < 10; ++i) {
            error += dx;
            if (error >= dy) {
                *x += stepX;
                error -= dy;
            }
            *y += stepY;
            if (AtCell(*x, *y, targetX, targetY))
                return true;
        }
    }
    return false;
}
