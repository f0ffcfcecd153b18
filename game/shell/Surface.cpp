// Surface records: blank and file surfaces, release, the surface list and
// pixel access.
#include "game/shell/Surface.h"

#include <d3dx9.h>
#include <png.h>
#include <setjmp.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "data/Report.h"
#include "game/shell/Blit.h"
#include "game/shell/Engine.h"

namespace {

constexpr DWORD kQuadFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;
constexpr UINT kQuadBytes = 112;

// Releases a COM pointer and nulls it, so a second release of the same field does nothing.
template <class T>
void SafeRelease(T *&p)
{
    if (p) {
        p->Release();
        p = nullptr;
    }
}

// snprintf truncates to the field and always terminates it; a null source copies as empty.
void CopyName(char (&to)[kSurfaceNameSize], const char *from)
{
    std::snprintf(to, sizeof to, "%s", from ? from : "");
}

// Returns the smallest power of two not below v, starting at 2 and capped at 2^30: 100 gives 128,
// 1 gives 2, and 128 stays 128.
int NextPow2(int v)
{
    int p = 2;
    while (p < v && p < (1 << 30)) p <<= 1;
    return p;
}

// Creates a write-only buffer in the managed pool only when the record has none; an existing
// buffer is kept as it is.
HRESULT CreateVertexBuffer(DT_DATA *dt)
{
    if (dt->lpVertexBuffer) return D3D_OK;
    return g_DD.lpDevice->CreateVertexBuffer(kQuadBytes, D3DUSAGE_WRITEONLY, kQuadFvf,
                                             D3DPOOL_MANAGED, &dt->lpVertexBuffer, nullptr);
}

// Removes every entry whose texture number matches. It walks backwards so that erasing does not
// skip the next entry, and entries without a DT_DATA are left.
void RemoveFromList(int32_t number)
{
    auto &list = g_DD.surfaceList;
    for (size_t i = list.size(); i-- > 0;)
        if (list[i]->lpDT && list[i]->lpDT->nTextureNumber == number) list.erase(list.begin() + i);
}

// Fills a render-target texture with the transparent key colour.
void ClearNewTarget(SURFACE_DATA *sd)
{
    // If binding fails nothing is cleared; on success the default target is bound again, so later
    // draws go back to it.
    if (!DDSetRenderTarget(sd)) return;
    g_DD.lpDevice->Clear(0, nullptr, D3DCLEAR_TARGET, g_DD.lpDevInfo->dwTransKey, 1.0f, 0);
    DDSetRenderTarget(g_DD.lpDevInfo->lpDefaultTarget);
}

// A case-insensitive search for "png" at any position, so the folder part of the name counts as
// well as the extension.
bool ContainsPng(const char *name)
{
    for (const char *p = name; *p; ++p)
        if (_strnicmp(p, "png", 3) == 0) return true;
    return false;
}

// Reads the size of a PNG from its header. Files that do not open fail
// without a report; a file that opens but is no readable PNG is reported.
struct PngErrorJump {
    jmp_buf jump;
};

// libpng must not return from an error handler, so this jumps back to ReadPngSize's setjmp with
// the value 1.
void PngError(png_structp png, png_const_charp)
{
    longjmp(static_cast<PngErrorJump *>(png_get_error_ptr(png))->jump, 1);
}

void PngWarning(png_structp, png_const_charp) {}

bool ReadPngSize(const char *path, int &width, int &height)
{
    FILE *f = std::fopen(path, "rb");
    if (!f) return false;
    unsigned char signature[8] = {};
    // The 8-byte signature is checked before any libpng state exists, so a file that is no PNG is
    // reported and closed at once.
    if (std::fread(signature, 1, 8, f) != 8 || png_sig_cmp(signature, 0, 8) != 0) {
        std::fclose(f);
        WriteReportEc("%s はpngファイルではありません！", path);
        return false;
    }
    static const char kBroken[] =
        "%s が読み込めません！\nファイルが不正、もしくは対応していない形式です。 %d";
    // The jump buffer is passed as libpng's error pointer, and PngError finds it through
    // png_get_error_ptr.
    PngErrorJump err;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &err, PngError, PngWarning);
    if (!png) {
        std::fclose(f);
        WriteReportEc(kBroken, path, -1);
        return false;
    }
    png_infop pinfo = png_create_info_struct(png);
    if (!pinfo) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::fclose(f);
        WriteReportEc(kBroken, path, -2);
        return false;
    }
    // Any libpng error after this point lands here; the structs and the file are freed and the
    // failure is reported with code -3.
    if (setjmp(err.jump)) {
        png_destroy_read_struct(&png, &pinfo, nullptr);
        std::fclose(f);
        WriteReportEc(kBroken, path, -3);
        return false;
    }
    png_init_io(png, f);
    png_set_sig_bytes(png, 8);
    // Only the header chunks are read, so width and height come from the info struct without
    // decoding any pixels.
    png_read_info(png, pinfo);
    width = static_cast<int>(png_get_image_width(png, pinfo));
    height = static_cast<int>(png_get_image_height(png, pinfo));
    png_destroy_read_struct(&png, &pinfo, nullptr);
    std::fclose(f);
    return true;
}

// Reads a little-endian 32-bit value: bytes 1, 0, 0, 0 give 1.
uint32_t Le32(const unsigned char *p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}

bool ReadBmpSize(const char *path, int &width, int &height)
{
    FILE *f = std::fopen(path, "rb");
    if (!f) return false;
    // A 14-byte file header plus a 40-byte info header; the width lies at offset 18 and the height
    // at 22.
    unsigned char head[14 + 40] = {};
    const size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    // Only a missing "BM" mark is reported; a short header or a non-positive size fails without a
    // report.
    if (got < 2 || head[0] != 'B' || head[1] != 'M') {
        WriteReportEc("%s はビットマップファイルではありません！", path);
        return false;
    }
    if (got < sizeof head) return false;
    width = static_cast<int32_t>(Le32(head + 18));
    height = static_cast<int32_t>(Le32(head + 22));
    // A negative height marks rows stored top-down, and the size is its magnitude, so -64 gives
    // 64.
    if (height < 0) height = -height;  // a top-down bitmap
    return width > 0 && height > 0;
}

// Resolves "*" to "png", then "bmp", and reads the picture's size.
bool ResolvePicture(const char *name, std::string &path, int &width, int &height)
{
    // The star is replaced by "png" first and then "bmp": "a.*" tries "a.png" and then "a.bmp".
    // The first one whose size reads wins, and path keeps that name.
    const char *star = std::strchr(name, '*');
    if (star) {
        for (const char *ext : {"png", "bmp"}) {
            path.assign(name, star);
            path += ext;
            path += star + 1;
            const bool read = (ext[0] == 'p') ? ReadPngSize(path.c_str(), width, height)
                                              : ReadBmpSize(path.c_str(), width, height);
            if (read) return true;
        }
        return false;
    }
    path = name;
    return ContainsPng(name) ? ReadPngSize(name, width, height)
                             : ReadBmpSize(name, width, height);
}

// Shows the device's texture error text when it has any, then asks the main window to close.
void ShowTextureErrorAndClose()
{
    if (g_DD.lpDevInfo && g_DD.lpDevInfo->szTextureError && g_DD.lpDevInfo->szTextureError[0])
        ErrorBox(g_DD.lpDevInfo->szTextureError);
    CloseMainWindow(CloseReaction::PostCloseMessage);
}

// Starts a record for (re)creation. A failure is that of its vertex buffer.
HRESULT BeginRecord(SURFACE_DATA *sd, const char *type, const char *fileName, int colourKey,
                 int textureMemory, int alias, int restore)
{
    // The DT_DATA is allocated once and kept. On restore nothing else is reset, so the record
    // keeps its names, texture number, vertex buffer and texture pointers.
    if (!sd->lpDT) sd->lpDT = new DT_DATA;
    if (restore) return D3D_OK;
    DT_DATA *dt = sd->lpDT;
    CopyName(sd->szType, type);
    CopyName(sd->szFileName, fileName);
    dt->nMemoryType = textureMemory;
    dt->lpTexture = nullptr;
    dt->lpSurface = nullptr;
    dt->lpSystemSurface = nullptr;
    dt->nBitsPerPixel = 32;
    // Only a colour-key value of exactly 1 turns keying on; values such as 2 or -1 leave it off.
    dt->bColorKey = colourKey == 1 ? 1 : 0;
    dt->bRenderTarget = 0;
    // An alias record stops here, with no texture number and no vertex buffer.
    if (alias) return D3D_OK;
    // Texture numbers count up on the device info, and RemoveFromList finds the record's
    // surface-list entry by this number.
    dt->nTextureNumber = g_DD.lpDevInfo->nNextTextureNumber++;
    return CreateVertexBuffer(dt);
}

}  // namespace

// Zeroes every byte, pointers included, without releasing anything, so it is used on fresh records
// before creation.
void SURFACE_DATA::Clear()
{
    std::memset(this, 0, sizeof *this);
}

void ResolveAlias(SURFACE_DATA *&surface)
{
    if (surface && surface->lpAlias) surface = surface->lpAlias;
}

// Rounds the wanted size to what the device can hold. It takes powers of two when required (100 x
// 60 becomes 128 x 64), then a square of the larger side when only squares work (128 x 128). Sizes
// beyond the device maximum are only reported, not clamped.
void DDTextureSize(int &width, int &height, const char *fileName)
{
    const DEVICE_INFO *info = g_DD.lpDevInfo;
    if (!info) return;
    if (info->bPow2) {
        width = NextPow2(width);
        height = NextPow2(height);
    }
    if (info->bSquareOnly) width = height = (width > height ? width : height);
    const int maxW = static_cast<int>(info->caps.MaxTextureWidth);
    const int maxH = static_cast<int>(info->caps.MaxTextureHeight);
    bool over = false;
    if (maxW > 0 && width > maxW) {
        WriteReportEc("このビデオカードでは横幅%dを超える画像はサポートされていません！", maxW);
        over = true;
    }
    if (maxH > 0 && height > maxH) {
        WriteReportEc("このビデオカードでは縦幅%dを超える画像はサポートされていません！", maxH);
        over = true;
    }
    if (over) {
        if (fileName)
            WriteReportEc("上記の理由でテクスチャの描画が失敗する可能性があります。(%s)", fileName);
        else
            WriteReportEc("上記の理由でテクスチャの描画が失敗する可能性があります。(空)");
    }
}

bool DDCreateSurface(SURFACE_DATA *sd, int width, int height, int colourKey, int ddMemory,
                     int textureMemory, int alias, int restore)
{
    if (!sd || !g_DD.lpDevice || !g_DD.lpDevInfo) return false;
    if (FAILED(BeginRecord(sd, "OffScreen", "E", colourKey, textureMemory, alias, restore))) {
        WriteReportEc("CreateVertexBuffer Err");
        return false;
    }
    DT_DATA *dt = sd->lpDT;
    if (alias) {
        sd->nWidth = sd->nTexWidth = width;
        sd->nHeight = sd->nTexHeight = height;
        sd->nDDMemory = ddMemory;
        return true;
    }
    if (width <= 0 || height <= 0) return false;
    int tw = width, th = height;
    DDTextureSize(tw, th, nullptr);
    if (dt->nMemoryType == DTMEMORYTYPE_VIDEO_NORT) dt->nMemoryType = DTMEMORYTYPE_VIDEO_RT;
    IDirect3DDevice9 *dev = g_DD.lpDevice;
    const D3DFORMAT fmt = g_DD.lpDevInfo->fmtTexture;
    HRESULT hr;
    if (dt->nMemoryType == DTMEMORYTYPE_VIDEO_RT) {
        dt->bRenderTarget = 1;
        hr = D3DXCreateTexture(dev, tw, th, 1, D3DUSAGE_RENDERTARGET, fmt, D3DPOOL_DEFAULT,
                               &dt->lpTexture);
        // Running out of video memory falls through to the system-memory branch below; any other
        // failure returns with no texture.
        if (hr == D3DERR_OUTOFVIDEOMEMORY) {
            WriteReportEc("VRAM不足のためシステムメモリにテクスチャを作成します。(空)");
            dt->nMemoryType = DTMEMORYTYPE_SYSTEM;
        } else if (FAILED(hr)) {
            return false;
        }
    }
    // On restore a system-memory record is not created again; it goes on with the texture pointer
    // it still holds.
    if (dt->nMemoryType == DTMEMORYTYPE_SYSTEM && !restore) {
        dt->bRenderTarget = 0;
        hr = D3DXCreateTexture(dev, tw, th, 1, D3DUSAGE_DYNAMIC, fmt, D3DPOOL_SYSTEMMEM,
                               &dt->lpTexture);
        if (FAILED(hr)) {
            WriteReportEc("D3DXCreateTexture Err hr = %lx", static_cast<unsigned long>(hr));
            ShowTextureErrorAndClose();
            return false;
        }
    }
    if (!dt->lpTexture) return false;
    hr = dt->lpTexture->GetSurfaceLevel(0, &dt->lpSurface);
    if (FAILED(hr)) {
        WriteReportEc("GetSurfaceLevel Err hr = %lx", static_cast<unsigned long>(hr));
        return false;
    }
    dt->lpSurface->GetDesc(&dt->desc);
    // A render target also gets a system-memory surface of the same size and format, which
    // SURFACE_LOCK fills through GetRenderTargetData. It is made once and kept across restores.
    if (dt->bRenderTarget && !restore && !dt->lpSystemSurface) {
        hr = dev->CreateOffscreenPlainSurface(dt->desc.Width, dt->desc.Height, dt->desc.Format,
                                              D3DPOOL_SYSTEMMEM, &dt->lpSystemSurface, nullptr);
        if (FAILED(hr)) {
            WriteReportEc("CreateOffscreenPlainSurface Err hr = %lx", static_cast<unsigned long>(hr));
            ShowTextureErrorAndClose();
            return false;
        }
    }
    // nWidth and nHeight keep the asked size, while nTexWidth and nTexHeight hold the texture's
    // real, possibly rounded, size.
    sd->nWidth = width;
    sd->nHeight = height;
    sd->nTexWidth = static_cast<int32_t>(dt->desc.Width);
    sd->nTexHeight = static_cast<int32_t>(dt->desc.Height);
    sd->nDDMemory = ddMemory;
    if (dt->bRenderTarget) ClearNewTarget(sd);
    if (!restore) g_DD.surfaceList.push_back(sd);
    return true;
}

// Returns 0 on success, DD_LOADIMAGE_ERR when no name or file resolves, a failing HRESULT from
// Direct3D, or 1 when the mirrored copy cannot be made.
int DDCreateSurfaceFromFile(SURFACE_DATA *sd, const char *fileName, int colourKey, int depth,
                            int ddMemory, int textureMemory, int alias, int palette,
                            int mirrorWidth, int mirrorHeight, int restore)
{
    if (!sd || !g_DD.lpDevice || !g_DD.lpDevInfo) return DD_LOADIMAGE_ERR;
    if (!fileName) fileName = "";
    // The name may be the record's own: keep a copy before the record changes.
    const std::string name = fileName;
    const HRESULT started =
        BeginRecord(sd, "OffScreenFromFile", name.c_str(), colourKey, textureMemory, alias, restore);
    if (FAILED(started)) {
        WriteReportEc("CreateVertexBuffer Err %lx", static_cast<unsigned long>(started));
        return static_cast<int>(started);
    }
    DT_DATA *dt = sd->lpDT;
    if (name.empty()) return DD_LOADIMAGE_ERR;
    std::string path;
    int pw = 0, ph = 0;
    if (!ResolvePicture(name.c_str(), path, pw, ph)) {
        std::string shown = name;
        const size_t star = shown.find('*');
        if (star != std::string::npos) shown.replace(star, 1, "png(bmp)");
        WriteReportEc("LoadImage Err %s", shown.c_str());
        return DD_LOADIMAGE_ERR;
    }
    if (alias) {
        sd->nWidth = sd->nTexWidth = pw;
        sd->nHeight = sd->nTexHeight = ph;
    } else {
        int tw = pw, th = ph;
        DDTextureSize(tw, th, name.c_str());
        // With keying on, pixels of the transparent key colour load as fully transparent; a key of
        // 0 turns keying off in D3DX.
        const D3DCOLOR key = dt->bColorKey ? g_DD.lpDevInfo->dwTransKey : 0;
        if (dt->nMemoryType == DTMEMORYTYPE_VIDEO_NORT) {
            WriteEcLog("DDCreateSurfaceFromFile Err DTMEMORYTYPE_VIDEO_NORTの指定は未対応です。"
                       "DTMEMORYTYPE_VIDEO_RTでテクスチャを作成します。");
            dt->nMemoryType = DTMEMORYTYPE_VIDEO_RT;
        }
        IDirect3DDevice9 *dev = g_DD.lpDevice;
        const D3DFORMAT fmt = g_DD.lpDevInfo->fmtTexture;
        HRESULT hr;
        if (dt->nMemoryType == DTMEMORYTYPE_VIDEO_RT) {
            hr = D3DXCreateTextureFromFileExA(dev, path.c_str(), tw, th, 1, 0, fmt, D3DPOOL_MANAGED,
                                              D3DX_FILTER_NONE, D3DX_DEFAULT, key, nullptr,
                                              nullptr, &dt->lpTexture);
            if (hr == D3DERR_OUTOFVIDEOMEMORY) {
                WriteReportEc("VRAM不足のためシステムメモリにテクスチャを作成します。(%s)",
                              name.c_str());
                dt->nMemoryType = DTMEMORYTYPE_SYSTEM;
            } else if (FAILED(hr)) {
                WriteReportEc("テクスチャの作成に失敗。(%s)", name.c_str());
                return static_cast<int>(hr);
            }
        }
        if (dt->nMemoryType == DTMEMORYTYPE_SYSTEM && !restore) {
            hr = D3DXCreateTextureFromFileExA(dev, path.c_str(), tw, th, 1, D3DUSAGE_DYNAMIC, fmt,
                                              D3DPOOL_SYSTEMMEM, D3DX_FILTER_NONE, D3DX_DEFAULT,
                                              key, nullptr, nullptr, &dt->lpTexture);
            if (FAILED(hr)) {
                WriteReportEc("D3DXCreateTextureFromFileEx Err %lx %s",
                              static_cast<unsigned long>(hr), name.c_str());
                ShowTextureErrorAndClose();
                return static_cast<int>(hr);
            }
        }
        if (!dt->lpTexture) return DD_LOADIMAGE_ERR;
        hr = dt->lpTexture->GetSurfaceLevel(0, &dt->lpSurface);
        if (FAILED(hr)) {
            WriteReportEc("GetSurfaceLevel Err hr = %lx", static_cast<unsigned long>(hr));
            return static_cast<int>(hr);
        }
        dt->lpSurface->GetDesc(&dt->desc);
        sd->nWidth = pw;
        sd->nHeight = ph;
        sd->nTexWidth = static_cast<int32_t>(dt->desc.Width);
        sd->nTexHeight = static_cast<int32_t>(dt->desc.Height);
        // Loads the file a second time into a temporary record and draws it back cell by cell with
        // negative widths or heights. For example, a 96 x 32 picture with mirrorWidth 32 gives
        // three cells, each drawn from cx + 32 leftwards with width -32. Leftover columns narrower
        // than a cell are not drawn.
        if ((mirrorWidth > 0 || mirrorHeight > 0) && !sd->lpAlias) {
            // Every cell of the picture is drawn mirrored in its own place.
            SURFACE_DATA temp;
            temp.Clear();
            bool mirrored = DDCreateSurfaceFromFile(&temp, name.c_str(), colourKey, depth, ddMemory,
                                                    textureMemory, 0, 0, 0, 0, 0) == 0;
            if (mirrored) {
                const int cw = mirrorWidth > 0 ? mirrorWidth : pw;
                const int ch = mirrorHeight > 0 ? mirrorHeight : ph;
                for (int cy = 0; cy + ch <= ph; cy += ch)
                    for (int cx = 0; cx + cw <= pw; cx += cw)
                        DDBltStretch(sd, cx, cy, cw, ch, &temp,
                                     mirrorWidth > 0 ? cx + cw : cx, mirrorHeight > 0 ? cy + ch : cy,
                                     mirrorWidth > 0 ? -cw : cw, mirrorHeight > 0 ? -ch : ch, 0);
            }
            DDReleaseSurface(&temp);
            if (!mirrored) {
                WriteEcLog("CreateMirror Err");
                return 1;
            }
        }
        if (!restore) g_DD.surfaceList.push_back(sd);
    }
    sd->nMirrorWidth = mirrorWidth;
    sd->nMirrorHeight = mirrorHeight;
    sd->nDDMemory = ddMemory;
    if (palette && depth != 8) WriteEcLog("DDCreatePixelInfo_PalNumは非対応");
    return 0;
}

// An alias record frees only its own DT_DATA. A real record releases its four Direct3D objects and
// leaves the surface list first. A second call returns at once because lpDT is nulled.
void DDReleaseSurface(SURFACE_DATA *sd)
{
    if (!sd || !sd->lpDT) return;
    DT_DATA *dt = sd->lpDT;
    if (!sd->lpAlias) {
        SafeRelease(dt->lpTexture);
        SafeRelease(dt->lpVertexBuffer);
        SafeRelease(dt->lpSystemSurface);
        SafeRelease(dt->lpSurface);
        RemoveFromList(dt->nTextureNumber);
    }
    delete dt;
    sd->lpDT = nullptr;
}

void ReleaseSurfaceVector(VECTOR_CLASS<SURFACE_DATA> &surfaces)
{
    for (SURFACE_DATA &sd : surfaces) DDReleaseSurface(&sd);
}

bool AddBlankSurface(VECTOR_CLASS<SURFACE_DATA> &surfaces, VECTOR_CLASS<SURFACE_INFO> &infos,
                     int width, int height, int colourKey, int ddMemory, int textureMemory,
                     int alias)
{
    // Records already in the surface list must not move.
    if (surfaces.size() == surfaces.capacity() && !surfaces.empty()) {
        // The surface list points into this vector, and push_back on a full vector reallocates, so
        // adding fails while any record already owns a DT_DATA. For example, capacity 4 with four
        // records and one created gives false, with nothing added.
        for (const SURFACE_DATA &sd : surfaces)
            if (sd.lpDT) return false;
    }
    SURFACE_DATA sd;
    sd.Clear();
    // The info entry records the creation arguments at the same index as the record. Both entries
    // stay even when DDCreateSurface fails, and its result is returned.
    surfaces.push_back(sd);
    SURFACE_INFO info = {};
    info.bColorKey = colourKey;
    info.nDDMemory = ddMemory;
    info.nTextureMemory = textureMemory;
    info.bAlias = alias;
    info.nBlankWidth = width;
    info.nBlankHeight = height;
    infos.push_back(info);
    return DDCreateSurface(&surfaces.back(), width, height, colourKey, ddMemory, textureMemory,
                           alias, 0);
}

// Works like AddBlankSurface without the capacity check: the record and its info are appended to
// the two lists, and the new record is created in place.
bool AddListSurface(LIST_CLASS<SURFACE_DATA> &surfaces, LIST_CLASS<SURFACE_INFO> &infos, int width,
                    int height, int colourKey, int ddMemory, int textureMemory, int alias)
{
    SURFACE_DATA sd;
    sd.Clear();
    surfaces.push_back(sd);
    SURFACE_INFO info = {};
    info.bColorKey = colourKey;
    info.nDDMemory = ddMemory;
    info.nTextureMemory = textureMemory;
    info.bAlias = alias;
    info.nBlankWidth = width;
    info.nBlankHeight = height;
    infos.push_back(info);
    return DDCreateSurface(&surfaces.back(), width, height, colourKey, ddMemory, textureMemory,
                           alias, 0);
}

// Walks both lists in step so that the info at the same position as the matching record is erased
// with it; an address not found returns false and releases nothing.
bool RemoveListSurface(LIST_CLASS<SURFACE_DATA> &surfaces, LIST_CLASS<SURFACE_INFO> &infos,
                       SURFACE_DATA *surface)
{
    auto info = infos.begin();
    for (auto it = surfaces.begin(); it != surfaces.end(); ++it) {
        if (&*it == surface) {
            DDReleaseSurface(&*it);
            surfaces.erase(it);
            if (info != infos.end()) infos.erase(info);
            return true;
        }
        if (info != infos.end()) ++info;
    }
    return false;
}

// Any earlier lock is undone first, and an alias locks what it stands for. A render target other
// than the back buffer is copied into its system-memory surface, and that copy is locked; other
// records lock their surface directly.
bool SURFACE_LOCK::Lock(SURFACE_DATA *surface, int depth)
{
    (void)depth;
    Unlock();
    ResolveAlias(surface);
    if (!surface || !surface->lpDT || !g_DD.lpDevice) return false;
    DT_DATA *dt = surface->lpDT;
    m_lpSD = surface;
    m_nBitsPerPixel = dt->nBitsPerPixel;
    m_nBytesPerPixel = m_nBitsPerPixel / 8;
    const bool backBuffer = surface == &g_DD.sdBackBuffer;
    D3DLOCKED_RECT lock = {};
    if (dt->bRenderTarget && !backBuffer) {
        if (!dt->lpSurface || !dt->lpSystemSurface ||
            FAILED(g_DD.lpDevice->GetRenderTargetData(dt->lpSurface, dt->lpSystemSurface))) {
            ECSP("FAILED( lpDevice->GetRenderTargetData(lpSD->lpDT->lpSurface,lpSD->lpDT->lpSystemSurface) )");
            m_lpSD = nullptr;
            return false;
        }
        if (FAILED(dt->lpSystemSurface->LockRect(&lock, nullptr, 0))) {
            ECSP("FAILED( lpSD->lpDT->lpSystemSurface->LockRect(&lock, NULL, 0) )");
            m_lpSD = nullptr;
            return false;
        }
        m_lpLocked = dt->lpSystemSurface;
    } else {
        if (!dt->lpSurface || FAILED(dt->lpSurface->LockRect(&lock, nullptr, 0))) {
            ECSP("FAILED( lpSD->lpDT->lpSurface->LockRect(&(lock), NULL, 0) )");
            m_lpSD = nullptr;
            return false;
        }
        m_lpLocked = dt->lpSurface;
    }
    m_pBits = lock.pBits;
    // The pitch is stored in pixels, not bytes, so a 1024-byte row of 32-bit pixels gives 256.
    m_nPitch = m_nBytesPerPixel > 0 ? lock.Pitch / m_nBytesPerPixel : 0;
    return true;
}

// Unlocks whichever surface Lock chose; when that was the system-memory copy, its pixels are
// uploaded back with UpdateSurface. The fields are cleared on every path, so a second Unlock
// returns false without touching Direct3D.
bool SURFACE_LOCK::Unlock()
{
    if (!m_lpSD || !m_lpLocked) {
        m_lpSD = nullptr;
        m_lpLocked = nullptr;
        return false;
    }
    bool ok = true;
    DT_DATA *dt = m_lpSD->lpDT;
    if (FAILED(m_lpLocked->UnlockRect())) {
        ECSP(m_lpLocked == dt->lpSurface ? "D3D_OK != m_lpSD->lpDT->lpSurface->UnlockRect();"
                                         : "D3D_OK != m_lpSD->lpDT->lpSystemSurface->UnlockRect();");
        ok = false;
    } else if (m_lpLocked == dt->lpSystemSurface && dt->lpSurface) {
        if (FAILED(g_DD.lpDevice->UpdateSurface(dt->lpSystemSurface, nullptr, dt->lpSurface, nullptr))) {
            ECSP("D3D_OK != lpDevice->UpdateSurface(m_lpSD->lpDT->lpSystemSurface, NULL, "
                 "m_lpSD->lpDT->lpSurface, NULL)");
            ok = false;
        }
    }
    m_lpSD = nullptr;
    m_lpLocked = nullptr;
    m_pBits = nullptr;
    return ok;
}
