#pragma once
// Builds old-version data files byte by byte for the record tests: the
// 32-bit version header, then fields in the stream forms.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/common/TempDir.h"

namespace recordbytes {

class Bytes {
public:
    explicit Bytes(int version) { I32(version); }
    Bytes &I32(int32_t v)
    {
        for (int i = 0; i < 4; ++i) m_data.push_back(static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes &Ints(std::initializer_list<int32_t> values)
    {
        for (int32_t v : values) I32(v);
        return *this;
    }
    Bytes &Byte(unsigned char b)
    {
        m_data.push_back(b);
        return *this;
    }
    // String form: length including the terminating zero, then the bytes
    // with the zero; the empty string is the length 1 alone.
    Bytes &Str(const std::string &s)
    {
        I32(static_cast<int32_t>(s.size() + 1));
        if (s.empty()) return *this;
        m_data.insert(m_data.end(), s.begin(), s.end());
        m_data.push_back(0);
        return *this;
    }
    void Save(const char *path) const { TempDir::WriteBytes(path, m_data); }
    const std::vector<unsigned char> &data() const { return m_data; }

private:
    std::vector<unsigned char> m_data;
};

}  // namespace recordbytes
