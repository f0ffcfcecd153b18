#pragma once
// Keeping a value inside bounds, stepping it with wrap-around, and moving a
// fractional point toward a map cell along a line.
#include <cstdint>

// lo is tested first: with lo > hi (an upper bound computed from an empty
// table, n - 1 = -1) a value below lo becomes lo and every other value hi.
// Returns the value after clamping.
int32_t ClampValue(int32_t *value, int32_t lo, int32_t hi);

// Adds step; a result below lo lands exactly on hi, one above hi exactly on
// lo, however far the step overshot. Returns the new value.
int32_t AddWrapValue(int32_t *value, int32_t step, int32_t lo, int32_t hi);

// Up to ten sub-steps of 0.1 * speed along the major axis of the line from
// (x, y) to the target cell, the minor axis following by the error term of a
// line drawer (a tie makes y the major axis). True as soon as the truncated
// position is the target; otherwise false, the point keeping the position
// reached. With speed 1 a call moves at most one cell along the major axis,
// so repeated calls visit the cells of the line one by one.
bool StepToward(double *x, double *y, int targetX, int targetY, double speed);
