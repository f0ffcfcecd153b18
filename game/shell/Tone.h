#pragma once
// Colour changes applied to surface pixels on the CPU, in HSV: the window
// tone that recolours the window skin from its template, the class colours
// of the character textures, the tone of battle pictures and the opacity of
// event pictures. Every pixel is A8R8G8B8.
#include <cstdint>

#include "game/shell/Surface.h"

// The window appearance the player chooses: hue shift, value shift and
// opacity (255 = unchanged). The party keeps it as three 32-bit values;
// WindowToneFromParty takes the low bits the tone uses.
struct WINDOW_TONE {
    int16_t sHue = 0;
    int16_t sValue = 0;
    uint8_t byOpacity = 255;
};
WINDOW_TONE WindowToneFromParty(int32_t colour, int32_t brightness, int32_t transparency);

// System images of the window skin: 6 is the working copy every box is cut
// from, 7 the untouched template it is tinted from.
constexpr int kWindowSkinImage = 6;
constexpr int kWindowTemplateImage = 7;

// Shifts the colour of every pixel of the rectangle whose alpha is not 0;
// alpha stays. The rectangle stops at the surface's edges.
void TintSurface(SURFACE_DATA *surface, int x, int y, int w, int h, int hueShift,
                 int saturationShift, int valueShift);
// TintSurface, and with an opacity other than 255 every changed pixel's
// alpha becomes trunc(opacity / 255 x alpha).
void DDApplyTone(SURFACE_DATA *surface, int x, int y, int w, int h, int hueShift,
                 int saturationShift, int valueShift, int opacity);
// Writes the shifted colours of src's pixels into dest at the same places,
// alpha = trunc(opacity / 255 x source alpha), transparent pixels too. Each
// surface is addressed with its own row pitch and the rectangle stays inside
// both.
void DDCopyTone(SURFACE_DATA *dest, int x, int y, int w, int h, SURFACE_DATA *src, int hueShift,
                int saturationShift, int valueShift, int opacity);

// The top `height` rows of the skin (system image 6), tinted afresh from the
// template (image 7); the saturation is never shifted.
void TintWindowSkin(const WINDOW_TONE &tone, int height);
// The whole skin.
void ApplyWindowTone(const WINDOW_TONE &tone);

// A palette-less cross-fade that only a DirectDraw back end has: changes
// nothing here and returns 1.
int DDFade_UnPal(SURFACE_DATA *dest, int level, int red, int green, int blue, SURFACE_DATA *src);

// The colour of one pixel (0xAARRGGBB) shifted in HSV; alpha unchanged.
uint32_t ShiftPixelColour(uint32_t argb, int hueShift, int saturationShift, int valueShift);
