// Drawing surface and picture loaders. Cases:
//  - PNG with alpha: alpha 0 -> black, opaque black -> (B 1, G 0, R 0), other
//    pixels copied; the mask holes exactly the alpha-0 pixels, and a masked
//    copy leaves the destination visible there only
//  - PNG without alpha and a BMP: the key colour, compared as B, G, R bytes
//    (its byte-reversed twin is not transparent), becomes black with a white
//    mask; a BMP loaded after an alpha PNG uses the key, not black
//  - PNG forms libpng expands: palette with tRNS, 16-bit grey; gamma from
//    the file's gAMA, none without it
//  - damaged PNGs (cut at several points, wrong signature) fail with one box
//  - BMP 24 (width 3: padded rows), 8 (colour table), 32 (fourth byte
//    dropped), top-down; 16-bit refused with its bit count; absurd headers
//    (sizes, offsets, compression, short data) fail cleanly
//  - LoadPicture: "E", base name PNG before BMP, BMP alone, neither (named
//    message / optional), mirroring of cells in the three modes
//  - DrawGrid line positions, DrawText line spacing
#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/ColourKey.h"
#include "data/Report.h"
#include "framework/Dib.h"
#include "tests/common/TempDir.h"

namespace {

using Bytes = std::vector<unsigned char>;

std::vector<std::string> g_boxes;

int RecordBox(HWND, const char *text, const char *, UINT)
{
    g_boxes.push_back(text);
    return IDOK;
}

// Files live in the test's own temporary folder (the current directory).
std::string PathOf(const char *name)
{
    char dir[MAX_PATH];
    GetCurrentDirectoryA(sizeof dir, dir);
    return std::string(dir) + "\\" + name;
}

void WriteFile(const std::string &path, const Bytes &bytes)
{
    FILE *fp = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, fp) << path;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), fp);
    std::fclose(fp);
}

struct PngSpec {
    PngSpec(int w, int h, int type, int depth = 8) : width(w), height(h), colorType(type), bitDepth(depth) {}
    int width;
    int height;
    int colorType;              // PNG_COLOR_TYPE_*
    int bitDepth;
    Bytes pixels;               // rows in file order, file channel order
    double gamma = 0;           // 0: no gAMA chunk
    std::vector<png_color> palette;
    Bytes trans;                // tRNS alphas of palette entries
};

void PngWriteBytes(png_structp png, png_bytep data, size_t length)
{
    Bytes *out = static_cast<Bytes *>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void PngFlush(png_structp) {}

Bytes EncodePng(const PngSpec &spec)
{
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return Bytes();
    }
    png_set_write_fn(png, &out, PngWriteBytes, PngFlush);
    png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colorType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (spec.gamma > 0) png_set_gAMA(png, info, spec.gamma);
    if (!spec.palette.empty())
        png_set_PLTE(png, info, spec.palette.data(), static_cast<int>(spec.palette.size()));
    if (!spec.trans.empty())
        png_set_tRNS(png, info, spec.trans.data(), static_cast<int>(spec.trans.size()), nullptr);
    png_write_info(png, info);
    const size_t rowBytes = spec.pixels.size() / spec.height;
    for (int y = 0; y < spec.height; ++y)
        png_write_row(png, spec.pixels.data() + rowBytes * y);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

void Put16(Bytes &b, size_t at, uint16_t v)
{
    b[at] = v & 0xFF;
    b[at + 1] = v >> 8;
}

void Put32(Bytes &b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// A BMP with a 40-byte header. rows are given top row first as B, G, R[, X]
// (or indices for 8 bits) without padding; the file stores them bottom-up
// (or top-down with a negative height) with each row padded to 4 bytes.
Bytes EncodeBmp(int width, int height, int bitCount, const Bytes &rows,
                const Bytes &table = Bytes(), bool topDown = false)
{
    const int bpp = bitCount / 8;
    const int stride = ((width * bitCount + 31) / 32) * 4;
    const size_t offset = 54 + table.size();
    Bytes b(offset + static_cast<size_t>(stride) * height, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<uint32_t>(b.size()));
    Put32(b, 10, static_cast<uint32_t>(offset));
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<uint32_t>(width));
    Put32(b, 22, static_cast<uint32_t>(topDown ? -height : height));
    Put16(b, 26, 1);
    Put16(b, 28, static_cast<uint16_t>(bitCount));
    Put32(b, 46, static_cast<uint32_t>(table.size() / 4));
    std::copy(table.begin(), table.end(), b.begin() + 54);
    for (int y = 0; y < height; ++y) {
        const int fileRow = topDown ? y : height - 1 - y;
        std::copy(rows.begin() + static_cast<size_t>(y) * width * bpp,
                  rows.begin() + static_cast<size_t>(y + 1) * width * bpp,
                  b.begin() + offset + static_cast<size_t>(fileRow) * stride);
    }
    return b;
}

Bytes PixelBgr(const DIB_CLASS &dib, int x, int y)
{
    const unsigned char *p = dib.PixelAt(x, y);
    if (!p) return Bytes();
    return Bytes(p, p + 3);
}

Bytes MaskBgr(const DIB_CLASS &dib, int x, int y)
{
    const unsigned char *p = dib.m_lpMaskBits + static_cast<size_t>(dib.Stride()) * y + x * 3;
    return Bytes(p, p + 3);
}

const Bytes kBlack = {0, 0, 0};
const Bytes kWhite = {255, 255, 255};

class DibTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_boxes.clear();
        previousBox_ = SetMessageBoxFn(RecordBox);
        const unsigned char key[4] = {0x10, 0x20, 0x30, 0};  // B, G, R
        SetKeyColour(key);
    }
    void TearDown() override { SetMessageBoxFn(previousBox_); }

    PICTURE_REQUEST Request(const std::string &path, int bMask = 0)
    {
        PICTURE_REQUEST r;
        lstrcpynA(r.szFileName, path.c_str(), sizeof r.szFileName);
        r.nBitCount = 24;
        r.bMask = bMask;
        return r;
    }

    TempDir dir_;
    MessageBoxFn previousBox_ = nullptr;
};

// Four pixels R, G, B, A each: transparent red, opaque black, opaque
// colour, half-transparent colour.
PngSpec AlphaPng()
{
    PngSpec spec(4, 1, PNG_COLOR_TYPE_RGB_ALPHA);
    spec.pixels = {255, 0, 0, 0,   0, 0, 0, 255,   10, 20, 30, 255,   200, 100, 50, 128};
    return spec;
}

TEST_F(DibTest, PngAlphaKeepsBlackForTransparencyAndMasksExactlyTheClearPixels)
{
    const std::string path = PathOf("alpha.png");
    WriteFile(path, EncodePng(AlphaPng()));
    DIB_CLASS dib;
    ASSERT_EQ(1, dib.LoadPicture(Request(path, 1)));
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_EQ(1, dib.m_bAlpha);
    EXPECT_EQ(4, dib.m_nWidth);
    EXPECT_EQ(kBlack, PixelBgr(dib, 0, 0));
    EXPECT_EQ((Bytes{1, 0, 0}), PixelBgr(dib, 1, 0));
    EXPECT_EQ((Bytes{30, 20, 10}), PixelBgr(dib, 2, 0));
    EXPECT_EQ((Bytes{50, 100, 200}), PixelBgr(dib, 3, 0));
    EXPECT_EQ(kWhite, MaskBgr(dib, 0, 0));
    for (int x = 1; x < 4; ++x) EXPECT_EQ(kBlack, MaskBgr(dib, x, 0)) << x;

    // The masked copy: destination shows through only where alpha was 0.
    DIB_CLASS dest;
    ASSERT_EQ(1, dest.Create(4, 1, 24, 0));
    const unsigned char green[3] = {0, 200, 0};
    dest.FillRgb(green);
    dest.Blt(0, 0, 4, 1, dib, 0, 0, 0);
    GdiFlush();
    EXPECT_EQ((Bytes{0, 200, 0}), PixelBgr(dest, 0, 0));
    EXPECT_EQ((Bytes{1, 0, 0}), PixelBgr(dest, 1, 0));
    EXPECT_EQ((Bytes{30, 20, 10}), PixelBgr(dest, 2, 0));
    EXPECT_EQ((Bytes{50, 100, 200}), PixelBgr(dest, 3, 0));

    // Without the mask the copy is plain.
    dest.FillRgb(green);
    dest.Blt(0, 0, 4, 1, dib, 0, 0, 1);
    GdiFlush();
    EXPECT_EQ(kBlack, PixelBgr(dest, 0, 0));
}

// Copies between 24-bit surfaces are done on the pixels: each case, cut at
// either surface's edges, must leave exactly the bytes GDI's own block
// transfers leave (plain, and the mask's AND then the picture's OR).
TEST_F(DibTest, PixelCopiesMatchGdiAtEveryEdge)
{
    DIB_CLASS src;
    ASSERT_EQ(1, src.Create(13, 11, 24, 1));
    GdiFlush();
    const size_t srcPitch = (13 * 3 + 3) & ~3;
    for (int y = 0; y < 11; ++y) {
        for (int i = 0; i < 13 * 3; ++i) {
            src.m_lpBits[y * srcPitch + i] = static_cast<unsigned char>(y * 31 + i * 7);
            src.m_lpMaskBits[y * srcPitch + i] = (i / 3 + y) % 3 == 0 ? 0xFF : 0x00;
        }
    }
    struct Case {
        int x, y, w, h, sx, sy;
    } const cases[] = {
        {2, 3, 5, 4, 1, 2},      // inside both
        {-3, -2, 8, 6, 0, 0},    // off the destination's top left
        {15, 10, 8, 8, 0, 0},    // past its bottom right
        {1, 1, 20, 20, 0, 0},    // larger than the source
        {4, 4, 6, 6, -2, -3},    // the source starts before its picture
        {0, 0, 6, 6, 10, 9},     // runs off the source's end
        {30, 30, 4, 4, 0, 0},    // nowhere
    };
    for (int masked = 0; masked < 2; ++masked) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << (masked ? "masked " : "plain ") << c.x << "," << c.y << " "
                                            << c.w << "x" << c.h << " from " << c.sx << "," << c.sy);
            DIB_CLASS mine, gdi;
            ASSERT_EQ(1, mine.Create(19, 17, 24, 0));
            ASSERT_EQ(1, gdi.Create(19, 17, 24, 0));
            const unsigned char grey[3] = {90, 140, 190};
            mine.FillRgb(grey);
            gdi.FillRgb(grey);
            mine.Blt(c.x, c.y, c.w, c.h, src, c.sx, c.sy, masked ? 0 : 1);
            if (masked) {
                BitBlt(gdi.m_hDC, c.x, c.y, c.w, c.h, src.m_hMaskDC, c.sx, c.sy, SRCAND);
                BitBlt(gdi.m_hDC, c.x, c.y, c.w, c.h, src.m_hDC, c.sx, c.sy, SRCPAINT);
            } else {
                BitBlt(gdi.m_hDC, c.x, c.y, c.w, c.h, src.m_hDC, c.sx, c.sy, SRCCOPY);
            }
            GdiFlush();
            const size_t bytes = static_cast<size_t>((19 * 3 + 3) & ~3) * 17;
            EXPECT_EQ(0, memcmp(mine.m_lpBits, gdi.m_lpBits, bytes));
        }
    }
}

TEST_F(DibTest, KeyColourIsComparedAsBlueGreenRedBytes)
{
    // File pixels are R, G, B. The key is B 0x10, G 0x20, R 0x30.
    PngSpec spec(3, 1, PNG_COLOR_TYPE_RGB);
    spec.pixels = {0x30, 0x20, 0x10,   0x10, 0x20, 0x30,   0, 0, 0};
    const std::string path = PathOf("key.png");
    WriteFile(path, EncodePng(spec));
    DIB_CLASS dib;
    ASSERT_EQ(1, dib.LoadPicture(Request(path, 1)));
    EXPECT_EQ(0, dib.m_bAlpha);
    EXPECT_EQ(kBlack, PixelBgr(dib, 0, 0));
    EXPECT_EQ(kWhite, MaskBgr(dib, 0, 0));
    EXPECT_EQ((Bytes{0x30, 0x20, 0x10}), PixelBgr(dib, 1, 0));  // the reversed twin shows
    EXPECT_EQ(kBlack, MaskBgr(dib, 1, 0));
    EXPECT_EQ(kBlack, MaskBgr(dib, 2, 0));  // black without alpha is not transparent

    // Without a mask the key colour stays as it is.
    DIB_CLASS plain;
    ASSERT_EQ(1, plain.LoadPicture(Request(path, 0)));
    EXPECT_EQ((Bytes{0x10, 0x20, 0x30}), PixelBgr(plain, 0, 0));
}

TEST_F(DibTest, BmpAfterAlphaPngTakesItsMaskFromTheKey)
{
    const std::string png = PathOf("first.png");
    WriteFile(png, EncodePng(AlphaPng()));
    // B, G, R: key, black.
    const std::string bmp = PathOf("second.bmp");
    WriteFile(bmp, EncodeBmp(2, 1, 24, {0x10, 0x20, 0x30, 0, 0, 0}));
    DIB_CLASS dib;
    ASSERT_EQ(1, dib.LoadPicture(Request(png, 1)));
    ASSERT_EQ(1, dib.LoadPicture(Request(bmp, 1)));
    EXPECT_EQ(0, dib.m_bAlpha);
    EXPECT_EQ(kWhite, MaskBgr(dib, 0, 0));
    EXPECT_EQ(kBlack, PixelBgr(dib, 0, 0));
    EXPECT_EQ(kBlack, MaskBgr(dib, 1, 0));
}

TEST_F(DibTest, PngFormsThatLibpngExpands)
{
    // Palette with a transparent entry 0.
    PngSpec pal(3, 1, PNG_COLOR_TYPE_PALETTE);
    pal.palette = {{0, 0, 0}, {10, 20, 30}, {0, 0, 0}};
    pal.trans = {0};
    pal.pixels = {0, 1, 2};
    const std::string palPath = PathOf("palette.png");
    WriteFile(palPath, EncodePng(pal));
    DIB_CLASS dib;
    ASSERT_EQ(1, dib.LoadPicture(Request(palPath)));
    EXPECT_EQ(1, dib.m_bAlpha);
    EXPECT_EQ(kBlack, PixelBgr(dib, 0, 0));
    EXPECT_EQ((Bytes{30, 20, 10}), PixelBgr(dib, 1, 0));
    EXPECT_EQ((Bytes{1, 0, 0}), PixelBgr(dib, 2, 0));

    // 16-bit grey (big-endian samples) becomes 8-bit grey RGB.
    PngSpec grey(2, 1, PNG_COLOR_TYPE_GRAY, 16);
    grey.pixels = {0x80, 0x11, 0xFF, 0xFF};
    const std::string greyPath = PathOf("grey16.png");
    WriteFile(greyPath, EncodePng(grey));
    ASSERT_EQ(1, dib.LoadPicture(Request(greyPath)));
    EXPECT_EQ(0, dib.m_bAlpha);
    EXPECT_EQ((Bytes{0x80, 0x80, 0x80}), PixelBgr(dib, 0, 0));
    EXPECT_EQ(kWhite, PixelBgr(dib, 1, 0));
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(DibTest, GammaComesFromTheFile)
{
    PngSpec spec(1, 1, PNG_COLOR_TYPE_RGB);
    spec.pixels = {128, 128, 128};
    const std::string none = PathOf("nogamma.png");
    WriteFile(none, EncodePng(spec));
    spec.gamma = 1.0;  // linear file on a 2.2 screen: brightened
    const std::string linear = PathOf("linear.png");
    WriteFile(linear, EncodePng(spec));
    DIB_CLASS dib;
    ASSERT_EQ(1, dib.LoadPicture(Request(none)));
    EXPECT_EQ((Bytes{128, 128, 128}), PixelBgr(dib, 0, 0));
    ASSERT_EQ(1, dib.LoadPicture(Request(linear)));
    const Bytes p = PixelBgr(dib, 0, 0);
    EXPECT_NEAR(186, p[0], 1);  // 255 * (128 / 255) ^ (1 / 2.2)
}

TEST_F(DibTest, DamagedPngFailsWithOneBoxAndKeepsTheSurface)
{
    PngSpec spec(16, 16, PNG_COLOR_TYPE_RGB);
    spec.pixels.assign(16 * 16 * 3, 0);
    for (size_t i = 0; i < spec.pixels.size(); ++i) spec.pixels[i] = static_cast<unsigned char>(i * 7);
    const Bytes whole = EncodePng(spec);
    ASSERT_GT(whole.size(), 80u);
    struct Case { size_t length; const char *what; };
    const Case cases[] = {
        {0, "empty"},
        {5, "inside the signature"},
        {20, "inside the header chunk"},
        {33, "header only"},
        {whole.size() / 2, "half the data"},
        {whole.size() - 6, "inside the end chunk"},
    };
    DIB_CLASS dib;
    ASSERT_EQ(1, dib.Create(2, 2, 24, 0));
    for (const Case &c : cases) {
        g_boxes.clear();
        const std::string path = PathOf("cut.png");
        WriteFile(path, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(c.length)));
        EXPECT_EQ(0, dib.LoadPicture(Request(path))) << c.what;
        ASSERT_EQ(1u, g_boxes.size()) << c.what;
        EXPECT_NE(std::string::npos, g_boxes[0].find(path)) << c.what;
        EXPECT_EQ(2, dib.m_nWidth) << c.what;
    }
    // A file that is no PNG at all.
    g_boxes.clear();
    const std::string fake = PathOf("fake.png");
    WriteFile(fake, EncodeBmp(1, 1, 24, {1, 2, 3}));
    EXPECT_EQ(0, dib.LoadPicture(Request(fake)));
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ(fake + " はpngファイルではありません！", g_boxes[0]);
}

TEST_F(DibTest, BmpBitCountsAndRowOrders)
{
    // Width 3, 24 bits: 9 bytes of pixels and 3 of padding per file row.
    const Bytes rgb3 = {1, 2, 3,  4, 5, 6,  7, 8, 9,
                        11, 12, 13,  14, 15, 16,  17, 18, 19};
    const Bytes file = EncodeBmp(3, 2, 24, rgb3);
    ASSERT_EQ(54u + 24u, file.size());
    WriteFile(PathOf("w3.bmp"), file);
    WriteFile(PathOf("w3top.bmp"), EncodeBmp(3, 2, 24, rgb3, Bytes(), true));
    for (const char *name : {"w3.bmp", "w3top.bmp"}) {
        DIB_CLASS dib;
        ASSERT_EQ(1, dib.LoadPicture(Request(PathOf(name)))) << name;
        EXPECT_EQ(12, dib.Stride());
        EXPECT_EQ((Bytes{1, 2, 3}), PixelBgr(dib, 0, 0)) << name;
        EXPECT_EQ((Bytes{7, 8, 9}), PixelBgr(dib, 2, 0)) << name;
        EXPECT_EQ((Bytes{11, 12, 13}), PixelBgr(dib, 0, 1)) << name;
        EXPECT_EQ((Bytes{17, 18, 19}), PixelBgr(dib, 2, 1)) << name;
        EXPECT_EQ(11, dib.m_lpBits[12]) << name;  // second row starts after the padding
    }

    // 8 bits through a colour table of three entries (B, G, R, 0 each).
    WriteFile(PathOf("p8.bmp"), EncodeBmp(3, 1, 8, {2, 0, 1},
                                          {10, 20, 30, 0,  40, 50, 60, 0,  70, 80, 90, 0}));
    DIB_CLASS dib8;
    ASSERT_EQ(1, dib8.LoadPicture(Request(PathOf("p8.bmp"))));
    EXPECT_EQ((Bytes{70, 80, 90}), PixelBgr(dib8, 0, 0));
    EXPECT_EQ((Bytes{10, 20, 30}), PixelBgr(dib8, 1, 0));
    EXPECT_EQ((Bytes{40, 50, 60}), PixelBgr(dib8, 2, 0));

    // 32 bits: the fourth byte is dropped.
    WriteFile(PathOf("x32.bmp"), EncodeBmp(2, 1, 32, {1, 2, 3, 0, 4, 5, 6, 255}));
    DIB_CLASS dib32;
    ASSERT_EQ(1, dib32.LoadPicture(Request(PathOf("x32.bmp"))));
    EXPECT_EQ((Bytes{1, 2, 3}), PixelBgr(dib32, 0, 0));
    EXPECT_EQ((Bytes{4, 5, 6}), PixelBgr(dib32, 1, 0));
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(DibTest, BadBmpsFailCleanly)
{
    const Bytes good = EncodeBmp(2, 2, 24, Bytes(12, 7));
    struct Case {
        const char *what;
        size_t at;        // where to patch (0: no patch)
        int bytes;        // 2 or 4
        uint32_t value;
        size_t length;    // bytes kept (0: all)
        const char *message;  // the box's text after the path
    };
    const char *const bad = " が読み込めません！\nファイルが不正、もしくは対応していない形式です。";
    const Case cases[] = {
        {"16-bit", 28, 2, 16, 0,
         " (16bit)の読み込みに失敗しました！\n8bit,24bit,32bit以外のカラーには対応していません。"},
        {"no BM", 0, 2, 0x4141, 0, " はビットマップファイルではありません！"},
        {"short file header", 0, 0, 0, 10, " はビットマップファイルではありません！"},
        {"short info header", 0, 0, 0, 30, bad},
        {"huge width", 18, 4, 1000000000, 0, bad},
        {"negative width", 18, 4, 0xFFFFFFFF, 0, bad},
        {"huge height", 22, 4, 0x7FFFFFFF, 0, bad},
        {"zero height", 22, 4, 0, 0, bad},
        {"offset past the end", 10, 4, 0xFFFFFF00, 0, bad},
        {"offset inside the header", 10, 4, 20, 0, bad},
        {"run-length compressed", 30, 4, 1, 0, bad},
        {"header size 12", 14, 4, 12, 0, bad},
        {"pixels cut short", 0, 0, 0, 60, bad},
        {"8-bit table larger than 256", 0, 0, 0, 0, bad},
    };
    DIB_CLASS dib;
    for (const Case &c : cases) {
        Bytes b = good;
        if (std::strcmp(c.what, "8-bit table larger than 256") == 0) {
            b = EncodeBmp(2, 1, 8, {0, 0}, Bytes(8, 0));
            Put32(b, 46, 100000);
        }
        if (c.at || c.bytes) {
            if (c.bytes == 2) Put16(b, c.at, static_cast<uint16_t>(c.value));
            else Put32(b, c.at, c.value);
        }
        if (c.length) b.resize(c.length);
        const std::string path = PathOf("bad.bmp");
        WriteFile(path, b);
        g_boxes.clear();
        EXPECT_EQ(0, dib.LoadPicture(Request(path))) << c.what;
        ASSERT_EQ(1u, g_boxes.size()) << c.what;
        EXPECT_EQ(path + c.message, g_boxes[0]) << c.what;
    }
}

TEST_F(DibTest, BaseNameTakesPngBeforeBmp)
{
    CreateDirectoryA(PathOf("image").c_str(), nullptr);
    PngSpec red(1, 1, PNG_COLOR_TYPE_RGB);
    red.pixels = {200, 0, 0};
    WriteFile(PathOf("image\\a.png"), EncodePng(red));
    WriteFile(PathOf("image\\a.bmp"), EncodeBmp(1, 1, 24, {0, 200, 0}));
    WriteFile(PathOf("image\\b.bmp"), EncodeBmp(1, 1, 24, {0, 0, 99}));
    DeleteFileA(PathOf("image\\b.png").c_str());

    DIB_CLASS dib;
    ASSERT_EQ(1, dib.LoadPictureSized(PathOf("image\\a.*").c_str(), 24, 0, 0, 0));
    EXPECT_EQ((Bytes{0, 0, 200}), PixelBgr(dib, 0, 0));
    ASSERT_EQ(1, dib.LoadPictureSized(PathOf("image\\b.*").c_str(), 24, 0, 0, 0));
    EXPECT_EQ((Bytes{0, 0, 99}), PixelBgr(dib, 0, 0));
    EXPECT_TRUE(g_boxes.empty());

    EXPECT_EQ(0, dib.LoadPictureSized(PathOf("image\\c.*").c_str(), 24, 0, 0, 0));
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ(PathOf("image\\c.png(または.bmp)") + " が見つかりません！", g_boxes[0]);

    g_boxes.clear();
    PICTURE_REQUEST optional = Request(PathOf("image\\c.*"));
    optional.bOptional = 1;
    EXPECT_EQ(1, dib.LoadPicture(optional));
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_EQ((Bytes{0, 0, 99}), PixelBgr(dib, 0, 0));  // left as it was

    // A named file that does not exist is reported.
    EXPECT_EQ(0, dib.LoadPictureSized(PathOf("image\\none.bmp").c_str(), 24, 0, 0, 0));
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ(PathOf("image\\none.bmp") + " が読み込めません！", g_boxes[0]);
}

TEST_F(DibTest, EmptySurfaceAndItsFailure)
{
    PICTURE_REQUEST r = Request("E", 1);
    r.nWidth = 5;
    r.nHeight = 3;
    DIB_CLASS dib;
    ASSERT_EQ(1, dib.LoadPicture(r));
    EXPECT_EQ(5, dib.m_nWidth);
    EXPECT_EQ(3, dib.m_nHeight);
    EXPECT_NE(nullptr, dib.m_hMaskDC);
    EXPECT_EQ(kWhite, PixelBgr(dib, 4, 2));

    r.nWidth = 0;
    EXPECT_EQ(0, dib.LoadPicture(r));
    ASSERT_EQ(1u, g_boxes.size());
    EXPECT_EQ("E が読み込めません！", g_boxes[0]);

    // 32-bit surfaces are bottom row first; PixelAt hides that.
    DIB_CLASS d32;
    ASSERT_EQ(1, d32.Create(2, 2, 32, 0));
    EXPECT_EQ(d32.m_lpBits + 8, d32.PixelAt(0, 0));
    ASSERT_EQ(1, d32.Create(2, 2, 8, 0));
    EXPECT_EQ(d32.m_lpBits + 4, d32.PixelAt(0, 1));
}

TEST_F(DibTest, MirroringCells)
{
    // 4 x 2 pixels numbered 0..7 in the blue byte, row by row.
    Bytes rows;
    for (int i = 0; i < 8; ++i) rows.insert(rows.end(), {static_cast<unsigned char>(i), 0, 0});
    WriteFile(PathOf("cells.bmp"), EncodeBmp(4, 2, 24, rows));
    struct Case { int flipW, flipH; int expected[8]; };
    const Case cases[] = {
        {0, 0, {0, 1, 2, 3, 4, 5, 6, 7}},
        {2, 0, {1, 0, 3, 2, 5, 4, 7, 6}},   // column strips of 2, full height
        {0, 1, {0, 1, 2, 3, 4, 5, 6, 7}},   // row strips of 1: nothing to turn
        {0, 2, {4, 5, 6, 7, 0, 1, 2, 3}},   // one row strip of 2
        {2, 2, {5, 4, 7, 6, 1, 0, 3, 2}},   // each 2 x 2 cell turned half round
        {3, 0, {2, 1, 0, 3, 6, 5, 4, 7}},   // the partial strip stays
    };
    for (const Case &c : cases) {
        DIB_CLASS dib;
        ASSERT_EQ(1, dib.LoadPictureSized(PathOf("cells.bmp").c_str(), 24, 0, c.flipW, c.flipH));
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(c.expected[i], PixelBgr(dib, i % 4, i / 4)[0]) << c.flipW << "x" << c.flipH << " @" << i;
    }
}

TEST_F(DibTest, GridLinesFallWhereTheCellsEnd)
{
    DIB_CLASS dib;
    ASSERT_EQ(1, dib.Create(80, 40, 24, 0));
    dib.DrawGrid(0, 0, 64, 32, 32, 16, RGB(255, 0, 0));
    GdiFlush();
    std::vector<int> columns, rows;
    for (int x = 0; x < 80; ++x)
        if (PixelBgr(dib, x, 8) != kWhite) columns.push_back(x);
    for (int y = 0; y < 40; ++y)
        if (PixelBgr(dib, 8, y) != kWhite) rows.push_back(y);
    EXPECT_EQ((std::vector<int>{0, 32, 63, 64}), columns);
    EXPECT_EQ((std::vector<int>{0, 16, 31, 32}), rows);
    EXPECT_EQ((Bytes{0, 0, 255}), PixelBgr(dib, 32, 8));
    EXPECT_EQ(nullptr, dib.m_hPen);  // released after drawing

    // Zero cell size draws nothing.
    DIB_CLASS blank;
    ASSERT_EQ(1, blank.Create(8, 8, 24, 0));
    blank.DrawGrid(0, 0, 8, 8, 0, 4, RGB(255, 0, 0));
    GdiFlush();
    for (int i = 0; i < 8; ++i) EXPECT_EQ(kWhite, PixelBgr(blank, i, i));
}

TEST_F(DibTest, TextLinesAreTwentyPixelsApart)
{
    DIB_CLASS dib;
    ASSERT_EQ(1, dib.Create(64, 64, 24, 0));
    ASSERT_NE(nullptr, dib.CreateFont("ＭＳ ゴシック", 0, 12));
    dib.DrawText(4, 2, "I\nI", RGB(0, 0, 0), TRANSPARENT);
    GdiFlush();
    std::vector<int> starts;  // first row of each band of ink
    bool inInk = false;
    for (int y = 0; y < 64; ++y) {
        bool ink = false;
        for (int x = 0; x < 64; ++x) ink = ink || PixelBgr(dib, x, y) != kWhite;
        if (ink && !inInk) starts.push_back(y);
        inInk = ink;
    }
    ASSERT_EQ(2u, starts.size());
    EXPECT_EQ(20, starts[1] - starts[0]);
    EXPECT_EQ(1, LineLength("I\nI"));
    EXPECT_EQ(3, LineLength("abc"));
}

}  // namespace
