#pragma once
// The random source that the rules of both programs draw from, and the
// percent chance built on it. Draws are made in the order the rules make
// them; that order is part of every result.

// Test seam: the source behind RandomDraw. The default is the C runtime's
// rand(), 0 to 32767.
using RandomFn = int (*)();
RandomFn SetRandomFn(RandomFn fn);  // null restores the default; returns the previous one
int RandomDraw();

// A hit with the given percent, resolved to the given number of decimals
// (12.5 with one decimal hits for rolls 1 to 125 of 1 to 1000). A percent
// of 0 or less misses without drawing; otherwise exactly one draw is made.
// The source yields at most 32768 different rolls, so with three or more
// decimals the rolls cover only 1 to 32768.
bool ChanceRollDecimals(double percent, int decimals);

// A hit with a whole percent: p >= a roll of 1 to 100. A percent of 0 or
// less misses without drawing; otherwise exactly one draw is made.
bool ChanceRoll(int percent);
