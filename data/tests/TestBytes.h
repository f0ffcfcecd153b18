#pragma once
// Byte-by-byte fixtures of old data files, and a message-box recorder.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data/Report.h"

class TestBytes {
public:
    std::vector<unsigned char> b;

    TestBytes &I32(int32_t v)
    {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    TestBytes &I16(int16_t v)
    {
        b.push_back(static_cast<unsigned char>(v & 0xFF));
        b.push_back(static_cast<unsigned char>((static_cast<uint16_t>(v) >> 8) & 0xFF));
        return *this;
    }
    TestBytes &U8(unsigned char v)
    {
        b.push_back(v);
        return *this;
    }
    TestBytes &F64(double v)
    {
        unsigned char raw[8];
        memcpy(raw, &v, 8);
        b.insert(b.end(), raw, raw + 8);
        return *this;
    }
    // The string form: length with the terminating zero, then the bytes
    // with the zero; the empty string is the length 1 alone.
    TestBytes &Str(const std::string &s)
    {
        I32(static_cast<int32_t>(s.size() + 1));
        if (s.empty()) return *this;
        b.insert(b.end(), s.begin(), s.end());
        b.push_back(0);
        return *this;
    }
};

// Records every message box instead of showing it.
class BoxRecorder {
public:
    BoxRecorder() { m_previous = SetMessageBoxFn(&BoxRecorder::Show); Texts().clear(); }
    ~BoxRecorder() { SetMessageBoxFn(m_previous); }
    static std::vector<std::string> &Texts()
    {
        static std::vector<std::string> texts;
        return texts;
    }

private:
    static int Show(HWND, const char *text, const char *, UINT)
    {
        Texts().push_back(text ? text : "");
        return IDOK;
    }
    MessageBoxFn m_previous = nullptr;
};
