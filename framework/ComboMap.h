#pragma once
// How a combo box's rows stand for the values of its bound field: row r is
// the value r + offset, or entry r of a value table when the field takes
// only some values (a table of 10, 20, 30 binds just those three).
#include <windows.h>

#include "data/Containers.h"

// The row that shows value: with a table the first row holding it (-1 when
// none), without one value - offset.
int ComboValueToRow(int value, int offset, const VECTOR_CLASS<int> *table);

// The value of row (-1 = no selection): with a table and a selection the
// row's entry (-1 for a row past the table), otherwise row + offset, so no
// selection gives offset - 1.
int ComboRowToValue(int row, int offset, const VECTOR_CLASS<int> *table);

// TBM_SETRANGE's argument: minimum and maximum as 16 bits each, so a range
// wider than 16 bits arrives cut.
LPARAM SliderRangeParam(int minimum, int maximum);
