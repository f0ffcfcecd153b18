/*
 * Maps combo rows to bound values both ways, and packs a slider range.
 */
#include "framework/ComboMap.h"

int ComboValueToRow(int value, int offset, const VECTOR_CLASS<int> *table)
{
    if (!table) return value - offset;
    for (int row = 0; row < table->Count(); ++row)
        if ((*table)[row] == value) return row;
    return -1;
}

int ComboRowToValue(int row, int offset, const VECTOR_CLASS<int> *table)
{
    if (table && row >= 0) return row < table->Count() ? (*table)[row] : -1;
    return row + offset;
}

LPARAM SliderRangeParam(int minimum, int maximum)
{
    // Each end is cut to 16 bits: a maximum of 70000 arrives as 4464.
    return MAKELPARAM(static_cast<WORD>(minimum), static_cast<WORD>(maximum));
}
