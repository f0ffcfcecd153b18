#include "game/battle/CompareValue.h"

#include <cstdint>

int CompareValue(int a, int b, int op)
{
    // |a| of the smallest int does not fit an int: the remainder is taken in
    // 64 bits.
    const int64_t magnitude = a < 0 ? -static_cast<int64_t>(a) : a;
    switch (op) {
    case 0: return a == b;
    case 1: return a != b;
    case 2: return a >= b;
    case 3: return a <= b;
    case 4: return a > b;
    case 5: return a < b;
    case 6: return b == 0 || magnitude % b == 0;
    case 7: return b != 0 && magnitude % b != 0;
    default: return 0;
    }
}
