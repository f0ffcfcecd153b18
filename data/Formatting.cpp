/*
 * Counts decimal digits, writes integers at a fixed width with zero or space padding and a sign,
 * and appends printf-formatted text cut at a whole character. FormatDigits uses DigitCount for its
 * width, and IntToStrZeroPad is FormatDigits with the zeros kept and no plus sign.
 */
#include "data/Formatting.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "data/Report.h"

namespace {

// Code page 932 lead bytes.
bool IsLeadByte(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Length of text without a lead byte left alone at its end.
size_t WholeCharLength(const char *text, size_t length)
{
    // Walks forward one character at a time, so a lead byte whose trail would lie past length ends
    // the scan: length 3 with a lead byte at index 2 gives 2.
    size_t i = 0;
    while (i < length) {
        size_t step = IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
        if (i + step > length)
            break;
        i += step;
    }
    return i;
}

}  // namespace

int DigitCountU(uint32_t value)
{
    int digits = 1;
    while (value >= 10) {
        value /= 10;
        ++digits;
    }
    return digits;
}

int DigitCount(int32_t value)
{
    // Negating in 64 bits avoids int32 overflow, so -2147483648 counts 10 digits.
    int64_t wide = value;
    return DigitCountU(static_cast<uint32_t>(wide < 0 ? -wide : wide));
}

std::string &FormatDigits(std::string &out, int32_t value, int minDigits, int keepZeros, int plus)
{
    int n = DigitCount(value);
    if (minDigits != 0 && minDigits >= n)
        n = minDigits;

    // Digits from the lowest up, n of them, so the text has leading zeros.
    uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    out.assign(static_cast<size_t>(n), '0');
    // The loop stops once the magnitude is 0, and the places to its left stay '0': value -42 with
    // minDigits 5 gives "00042", then "-00042"; value 0 gives "0".
    for (int i = n - 1; i >= 0 && magnitude != 0; --i) {
        out[static_cast<size_t>(i)] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }

    if (!keepZeros) {
        // The i + 1 bound spares the last digit: "00042" becomes "   42", and 0 with minDigits 3
        // becomes "  0". The sign goes before the spaces, as in "-   42".
        for (size_t i = 0; i + 1 < out.size() && out[i] == '0'; ++i)
            out[i] = ' ';
    }
    if (value < 0)
        out.insert(out.begin(), '-');
    else if (plus)
        out.insert(out.begin(), '+');
    return out;
}

std::string &IntToStrZeroPad(std::string &out, int32_t value, int minDigits)
{
    return FormatDigits(out, value, minDigits, 1, 0);
}

std::string &AppendFormat(std::string &out, const char *format, ...)
{
    char buffer[kFormatBuffer];
    va_list args;
    va_start(args, format);
    int written = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    buffer[sizeof(buffer) - 1] = '\0';

    size_t length = static_cast<size_t>(written);
    // vsnprintf returns the full untruncated length, so a value reaching the buffer size means the
    // text was cut. The length is then taken from what was stored and trimmed to whole characters.
    if (written < 0 || length >= sizeof(buffer))  // cut to the buffer
        length = WholeCharLength(buffer, std::strlen(buffer));
    out.append(buffer, length);
    return out;
}
