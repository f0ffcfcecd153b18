#pragma once
// The comparison of the conditions of events, movement AI and battle AI, by
// the rows of the comparison list: 0 a == b, 1 a != b, 2 a >= b, 3 a <= b,
// 4 a > b, 5 a < b, 6 |a| divisible by b (b == 0 counts as divisible),
// 7 |a| not divisible by b (b != 0); any other operator gives 0.
int CompareValue(int a, int b, int op);
