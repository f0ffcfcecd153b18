/*
 * Captures the screen pixels inside a rectangle and writes them as a PNG in the screens folder.
 * GrabScreen copies the screen into a 32-bit top-down DIB section and repacks it as tightly packed
 * RGB rows. WritePng hands those rows to libpng one at a time. SaveScreenPng passes the whole
 * primary screen and SaveWindowPng passes a window's rectangle, both through SaveRectPng. A
 * failure at any step gives an empty string instead of a path.
 */
#include "tests/common/ScreenShot.h"

#include <windows.h>

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace {

// The build folder is a Unix path; wine shows the Unix root as drive Z.
std::string ScreensFolder()
{
    std::string folder = QM_SCREENS_DIR;
    // A value starting with '/' gets "Z:" in front, so "/b/screens" becomes "Z:/b/screens"; an
    // empty value or one with a drive letter passes unchanged.
    if (!folder.empty() && folder[0] == '/') folder = "Z:" + folder;
    return folder;
}

bool WritePng(const std::string &path, int w, int h, const std::vector<unsigned char> &rgb)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by longjmp back to this setjmp, which then returns nonzero; this
    // branch frees the structs and closes the file.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Each row is w*3 bytes with no padding, so with w = 100 row 2 starts at byte 600; the size_t
    // casts keep that product from overflowing int.
    for (int y = 0; y < h; ++y)
        png_write_row(png, const_cast<png_bytep>(&rgb[size_t(y) * size_t(w) * 3]));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // The close result decides success, because buffered bytes can still fail to reach the file
    // when it is closed.
    return std::fclose(f) == 0;
}

// The screen's pixels in the rectangle (screen coordinates), as rows of
// RGB; empty when they could not be read.
std::vector<unsigned char> GrabScreen(const RECT &r)
{
    const int w = r.right - r.left, h = r.bottom - r.top;
    std::vector<unsigned char> rgb;
    if (w <= 0 || h <= 0) return rgb;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    // With a negative height, memory row 0 is the rectangle's top row, the same order PNG rows are
    // written in.
    bi.bmiHeader.biHeight = -h;  // top-down
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bmp && bits) {
        HGDIOBJ old = SelectObject(mem, bmp);
        BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
        // Makes sure the BitBlt has finished filling the DIB before its bits are read through the
        // pointer.
        GdiFlush();
        const unsigned char *p = static_cast<const unsigned char *>(bits);
        rgb.resize(size_t(w) * size_t(h) * 3);
        // The DIB holds four bytes per pixel in blue, green, red, unused order; this loop reverses
        // the first three into RGB and drops the fourth.
        for (size_t i = 0; i < size_t(w) * size_t(h); ++i) {
            rgb[3 * i] = p[4 * i + 2];
            rgb[3 * i + 1] = p[4 * i + 1];
            rgb[3 * i + 2] = p[4 * i];
        }
        // Puts the original bitmap back into the memory DC so the DIB is no longer selected when
        // it is deleted.
        SelectObject(mem, old);
    }
    if (bmp) DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return rgb;
}

std::string SaveRectPng(const RECT &r, const char *name)
{
    const std::vector<unsigned char> rgb = GrabScreen(r);
    if (rgb.empty()) return std::string();
    const std::string folder = ScreensFolder();
    // The result is ignored because this fails when the folder already exists; a real problem
    // surfaces as fopen failing in WritePng.
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string path = folder + "/" + name + ".png";
    return WritePng(path, r.right - r.left, r.bottom - r.top, rgb) ? path : std::string();
}

}  // namespace

std::string SaveScreenPng(const char *name)
{
    // The primary screen, from its origin to its size in pixels.
    const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    return SaveRectPng(screen, name);
}

std::string SaveWindowPng(HWND hWnd, const char *name)
{
    RECT r;
    // The rectangle includes the frame and is in screen coordinates, so anything covering the
    // window is captured too.
    if (!GetWindowRect(hWnd, &r)) return std::string();
    return SaveRectPng(r, name);
}
