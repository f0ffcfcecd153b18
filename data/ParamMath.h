#pragma once
// Clamped addition and percentage scaling of parameter values.

// Adds delta to value in place, then clamps it to lo .. hi (lo tested first).
// The sum is formed in 64 bits, so a large delta cannot wrap.
int AddClamp(int &value, int delta, int lo, int hi);

// a x b / 100, rounded half away from zero (5 x 50 -> 3, -5 x 50 -> -3,
// 1 x 49 -> 0). The product is formed in 64 bits and the result limited to
// the 32-bit range.
int ScalePercent(int a, int b);
