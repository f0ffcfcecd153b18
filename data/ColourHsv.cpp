#include "data/ColourHsv.h"

#include <algorithm>

void RgbToHsv(uint8_t r, uint8_t g, uint8_t b, int16_t *h, int16_t *s, int16_t *v)
{
    int max = std::max({r, g, b});
    int min = std::min({r, g, b});
    if (max == 0)
        max = 1;
    int delta = max - min;
    if (delta == 0)
        delta = 1;

    double cr = static_cast<double>(max - r) / delta;
    double cg = static_cast<double>(max - g) / delta;
    double cb = static_cast<double>(max - b) / delta;
    double hh;
    if (max == r)
        hh = cb - cg;
    else if (max == g)
        hh = 2.0 + cr - cb;
    else
        hh = 4.0 + cg - cr;

    int16_t hue = static_cast<int16_t>(hh * 60.0);
    if (hue < 0)
        hue += 360;
    *h = hue;
    *s = static_cast<int16_t>(delta * 255 / max);
    *v = static_cast<int16_t>(max);
}

void HsvToRgb(int16_t h, int16_t s, int16_t v, uint8_t *r, uint8_t *g, uint8_t *b)
{
    if (s == 0) {
        *r = *g = *b = static_cast<uint8_t>(v);
        return;
    }
    // A negative hue would truncate into sector 0; it is out of range like a
    // hue of 360 or more.
    if (h < 0 || h >= 360)
        return;

    int sector = h / 60;
    double f = h / 60.0 - sector;
    double sat = s / 255.0;
    // Each product is truncated toward zero before it becomes a byte.
    const uint8_t parts[4] = {
        static_cast<uint8_t>(v),
        static_cast<uint8_t>(static_cast<int>(v * (1.0 - sat))),              // p
        static_cast<uint8_t>(static_cast<int>(v * (1.0 - sat * f))),          // q
        static_cast<uint8_t>(static_cast<int>(v * (1.0 - sat * (1.0 - f)))),  // t
    };
    enum { V, P, Q, T };
    // Which part becomes red, green and blue in each 60-degree sector.
    static const uint8_t kSector[6][3] = {
        {V, T, P}, {Q, V, P}, {P, V, T}, {P, Q, V}, {T, P, V}, {V, P, Q},
    };
    *r = parts[kSector[sector][0]];
    *g = parts[kSector[sector][1]];
    *b = parts[kSector[sector][2]];
}
