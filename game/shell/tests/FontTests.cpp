// Fonts on a real device, read back from a transparent render target.
//  - The cell measure: lines, double-byte characters and picture codes.
//  - Picture codes draw their symbol cell; "#P" without digits is text.
//  - Both spaces advance without ink; a kanji leaves ink.
//  - The bracket shift of the proportional Gothic face only.
//  - A text box at 10000, 10000 is centred on the window skin.
//  - A non-render-target destination gets the text through the work
//    surface with its transparency.
//  - Formatted text is cut at 1023 bytes.
#include <string>

#include "game/shell/tests/DrawingFixture.h"

using namespace enginetest;

namespace {

TEST_F(DrawingTest, MeasuresOnTheCellGrid)
{
    struct Case {
        const char *text;
        int w, h;
    } cases[] = {
        {"ab\nc", 32, 32}, {"", 0, 16}, {"#P12.a", 32, 16}, {"文字\n", 32, 32}, {"a\n\nbcd", 48, 48},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        int w = -1, h = -1;
        g_Font[2].MeasureText(&target_, c.text, &w, &h);
        EXPECT_EQ(c.w, w);
        EXPECT_EQ(c.h, h);
    }
    int w = 0, h = 0;
    g_Font[4].MeasureText(&target_, "ab", &w, &h);
    EXPECT_EQ(64, w);
    EXPECT_EQ(32, h);
}

TEST_F(DrawingTest, PictureCodesDrawTheirSymbolCell)
{
    g_Font[2].DrawText(&target_, 0, 0, "#P12.a", 0);
    EXPECT_EQ(0xFF000000 | SymbolRgb(12), PixelAt(&target_, 8, 8));
    EXPECT_GT(Ink(16, 0, 16, 16), 0) << "the letter after the code";

    // Without digits the two characters are text.
    g_Font[2].DrawText(&target_, 0, 32, "#P", 0);
    EXPECT_GT(Ink(0, 32, 16, 16), 0);
    EXPECT_GT(Ink(16, 32, 16, 16), 0);
    EXPECT_NE(0xFF000000 | SymbolRgb(0), PixelAt(&target_, 8, 40));
}

TEST_F(DrawingTest, SpacesAdvanceWithoutInkAndKanjiShow)
{
    g_Font[2].DrawText(&target_, 0, 0, "　 x", 0);
    EXPECT_EQ(0, Ink(0, 0, 32, 16));
    EXPECT_GT(Ink(32, 0, 16, 16), 0);
    g_Font[4].DrawText(&target_, 0, 100, "文字", 0);
    EXPECT_GT(Ink(0, 100, 32, 32), 20);
    EXPECT_GT(Ink(32, 100, 32, 32), 20);
}

TEST_F(DrawingTest, BracketsOfTheProportionalGothicFaceMoveAQuarterRight)
{
    // "IPAPGothic" is the face the wine prefix draws "ＭＳ Ｐゴシック" with: same
    // glyphs, only the name differs.
    FONT_CLASS other;
    ASSERT_TRUE(other.Create("IPAPGothic", 0, 16, 16, 16, 0xFFFAFAFA, nullptr, 1, 0, nullptr, 0));
    for (const char *bracket : {"（", "("}) {
        SCOPED_TRACE(bracket);
        DDFillSurface(&target_, g_DD.lpDevInfo->dwTransKey);
        g_Font[2].DrawText(&target_, 0, 0, bracket, 0);
        other.DrawText(&target_, 0, 40, bracket, 0);
        const int shifted = LeftmostInk(&target_, 0, 0, 40, 20, 0);
        const int plain = LeftmostInk(&target_, 0, 40, 40, 20, 0);
        ASSERT_GE(plain, 0);
        EXPECT_EQ(plain + 16 / 4, shifted);
    }
    // Centring turns the shift off: the glyph sits centred in its cell.
    g_Font[2].m_bCentre = 1;
    DDFillSurface(&target_, g_DD.lpDevInfo->dwTransKey);
    g_Font[2].DrawText(&target_, 0, 0, "a", 0);
    const int left = LeftmostInk(&target_, 0, 0, 16, 16, 0);
    EXPECT_GE(left, 2);
    other.Release();
}

TEST_F(DrawingTest, TextBoxAtTenThousandIsCentredOnTheSkin)
{
    g_Font[2].DrawTextBoxAuto(&target_, kCentred, kCentred, "abc");
    const int x = kSkinW / 2 - 48 / 2, y = kSkinH / 2 - 16 / 2;
    EXPECT_EQ(0xFFFAFAFA, PixelAt(&target_, x - 1, y - 1)) << "frame outside the box";
    EXPECT_EQ(0xFFFAFAFA, PixelAt(&target_, x + 48, y + 16));
    EXPECT_EQ(0u, PixelAt(&target_, x - 2, y - 2));
    EXPECT_EQ(0xFF000000 | kSkinRgb, PixelAt(&target_, x + 47, y));
    EXPECT_GT(CountInk(&target_, x, y, 48, 16, 0xFF000000 | kSkinRgb), 0) << "the text";
}

TEST_F(DrawingTest, TextOnASystemMemorySurfaceGoesThroughTheWorkSurface)
{
    SURFACE_DATA memory;
    memory.Clear();
    ASSERT_TRUE(DDCreateSurface(&memory, 64, 32, 1, 0, DTMEMORYTYPE_SYSTEM, 0, 0));
    DDFillRect(&memory, 0, 0, 64, 32, 0xFF102030);
    g_Font[2].DrawText(&memory, 0, 0, "A#P1", 0);
    EXPECT_GT(CountInk(&memory, 0, 0, 16, 16, 0xFF102030), 0) << "the letter";
    EXPECT_EQ(0xFF000000 | SymbolRgb(1), PixelAt(&memory, 24, 8)) << "the symbol";
    EXPECT_EQ(0, CountInk(&memory, 32, 0, 32, 32, 0xFF102030)) << "background kept";
    DDReleaseSurface(&memory);
}

TEST(FontText, PrintfCutsAt1023Bytes)
{
    const std::string longText(2000, 'a');
    EXPECT_EQ(1023u, FormatFontText("%s", longText.c_str()).size());
    EXPECT_EQ("FPS60( 3)", FormatFontText("FPS%2d(%2d)", 60, 3));
    EXPECT_EQ(3, LineLength("abc\nde"));
    EXPECT_EQ(0, LineLength(""));
}

TEST_F(DrawingTest, CacheFlagWithoutSpacingIsRefusedAndCachesServeText)
{
    FONT_CLASS font;
    EXPECT_FALSE(font.Create("ＭＳ Ｐゴシック", 0, 16, 0, 16, 0xFFFAFAFA, nullptr, 1, 0, nullptr, 1));
    EXPECT_EQ(nullptr, font.m_lpFastFont_Half);
    font.Release();

    ASSERT_TRUE(font.Create("ＭＳ Ｐゴシック", 0, 16, 16, 16, 0xFFFAFAFA, nullptr, 1, 0, nullptr, 1));
    ASSERT_NE(nullptr, font.m_lpFastFont_FullAdd);
    EXPECT_EQ(32, font.m_lpFastFont_FullAdd->m_nColumns);
    const int preloaded = font.m_lpFastFont_FullAdd->m_nCount;
    EXPECT_GT(preloaded, 100);
    font.DrawText(&target_, 0, 0, "a漢", 0);
    EXPECT_GT(Ink(0, 0, 16, 16), 0);
    EXPECT_GT(Ink(16, 0, 16, 16), 0);
    EXPECT_EQ(preloaded + 1, font.m_lpFastFont_FullAdd->m_nCount) << "the kanji was added";
    font.Release();
}

}  // namespace
