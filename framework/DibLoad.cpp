// Picture loaders of the drawing surface: PNG through libpng, BMP of 8, 24
// and 32 bits, and LoadPicture with its base names, mirroring and masks.
//
// Black is the colour the transparent copy leaves out (the mask cuts the
// hole, SRCPAINT adds nothing), so a loaded picture keeps black only where
// it is transparent: an opaque black PNG pixel becomes blue 1.
#include "framework/Dib.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "data/ColourKey.h"
#include "data/Files.h"
#include "data/Report.h"

namespace {

const char kMsgCannotRead[] = "%s が読み込めません！";
const char kMsgBadFile[] = "%s が読み込めません！\nファイルが不正、もしくは対応していない形式です。";
const char kMsgBadBitCount[] =
    "%s (%dbit)の読み込みに失敗しました！\n8bit,24bit,32bit以外のカラーには対応していません。";
const char kMsgOnly24[] = "24bitDIB以外には未対応！ %s";

// ---- PNG ----------------------------------------------------------------

// The decoded image, owned by the caller; filled inside the setjmp scope,
// so it holds nothing with a destructor.
struct PngImage {
    unsigned char *pixels;
    png_bytep *rows;
    int width;
    int height;
    int bitsPerPixel;
};

void PngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

void PngRead(png_structp png, png_bytep data, size_t length)
{
    FILE *fp = static_cast<FILE *>(png_get_io_ptr(png));
    if (std::fread(data, 1, length, fp) != length) png_error(png, "unexpected end of file");
}

// Decodes the whole file into out (blue, green, red[, alpha], 8 bits each).
// Returns false on any libpng error; everything it made is freed then.
// Kept free of C++ objects: libpng leaves it through longjmp.
bool DecodePng(FILE *fp, PngImage *out)
{
    out->pixels = nullptr;
    out->rows = nullptr;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::free(out->rows);
        std::free(out->pixels);
        out->rows = nullptr;
        out->pixels = nullptr;
        return false;
    }
    png_set_read_fn(png, fp, PngRead);
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_read_info(png, info);

    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_expand(png);  // palettes and tRNS chunks become full colour and alpha
    png_set_bgr(png);
    double fileGamma = 0;
    if (!png_get_gAMA(png, info, &fileGamma)) fileGamma = 0.45455;
    png_set_gamma(png, 2.2, fileGamma);
    png_read_update_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const size_t rowBytes = png_get_rowbytes(png, info);
    out->width = static_cast<int>(width);
    out->height = static_cast<int>(height);
    out->bitsPerPixel = png_get_channels(png, info) * png_get_bit_depth(png, info);
    out->pixels = static_cast<unsigned char *>(std::malloc(rowBytes * height));
    out->rows = static_cast<png_bytep *>(std::malloc(sizeof(png_bytep) * height));
    if (!out->pixels || !out->rows) png_error(png, "out of memory");
    for (png_uint_32 y = 0; y < height; ++y) out->rows[y] = out->pixels + rowBytes * y;
    png_read_image(png, out->rows);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

// ---- BMP ----------------------------------------------------------------

uint32_t U32(const unsigned char *p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t U16(const unsigned char *p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Where a BMP's parts lie, checked against the file's size before anything
// is allocated.
struct BmpLayout {
    int width;
    int height;         // rows
    bool bottomUp;
    int bitCount;
    uint32_t stride;    // bytes per file row
    int64_t pixelOffset;
    RGBQUAD table[256]; // 8-bit files; unused entries stay black
};

int64_t FileSize(FILE *fp)
{
    if (_fseeki64(fp, 0, SEEK_END) != 0) return -1;
    const int64_t size = _ftelli64(fp);
    if (_fseeki64(fp, 0, SEEK_SET) != 0) return -1;
    return size;
}

bool ReadAt(FILE *fp, int64_t offset, void *buffer, size_t bytes)
{
    return _fseeki64(fp, offset, SEEK_SET) == 0 && std::fread(buffer, 1, bytes, fp) == bytes;
}

// Checks the information header (already read into info, bitCount known to
// be 8, 24 or 32) and fills layout. False for anything we cannot read safely.
bool CheckBmp(FILE *fp, int64_t fileSize, const unsigned char *fileHeader,
              const unsigned char *info, BmpLayout &layout)
{
    const uint32_t headerSize = U32(info);
    const int32_t width = static_cast<int32_t>(U32(info + 4));
    const int32_t height = static_cast<int32_t>(U32(info + 8));
    const uint32_t compression = U32(info + 16);
    const uint32_t colours = U32(info + 32);
    layout.bitCount = U16(info + 14);
    if (headerSize < 40 || headerSize > 4096) return false;
    if (width <= 0 || width > kMaxPictureSide) return false;
    if (height == 0 || height < -kMaxPictureSide || height > kMaxPictureSide) return false;
    layout.width = width;
    layout.height = height < 0 ? -height : height;
    layout.bottomUp = height > 0;
    layout.stride = ((static_cast<uint32_t>(width) * layout.bitCount + 31) / 32) * 4;

    int64_t tableOffset = 14 + static_cast<int64_t>(headerSize);
    if (compression == BI_BITFIELDS && layout.bitCount == 32) {
        // Only the plain blue, green, red, x layout is read.
        // The three masks sit right after the 40-byte header: inside a
        // larger header, or as a block of their own after a plain one.
        unsigned char masks[12];
        if (!ReadAt(fp, 14 + 40, masks, sizeof masks)) return false;
        if (headerSize < 52) tableOffset += 12;
        if (U32(masks) != 0x00FF0000 || U32(masks + 4) != 0x0000FF00 || U32(masks + 8) != 0x000000FF)
            return false;
    } else if (compression != BI_RGB) {
        return false;
    }

    std::memset(layout.table, 0, sizeof layout.table);
    int64_t tableEnd = tableOffset;
    if (layout.bitCount == 8) {
        const uint32_t entries = colours == 0 ? 256 : colours;
        if (entries > 256) return false;
        if (!ReadAt(fp, tableOffset, layout.table, entries * sizeof(RGBQUAD))) return false;
        tableEnd += entries * sizeof(RGBQUAD);
    }
    // The file header says where the pixels start; writers that leave it 0
    // put them right after the colour table.
    const uint32_t declared = U32(fileHeader + 10);
    layout.pixelOffset = declared != 0 ? declared : tableEnd;
    const int64_t pixelBytes = static_cast<int64_t>(layout.stride) * layout.height;
    return layout.pixelOffset >= tableEnd && layout.pixelOffset + pixelBytes <= fileSize;
}

bool SameColour(const unsigned char *pixel, const unsigned char *key)
{
    return pixel[0] == key[0] && pixel[1] == key[1] && pixel[2] == key[2];
}

}  // namespace

int DIB_CLASS::LoadPng(const char *path, const PICTURE_REQUEST &request, int bReportMissing)
{
    FILE *fp = std::fopen(path, "rb");
    if (!fp) {
        if (bReportMissing) ErrorBoxF(kMsgCannotRead, path);
        return 0;
    }
    unsigned char signature[8];
    if (std::fread(signature, 1, sizeof signature, fp) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0) {
        std::fclose(fp);
        ErrorBoxF("%s はpngファイルではありません！", path);
        return 0;
    }
    std::rewind(fp);
    PngImage image;
    const bool decoded = DecodePng(fp, &image);
    std::fclose(fp);
    if (!decoded) {
        ErrorBoxF(kMsgBadFile, path);
        return 0;
    }
    int result = 0;
    if (image.bitsPerPixel != 24 && image.bitsPerPixel != 32) {
        ErrorBoxF(kMsgBadBitCount, path, image.bitsPerPixel);
    } else if (!Create(image.width, image.height, request.nBitCount, request.bMask)) {
        ErrorBoxF("%s の作成に失敗しました！", path);
    } else if (request.nBitCount != 24) {
        ECMSP("24bitDIB以外は未対応");
    } else {
        m_bAlpha = image.bitsPerPixel == 32;
        const int stride = Stride();
        for (int y = 0; y < image.height; ++y) {
            const unsigned char *src = image.rows[y];
            unsigned char *dst = m_lpBits + static_cast<size_t>(stride) * y;
            if (!m_bAlpha) {
                std::memcpy(dst, src, static_cast<size_t>(image.width) * 3);
                continue;
            }
            for (int x = 0; x < image.width; ++x, src += 4, dst += 3) {
                if (src[3] == 0) {
                    dst[0] = dst[1] = dst[2] = 0;
                } else if (src[0] == 0 && src[1] == 0 && src[2] == 0) {
                    dst[0] = 1;
                    dst[1] = dst[2] = 0;
                } else {
                    dst[0] = src[0];
                    dst[1] = src[1];
                    dst[2] = src[2];
                }
            }
        }
        result = 1;
    }
    std::free(image.rows);
    std::free(image.pixels);
    return result;
}

int DIB_CLASS::LoadBmp(const char *path, const PICTURE_REQUEST &request, int bReportMissing)
{
    FILE *fp = std::fopen(path, "rb");
    if (!fp) {
        if (bReportMissing) ErrorBoxF(kMsgCannotRead, path);
        return 0;
    }
    int result = 0;
    unsigned char fileHeader[14];
    unsigned char info[40];
    const int64_t fileSize = FileSize(fp);
    BmpLayout layout;
    if (std::fread(fileHeader, 1, sizeof fileHeader, fp) != sizeof fileHeader ||
        U16(fileHeader) != 0x4D42) {
        ErrorBoxF("%s はビットマップファイルではありません！", path);
    } else if (std::fread(info, 1, sizeof info, fp) != sizeof info) {
        ErrorBoxF(kMsgBadFile, path);
    } else if (U16(info + 14) != 8 && U16(info + 14) != 24 && U16(info + 14) != 32) {
        ErrorBoxF(kMsgBadBitCount, path, U16(info + 14));
    } else if (!CheckBmp(fp, fileSize, fileHeader, info, layout)) {
        ErrorBoxF(kMsgBadFile, path);
    } else if (!Create(layout.width, layout.height, request.nBitCount, request.bMask)) {
        ErrorBoxF(kMsgCannotRead, path);
    } else if (request.nBitCount != 24) {
        ErrorBoxF(kMsgOnly24, path);
    } else if (_fseeki64(fp, layout.pixelOffset, SEEK_SET) != 0) {
        ErrorBoxF(kMsgBadFile, path);
    } else {
        m_bAlpha = 0;  // a bitmap has no alpha: its mask comes from the key colour
        std::vector<unsigned char> row(layout.stride);
        const int bytesPerPixel = layout.bitCount / 8;
        result = 1;
        for (int r = 0; r < layout.height; ++r) {
            if (std::fread(row.data(), 1, row.size(), fp) != row.size()) {
                ErrorBoxF(kMsgBadFile, path);
                result = 0;
                break;
            }
            const int y = layout.bottomUp ? layout.height - 1 - r : r;
            unsigned char *dst = m_lpBits + static_cast<size_t>(Stride()) * y;
            const unsigned char *src = row.data();
            for (int x = 0; x < layout.width; ++x, dst += 3, src += bytesPerPixel) {
                if (layout.bitCount == 8) {
                    const RGBQUAD &c = layout.table[*src];
                    dst[0] = c.rgbBlue;
                    dst[1] = c.rgbGreen;
                    dst[2] = c.rgbRed;
                } else {
                    dst[0] = src[0];
                    dst[1] = src[1];
                    dst[2] = src[2];
                }
            }
        }
    }
    std::fclose(fp);
    return result;
}

int DIB_CLASS::LoadPictureSized(const char *name, int bitCount, int bMask, int flipW, int flipH)
{
    PICTURE_REQUEST request;
    lstrcpynA(request.szFileName, name, sizeof request.szFileName);
    request.nBitCount = bitCount;
    request.bMask = bMask;
    request.nFlipW = flipW;
    request.nFlipH = flipH;
    return LoadPicture(request);
}

int DIB_CLASS::LoadPicture(const PICTURE_REQUEST &request)
{
    const char *name = request.szFileName;
    if (std::strcmp(name, "E") == 0) {
        if (!Create(request.nWidth, request.nHeight, request.nBitCount, request.bMask)) {
            ErrorBoxF(kMsgCannotRead, name);
            return 0;
        }
        return 1;
    }
    char path[MAX_PATH];
    char ext[MAX_PATH];
    if (HasExtension(name, "*")) {
        ChangeExtension(path, name, "png");
        if (!LoadPng(path, request, 0)) {
            ChangeExtension(path, name, "bmp");
            if (!LoadBmp(path, request, 0)) {
                if (request.bOptional) return 1;
                ChangeExtension(path, name, "png(または.bmp)");
                ErrorBoxF("%s が見つかりません！", path);
                return 0;
            }
        }
    } else if (GetExtension(ext, name) && lstrcmpiA(ext, "png") == 0) {
        if (!LoadPng(name, request, 1)) return 0;
    } else {
        if (!LoadBmp(name, request, 1)) return 0;
    }
    if (m_nBitCount != 24) {
        ErrorBoxF(kMsgOnly24, name);
        return 0;
    }
    FlipCells(request.nFlipW, request.nFlipH);
    if (request.bMask) BuildMask();
    ClearTransparent();
    return 1;
}

// Mirrors cells in place: with both sizes every cell is turned upside down
// and left to right, with one size every strip of that size is mirrored
// along it. A partial strip at the right or bottom edge stays as it is.
void DIB_CLASS::FlipCells(int cellW, int cellH)
{
    if (cellW < 0) cellW = 0;
    if (cellH < 0) cellH = 0;
    if (!cellW && !cellH) return;
    GdiFlush();
    const int stripW = cellW ? cellW : m_nWidth;
    const int stripH = cellH ? cellH : m_nHeight;
    const int columns = m_nWidth / stripW;
    const int rows = m_nHeight / stripH;
    unsigned char tmp[3];
    for (int cy = 0; cy < rows; ++cy) {
        for (int cx = 0; cx < columns; ++cx) {
            const int x0 = cx * stripW;
            const int y0 = cy * stripH;
            // The mirror is its own inverse: swap each pair once, from the
            // pixel that comes first.
            const int count = stripW * stripH;
            for (int i = 0; i < count; ++i) {
                const int ax = i % stripW, ay = i / stripW;
                const int bx = cellW ? stripW - 1 - ax : ax;
                const int by = cellH ? stripH - 1 - ay : ay;
                if (by * stripW + bx <= i) continue;
                unsigned char *a = PixelAt(x0 + ax, y0 + ay);
                unsigned char *b = PixelAt(x0 + bx, y0 + by);
                std::memcpy(tmp, a, 3);
                std::memcpy(a, b, 3);
                std::memcpy(b, tmp, 3);
            }
        }
    }
}

// Mask: white where the picture is transparent (black in an alpha picture,
// the key colour in any other), black where it shows.
void DIB_CLASS::BuildMask()
{
    if (!m_lpMaskBits) return;
    GdiFlush();
    const unsigned char *key = KeyColour();
    const unsigned char black[3] = {0, 0, 0};
    const unsigned char *clear = m_bAlpha ? black : key;
    for (int y = 0; y < m_nHeight; ++y) {
        const unsigned char *src = PixelAt(0, y);
        unsigned char *dst = m_lpMaskBits + static_cast<size_t>(Stride()) * y;
        for (int x = 0; x < m_nWidth; ++x, src += 3, dst += 3) {
            const unsigned char v = SameColour(src, clear) ? 255 : 0;
            dst[0] = dst[1] = dst[2] = v;
        }
    }
}

// A masked picture without alpha gets its key-coloured pixels turned black,
// so the SRCPAINT half of the transparent copy adds nothing there.
void DIB_CLASS::ClearTransparent()
{
    if (!m_lpMaskBits || m_bAlpha) return;
    GdiFlush();
    const unsigned char *key = KeyColour();
    for (int y = 0; y < m_nHeight; ++y) {
        unsigned char *p = PixelAt(0, y);
        for (int x = 0; x < m_nWidth; ++x, p += 3) {
            if (SameColour(p, key)) p[0] = p[1] = p[2] = 0;
        }
    }
}
