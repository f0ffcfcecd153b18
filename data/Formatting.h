#pragma once
// Numbers and printf-style text for the texts that controls, list rows and
// event-action rows show.
#include <cstdint>
#include <string>

// Decimal digits of the magnitude, 1 to 10; the sign is not counted.
int DigitCount(int32_t value);
int DigitCountU(uint32_t value);

// The magnitude with at least minDigits digits (a minimum below the value's
// own digit count has no effect). Without keepZeros the leading zeros become
// spaces, never the last digit. "-" goes in front of a negative value, and
// with plus "+" in front of 0 and positive values. The smallest 32-bit value
// is written in full, "-2147483648".
std::string &FormatDigits(std::string &out, int32_t value, int minDigits, int keepZeros, int plus);

// Leading zeros up to minDigits, "-" in front of the zeros of a negative value.
std::string &IntToStrZeroPad(std::string &out, int32_t value, int minDigits);

// Formats into a 4196-byte buffer and appends the text to out. A longer
// text is cut to the buffer, without leaving half of a double-byte
// character at the cut.
std::string &AppendFormat(std::string &out, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
