#pragma once
// What the numeric edit makes of its text, kept apart from the control so it
// can be run on plain strings: the filter, the partial texts held while a
// number is half typed, the type limits and the decimals of floating fields.
#include <cstdint>
#include <string>

// Value types of numeric fields; the code is the row of kEditValTypes.
struct EDITVAL_TYPE {
    const char *name;
    double largest;
    double smallest;
    int bFloat;
};
constexpr int kEditValTypeRows = 8;
extern const EDITVAL_TYPE kEditValTypes[kEditValTypeRows];

// The row whose name equals name, -1 for any other.
int EditValTypeCode(const char *name);

template <class T> struct EditValTypeName;
template <> struct EditValTypeName<char> { static constexpr const char *name = "char"; };
template <> struct EditValTypeName<unsigned char> { static constexpr const char *name = "unsigned char"; };
template <> struct EditValTypeName<short> { static constexpr const char *name = "short"; };
template <> struct EditValTypeName<unsigned short> { static constexpr const char *name = "unsigned short"; };
template <> struct EditValTypeName<int> { static constexpr const char *name = "int"; };
template <> struct EditValTypeName<unsigned int> { static constexpr const char *name = "unsigned int"; };
template <> struct EditValTypeName<float> { static constexpr const char *name = "float"; };
template <> struct EditValTypeName<double> { static constexpr const char *name = "double"; };

// Decimals a step needs: 0 for whole numbers, 1 for 0.1, 2 for 0.25; at most 10.
int CountDecimals(double value);

// "%.Nlf" built for N decimals.
std::string DecimalFormat(int decimals);

// Keeps a minus sign only in front, points and digits anywhere; drops
// double-byte characters and everything else.
std::string FilterNumberText(const char *text);

// The result of reading a numeric edit's text.
struct EditValParse {
    double value = 0;   // within the type's range; field limits not applied
    std::string held;   // partial text to keep on screen, or empty
    int bEmpty = 0;     // nothing numeric was left
};

// Reads text as a number of the type of row typeCode. An empty text (or one
// with nothing numeric in it) reads as minimum when that is above 0, else 0.
// Integers: read up to the first non-digit, saturating, then limited to the
// type's range; a lone "-" and "-0" are held so they stay on screen.
// Floating types: the leading decimal number, rounded to decimals; the
// filtered text is held as typed.
EditValParse ParseEditValText(const char *text, int typeCode, int decimals, double minimum);

// What SetValue shows for value: the value limited to [min, max] (limited
// says whether it was), formatted for its type; held replaces the number's
// own text while it is not empty. Returns 0 when the text is to be left
// alone (a floating field neither forced nor limited and holding nothing).
int FormatEditValText(double value, double min, double max, int typeCode, int decimals,
                      int bForced, const std::string &held, std::string &out, int *limited);

// Full-width characters that an input method may deliver for a number, and
// the key each stands for. Rows: the digits 1 to 9 and 0, the minus sign,
// the point.
constexpr int kFullWidthNumberRows = 12;
extern const char *const g_strFullWidthNumber[kFullWidthNumberRows];
extern const char kFullWidthNumberKey[kFullWidthNumberRows];

// The keys for a composition result: full-width digits, minus and point
// become their ASCII counterparts; everything else, single bytes included,
// is dropped.
std::string MapFullWidthNumber(const char *text);
