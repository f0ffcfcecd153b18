#pragma once
// Builds the bytes of an old data file field by field, for fixtures of file
// versions this program no longer writes.
#include <cstdint>
#include <string>
#include <vector>

class StreamBytes {
public:
    explicit StreamBytes(uint32_t version) { I32(version); }
    StreamBytes &I32(int32_t v)
    {
        for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    StreamBytes &I32s(int n, int32_t v)
    {
        for (int i = 0; i < n; ++i) I32(v);
        return *this;
    }
    StreamBytes &I16(int16_t v)
    {
        m_bytes.push_back(static_cast<unsigned char>(v & 0xFF));
        m_bytes.push_back(static_cast<unsigned char>((static_cast<uint16_t>(v) >> 8) & 0xFF));
        return *this;
    }
    // Length counting the terminating zero; the empty string is the length 1 alone.
    StreamBytes &Str(const std::string &s)
    {
        I32(static_cast<int32_t>(s.size() + 1));
        if (s.empty()) return *this;
        m_bytes.insert(m_bytes.end(), s.begin(), s.end());
        m_bytes.push_back(0);
        return *this;
    }
    const std::vector<unsigned char> &bytes() const { return m_bytes; }

private:
    std::vector<unsigned char> m_bytes;
};
