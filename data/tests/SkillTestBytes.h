#pragma once
// Byte builders for old-version fixtures of the skill records.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace skilltest {

using Bytes = std::vector<unsigned char>;

inline void Put32(Bytes &b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
inline void Put16(Bytes &b, uint16_t v)
{
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
inline void PutDouble(Bytes &b, double d)
{
    unsigned char raw[8];
    std::memcpy(raw, &d, 8);
    b.insert(b.end(), raw, raw + 8);
}
// The empty string is its length 1 alone, without the zero byte.
inline void PutStr(Bytes &b, const std::string &s)
{
    Put32(b, static_cast<uint32_t>(s.size() + 1));
    if (s.empty()) return;
    b.insert(b.end(), s.begin(), s.end());
    b.push_back(0);
}
inline void PutInts(Bytes &b, int n, uint32_t v = 0)
{
    for (int i = 0; i < n; ++i) Put32(b, v);
}

}  // namespace skilltest
