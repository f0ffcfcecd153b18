/*
 * Pure string and number routines behind a numeric edit, free of any window. FilterNumberText cuts
 * typed text down to a leading minus, points and digits. ParseEditValText turns that into a value
 * held inside the range of a kEditValTypes row, plus a partial text to keep on screen.
 * FormatEditValText then limits a value to the field's own bounds and picks the text to show,
 * preferring the held text. MapFullWidthNumber turns a Shift-JIS composition result into ASCII
 * keys.
 */
#include "framework/EditValRules.h"

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/Files.h"

// A type code is the index of a row here, so the order of the rows is the code, and each name must
// match the EditValTypeName string for that type.
const EDITVAL_TYPE kEditValTypes[kEditValTypeRows] = {
    {"char", 127.0, -128.0, 0},
    {"unsigned char", 255.0, 0.0, 0},
    {"short", 32767.0, -32768.0, 0},
    {"unsigned short", 65535.0, 0.0, 0},
    {"int", 2147483647.0, -2147483648.0, 0},
    {"unsigned int", 4294967295.0, 0.0, 0},
    // Floating fields have no limit of their own; these only keep a typed
    // run of digits from becoming infinity.
    {"float", FLT_MAX, -FLT_MAX, 1},
    {"double", DBL_MAX, -DBL_MAX, 1},
};

// This table and kFullWidthNumberKey are parallel: entry i of one pairs with entry i of the other,
// and only the first two bytes of each string are compared.
const char *const g_strFullWidthNumber[kFullWidthNumberRows] = {
    "１", "２", "３", "４", "５", "６", "７", "８", "９", "０", "－", "．",
};
const char kFullWidthNumberKey[kFullWidthNumberRows] = {
    '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '-', '.',
};

namespace {

// Large enough that no type's range is near it, small enough never to
// overflow while digits are added.
constexpr long long kSaturated = 100000000000000LL;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

double Limit(double value, double lo, double hi)
{
    if (value < lo) return lo;
    if (value > hi) return hi;
    return value;
}

// The leading integer of text (an optional minus, then digits up to the
// first other character), held at kSaturated instead of overflowing.
long long ReadInteger(const char *text)
{
    const char *p = text;
    bool negative = false;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    long long value = 0;
    for (; IsDigit(*p); ++p) {
        if (value < kSaturated) value = value * 10 + (*p - '0');
    }
    if (value > kSaturated) value = kSaturated;
    return negative ? -value : value;
}

// Rounds the way printf does by printing with "%.Nlf" and reading the text back. For example,
// 3.14159 with 2 decimals prints "3.14" and reads back as 3.14.
double RoundToDecimals(double value, int decimals)
{
    std::string format = DecimalFormat(decimals);
    char buffer[1024];
    std::snprintf(buffer, sizeof(buffer), format.c_str(), value);
    return std::strtod(buffer, nullptr);
}

}  // namespace

int EditValTypeCode(const char *name)
{
    if (!name) return -1;
    for (int i = 0; i < kEditValTypeRows; ++i)
        if (std::strcmp(kEditValTypes[i].name, name) == 0) return i;
    return -1;
}

// Prints 10 decimals, trims up to 10 trailing zeros, then counts the digits left after the point.
// 0.25 prints "0.2500000000" (n=12); 8 zeros are trimmed and the point is at index 1, so
// (12-8)-1-1 = 2. 5 gives "5.0000000000", which trims to 0 decimals.
int CountDecimals(double value)
{
    char buffer[1100];
    int n = std::snprintf(buffer, sizeof(buffer), "%.10lf", value);
    // Output that failed, or that runs past 1024 characters, counts as 0 decimals.
    if (n <= 0 || n > 1024) return 0;
    int zeros = 0;
    while (zeros < 10 && n - zeros > 0 && buffer[n - zeros - 1] == '0') ++zeros;
    const char *point = std::strchr(buffer, '.');
    if (!point) return 0;
    int decimals = (n - zeros) - static_cast<int>(point - buffer) - 1;
    return decimals < 0 ? 0 : decimals;
}

std::string DecimalFormat(int decimals)
{
    char format[32];
    // "%%" writes a literal percent sign, so 3 decimals gives "%.3lf".
    std::snprintf(format, sizeof(format), "%%.%dlf", decimals);
    return format;
}

std::string FilterNumberText(const char *text)
{
    std::string out;
    if (!text) return out;
    for (const char *p = text; *p;) {
        if (IsSjisLeadByte(p)) {
            p += 2;
            continue;
        }
        const char c = *p++;
        if (c == '-') {
            // A minus is kept only while nothing has been kept yet. So "1-2" becomes "12", and
            // "a-1" becomes "-1" because the 'a' was dropped before it.
            if (out.empty()) out.push_back(c);
        } else if (c == '.' || IsDigit(c)) {
            out.push_back(c);
        }
    }
    return out;
}

EditValParse ParseEditValText(const char *text, int typeCode, int decimals, double minimum)
{
    EditValParse r;
    // A field whose minimum is above 0 reads empty text as that minimum, so the empty value is
    // never under it.
    const double emptyValue = minimum > 0 ? minimum : 0;
    if (!text || !*text) {
        r.value = emptyValue;
        r.bEmpty = 1;
        return r;
    }
    const std::string filtered = FilterNumberText(text);
    const bool known = typeCode >= 0 && typeCode < kEditValTypeRows;
    const bool floating = known && kEditValTypes[typeCode].bFloat;
    double value = 0;
    if (floating) {
        // strtod reads only the leading number, so "1.2.3" gives 1.2 and a lone "-" gives 0. The
        // type's range then keeps an overlong run of digits finite.
        value = Limit(std::strtod(filtered.c_str(), nullptr), kEditValTypes[typeCode].smallest,
                      kEditValTypes[typeCode].largest);
        value = RoundToDecimals(value, decimals);
        r.held = filtered;
    } else {
        // ReadInteger stops at the point, so "12.7" reads as 12.
        long long whole = ReadInteger(filtered.c_str());
        if (filtered == "-")
            r.held = "-";
        else if (!filtered.empty() && filtered[0] == '-' && whole == 0)
            r.held = "-0";
        value = static_cast<double>(whole);
        if (known) {
            double limited = Limit(value, kEditValTypes[typeCode].smallest, kEditValTypes[typeCode].largest);
            // A held "-" or "-0" is dropped once the type's range changes the value. For the char
            // row, "300" becomes 127.
            if (limited != value) r.held.clear();
            value = limited;
        }
    }
    // Text with nothing numeric left, such as "abc", ends up empty and counts as empty, even after
    // the steps above.
    if (filtered.empty()) {
        r.value = emptyValue;
        r.bEmpty = 1;
        return r;
    }
    r.value = value;
    return r;
}

int FormatEditValText(double value, double min, double max, int typeCode, int decimals,
                      int bForced, const std::string &held, std::string &out, int *limited)
{
    double shown = value;
    // min is tested first, so if min is above max, min wins.
    if (shown < min)
        shown = min;
    else if (shown > max)
        shown = max;
    const int wasLimited = shown != value;
    if (limited) *limited = wasLimited;

    const bool floating = typeCode >= 0 && typeCode < kEditValTypeRows && kEditValTypes[typeCode].bFloat;
    char buffer[1024];
    if (!floating) {
        // The cast truncates toward zero, and a non-empty held text is shown even when the value
        // was limited.
        std::snprintf(buffer, sizeof(buffer), "%lld", static_cast<long long>(shown));
        out = held.empty() ? std::string(buffer) : held;
        return 1;
    }
    // A forced or limited float is always reformatted. For example, with max 10 and 1 decimal,
    // 12.5 shows "10.0" and *limited becomes 1.
    if (bForced || wasLimited) {
        std::snprintf(buffer, sizeof(buffer), DecimalFormat(decimals).c_str(), shown);
        out = buffer;
        return 1;
    }
    // Returning 0 leaves out untouched, so the control keeps whatever the user typed.
    if (held.empty()) return 0;
    out = held;
    return 1;
}

std::string MapFullWidthNumber(const char *text)
{
    std::string keys;
    if (!text) return keys;
    for (const char *p = text; *p;) {
        // Single-byte characters are skipped, including ASCII digits.
        if (!IsSjisLeadByte(p)) {
            ++p;
            continue;
        }
        for (int i = 0; i < kFullWidthNumberRows; ++i) {
            if (p[0] == g_strFullWidthNumber[i][0] && p[1] == g_strFullWidthNumber[i][1]) {
                keys.push_back(kFullWidthNumberKey[i]);
                break;
            }
        }
        // The pair is skipped whether or not it matched, so a double-byte character that is not in
        // the table is dropped.
        p += 2;
    }
    return keys;
}
