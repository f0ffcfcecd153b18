#pragma once
// Conversions between RGB bytes and HSV, used by the hue-shifted drawing of
// character and effect cells. HSV: hue in degrees 0 to 359, saturation and
// value 0 to 255.
#include <cstdint>

// Black and greys keep a forced maximum of 1 and a forced spread of 1, so
// black gives (240, 255, 1) and grey g gives (0, 255 / g, g); converting
// such colours back changes them by at most one unit per channel.
void RgbToHsv(uint8_t r, uint8_t g, uint8_t b, int16_t *h, int16_t *s, int16_t *v);

// A hue outside 0 to 359 writes nothing to the outputs.
void HsvToRgb(int16_t h, int16_t s, int16_t v, uint8_t *r, uint8_t *g, uint8_t *b);
