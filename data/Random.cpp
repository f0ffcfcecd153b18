#include "data/Random.h"

#include <cstdlib>

namespace {

int DefaultRandom()
{
    return std::rand();
}

RandomFn s_random = DefaultRandom;

}  // namespace

RandomFn SetRandomFn(RandomFn fn)
{
    RandomFn previous = s_random;
    s_random = fn ? fn : DefaultRandom;
    return previous;
}

int RandomDraw()
{
    return s_random();
}

bool ChanceRollDecimals(double percent, int decimals)
{
    if (!(percent > 0.0))
        return false;

    // scale = 10^decimals, kept as a double so that many decimals neither
    // overflow an integer nor change the result.
    double scale = 1.0;
    for (int i = 0; i < decimals && scale < 1e300; ++i)
        scale *= 10.0;
    double range = scale * 100.0;

    long long draw = RandomDraw();
    long long roll;
    if (draw >= 0 && static_cast<double>(draw) < range)
        roll = draw + 1;  // the remainder of a draw below the range is the draw
    else if (range < 4e18)
        roll = draw % static_cast<long long>(range) + 1;
    else
        roll = draw + 1;

    // roll <= trunc(percent * scale) is the same as roll <= percent * scale
    // for a whole-number roll, and needs no conversion of a large product.
    return static_cast<double>(roll) <= percent * scale;
}

bool ChanceRoll(int percent)
{
    if (percent <= 0)
        return false;
    return percent >= RandomDraw() % 100 + 1;
}
