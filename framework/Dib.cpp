// The drawing surface: creation, release, copies and drawing. The picture
// loaders are in DibLoad.cpp.
#include "framework/Dib.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

// Read only while an 8-bit surface is being created, when FillHeader copies it into the colour
// table.
unsigned char g_aDibPalette[256][4];

namespace {

// Room for the largest header we hand to CreateDIBSection: a 40-byte header
// followed by 256 colour entries, or a 124-byte version-5 header.
union DibHeader {
    BITMAPINFO info;
    BITMAPV5HEADER v5;
    // 40 + 256 * 4 = 1064 bytes, more than the 124-byte version-5 header, so both headers fit.
    unsigned char raw[sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD)];
};

void FillHeader(DibHeader &hdr, int w, int h, int bitCount)
{
    std::memset(&hdr, 0, sizeof hdr);
    if (bitCount == 32) {
        // Bottom-up with an explicit alpha mask, so GDI keeps the fourth byte.
        BITMAPV5HEADER &v5 = hdr.v5;
        v5.bV5Size = sizeof(BITMAPV5HEADER);
        v5.bV5Width = w;
        // A positive height makes the surface bottom-up; PixelAt reverses the row index for 32-bit
        // surfaces to match.
        v5.bV5Height = h;
        v5.bV5Planes = 1;
        v5.bV5BitCount = 32;
        v5.bV5Compression = BI_BITFIELDS;
        v5.bV5RedMask = 0x00FF0000;
        v5.bV5GreenMask = 0x0000FF00;
        v5.bV5BlueMask = 0x000000FF;
        v5.bV5AlphaMask = 0xFF000000;
        return;
    }
    // Heights of 8- and 24-bit surfaces are negated below, so the memory rows run top-down and
    // CopyPixels24 can index them directly.
    BITMAPINFOHEADER &bi = hdr.info.bmiHeader;
    bi.biSize = sizeof(BITMAPINFOHEADER);
    bi.biWidth = w;
    bi.biHeight = -h;  // top row first
    bi.biPlanes = 1;
    bi.biBitCount = static_cast<WORD>(bitCount);
    bi.biCompression = BI_RGB;
    if (bitCount == 8) {
        bi.biClrUsed = 256;
        RGBQUAD *table = hdr.info.bmiColors;
        for (int i = 0; i < 256; ++i) {
            table[i].rgbBlue = g_aDibPalette[i][0];
            table[i].rgbGreen = g_aDibPalette[i][1];
            table[i].rgbRed = g_aDibPalette[i][2];
            table[i].rgbReserved = g_aDibPalette[i][3];
        }
        // Whatever the shared palette holds, entry 0 is black and entry 255 is white; only their
        // reserved bytes come from the palette.
        table[0].rgbBlue = table[0].rgbGreen = table[0].rgbRed = 0;
        table[255].rgbBlue = table[255].rgbGreen = table[255].rgbRed = 255;
    }
}

bool MakeSection(const DibHeader &hdr, HDC &dc, HBITMAP &bitmap, HBITMAP &old,
                 unsigned char *&bits)
{
    void *pixels = nullptr;
    bitmap = CreateDIBSection(nullptr, &hdr.info, DIB_RGB_COLORS, &pixels, nullptr, 0);
    if (!bitmap) return false;
    bits = static_cast<unsigned char *>(pixels);
    dc = CreateCompatibleDC(nullptr);
    // The bitmap is already set when the DC fails, and the caller's Release frees it through
    // FreeSection.
    if (!dc) return false;
    old = static_cast<HBITMAP>(SelectObject(dc, bitmap));
    return true;
}

void FreeSection(HDC &dc, HBITMAP &bitmap, HBITMAP &old, unsigned char *&bits)
{
    // The original bitmap goes back into the DC before the section is deleted, because GDI will
    // not delete a bitmap that is still selected.
    if (dc && old) SelectObject(dc, old);
    if (bitmap) DeleteObject(bitmap);
    if (dc) DeleteDC(dc);
    // Every handle is nulled, so repeating Release (as Destroy and the destructor do) is harmless.
    dc = nullptr;
    bitmap = nullptr;
    old = nullptr;
    bits = nullptr;
}

}  // namespace

DIB_CLASS::~DIB_CLASS()
{
    Destroy();
}

int DIB_CLASS::Create(int w, int h, int bitCount, int bMask)
{
    // A surface is made afresh: whatever the object held before goes first,
    // so reloading a picture never leaks the previous one.
    Release();
    // A rejected size still leaves the object released and empty.
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide) return 0;
    DibHeader hdr;
    FillHeader(hdr, w, h, bitCount);
    if (!MakeSection(hdr, m_hDC, m_hBitmap, m_hOldBitmap, m_lpBits)) {
        Release();
        return 0;
    }
    // The mask uses the same header as the picture, so its size, bit count and row order match,
    // and CopyPixels24 can use one offset for both.
    if (bMask && !MakeSection(hdr, m_hMaskDC, m_hMaskBitmap, m_hOldMaskBitmap, m_lpMaskBits)) {
        Release();
        return 0;
    }
    // Only the picture is painted white. The flush completes the GDI fill before the program
    // writes to the pixels directly.
    BitBlt(m_hDC, 0, 0, w, h, nullptr, 0, 0, WHITENESS);
    GdiFlush();
    m_nWidth = w;
    m_nHeight = h;
    m_nBitCount = bitCount;
    GetObjectA(m_hBitmap, sizeof m_bm, &m_bm);
    return 1;
}

void DIB_CLASS::Release()
{
    // The pen lives in the image's device context: put the old one back
    // before that context goes.
    ReleasePen();
    FreeSection(m_hDC, m_hBitmap, m_hOldBitmap, m_lpBits);
    FreeSection(m_hMaskDC, m_hMaskBitmap, m_hOldMaskBitmap, m_lpMaskBits);
}

void DIB_CLASS::Destroy()
{
    // Only Destroy frees the font, so a font survives Release and a later Create.
    ReleasePen();
    Release();
    if (m_hFont) {
        DeleteObject(m_hFont);
        m_hFont = nullptr;
    }
}

unsigned char *DIB_CLASS::PixelAt(int x, int y) const
{
    if (!m_lpBits || x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return nullptr;
    // For example, with a height of 100, y = 0 on a 32-bit surface is memory row 99.
    const int row = (m_nBitCount == 32) ? m_nHeight - 1 - y : y;
    return m_lpBits + static_cast<size_t>(row) * Stride() + static_cast<size_t>(x) * (m_nBitCount / 8);
}

namespace {

// A copy between two 24-bit surfaces done on their pixels: what the two
// block transfers below do (SRCCOPY, or SRCAND of the mask then SRCPAINT of
// the picture), cut to both surfaces, without a GDI call per cell; the map
// views copy thousands of cells a frame. False when the surfaces are not of
// that kind (GDI does the copy then).
bool CopyPixels24(DIB_CLASS &dst, int x, int y, int w, int h, const DIB_CLASS &src, int sx, int sy, bool masked)
{
    if (!dst.m_lpBits || !src.m_lpBits || dst.m_nBitCount != 24 || src.m_nBitCount != 24) return false;
    if (masked && !src.m_lpMaskBits) return false;
    if (w <= 0 || h <= 0) return false;  // GDI's own reading of such extents
    // Clipping moves both origins together. For example, x = -5, sx = 10, w = 20 becomes x = 0, sx
    // = 15, w = 15.
    if (x < 0) { sx -= x; w += x; x = 0; }
    if (y < 0) { sy -= y; h += y; y = 0; }
    if (sx < 0) { x -= sx; w += sx; sx = 0; }
    if (sy < 0) { y -= sy; h += sy; sy = 0; }
    // The width is cut to whichever of the two right edges comes first; the height is cut the same
    // way below.
    if (w > dst.m_nWidth - x) w = dst.m_nWidth - x;
    if (w > src.m_nWidth - sx) w = src.m_nWidth - sx;
    if (h > dst.m_nHeight - y) h = dst.m_nHeight - y;
    if (h > src.m_nHeight - sy) h = src.m_nHeight - sy;
    // A fully clipped copy counts as done, and no GDI call follows.
    if (w <= 0 || h <= 0) return true;
    GdiFlush();
    // Rows are rounded up to 4 bytes. A width of 5 gives 15 bytes, padded to 16, which is the same
    // as Stride for 24 bits.
    const size_t dstPitch = (static_cast<size_t>(dst.m_nWidth) * 3 + 3) & ~size_t(3);
    const size_t srcPitch = (static_cast<size_t>(src.m_nWidth) * 3 + 3) & ~size_t(3);
    const size_t bytes = static_cast<size_t>(w) * 3;
    for (int r = 0; r < h; ++r) {
        unsigned char *d = dst.m_lpBits + (y + r) * dstPitch + static_cast<size_t>(x) * 3;
        const size_t at = (sy + r) * srcPitch + static_cast<size_t>(sx) * 3;
        const unsigned char *p = src.m_lpBits + at;
        if (!masked) {
            memcpy(d, p, bytes);
            continue;
        }
        const unsigned char *m = src.m_lpMaskBits + at;
        // Where the mask byte is 255 the destination is kept and the picture is ORed in; where it
        // is 0 the picture replaces the destination. Black picture pixels therefore leave it
        // untouched.
        for (size_t i = 0; i < bytes; ++i) d[i] = static_cast<unsigned char>((d[i] & m[i]) | p[i]);
    }
    return true;
}

}  // namespace

BOOL DIB_CLASS::Blt(int x, int y, int w, int h, const DIB_CLASS &src, int sx, int sy, int bNoMask)
{
    const bool masked = src.m_hMaskDC && !bNoMask;
    if (CopyPixels24(*this, x, y, w, h, src, sx, sy, masked)) return TRUE;
    if (masked) {
        // The result of the SRCAND pass is ignored; only the SRCPAINT result is returned.
        BitBlt(m_hDC, x, y, w, h, src.m_hMaskDC, sx, sy, SRCAND);
        return BitBlt(m_hDC, x, y, w, h, src.m_hDC, sx, sy, SRCPAINT);
    }
    return BitBlt(m_hDC, x, y, w, h, src.m_hDC, sx, sy, SRCCOPY);
}

BOOL DIB_CLASS::StretchBlt(int dx, int dy, int dw, int dh, const DIB_CLASS &src,
                           int sx, int sy, int sw, int sh, int bNoMask)
{
    // Stretched copies have no direct-pixel path and always go through GDI.
    if (src.m_hMaskDC && !bNoMask) {
        ::StretchBlt(m_hDC, dx, dy, dw, dh, src.m_hMaskDC, sx, sy, sw, sh, SRCAND);
        return ::StretchBlt(m_hDC, dx, dy, dw, dh, src.m_hDC, sx, sy, sw, sh, SRCPAINT);
    }
    return ::StretchBlt(m_hDC, dx, dy, dw, dh, src.m_hDC, sx, sy, sw, sh, SRCCOPY);
}

HFONT DIB_CLASS::CreateFont(const char *face, int width, int height)
{
    // The previous font can be deleted safely because DrawText selects it only for the length of
    // the call.
    if (m_hFont) DeleteObject(m_hFont);
    // CreateFontA takes the height before the width, the reverse of this method's parameters. The
    // font is created with the Shift-JIS character set.
    m_hFont = ::CreateFontA(height, width, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                            SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            DEFAULT_QUALITY, 0, face);
    return m_hFont;
}

void DIB_CLASS::DrawText(int x, int y, const char *text, COLORREF colour, int bkMode)
{
    if (!m_hDC || !text) return;
    SetTextColor(m_hDC, colour);
    SetBkMode(m_hDC, bkMode);
    HGDIOBJ oldFont = m_hFont ? SelectObject(m_hDC, m_hFont) : nullptr;
    const char *line = text;
    for (;;) {
        // Each line is drawn up to LineLength's count, and the loop goes on only when the
        // character after it is a newline.
        const int len = LineLength(line);
        TextOutA(m_hDC, x, y, line, len);
        if (line[len] != '\n') break;
        line += len + 1;
        // The line step is a fixed 20 pixels, whatever the font's height.
        y += 20;
    }
    if (oldFont) SelectObject(m_hDC, oldFont);
    GdiFlush();
}

void DIB_CLASS::DrawTextF(int x, int y, const char *format, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // Longer output is cut to 1023 characters plus the terminator.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    DrawText(x, y, buffer, RGB(255, 255, 255), TRANSPARENT);
}

int DIB_CLASS::SelectPen(int style, int width, COLORREF colour)
{
    // Only one pen is held at a time, and the old one is released even when no DC exists.
    ReleasePen();
    if (!m_hDC) return 0;
    m_hPen = CreatePen(style, width, colour);
    if (!m_hPen) return 0;
    m_hOldPen = static_cast<HPEN>(SelectObject(m_hDC, m_hPen));
    // The gaps of a dotted line show what lies beneath.
    if (style == PS_DOT) SetBkMode(m_hDC, TRANSPARENT);
    return 1;
}

void DIB_CLASS::ReleasePen()
{
    if (m_hDC && m_hOldPen) SelectObject(m_hDC, m_hOldPen);
    if (m_hPen) DeleteObject(m_hPen);
    m_hPen = nullptr;
    m_hOldPen = nullptr;
}

void DIB_CLASS::DrawLine(int x1, int y1, int x2, int y2)
{
    // These lines are drawn with whatever pen is currently selected and do not check for a DC.
    MoveToEx(m_hDC, x1, y1, nullptr);
    LineTo(m_hDC, x2, y2);
}

void DIB_CLASS::DrawFrame(int x, int y, int w, int h)
{
    MoveToEx(m_hDC, x, y, nullptr);
    // The corners lie at x and x + w, so the frame covers w + 1 columns and h + 1 rows.
    LineTo(m_hDC, x + w, y);
    LineTo(m_hDC, x + w, y + h);
    LineTo(m_hDC, x, y + h);
    LineTo(m_hDC, x, y);
}

void DIB_CLASS::DrawGrid(int x, int y, int w, int h, int cellW, int cellH, COLORREF colour)
{
    // Zero cell sizes return early, before the divisions below.
    if (cellW == 0 || cellH == 0) return;
    SelectPen(PS_SOLID, 1, colour);
    // For w = 100 and cellW = 32, lines go at offsets 0, 32, 64 and 96. The next line adds one at
    // offset 99 so the right edge is always closed.
    for (int k = 0; k <= w / cellW; ++k) DrawLine(x + k * cellW, y, x + k * cellW, y + h);
    DrawLine(x + w - 1, y, x + w - 1, y + h);
    for (int k = 0; k <= h / cellH; ++k) DrawLine(x, y + k * cellH, x + w, y + k * cellH);
    DrawLine(x, y + h - 1, x + w, y + h - 1);
    // The pen is released so the grid colour does not remain selected for later drawing.
    ReleasePen();
    GdiFlush();
}

void DIB_CLASS::FillLines(int x1, int x2, int rows, COLORREF colour)
{
    SelectPen(PS_SOLID, 1, colour);
    // LineTo stops short of x2, so each row covers x1 to x2 - 1. The pen stays selected until the
    // next SelectPen or ReleasePen.
    for (int row = 0; row < rows; ++row) DrawLine(x1, row, x2, row);
    GdiFlush();
}

void DIB_CLASS::Fill(COLORREF colour)
{
    FillLines(0, m_nWidth, m_nHeight, colour);
}

void DIB_CLASS::FillRgb(const unsigned char bytes[3])
{
    // The bytes are in the pixel memory's blue, green, red order, so they are reversed into RGB.
    Fill(RGB(bytes[2], bytes[1], bytes[0]));
}
