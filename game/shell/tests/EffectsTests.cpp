// Fades, frames and boxes, numbers, stripes and waves, read back from the
// back buffer or a transparent render target.
//  - Fade-out and fade-in: the frame counts and the overlay's darkness.
//  - Numbers padded, centred, and the digit 0.
//  - Stripes leave the last partial strip out; waves with strip 0 draw
//    nothing, with amplitude 0 the picture unchanged.
//  - A box's frame lies outside it.
#include "game/shell/Effects.h"
#include "game/shell/tests/DrawingFixture.h"

using namespace enginetest;

namespace {

// Masks the back-buffer pixel to 0xRRGGBB, so the fade checks compare colour only and ignore the
// alpha byte that PixelAt sets to 0xFF for the back buffer.
uint32_t BackPixel(int x, int y)
{
    return PixelAt(&g_DD.sdBackBuffer, x, y) & 0xFFFFFF;
}

TEST_F(DrawingTest, FadeOutTurnsBlackOnTheLastFrameAndStartsAgain)
{
    // g_Fade is shared global state, so it is reset first; progress left by an earlier fade would
    // shift every frame count below.
    g_Fade = FADE_STATE();
    std::vector<uint32_t> shades;
    std::vector<bool> results;
    // Eleven frames: ten finish a fade at 10, and the eleventh shows the next one starting. Each
    // frame is refilled white, so only that frame's overlay darkens it.
    for (int i = 0; i < 11; ++i) {
        DDFillRect(&g_DD.sdBackBuffer, 0, 0, 640, 480, 0xFFFFFFFF);
        results.push_back(DDFadeOut(10));
        // The blue channel of the centre pixel gives that frame's darkness: 0xFF is untouched
        // white, 0 is full black.
        shades.push_back(BackPixel(320, 240) & 0xFF);
    }
    // Ends any scene the fills and fades left open; with no scene open this does nothing.
    DDEndScene();
    // The overlay is drawn at 90, 80, ... 10 and, on the tenth frame, at 0:
    // that frame is black and completes the fade.
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(results[i]) << i;
    EXPECT_TRUE(results[9]);
    EXPECT_EQ(0xFFu, shades[0]);
    EXPECT_LT(shades[5], shades[1]);
    EXPECT_EQ(0u, shades[9]);
    EXPECT_EQ(0xFFu, shades[10]) << "the next fade-out starts from full brightness";
    EXPECT_FALSE(results[10]);
    // Reset again so no later test inherits a fade in progress.
    g_Fade = FADE_STATE();
}

TEST_F(DrawingTest, FadeInAtThirtyFramesASecond)
{
    g_Fade = FADE_STATE();
    std::vector<uint32_t> shades;
    std::vector<bool> results;
    // At 30 the fade-in finishes on its fourth call: black, then about half (sin 30° = 0.5 of
    // 255), then full brightness on the fourth.
    for (int i = 0; i < 4; ++i) {
        DDFillRect(&g_DD.sdBackBuffer, 0, 0, 640, 480, 0xFFFFFFFF);
        results.push_back(DDFadeIn(30));
        shades.push_back(BackPixel(1, 1) & 0xFF);
    }
    DDEndScene();
    EXPECT_EQ((std::vector<bool>{false, false, false, true}), results);
    EXPECT_EQ(0u, shades[0]);
    EXPECT_NEAR(127, int(shades[1]), 2);  // sin 30 = 0.5
    EXPECT_EQ(0xFFu, shades[3]);
    // A finished fade-in puts its angle back to 0, so the next fade-in starts from black again.
    EXPECT_EQ(0.0, g_Fade.dInAngle);
}

TEST_F(DrawingTest, NumbersArePaddedFromTheirDigitPictures)
{
    Picture digits(80, 8, 0);
    // Digit d is grey 0x10 × (d + 1) in every channel, so a pixel's value names the digit drawn
    // there: 7 gives 0x808080 and 0 gives 0x101010.
    for (int d = 0; d < 10; ++d) digits.Fill(d * 8, 0, 8, 8, 0x101010u * (d + 1));
    ASSERT_TRUE(WritePng("digits.png", digits));
    SURFACE_DATA sd;
    sd.Clear();
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&sd, "digits.png", 1, 32, 0, 0, 0, 0, 0, 0, 0));
    // Value 7 in 3 cells lands in the third cell (x 16) with flag 0 and in the middle cell (x 8)
    // with flag 1. A lone 0 still draws digit 0. 305 in 2 cells still draws all three digits, 3, 0
    // and 5, at x 0, 8 and 16.
    DDDrawNumber(&target_, 0, 0, 8, 8, &sd, 0, 0, 0, 7, 3, 0);
    DDDrawNumber(&target_, 0, 10, 8, 8, &sd, 0, 0, 0, 7, 3, 1);
    DDDrawNumber(&target_, 0, 20, 8, 8, &sd, 0, 0, 0, 0, 1, 0);
    DDDrawNumber(&target_, 0, 30, 8, 8, &sd, 0, 0, 0, 305, 2, 0);
    EXPECT_EQ(0, Ink(0, 0, 16, 8));
    EXPECT_EQ(0xFF808080u, PixelAt(&target_, 16, 0));
    EXPECT_EQ(0, Ink(0, 10, 8, 8));
    EXPECT_EQ(0xFF808080u, PixelAt(&target_, 8, 10));
    EXPECT_EQ(0, Ink(16, 10, 8, 8));
    EXPECT_EQ(0xFF101010u, PixelAt(&target_, 0, 20));
    EXPECT_EQ(0xFF404040u, PixelAt(&target_, 0, 30));
    EXPECT_EQ(0xFF101010u, PixelAt(&target_, 8, 30));
    EXPECT_EQ(0xFF606060u, PixelAt(&target_, 16, 30));
    DDReleaseSurface(&sd);
}

TEST_F(DrawingTest, StripesAndWaves)
{
    Picture p(100, 40, 0x00C000);
    ASSERT_TRUE(WritePng("strip.png", p));
    SURFACE_DATA sd;
    sd.Clear();
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&sd, "strip.png", 1, 32, 0, 0, 0, 0, 0, 0, 0));

    // Strips 30 wide over a width of 100 give three whole strips, 90 columns of 40 rows; the last
    // 10-column part is not drawn. With offset 5, the second strip (x 230 to 259) rises to y 5,
    // and the first falls to rows 15 to 54.
    DDBltStripes(&target_, 0, 10, 100, 40, 30, 0, &sd, 0, 0, 1, 1);
    EXPECT_EQ(90 * 40, Ink(0, 10, 100, 40));
    DDBltStripes(&target_, 200, 10, 100, 40, 30, 5, &sd, 0, 0, 1, 1);
    EXPECT_EQ(0xFF00C000u, PixelAt(&target_, 235, 5)) << "odd strip up";
    EXPECT_EQ(0u, PixelAt(&target_, 205, 5)) << "even strip down";
    EXPECT_EQ(0xFF00C000u, PixelAt(&target_, 205, 54));

    // Clears the target the same way SetUp does, so each wave count starts from no ink.
    DDFillSurface(&target_, g_DD.lpDevInfo->dwTransKey);
    // Strip 0 draws nothing. With amplitude 0 the picture keeps its place: all 100 × 40 pixels,
    // none outside.
    DDBltWave(&target_, 0, 100, 100, 40, 1.0, 8.0, 0.0, 0, &sd, 0, 0, 1, 1);
    EXPECT_EQ(0, Ink(0, 0, 640, 480));
    DDBltWave(&target_, 0, 100, 100, 40, 2.0, 0.0, 30.0, 1, &sd, 0, 0, 1, 1);
    EXPECT_EQ(100 * 40, Ink(0, 100, 100, 40));
    EXPECT_EQ(100 * 40, Ink(0, 0, 640, 480));
    DDFillSurface(&target_, g_DD.lpDevInfo->dwTransKey);
    // Amplitude 10 with strips of 4 at x 50: the first row reaches x 151, past the picture's right
    // edge at 150, and the total stays 4000.
    DDBltWave(&target_, 50, 100, 100, 40, 1.0, 10.0, 0.0, 4, &sd, 0, 0, 1, 0);
    EXPECT_EQ(0xFF00C000u, PixelAt(&target_, 50 + 100 + 1, 100)) << "the first rows move right";
    EXPECT_EQ(100 * 40, Ink(0, 0, 640, 480)) << "rows moved, none lost";
    DDReleaseSurface(&sd);
}

TEST_F(DrawingTest, BoxFrameLiesOutsideTheBox)
{
    // A 40 × 30 box at (20, 20) with a 2-pixel red frame. The frame covers 18 to 61 by 18 to 51,
    // and the skin fills 20 to 59 by 20 to 49. Ink is 44 × 34 in all, and (17, 17) stays empty.
    DDDrawBox(&target_, 20, 20, 40, 30, &table_[6], 2, 0xFFFF0000);
    EXPECT_EQ(0xFFFF0000u, PixelAt(&target_, 18, 18));
    EXPECT_EQ(0xFFFF0000u, PixelAt(&target_, 61, 51));
    EXPECT_EQ(0xFF000000 | kSkinRgb, PixelAt(&target_, 20, 20));
    EXPECT_EQ(0xFF000000 | kSkinRgb, PixelAt(&target_, 59, 49));
    EXPECT_EQ(0u, PixelAt(&target_, 17, 17));
    EXPECT_EQ(40 * 30 + (44 * 34 - 40 * 30), Ink(0, 0, 100, 100));
}

}  // namespace
