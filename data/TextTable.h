#pragma once
// Fixed text tables: arrays of code page 932 strings where a row's index is
// the number that records store. As a rule a table ends with one empty
// string, which is where a combo box stops adding rows.
#include <cstddef>

// Every row filled and one empty string after the last: usable in
// static_assert on a constexpr table, where a missing or extra row fails.
template <size_t N>
constexpr bool EndsAfterRows(const char *const (&rows)[N])
{
    for (size_t i = 0; i + 1 < N; ++i)
        if (rows[i] == nullptr || rows[i][0] == '\0')
            return false;
    return rows[N - 1] != nullptr && rows[N - 1][0] == '\0';
}

// Every row filled, for the few tables without an end marker.
template <size_t N>
constexpr bool AllRowsFilled(const char *const (&rows)[N])
{
    for (size_t i = 0; i < N; ++i)
        if (rows[i] == nullptr || rows[i][0] == '\0')
            return false;
    return true;
}

// The rows before the first empty string.
inline int CountTextRows(const char *const *rows)
{
    int n = 0;
    while (rows && rows[n] && rows[n][0] != '\0')
        ++n;
    return n;
}
