// Tone and tint effects on surface pixels.
#include "game/shell/Tone.h"

#include "game/shell/DrawRecorder.h"

#include <algorithm>

#include "data/ColourHsv.h"
#include "data/Report.h"
#include "game/shell/Engine.h"

namespace {

// Bounds the shifted saturation and value to 0..255; for example, 250 with a shift of 20 gives
// 255, and 10 with -30 gives 0.
int Clamp255(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// New alpha is opacity x alpha / 255, truncated, over the unchanged colour bits; for example,
// opacity 128 with alpha 255 gives 128.
uint32_t ScaleAlpha(uint32_t argb, uint32_t alpha, int opacity)
{
    const uint32_t a = static_cast<uint32_t>(opacity) * alpha / 255;
    return (argb & 0x00FFFFFFu) | (a << 24);
}

// Shifts the non-transparent pixels of a rectangle in place; with an
// opacity other than 255 their alpha is scaled as well.
void ToneInPlace(SURFACE_DATA *surface, int x, int y, int w, int h, int hueShift,
                 int saturationShift, int valueShift, int opacity)
{
    SURFACE_LOCK lock;
    // A lock that fails or a surface that is not 32-bit leaves the pixels untouched.
    if (!lock.Lock(surface) || lock.m_nBitsPerPixel != 32) return;
    const SURFACE_DATA *sd = lock.m_lpSD;
    auto *bits = static_cast<uint32_t *>(lock.m_pBits);
    // The rectangle is cut to the surface; x -10 with w 20 covers columns 0..9, and a rectangle
    // wholly outside makes the loops run zero times.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, int(sd->nWidth)), y1 = std::min(y + h, int(sd->nHeight));
    for (int j = y0; j < y1; ++j) {
        // The pitch is counted in 32-bit pixels, since it is added to a uint32_t pointer.
        uint32_t *row = bits + size_t(j) * lock.m_nPitch;
        for (int i = x0; i < x1; ++i) {
            const uint32_t alpha = row[i] >> 24;
            // Fully transparent pixels, such as colour-key holes, keep their colour bits as they
            // were.
            if (alpha == 0) continue;
            uint32_t c = ShiftPixelColour(row[i], hueShift, saturationShift, valueShift);
            // At opacity 255 the alpha is kept as it is, so the scaling is skipped.
            if (opacity != 255) c = ScaleAlpha(c, alpha, opacity);
            row[i] = c;
        }
    }
}

}  // namespace

// colour 0x10078 keeps its low 16 bits and gives hue 120; brightness -20 survives the mask and
// cast as -20.
WINDOW_TONE WindowToneFromParty(int32_t colour, int32_t brightness, int32_t transparency)
{
    WINDOW_TONE tone;
    tone.sHue = static_cast<int16_t>(colour & 0xFFFF);
    tone.sValue = static_cast<int16_t>(brightness & 0xFFFF);
    tone.byOpacity = static_cast<uint8_t>(transparency & 0xFF);
    return tone;
}

uint32_t ShiftPixelColour(uint32_t argb, int hueShift, int saturationShift, int valueShift)
{
    uint8_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    int16_t h = 0, s = 0, v = 0;
    RgbToHsv(r, g, b, &h, &s, &v);
    // The hue wraps once: 350 with +30 gives 20, and 10 with -30 gives 340.
    int hue = h + hueShift;
    if (hue < 0)
        hue += 360;
    else if (hue >= 360)
        hue -= 360;
    // A shift beyond one turn leaves a hue the conversion refuses: the
    // colour then stays as it was.
    HsvToRgb(static_cast<int16_t>(hue), static_cast<int16_t>(Clamp255(s + saturationShift)),
             static_cast<int16_t>(Clamp255(v + valueShift)), &r, &g, &b);
    // The alpha byte is taken from the input pixel, so only the colour changes.
    return (argb & 0xFF000000u) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
}

void TintSurface(SURFACE_DATA *surface, int x, int y, int w, int h, int hueShift,
                 int saturationShift, int valueShift)
{
    // Opacity 255 turns off the alpha scaling, so TintSurface only recolours.
    ToneInPlace(surface, x, y, w, h, hueShift, saturationShift, valueShift, 255);
}

void DDApplyTone(SURFACE_DATA *surface, int x, int y, int w, int h, int hueShift,
                 int saturationShift, int valueShift, int opacity)
{
    // With a draw recorder active, the tone is stored instead of applied. The surface is not
    // touched now, and the four shifts ride in the source-rectangle fields in the order hue,
    // saturation, value, opacity.
    if (DRAW_RECORDER *rec = DrawRecorder()) {
        DRAW_RECORD r;
        r.kind = kRecTone;
        r.dest = surface;
        r.x = x, r.y = y, r.w = w, r.h = h;
        r.sx = hueShift, r.sy = saturationShift, r.sw = valueShift, r.sh = opacity;
        rec->records.push_back(r);
        return;
    }
    ToneInPlace(surface, x, y, w, h, hueShift, saturationShift, valueShift, opacity);
}

void DDCopyTone(SURFACE_DATA *dest, int x, int y, int w, int h, SURFACE_DATA *src, int hueShift,
                int saturationShift, int valueShift, int opacity)
{
    ResolveAlias(dest);
    ResolveAlias(src);
    // The check follows alias resolution, so two aliases of one surface also write nothing.
    if (!dest || !src || dest == src) return;
    SURFACE_LOCK ld, ls;
    if (!ld.Lock(dest) || !ls.Lock(src)) return;
    if (ld.m_nBitsPerPixel != 32 || ls.m_nBitsPerPixel != 32) return;
    // Both surfaces bound the rectangle, each addressed with its own pitch:
    // a narrower destination is never written past its rows.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min({x + w, int(src->nWidth), int(dest->nWidth)});
    const int y1 = std::min({y + h, int(src->nHeight), int(dest->nHeight)});
    const auto *sp = static_cast<const uint32_t *>(ls.m_pBits);
    auto *dp = static_cast<uint32_t *>(ld.m_pBits);
    for (int j = y0; j < y1; ++j) {
        const uint32_t *srow = sp + size_t(j) * ls.m_nPitch;
        uint32_t *drow = dp + size_t(j) * ld.m_nPitch;
        for (int i = x0; i < x1; ++i) {
            const uint32_t c = ShiftPixelColour(srow[i], hueShift, saturationShift, valueShift);
            // Unlike ToneInPlace, every source pixel is written, transparent ones included. At
            // opacity 255 the alpha comes out as the source alpha, since 255 x a / 255 = a.
            drow[i] = ScaleAlpha(c, srow[i] >> 24, opacity);
        }
    }
}

void TintWindowSkin(const WINDOW_TONE &tone, int height)
{
    SURFACE_DATA *table = g_DD.lpSystemSurfaces;
    // The table needs at least eight entries to hold the template at index 7; otherwise nothing is
    // tinted.
    if (!table || g_DD.nTableCount <= kWindowTemplateImage) return;
    SURFACE_DATA *skin = &table[kWindowSkinImage];
    // Only rows 0..height-1 across the skin's full width are rewritten, and the rows below keep
    // their earlier tint.
    DDCopyTone(skin, 0, 0, skin->nWidth, height, &table[kWindowTemplateImage], tone.sHue, 0,
               tone.sValue, tone.byOpacity);
}

void ApplyWindowTone(const WINDOW_TONE &tone)
{
    SURFACE_DATA *table = g_DD.lpSystemSurfaces;
    if (!table || g_DD.nTableCount <= kWindowTemplateImage) return;
    // The template's full height makes the whole skin be re-derived.
    TintWindowSkin(tone, table[kWindowTemplateImage].nHeight);
}

int DDFade_UnPal(SURFACE_DATA *dest, int level, int red, int green, int blue, SURFACE_DATA *src)
{
    (void)dest;
    (void)level;
    (void)red;
    (void)green;
    (void)blue;
    (void)src;
    // Each call reports through ECSP and draws nothing.
    ECSP("D3DではDDFade_UnPalは未対応");
    return 1;
}
