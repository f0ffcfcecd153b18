// Textured copies, fills and the frame's draw and fill queues.
#include "game/shell/Blit.h"

#include <algorithm>
#include <cstring>

#include "data/Report.h"
#include "game/shell/DrawRecorder.h"

DRAW_QUEUE g_DrawQueue;
FILL_QUEUE g_FillQueue;

namespace {

// Vertices are pre-transformed screen positions with a diffuse colour and one texture coordinate.
constexpr DWORD kQuadFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;
constexpr UINT kQuadBytes = 4 * sizeof(DD_VERTEX);
// 16-bit indices address 65536 vertices: longer runs are drawn in parts.
constexpr size_t kMaxQuadsPerBuffer = 16384;

// The -0.5 shift lines texel centres up with pixel centres. A texture size of 0 or less counts as
// 1, so there is no division by zero. A negative sw or sh gives reversed coordinates, mirroring
// the copy. Example: sx 0, sw 32, texW 64 gives u 0..0.5. The vertex order (left-top, left-bottom,
// right-top, right-bottom) forms one two-triangle strip.
void MakeQuad(DD_VERTEX *v, int x, int y, int w, int h, int sx, int sy, int sw, int sh, int texW,
              int texH, DWORD colour)
{
    const float l = x - 0.5f, t = y - 0.5f, r = x + w - 0.5f, b = y + h - 0.5f;
    const float tw = texW > 0 ? float(texW) : 1.0f, th = texH > 0 ? float(texH) : 1.0f;
    const float ul = sx / tw, ur = (sx + sw) / tw, vt = sy / th, vb = (sy + sh) / th;
    v[0] = {l, t, 0.0f, 1.0f, colour, ul, vt};
    v[1] = {l, b, 0.0f, 1.0f, colour, ul, vb};
    v[2] = {r, t, 0.0f, 1.0f, colour, ur, vt};
    v[3] = {r, b, 0.0f, 1.0f, colour, ur, vb};
}

bool FillBuffer(IDirect3DVertexBuffer9 *vb, const DD_VERTEX *v, size_t bytes)
{
    void *p = nullptr;
    // Locks the buffer from offset 0. A failed lock returns false, and callers then skip the draw.
    if (FAILED(vb->Lock(0, static_cast<UINT>(bytes), &p, 0))) return false;
    std::memcpy(p, v, bytes);
    vb->Unlock();
    return true;
}

void ApplyStages(IDirect3DTexture9 *texture, const std::vector<TEXTURE_STAGE> &stages,
                 uint32_t textureFactor)
{
    IDirect3DDevice9 *dev = g_DD.lpDevice;
    DWORD n = 0;
    for (const TEXTURE_STAGE &s : stages) {
        // The texture factor render state is set only when a stage reads it. Every listed stage
        // gets the same texture.
        if (s.dwColorArg1 == D3DTA_TFACTOR || s.dwColorArg2 == D3DTA_TFACTOR)
            dev->SetRenderState(D3DRS_TEXTUREFACTOR, textureFactor);
        dev->SetTextureStageState(n, D3DTSS_COLOROP, s.dwColorOp);
        dev->SetTextureStageState(n, D3DTSS_COLORARG1, s.dwColorArg1);
        dev->SetTextureStageState(n, D3DTSS_COLORARG2, s.dwColorArg2);
        dev->SetTextureStageState(n, D3DTSS_ALPHAOP, s.dwAlphaOp);
        dev->SetTextureStageState(n, D3DTSS_ALPHAARG1, s.dwAlphaArg1);
        dev->SetTextureStageState(n, D3DTSS_ALPHAARG2, s.dwAlphaArg2);
        dev->SetTexture(n, texture);
        ++n;
    }
    // A longer list from an earlier draw must not leave its stages running.
    dev->SetTextureStageState(n, D3DTSS_COLOROP, D3DTOP_DISABLE);
    dev->SetTextureStageState(n, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
}

// Fill states: colour and alpha from one source argument.
void SelectForFill(DWORD argument)
{
    IDirect3DDevice9 *dev = g_DD.lpDevice;
    // Only stage 0 is active, taking both colour and alpha from the given argument.
    dev->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG2);
    dev->SetTextureStageState(0, D3DTSS_COLORARG2, argument);
    dev->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG2);
    dev->SetTextureStageState(0, D3DTSS_ALPHAARG2, argument);
    dev->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    dev->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
}

void RestoreDefaultTarget()
{
    DDSetRenderTarget(g_DD.lpDevInfo->lpDefaultTarget);
}

// The colour a plain copy of a colour-keyed source clears its rectangle to.
DWORD PlainClearColour(const SURFACE_DATA *dest)
{
    // The back buffer is cleared to the device's key colour; every other surface is cleared to its
    // fill colour.
    return dest == &g_DD.sdBackBuffer ? g_DD.lpDevInfo->dwTransKey : g_DD.lpDevInfo->dwTransFill;
}

void ClearRect(int x, int y, int w, int h, DWORD colour)
{
    const D3DRECT rect = {x, y, x + w, y + h};
    g_DD.lpDevice->Clear(1, &rect, D3DCLEAR_TARGET, colour, 1.0f, 0);
}

const PIXEL_FORMAT *Format16Of(const SURFACE_DATA *sd)
{
    // The 16-bit layout comes from the texture's format; for other formats the screen's 16-bit
    // format is used only at depth 16. Null makes the callers give up.
    switch (sd->lpDT->desc.Format) {
    case D3DFMT_R5G6B5: return &kPixelFormatR5G6B5;
    case D3DFMT_A1R5G5B5: return &kPixelFormatA1R5G5B5;
    default: return g_DD.nDepth == 16 ? &g_DD.pfScreen16 : nullptr;
    }
}

void CopyOnCpu(SURFACE_DATA *dest, int x, int y, int w, int h, SURFACE_DATA *src, int sx, int sy,
               int sw, int sh, int flags)
{
    // A nearest-pixel scaled copy for 32-bit sources into 16- or 32-bit destinations; any other
    // pair is ignored. m_nPitch is used as a stride in pixels.
    if (w <= 0 || h <= 0 || sw == 0 || sh == 0) return;
    SURFACE_LOCK ld, ls;
    if (!ld.Lock(dest) || !ls.Lock(src)) return;
    if (ls.m_nBitsPerPixel != 32) return;
    const bool dest16 = ld.m_nBitsPerPixel == 16;
    if (!dest16 && ld.m_nBitsPerPixel != 32) return;
    const PIXEL_FORMAT *f16 = dest16 ? Format16Of(dest) : nullptr;
    if (dest16 && !f16) return;
    const auto *sp = static_cast<const uint32_t *>(ls.m_pBits);
    for (int j = 0; j < h; ++j) {
        const int dy = y + j;
        // A negative source height reads upward from sy - 1. Example: h 4, sh -8, sy 8 reads rows
        // 7, 5, 3, 1. The 64-bit product keeps j * sh from overflowing.
        const int srow = sh > 0 ? sy + int((long long)j * sh / h) : sy - 1 - int((long long)j * -sh / h);
        if (dy < 0 || dy >= dest->nHeight || srow < 0 || srow >= src->nHeight) continue;
        for (int i = 0; i < w; ++i) {
            const int dx = x + i;
            const int scol =
                sw > 0 ? sx + int((long long)i * sw / w) : sx - 1 - int((long long)i * -sw / w);
            if (dx < 0 || dx >= dest->nWidth || scol < 0 || scol >= src->nWidth) continue;
            const uint32_t pixel = sp[srow * ls.m_nPitch + scol];
            // Each pixel is clipped on its own, and with DDBLT_TRANSPARENT any pixel with alpha 0
            // is skipped.
            if ((flags & DDBLT_TRANSPARENT) && (pixel >> 24) == 0) continue;
            if (dest16)
                static_cast<uint16_t *>(ld.m_pBits)[dy * ld.m_nPitch + dx] = ConvertColour16(pixel, *f16);
            else
                static_cast<uint32_t *>(ld.m_pBits)[dy * ld.m_nPitch + dx] = pixel;
        }
    }
}

void DrawNow(SURFACE_DATA *dest, int x, int y, int w, int h, SURFACE_DATA *src, int sx, int sy,
             int sw, int sh, int flags)
{
    DEVICE_INFO *info = g_DD.lpDevInfo;
    DD_VERTEX v[4];
    // One quad uses the source's own vertex buffer, with the device's modulate colour as the
    // vertex colour.
    MakeQuad(v, x, y, w, h, sx, sy, sw, sh, src->nTexWidth, src->nTexHeight, info->dwModulate);
    IDirect3DVertexBuffer9 *vb = src->lpDT->lpVertexBuffer;
    if (!vb || !FillBuffer(vb, v, sizeof v)) return;
    if (!DDBeginScene() || !DDSetRenderTarget(dest)) return;
    // A plain copy of a colour-keyed source first clears its destination rectangle to
    // PlainClearColour.
    if (flags == DDBLT_PLAIN && src->lpDT->bColorKey) ClearRect(x, y, w, h, PlainClearColour(dest));
    ApplyStages(src->lpDT->lpTexture, info->stages, info->dwTextureFactor);
    IDirect3DDevice9 *dev = g_DD.lpDevice;
    dev->SetStreamSource(0, vb, 0, sizeof(DD_VERTEX));
    dev->SetFVF(kQuadFvf);
    dev->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    RestoreDefaultTarget();
}

// Builds a vertex and an index buffer for quads and draws each of them.
// False when the buffers cannot be made.
template <class Quad>
bool DrawQuads(size_t count, Quad makeQuad)
{
    IDirect3DDevice9 *dev = g_DD.lpDevice;
    std::vector<DD_VERTEX> vertices(count * 4);
    for (size_t k = 0; k < count; ++k) makeQuad(k, &vertices[k * 4]);
    IDirect3DVertexBuffer9 *vb = nullptr;
    IDirect3DIndexBuffer9 *ib = nullptr;
    const UINT vbBytes = static_cast<UINT>(count * kQuadBytes);
    if (FAILED(dev->CreateVertexBuffer(vbBytes, D3DUSAGE_WRITEONLY, kQuadFvf, D3DPOOL_MANAGED, &vb,
                                       nullptr)) ||
        !FillBuffer(vb, vertices.data(), vbBytes)) {
        if (vb) vb->Release();
        WriteReportEc("CreateVertexBuffer Err");
        return false;
    }
    // Eight bytes per quad hold its four 16-bit indices.
    const UINT ibBytes = static_cast<UINT>(count * 8);
    void *p = nullptr;
    if (FAILED(dev->CreateIndexBuffer(ibBytes, D3DUSAGE_WRITEONLY, D3DFMT_INDEX16, D3DPOOL_MANAGED,
                                      &ib, nullptr)) ||
        FAILED(ib->Lock(0, ibBytes, &p, 0))) {
        if (ib) ib->Release();
        vb->Release();
        WriteReportEc("CreateVertexBuffer Err");
        return false;
    }
    auto *indices = static_cast<uint16_t *>(p);
    for (size_t i = 0; i < count * 4; ++i) indices[i] = static_cast<uint16_t>(i);
    ib->Unlock();
    dev->SetStreamSource(0, vb, 0, sizeof(DD_VERTEX));
    dev->SetIndices(ib);
    dev->SetFVF(kQuadFvf);
    // Each quad is its own strip of two triangles, so neighbouring quads are never joined by extra
    // triangles.
    for (size_t k = 0; k < count; ++k) {
        const UINT first = static_cast<UINT>(4 * k);
        dev->DrawIndexedPrimitive(D3DPT_TRIANGLESTRIP, 0, first, 4, first, 2);
    }
    // The stream and indices are unbound before both buffers are released; the buffers are made
    // anew for each call.
    dev->SetStreamSource(0, nullptr, 0, 0);
    dev->SetIndices(nullptr);
    ib->Release();
    vb->Release();
    return true;
}

bool SameRun(const DRAW_CMD &a, const DRAW_CMD &b)
{
    // Commands batch only when everything but their rectangles matches.
    return a.lpSrc == b.lpSrc && a.lpDest == b.lpDest && a.dwColor == b.dwColor &&
           a.dwTextureFactor == b.dwTextureFactor && a.nFlags == b.nFlags && a.stage == b.stage;
}

// The run's first command decides the target, the texture, the stage and the factor, while each
// quad keeps its own vertex colour. The device's stage list is replaced with that one stage;
// DDFlushQueue restores it afterwards.
void DrawRun(const DRAW_CMD *cmds, size_t n)
{
    DEVICE_INFO *info = g_DD.lpDevInfo;
    SURFACE_DATA *src = cmds[0].lpSrc, *dest = cmds[0].lpDest;
    if (!DDBeginScene() || !DDSetRenderTarget(dest)) return;
    if (cmds[0].nFlags == DDBLT_PLAIN && src->lpDT->bColorKey)
        for (size_t k = 0; k < n; ++k)
            ClearRect(cmds[k].x, cmds[k].y, cmds[k].w, cmds[k].h, PlainClearColour(dest));
    info->stages.assign(1, cmds[0].stage);
    ApplyStages(src->lpDT->lpTexture, info->stages, cmds[0].dwTextureFactor);
    DrawQuads(n, [&](size_t k, DD_VERTEX *v) {
        const DRAW_CMD &c = cmds[k];
        MakeQuad(v, c.x, c.y, c.w, c.h, c.sx, c.sy, c.sw, c.sh, src->nTexWidth, src->nTexHeight,
                 c.dwColor);
    });
    RestoreDefaultTarget();
}

}  // namespace

// Applies only to sources with an alias. A source rectangle inside one mirror cell is turned into
// the reversed rectangle of the same cell. Example: cw 32, sx 64, sw 32 becomes sx 96, sw -32.
// Partial: sx 70, sw 10 becomes sx 90, sw -10, which covers 80..90. A negative start, or a length
// of 0 or beyond the cell, is left as it is.
void DDMirrorCells(const SURFACE_DATA *src, int &sx, int &sy, int &sw, int &sh)
{
    if (!src || !src->lpAlias) return;
    const int cw = src->nMirrorWidth, ch = src->nMirrorHeight;
    if (cw > 0 && sx >= 0) {
        if (sw == cw) {
            sx += cw;
            sw = -cw;
        } else if (sw > 0 && sw < cw) {
            sx = sx + cw - 2 * (sx % cw);
            sw = -sw;
        }
    }
    if (ch > 0 && sy >= 0) {
        if (sh == ch) {
            sy += ch;
            sh = -ch;
        } else if (sh > 0 && sh < ch) {
            sy = sy + ch - 2 * (sy % ch);
            sh = -sh;
        }
    }
}

bool DDClipBlt(int &x, int &y, int &w, int &h, int &sx, int &sy, int &sw, int &sh, int destW,
               int destH, int srcW, int srcH)
{
    const int askedW = sw, askedH = sh;
    // In an unscaled copy, both rectangles are clipped together. Example: x -10, sx 0, sw 50
    // becomes x 0, sx 10, width 40.
    if (w == sw && h == sh) {
        int l = std::max(sx, 0), t = std::max(sy, 0);
        int cw = std::min(sx + sw, srcW) - l, ch = std::min(sy + sh, srcH) - t;
        if (x < 0) {
            l -= x;
            cw += x;
            x = 0;
        }
        if (x + cw > destW) cw = destW - x;
        if (y < 0) {
            t -= y;
            ch += y;
            y = 0;
        }
        if (y + ch > destH) ch = destH - y;
        sx = l;
        sy = t;
        w = sw = cw;
        h = sh = ch;
    } else {
        // Clamp the source; the destination keeps its place and shrinks by
        // the kept fraction.
        auto clampAxis = [](int &s, int &sl, int &d, int limit) {
            int a = s, b = s + sl;
            const bool mirrored = sl < 0;
            if (mirrored) std::swap(a, b);
            const int full = b - a;
            const int ca = std::max(a, 0), cb = std::min(b, limit);
            const int kept = cb - ca;
            if (full > 0 && kept != full) d = kept > 0 ? int((long long)d * kept / full) : 0;
            s = mirrored ? cb : ca;
            sl = mirrored ? -kept : kept;
        };
        clampAxis(sx, sw, w, srcW);
        clampAxis(sy, sh, h, srcH);
    }
    // The copy goes ahead only when both source lengths keep the sign they were given and the
    // destination is still non-empty.
    const bool signW = askedW > 0 ? sw > 0 : sw < 0;
    const bool signH = askedH > 0 ? sh > 0 : sh < 0;
    return signW && signH && w > 0 && h > 0;
}

void DDBltStretch(SURFACE_DATA *dest, int x, int y, int w, int h, SURFACE_DATA *src, int sx, int sy,
                  int sw, int sh, int flags)
{
    // While a recorder is active, the call is stored as given, before mirroring, alias resolution
    // and clipping, with the recorder's modulate colour, and nothing is drawn.
    if (DRAW_RECORDER *rec = DrawRecorder()) {
        DRAW_RECORD r;
        r.kind = kRecBlt;
        r.dest = dest;
        r.src = src;
        r.x = x, r.y = y, r.w = w, r.h = h, r.sx = sx, r.sy = sy, r.sw = sw, r.sh = sh;
        r.flags = flags;
        r.colour = rec->modulate;
        rec->records.push_back(r);
        return;
    }
    if (!dest || !src) return;
    DDMirrorCells(src, sx, sy, sw, sh);
    ResolveAlias(dest);
    ResolveAlias(src);
    if (!dest->lpDT || !src->lpDT || !g_DD.lpDevice || !g_DD.lpDevInfo) return;
    // The GPU path is used only for a render-target destination and a source outside system
    // memory. Every other pair goes to the CPU copy, which ignores the modulate colour and stages.
    if (dest->lpDT->bRenderTarget && src->lpDT->nMemoryType != DTMEMORYTYPE_SYSTEM) {
        if (!src->lpDT->lpTexture) return;
        if (!DDClipBlt(x, y, w, h, sx, sy, sw, sh, dest->nWidth, dest->nHeight, src->nWidth,
                       src->nHeight))
            return;
        if (g_DrawQueue.bOn) {
            DEVICE_INFO *info = g_DD.lpDevInfo;
            // The queue key is the arrival count. The stage is the first of the device's list, or
            // the default when the list is empty.
            DRAW_CMD c = {g_DrawQueue.nCounter++, dest, src, x, y, w, h, sx, sy, sw, sh, flags,
                          info->dwModulate, info->dwTextureFactor,
                          info->stages.empty() ? kDefaultTextureStage : info->stages[0]};
            g_DrawQueue.cmds.push_back(c);
            return;
        }
        DrawNow(dest, x, y, w, h, src, sx, sy, sw, sh, flags);
        return;
    }
    CopyOnCpu(dest, x, y, w, h, src, sx, sy, sw, sh, flags);
}

void DDBlt(SURFACE_DATA *dest, int x, int y, int w, int h, SURFACE_DATA *src, int sx, int sy,
           int flags)
{
    DDBltStretch(dest, x, y, w, h, src, sx, sy, w, h, flags);
}

void DDFillRect(SURFACE_DATA *dest, int x, int y, int w, int h, uint32_t colour)
{
    if (DRAW_RECORDER *rec = DrawRecorder()) {
        DRAW_RECORD r;
        r.kind = kRecFill;
        r.dest = dest;
        r.x = x, r.y = y, r.w = w, r.h = h;
        r.colour = colour;
        rec->records.push_back(r);
        return;
    }
    ResolveAlias(dest);
    if (!dest || !dest->lpDT || !g_DD.lpDevice || !g_DD.lpDevInfo) return;
    DEVICE_INFO *info = g_DD.lpDevInfo;
    if (dest->lpDT->bRenderTarget) {
        // A keyed render target filled with its key colour is cleared at once to the fill colour,
        // even while the fill queue is on.
        if (dest->lpDT->bColorKey && colour == info->dwTransKey) {
            if (!DDBeginScene() || !DDSetRenderTarget(dest)) return;
            ClearRect(x, y, w, h, info->dwTransFill);
            RestoreDefaultTarget();
            return;
        }
        if (g_FillQueue.bOn) {
            g_FillQueue.cmds.push_back({dest, x, y, w, h, colour});
            return;
        }
        DD_VERTEX v[4];
        // An immediate fill draws an untextured quad whose colour and alpha come from the texture
        // factor.
        MakeQuad(v, x, y, w, h, 0, 0, 0, 0, 1, 1, colour);
        IDirect3DVertexBuffer9 *vb = dest->lpDT->lpVertexBuffer;
        if (!vb || !FillBuffer(vb, v, sizeof v)) return;
        if (!DDBeginScene() || !DDSetRenderTarget(dest)) return;
        IDirect3DDevice9 *dev = g_DD.lpDevice;
        dev->SetRenderState(D3DRS_TEXTUREFACTOR, colour);
        SelectForFill(D3DTA_TFACTOR);
        dev->SetStreamSource(0, vb, 0, sizeof(DD_VERTEX));
        dev->SetFVF(kQuadFvf);
        dev->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
        RestoreDefaultTarget();
        return;
    }
    SURFACE_LOCK lock;
    if (!lock.Lock(dest)) return;
    // The CPU fill clips to the surface. Depths other than 16 and 32 are left untouched.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, int(dest->nWidth)), y1 = std::min(y + h, int(dest->nHeight));
    if (lock.m_nBitsPerPixel == 16) {
        const PIXEL_FORMAT *f = Format16Of(dest);
        if (!f) return;
        const uint16_t c = ConvertColour16(colour, *f);
        for (int j = y0; j < y1; ++j)
            for (int i = x0; i < x1; ++i) static_cast<uint16_t *>(lock.m_pBits)[j * lock.m_nPitch + i] = c;
    } else if (lock.m_nBitsPerPixel == 32) {
        for (int j = y0; j < y1; ++j)
            for (int i = x0; i < x1; ++i)
                static_cast<uint32_t *>(lock.m_pBits)[j * lock.m_nPitch + i] = colour;
    }
}

void DDFillRectRGB(SURFACE_DATA *dest, int x, int y, int w, int h, BYTE red, BYTE green, BYTE blue)
{
    // Always opaque. Example: red 0x12, green 0x34, blue 0x56 gives 0xFF123456.
    DDFillRect(dest, x, y, w, h, 0xFF000000u | (uint32_t(red) << 16) | (uint32_t(green) << 8) | blue);
}

void DDFillSurface(SURFACE_DATA *dest, uint32_t colour)
{
    if (!dest) return;
    DDFillRect(dest, 0, 0, dest->nWidth, dest->nHeight, colour);
}

void DDSetModulateColor(uint32_t colour)
{
    if (DRAW_RECORDER *rec = DrawRecorder()) rec->modulate = colour;
    if (g_DD.lpDevInfo) g_DD.lpDevInfo->dwModulate = colour;
}

void DDResetModulateColor()
{
    // The recorder ends up holding kNoModulate, because DDSetModulateColor writes it again.
    if (DRAW_RECORDER *rec = DrawRecorder()) rec->modulate = 0xFFFFFFFF;
    DDSetModulateColor(kNoModulate);
}

void DDSetTextureStage(const TEXTURE_STAGE &record)
{
    // Replaces the whole stage list with one stage. Without a device the call does nothing.
    if (g_DD.lpDevInfo) g_DD.lpDevInfo->stages.assign(1, record);
}

void DDResetTextureStages()
{
    DDSetTextureStage(kDefaultTextureStage);
}

void DDBltModulate(SURFACE_DATA *dest, int x, int y, int w, int h, SURFACE_DATA *src, int sx, int sy,
                   int sw, int sh, int flags, const DD_EFFECT &effect)
{
    // Afterwards the colour and stage go back to the defaults, not to whatever was set before this
    // call.
    DDSetModulateColor(effect.dwColor);
    DDSetTextureStage(effect.stage);
    DDBltStretch(dest, x, y, w, h, src, sx, sy, sw, sh, flags);
    DDResetModulateColor();
    DDResetTextureStages();
}

void DDBltModulate(SURFACE_DATA *dest, int x, int y, int w, int h, SURFACE_DATA *src, int sx, int sy,
                   int flags, const DD_EFFECT &effect)
{
    DDBltModulate(dest, x, y, w, h, src, sx, sy, w, h, flags, effect);
}

void DDBeginQueue(int sort)
{
    // Until the flush, DDBltStretch queues GPU copies instead of drawing them.
    g_DrawQueue.bOn = 1;
    g_DrawQueue.bSort = sort;
    g_DrawQueue.cmds.clear();
    g_DrawQueue.nCounter = 0;
}

void DDFlushQueue()
{
    std::vector<DRAW_CMD> &cmds = g_DrawQueue.cmds;
    // The stable sort keeps arrival order among equal keys.
    if (g_DrawQueue.bSort)
        std::stable_sort(cmds.begin(), cmds.end(),
                         [](const DRAW_CMD &a, const DRAW_CMD &b) { return a.nKey < b.nKey; });
    if (g_DD.lpDevice && g_DD.lpDevInfo && !cmds.empty()) {
        // The runs set the stage list; what the scene had set is kept.
        const std::vector<TEXTURE_STAGE> kept = g_DD.lpDevInfo->stages;
        size_t start = 0;
        while (start < cmds.size()) {
            size_t end = start + 1;
            // Runs are consecutive matching commands of at most 16384 quads. Example: 20000
            // matching commands draw as 16384 and then 3616.
            while (end < cmds.size() && end - start < kMaxQuadsPerBuffer &&
                   SameRun(cmds[start], cmds[end]))
                ++end;
            DrawRun(&cmds[start], end - start);
            start = end;
        }
        g_DD.lpDevInfo->stages = kept;
    }
    // The queue is emptied and switched off even when there was no device to draw with, so its
    // commands are dropped.
    cmds.clear();
    g_DrawQueue.nCounter = 0;
    g_DrawQueue.bOn = 0;
}

void DDBeginFillQueue()
{
    g_FillQueue.bOn = 1;
    g_FillQueue.cmds.clear();
}

void DDFlushFillQueue()
{
    std::vector<FILL_CMD> &cmds = g_FillQueue.cmds;
    if (g_DD.lpDevice && g_DD.lpDevInfo) {
        size_t start = 0;
        while (start < cmds.size()) {
            size_t end = start + 1;
            // Fills batch by destination alone; each quad's diffuse colour carries its fill
            // colour.
            while (end < cmds.size() && end - start < kMaxQuadsPerBuffer &&
                   cmds[end].lpDest == cmds[start].lpDest)
                ++end;
            // A run whose scene or target cannot be set is skipped.
            if (DDBeginScene() && DDSetRenderTarget(cmds[start].lpDest)) {
                SelectForFill(D3DTA_DIFFUSE);
                // Queued fills take the colour only: the alpha stage stays off.
                g_DD.lpDevice->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
                SURFACE_DATA &work = g_DD.sdWorkSD;
                g_DD.lpDevice->SetTexture(0, work.lpDT ? work.lpDT->lpTexture : nullptr);
                const FILL_CMD *run = &cmds[start];
                DrawQuads(end - start, [&](size_t k, DD_VERTEX *v) {
                    MakeQuad(v, run[k].x, run[k].y, run[k].w, run[k].h, 0, 0, 0, 0, 1, 1,
                             run[k].dwColor);
                });
                RestoreDefaultTarget();
            }
            start = end;
        }
    }
    // As with the draw queue, the fill queue is emptied and switched off whether or not anything
    // was drawn.
    cmds.clear();
    g_FillQueue.bOn = 0;
}
