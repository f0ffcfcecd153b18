// RGB <-> HSV conversions and the key colour.
// Cases: worked RGB -> HSV rows (primaries, a secondary with a negative raw
// hue, grey, black's forced maximum); HSV -> RGB rows including grey (s 0)
// and out-of-range hues that write nothing; every grey and black comes back
// within one unit per channel; SetKeyColour keeps all four bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "data/ColourHsv.h"
#include "data/ColourKey.h"

namespace {

TEST(ColourTest, RgbToHsv)
{
    struct Case {
        uint8_t r, g, b;
        int16_t h, s, v;
    };
    const Case cases[] = {
        {255, 0, 0, 0, 255, 255},     {0, 255, 0, 120, 255, 255},
        {0, 0, 255, 240, 255, 255},   {255, 255, 0, 60, 255, 255},
        {255, 0, 255, 300, 255, 255},  // raw hue -60 gets 360 added
        {128, 128, 128, 0, 1, 128},   {255, 255, 255, 0, 1, 255},
        {0, 0, 0, 240, 255, 1},       // black: the forced maximum 1 matches no channel
        {200, 100, 50, 20, 191, 200},
    };
    for (const Case &c : cases) {
        int16_t h = -1, s = -1, v = -1;
        RgbToHsv(c.r, c.g, c.b, &h, &s, &v);
        EXPECT_EQ(h, c.h) << int(c.r) << "," << int(c.g) << "," << int(c.b);
        EXPECT_EQ(s, c.s) << int(c.r) << "," << int(c.g) << "," << int(c.b);
        EXPECT_EQ(v, c.v) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
}

TEST(ColourTest, HsvToRgb)
{
    struct Case {
        int16_t h, s, v;
        uint8_t r, g, b;
    };
    const Case cases[] = {
        {0, 0, 77, 77, 77, 77},       {0, 255, 255, 255, 0, 0},
        {120, 255, 255, 0, 255, 0},   {240, 255, 255, 0, 0, 255},
        {359, 255, 255, 255, 0, 4},   {20, 191, 200, 200, 100, 50},
        {360, 255, 255, 9, 9, 9},     // out of range: outputs untouched
        {-1, 255, 255, 9, 9, 9},
        {-59, 255, 255, 9, 9, 9},     // would truncate into sector 0
    };
    for (const Case &c : cases) {
        uint8_t r = 9, g = 9, b = 9;
        HsvToRgb(c.h, c.s, c.v, &r, &g, &b);
        EXPECT_EQ(r, c.r) << c.h << "," << c.s << "," << c.v;
        EXPECT_EQ(g, c.g) << c.h << "," << c.s << "," << c.v;
        EXPECT_EQ(b, c.b) << c.h << "," << c.s << "," << c.v;
    }
}

TEST(ColourTest, GreysComeBackWithinOneUnit)
{
    for (int grey = 0; grey < 256; ++grey) {
        int16_t h, s, v;
        RgbToHsv(grey, grey, grey, &h, &s, &v);
        uint8_t r = 0, g = 0, b = 0;
        HsvToRgb(h, s, v, &r, &g, &b);
        EXPECT_LE(std::abs(r - grey), 1) << grey;
        EXPECT_LE(std::abs(g - grey), 1) << grey;
        EXPECT_LE(std::abs(b - grey), 1) << grey;
    }
}

TEST(ColourTest, SetKeyColourKeepsFourBytes)
{
    const unsigned char magenta[4] = {0xFF, 0x00, 0xFF, 0x00};
    SetKeyColour(magenta);
    EXPECT_EQ(std::memcmp(KeyColour(), magenta, 4), 0);
    const unsigned char other[4] = {1, 2, 3, 4};
    SetKeyColour(other);
    EXPECT_EQ(std::memcmp(KeyColour(), other, 4), 0);
}

}  // namespace
