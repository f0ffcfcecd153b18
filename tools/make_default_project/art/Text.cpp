/*
 * Turns multi-byte text into painted letters with GDI. Wide converts the text from the code page,
 * MakeFont finds the first listed face that GDI actually maps, and Render draws the text white on
 * black into a top-down 32-bit DIB and reads back a coverage map. DrawTextAt lays an outline and
 * then gradient letters over the canvas from that map, while MeasureText and DrawTextCentred
 * render the same way to get the size. Each successful font pick stores its face in g_face for
 * TextFaceName.
 */
#include "tools/make_default_project/art/Text.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Japanese faces in order of preference; the first one GDI really selects wins.
const wchar_t *const kFaces[] = {L"IPAGothic", L"IPAPGothic", L"\xFF2D\xFF33 \x30B4\x30B7\x30C3\x30AF", L"MS Gothic"};

std::string g_face;

std::wstring Wide(const char *text)
{
    // With length -1 the count includes the terminating null, so the second call writes it and the
    // resize drops it. A failed conversion gives an empty string.
    const int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (n <= 0) return std::wstring();
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, &w[0], n);
    w.resize(static_cast<size_t>(n - 1));
    return w;
}

// A font of the first face GDI selects as asked; null when none is there.
HFONT MakeFont(HDC dc, const TextStyle &style)
{
    for (const wchar_t *face : kFaces) {
        LOGFONTW lf = {};
        // A negative height asks GDI to match the character height rather than the cell height.
        lf.lfHeight = -style.height;
        lf.lfWeight = style.bold ? FW_BOLD : FW_NORMAL;
        lf.lfCharSet = SHIFTJIS_CHARSET;
        lf.lfQuality = ANTIALIASED_QUALITY;
        lstrcpynW(lf.lfFaceName, face, LF_FACESIZE);
        HFONT font = CreateFontIndirectW(&lf);
        if (!font) continue;
        // CreateFontIndirectW also succeeds for a missing face by mapping a substitute, so the
        // font is selected briefly to read back the face GDI chose. The old object is restored
        // before the font is returned or deleted.
        HGDIOBJ old = SelectObject(dc, font);
        wchar_t got[LF_FACESIZE] = {};
        GetTextFaceW(dc, LF_FACESIZE, got);
        SelectObject(dc, old);
        if (lstrcmpiW(got, face) == 0) {
            char name[LF_FACESIZE * 2] = {};
            WideCharToMultiByte(CP_ACP, 0, got, -1, name, sizeof name, nullptr, nullptr);
            // The caller owns the returned font and must delete it.
            g_face = name;
            return font;
        }
        DeleteObject(font);
    }
    return nullptr;
}

// The letters' coverage (0 .. 1) on a bitmap of w x h, the text at (pad, pad).
struct Coverage {
    int w = 0, h = 0;
    // Holds w * h values row by row, at index j * w + i.
    std::vector<double> a;
};

bool Render(const char *text, const TextStyle &style, Coverage *out)
{
    const std::wstring w = Wide(text);
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return false;
    HFONT font = MakeFont(dc, style);
    if (!font) {
        DeleteDC(dc);
        return false;
    }
    HGDIOBJ oldFont = SelectObject(dc, font);
    SIZE size = {};
    GetTextExtentPoint32W(dc, w.c_str(), static_cast<int>(w.size()), &size);
    // The padding leaves room for the outline around the glyphs. For example, outline 2, extent
    // 100 x 20 and height 24 give pad 4 and a 108 x 32 bitmap.
    const int pad = style.outlineWidth + 2;
    out->w = size.cx + 2 * pad;
    out->h = std::max<int>(size.cy, style.height) + 2 * pad;
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = out->w;
    // A negative height makes the DIB top-down, so row 0 is the top row, matching the coverage
    // index.
    bi.bmiHeader.biHeight = -out->h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    HBITMAP bmp = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = bmp && bits;
    if (ok) {
        HGDIOBJ oldBmp = SelectObject(dc, bmp);
        // With a black background and white text, each pixel's brightness is its glyph coverage.
        // Taking the largest channel still works if the channels differ.
        std::fill_n(static_cast<uint32_t *>(bits), static_cast<size_t>(out->w) * out->h, 0u);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(255, 255, 255));
        TextOutW(dc, pad, pad, w.c_str(), static_cast<int>(w.size()));
        // GDI may batch drawing, so it is flushed before the bits are read directly.
        GdiFlush();
        out->a.resize(static_cast<size_t>(out->w) * out->h);
        const uint32_t *px = static_cast<const uint32_t *>(bits);
        for (size_t i = 0; i < out->a.size(); ++i) {
            const uint32_t p = px[i];
            const unsigned m = std::max({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF});
            out->a[i] = m / 255.0;
        }
        SelectObject(dc, oldBmp);
    }
    // The bitmap and font are deselected before deletion. On failure, out->w and out->h may
    // already be set, but a is not filled.
    if (bmp) DeleteObject(bmp);
    SelectObject(dc, oldFont);
    DeleteObject(font);
    DeleteDC(dc);
    return ok;
}

}  // namespace

std::string TextFaceName() { return g_face; }

bool MeasureText(const char *text, const TextStyle &style, int *w, int *h)
{
    Coverage cov;
    // Measuring renders the whole text, so it costs as much as drawing.
    if (!Render(text, style, &cov)) return false;
    *w = cov.w;
    *h = cov.h;
    return true;
}

int DrawTextAt(Canvas &c, const char *text, int x, int y, const TextStyle &style)
{
    Coverage cov;
    if (!Render(text, style, &cov)) return -1;
    const int r = style.outlineWidth;
    if (r > 0) {
        // The outline: the coverage spread over a disc of the outline's radius.
        for (int j = 0; j < cov.h; ++j)
            for (int i = 0; i < cov.w; ++i) {
                double m = 0;
                // Each pixel takes the strongest neighbouring coverage within the disc, weighted
                // by a falloff of 1 up to r - 0.5 that fades to 0 at r + 0.5. With r = 2, distance
                // 2 gives 0.5 and √5 about 0.26. The dy loop stops once m reaches 1.
                for (int dy = -r; dy <= r && m < 1; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        const int u = i + dx, v = j + dy;
                        if (u < 0 || v < 0 || u >= cov.w || v >= cov.h) continue;
                        const double fall = std::min(1.0, std::max(0.0, r + 0.5 - std::sqrt(double(dx * dx + dy * dy))));
                        m = std::max(m, cov.a[static_cast<size_t>(v) * cov.w + u] * fall);
                    }
                // Coverage is boosted by 1.5 and capped at 1, which makes the outline bolder.
                c.Blend(x + i, y + j, style.outline, std::min(1.0, m * 1.5));
            }
    }
    for (int j = 0; j < cov.h; ++j) {
        // The colour runs from top at row 0 to bottom at the last row, spanning the padded box; a
        // one-row box uses top only.
        const Rgb colour = Mix(style.top, style.bottom, cov.h > 1 ? double(j) / (cov.h - 1) : 0);
        for (int i = 0; i < cov.w; ++i) c.Blend(x + i, y + j, colour, cov.a[static_cast<size_t>(j) * cov.w + i]);
    }
    // The width includes both paddings, and the letters start pad pixels right of x.
    return cov.w;
}

int DrawTextCentred(Canvas &c, const char *text, int x, int y, int w, int h, const TextStyle &style)
{
    int tw = 0, th = 0;
    if (!MeasureText(text, style, &tw, &th)) return -1;
    // Renders twice, once to measure and once to draw. Integer halving truncates and goes negative
    // when the text is larger than the box; for example, box 200 and text 108 give an offset of
    // 46.
    return DrawTextAt(c, text, x + (w - tw) / 2, y + (h - th) / 2, style);
}
