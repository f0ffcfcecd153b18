/*
 * Helpers for byte strings that may contain zero bytes: assignment, formatting into a fixed
 * buffer, substrings with lenient bounds, comparison, cutting at the first zero and stripping
 * carriage returns. StrRead and StrWrite carry a string as a 32-bit length that counts a
 * terminating zero, followed by the bytes.
 */
#include "data/Strings.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "data/DataFile.h"
#include "data/Report.h"

void StrAssign(std::string &dest, const std::string &src) { dest = src; }

const char *StrSetSz(std::string &dest, const char *text)
{
    if (!text) {
        dest.clear();
        return nullptr;
    }
    dest = text;
    return dest.c_str();
}

void StrFormat(std::string &dest, const char *format, ...)
{
    char buf[kFormatBuffer];
    va_list args;
    va_start(args, format);
    vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    buf[sizeof buf - 1] = '\0';
    dest = buf;
}

std::string StrSub(const std::string &s, int start, int count)
{
    // A negative start or one past the end gives the empty string, and a negative count takes the
    // rest.
    if (start < 0 || static_cast<size_t>(start) > s.size()) return std::string();
    if (count < 0) return s.substr(start);
    return s.substr(start, count);
}

std::string StrMid(const std::string &s, int start, int count)
{
    const int len = static_cast<int>(strnlen(s.c_str(), s.size()));
    if (start < 0) {
        // A negative start moves to 0 and shortens the count by the same amount, so start -2 with
        // count 5 gives the first 3 bytes.
        count += start;
        start = 0;
    } else if (start > len) {
        return std::string();
    }
    if (count == 0) return std::string();
    if (start + count > len || count < 0) return std::string(s.c_str() + start, len - start);
    return std::string(s.c_str() + start, count);
}

void SwapStrings(std::string &a, std::string &b) { a.swap(b); }

int StrDiffers(const std::string &a, const std::string &b)
{
    return lstrcmpA(a.c_str(), b.c_str()) != 0 ? 1 : 0;
}

int StrCutAtNul(std::string &s)
{
    const size_t n = strnlen(s.c_str(), s.size());
    if (n < s.size()) s.resize(n);
    return static_cast<int>(s.size());
}

void StrRemoveCR(std::string &s)
{
    size_t out = 0;
    for (char c : s) {
        if (c != '\r') s[out++] = c;
    }
    s.resize(out);
}

void StrRead(std::string &s, HANDLE file)
{
    uint32_t len = 0;
    if (!DataReadCountField(file, len)) return;
    if (len <= 1) {
        // 1 is the empty string; 0 is never written and reads as empty too.
        s.clear();
        return;
    }
    if (!DataCheckCount(file, len, 1)) return;
    std::string block(len, '\0');
    if (!DataReadBytes(file, &block[0], len)) return;
    // Any bytes after the first zero in the block are discarded.
    s.assign(block.c_str(), strnlen(block.c_str(), len));
}

void StrWrite(std::string &s, HANDLE file)
{
    // Cutting at the first zero keeps the length and the bytes consistent: "ab" is written as
    // length 3, then a, b and the zero from c_str().
    StrCutAtNul(s);
    const uint32_t len = static_cast<uint32_t>(s.size()) + 1;
    DataWriteBytes(file, &len, 4);
    if (len != 1) DataWriteBytes(file, s.c_str(), len);
}

int LineLength(const char *text)
{
    if (!text) return 0;
    int n = 0;
    while (text[n] && text[n] != '\n') ++n;
    return n;
}
