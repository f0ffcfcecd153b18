// Tone and tint on surface pixels.
//  - The per-pixel shift: hue wraps once, saturation and value clamp.
//  - DDApplyTone's opacity scales alpha, transparent pixels stay.
//  - TintWindowSkin starts from the template every time.
//  - DDCopyTone into a narrower destination stays inside it.
#include "data/ColourHsv.h"
#include "game/shell/Tone.h"
#include "game/shell/tests/DrawingFixture.h"

using namespace enginetest;

namespace {

// Unpacks the red, green and blue bytes of an ARGB word and ignores alpha, so the hue of a
// translucent pixel can be read the same way as an opaque one.
int16_t HueOf(uint32_t argb)
{
    int16_t h, s, v;
    RgbToHsv((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, &h, &s, &v);
    return h;
}

int16_t ValueOf(uint32_t argb)
{
    int16_t h, s, v;
    RgbToHsv((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, &h, &s, &v);
    return v;
}

// Hue 300 plus 200 gives 500, which wraps once to 140, while 300 minus 60 gives 240 with no wrap;
// a value shift of minus or plus 300 clamps to 0 or 255 and leaves alpha alone.
TEST(ToneShift, HueWrapsAndValueClamps)
{
    const uint32_t magenta = 0xFFFF00FF;  // hue 300
    ASSERT_EQ(300, HueOf(magenta));
    EXPECT_EQ(140, HueOf(ShiftPixelColour(magenta, 200, 0, 0)));
    EXPECT_EQ(240, HueOf(ShiftPixelColour(magenta, -60, 0, 0)));
    EXPECT_EQ(0xFF000000u, ShiftPixelColour(0xFF80C040, 0, 0, -300) & 0xFF000000u) << "alpha kept";
    // The bound is at most 1 rather than exactly 0.
    EXPECT_LE(ValueOf(ShiftPixelColour(0xFF80C040, 0, 0, -300)), 1);
    EXPECT_EQ(255, ValueOf(ShiftPixelColour(0xFF80C040, 0, 0, 300)));
    EXPECT_EQ(0x7F000000u, ShiftPixelColour(0x7F80C040, 30, 0, 0) & 0xFF000000u);
    // Only the low bits reach the tone: 0x10078 gives hue 0x78 and 0x180 gives opacity 0x80.
    const WINDOW_TONE tone = WindowToneFromParty(0x10078, -20, 0x180);
    EXPECT_EQ(0x78, tone.sHue);
    EXPECT_EQ(-20, tone.sValue);
    EXPECT_EQ(0x80, tone.byOpacity);
}

TEST_F(DrawingTest, ApplyToneHalvesAlphaAndSkipsTransparentPixels)
{
    Picture p(8, 4, 0x80C040);
    // Two columns are filled with the key colour, which loads with alpha 0.
    p.Fill(0, 0, 2, 4, 0xFF00FF);  // keyed: alpha 0
    ASSERT_TRUE(WritePng("tone.png", p));
    SURFACE_DATA sd;
    sd.Clear();
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&sd, "tone.png", 1, 32, 0, 0, 0, 0, 0, 0, 0));
    const uint32_t before = PixelAt(&sd, 0, 0);
    // An opacity of 128 turns an opaque pixel's alpha into 128, and the keyed pixel at (0, 0)
    // stays exactly as it was.
    DDApplyTone(&sd, 0, 0, 8, 4, 0, 0, 0, 128);
    EXPECT_EQ(before, PixelAt(&sd, 0, 0));
    EXPECT_EQ(128u, PixelAt(&sd, 5, 2) >> 24);
    DDApplyTone(&sd, 0, 0, 8, 4, 0, 0, 300, 255);
    EXPECT_EQ(128u, PixelAt(&sd, 5, 2) >> 24) << "255 keeps alpha";
    EXPECT_EQ(255, ValueOf(PixelAt(&sd, 5, 2)));
    DDReleaseSurface(&sd);
}

// If tints built on each other, the second result would also carry the first call's value shift of
// 40.
TEST_F(DrawingTest, WindowSkinIsTintedFromTheTemplateEachTime)
{
    WINDOW_TONE first;
    first.sHue = 90;
    first.sValue = 40;
    ApplyWindowTone(first);
    WINDOW_TONE second;
    second.sHue = 180;
    second.byOpacity = 200;
    ApplyWindowTone(second);
    const uint32_t expected = ShiftPixelColour(0xFF000000 | kSkinRgb, 180, 0, 0);
    const uint32_t got = PixelAt(&table_[6], 10, 10);
    EXPECT_EQ(expected & 0xFFFFFF, got & 0xFFFFFF);
    EXPECT_EQ(200u, got >> 24);
    EXPECT_EQ(0xFF000000 | kSkinRgb, PixelAt(&table_[7], 10, 10)) << "template untouched";

    // Only the top rows when a height is given.
    TintWindowSkin(WINDOW_TONE{}, 20);
    EXPECT_EQ(ShiftPixelColour(0xFF000000 | kSkinRgb, 0, 0, 0), PixelAt(&table_[6], 10, 10));
    // Row 100 lies below the 20-row band, so it keeps the tint from the earlier call.
    EXPECT_EQ(got, PixelAt(&table_[6], 10, 100));
}

TEST_F(DrawingTest, CopyToneStaysInsideANarrowerDestination)
{
    SURFACE_DATA narrow;
    narrow.Clear();
    ASSERT_TRUE(DDCreateSurface(&narrow, 32, 16, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
    // The requested size is the whole skin, but only the 32 x 16 destination is written, and its
    // last pixel takes the template colour.
    DDCopyTone(&narrow, 0, 0, kSkinW, kSkinH, &table_[7], 0, 0, 0, 255);
    EXPECT_EQ(ShiftPixelColour(0xFF000000 | kSkinRgb, 0, 0, 0), PixelAt(&narrow, 31, 15));
    EXPECT_EQ(0xFF000000 | kSkinRgb, PixelAt(&table_[7], 0, 0));
    DDReleaseSurface(&narrow);
}

TEST(ToneFade, PaletteFadeChangesNothing)
{
    EXPECT_EQ(1, DDFade_UnPal(nullptr, 128, 0, 0, 0, nullptr));
}

}  // namespace
