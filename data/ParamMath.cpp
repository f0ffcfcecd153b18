/*
 * Arithmetic for parameter values that never wraps: both functions build a result wider than int
 * and only then limit it to the allowed range.
 */
#include "data/ParamMath.h"

#include <cstdint>
#include <limits>

int AddClamp(int &value, int delta, int lo, int hi)
{
    const int64_t sum = static_cast<int64_t>(value) + delta;
    if (sum < lo) value = lo;
    else if (sum > hi) value = hi;
    else value = static_cast<int>(sum);
    return value;
}

int ScalePercent(int a, int b)
{
    const double q = static_cast<double>(static_cast<int64_t>(a) * b) / 100.0;
    // The cast to int truncates toward zero, so shifting by 0.5 first rounds halves away from
    // zero: 250 x 1 gives q = 2.5, r = 3.0, result 3.
    const double r = q >= 0.0 ? q + 0.5 : q - 0.5;
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}
