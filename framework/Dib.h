#pragma once
// Off-screen drawing surface: a memory device context over a DIB section
// whose pixels the program reads and writes directly, an optional mask
// bitmap of the same size for transparent copies, a font and a pen.
//
// Pixel layout: 24-bit surfaces are blue, green, red per pixel, top row
// first, rows padded to 4 bytes; 8-bit surfaces are top row first with a
// 256-entry colour table; 32-bit surfaces are blue, green, red, alpha and
// bottom row first (a version-5 header with an alpha mask).
#include <windows.h>
#include "data/Strings.h"  // LineLength

// What LoadPicture loads. The name "E" asks for an empty surface of
// nWidth x nHeight; a name with the extension "*" is a base name (PNG first,
// then BMP).
struct PICTURE_REQUEST {
    char szFileName[MAX_PATH] = {};
    int nBitCount = 24;  // of the surface to create: 8, 24 or 32
    int bMask = 0;       // also build the transparency mask
    int nFlipW = 0;      // mirror every cell of this width (0 = no)
    int nFlipH = 0;      // mirror every cell of this height (0 = no)
    int nWidth = 0;      // size of an empty surface
    int nHeight = 0;
    int bOptional = 0;   // a missing base-name picture is no error
};

// Colour table of 8-bit surfaces, blue, green, red, reserved per entry.
// Entries 0 and 255 are always black and white; the rest are whatever the
// program has put here before the surface is created.
extern unsigned char g_aDibPalette[256][4];

// Largest picture side the loaders accept. A few bytes of compressed PNG can
// describe an image of any size; this keeps a damaged or hostile file from
// making the program allocate gigabytes.
constexpr int kMaxPictureSide = 16384;

class DIB_CLASS {
public:
    HDC m_hDC = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HBITMAP m_hOldBitmap = nullptr;
    BITMAP m_bm = {};
    unsigned char *m_lpBits = nullptr;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nBitCount = 24;
    HFONT m_hFont = nullptr;
    int m_bAlpha = 0;  // the last loaded PNG had an alpha channel
    HDC m_hMaskDC = nullptr;
    HBITMAP m_hMaskBitmap = nullptr;
    HBITMAP m_hOldMaskBitmap = nullptr;
    unsigned char *m_lpMaskBits = nullptr;
    HPEN m_hPen = nullptr;
    HPEN m_hOldPen = nullptr;

    DIB_CLASS() = default;
    ~DIB_CLASS();
    // The object owns GDI handles: one owner only.
    DIB_CLASS(const DIB_CLASS &) = delete;
    DIB_CLASS &operator=(const DIB_CLASS &) = delete;

    int Create(int w, int h, int bitCount, int bMask);
    void Release();
    void Destroy();

    int LoadPng(const char *path, const PICTURE_REQUEST &request, int bReportMissing);
    int LoadBmp(const char *path, const PICTURE_REQUEST &request, int bReportMissing);
    int LoadPicture(const PICTURE_REQUEST &request);
    int LoadPictureSized(const char *name, int bitCount, int bMask, int flipW, int flipH);

    BOOL Blt(int x, int y, int w, int h, const DIB_CLASS &src, int sx, int sy, int bNoMask);
    BOOL StretchBlt(int dx, int dy, int dw, int dh, const DIB_CLASS &src,
                    int sx, int sy, int sw, int sh, int bNoMask);

    // <windows.h> maps CreateFont and DrawText to their -A forms; every user
    // of this header sees the same mapping, so the names stay consistent.
    HFONT CreateFont(const char *face, int width, int height);
    void DrawText(int x, int y, const char *text, COLORREF colour, int bkMode);
    void DrawTextF(int x, int y, const char *format, ...) __attribute__((format(printf, 4, 5)));

    int SelectPen(int style, int width, COLORREF colour);
    void ReleasePen();
    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawFrame(int x, int y, int w, int h);
    void DrawGrid(int x, int y, int w, int h, int cellW, int cellH, COLORREF colour);
    void FillLines(int x1, int x2, int rows, COLORREF colour);
    void Fill(COLORREF colour);
    void FillRgb(const unsigned char bytes[3]);

    // Bytes per row of the pixel memory (rows are padded to 4 bytes).
    int Stride() const { return ((m_nWidth * m_nBitCount + 31) / 32) * 4; }
    // Address of pixel (x, y) counted from the top row, whatever the row
    // order of the surface; null outside the surface or without pixels.
    unsigned char *PixelAt(int x, int y) const;

private:
    void FlipCells(int cellW, int cellH);
    void BuildMask();
    void ClearTransparent();
};

