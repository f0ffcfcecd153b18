// Fades, boxes, numbers and the wave and stripe effects.
#include "game/shell/Effects.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "game/shell/Blit.h"
#include "game/shell/DrawRecorder.h"
#include "game/shell/Engine.h"
#include "game/shell/QueueSection.h"

// Shared by every fade call, so a fade left unfinished resumes from its stored angle the next time
// it runs.
FADE_STATE g_Fade;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr DWORD kQuadFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

// Darkens the whole back buffer: black with alpha 255 - brightness x 255,
// drawn at once inside the frame's scene.
void DrawFadeOverlay(double angle)
{
    SURFACE_DATA *back = &g_DD.sdBackBuffer;
    if (!g_DD.lpDevice || !g_DD.lpDevInfo || !back->lpDT || !back->lpDT->lpVertexBuffer) return;
    // Brightness is sin(angle) x 255 truncated and alpha is 255 minus that: angle 90 gives alpha 0
    // (no darkening), 0 gives 255 (black), 30 gives 127 and alpha 128.
    const BYTE f = static_cast<BYTE>(static_cast<int>(std::sin(angle * kPi / 180.0) * 255.0));
    const DWORD colour = DWORD(255 - f) << 24;
    // The half-pixel offset lines the quad's edges up with pixel edges in pre-transformed Direct3D
    // 9 coordinates.
    const float r = back->nWidth - 0.5f, b = back->nHeight - 0.5f;
    const DD_VERTEX v[4] = {
        {-0.5f, -0.5f, 0.0f, 1.0f, colour, 0.0f, 0.0f},
        {-0.5f, b, 0.0f, 1.0f, colour, 0.0f, 1.0f},
        {r, -0.5f, 0.0f, 1.0f, colour, 1.0f, 0.0f},
        {r, b, 0.0f, 1.0f, colour, 1.0f, 1.0f},
    };
    // The back buffer record's vertex buffer is sized for exactly these four vertices (kQuadBytes
    // in Engine.cpp).
    IDirect3DVertexBuffer9 *vb = back->lpDT->lpVertexBuffer;
    void *p = nullptr;
    if (FAILED(vb->Lock(0, sizeof v, &p, 0))) return;
    memcpy(p, v, sizeof v);
    vb->Unlock();
    if (!DDBeginScene() || !DDSetRenderTarget(back)) return;
    IDirect3DDevice9 *dev = g_DD.lpDevice;
    // With no texture and diffuse-only stages the quad is the vertex colour alone; stage 1 is
    // switched off.
    dev->SetTexture(0, nullptr);
    dev->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    dev->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    dev->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    dev->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    dev->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    dev->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    dev->SetStreamSource(0, vb, 0, sizeof(DD_VERTEX));
    dev->SetFVF(kQuadFvf);
    dev->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    // The default target is made current again after this immediate draw; the scene stays open.
    DDSetRenderTarget(g_DD.lpDevInfo->lpDefaultTarget);
}

int Displacement(double a, double phase, double frequency, double amplitude)
{
    return static_cast<int>(std::sin((a + phase) * frequency * kPi / 180.0) * amplitude);
}

}  // namespace

bool DDFadeOut(int step)
{
    // The current angle is drawn before stepping, so the black frame at 0 comes on the call that
    // returns true. Step 30: draws 90, 60, 30, 0, then true and a reset to 90.
    DrawFadeOverlay(g_Fade.dOutAngle);
    if (g_Fade.dOutAngle <= 0.0) {
        g_Fade.dOutAngle = 90.0;
        return true;
    }
    g_Fade.dOutAngle -= step;
    // The clamp makes an overshooting step still end on exactly 0: step 40 draws 90, 50, 10, 0.
    if (g_Fade.dOutAngle < 0.0) g_Fade.dOutAngle = 0.0;
    return false;
}

bool DDFadeIn(int step)
{
    DrawFadeOverlay(g_Fade.dInAngle);
    if (g_Fade.dInAngle >= 90.0) {
        g_Fade.dInAngle = 0.0;
        return true;
    }
    g_Fade.dInAngle += step;
    if (g_Fade.dInAngle > 90.0) g_Fade.dInAngle = 90.0;
    return false;
}

void DrawFrame(SURFACE_DATA *dest, int x, int y, int w, int h, int border, uint32_t colour)
{
    FILL_QUEUE_SECTION section;
    // Top, bottom, left, right; the side bars run the full height, so each corner is filled twice.
    // (10, 20, 100, 50), border 2: (10,20,100,2), (10,68,100,2), (10,20,2,50), (108,20,2,50).
    DDFillRect(dest, x, y, w, border, colour);
    DDFillRect(dest, x, y + h - border, w, border, colour);
    DDFillRect(dest, x, y, border, h, colour);
    DDFillRect(dest, x + w - border, y, border, h, colour);
}

void DDDrawBox(SURFACE_DATA *dest, int x, int y, int w, int h, SURFACE_DATA *skin, int border,
               uint32_t colour)
{
    DDBlt(dest, x, y, w, h, skin, 0, 0, DDBLT_TRANSPARENT);
    // The frame grows by border on every side so its inner edge meets the box: box (50, 40, 200,
    // 100), border 3, gives a frame at (47, 37, 206, 106).
    DrawFrame(dest, x - border, y - border, w + 2 * border, h + 2 * border, border, colour);
}

void DDDrawNumber(SURFACE_DATA *dest, int x, int y, int digitW, int digitH, SURFACE_DATA *digits,
                  int sx, int sy, int flags, int value, int fieldDigits, int centre)
{
    if (value < 0) value = 0;  // callers pass none; a negative value draws as 0
    // While a recorder is active nothing is drawn; the record stores fieldDigits in w, digitW in
    // sw and centre in flags.
    if (DRAW_RECORDER *rec = DrawRecorder()) {
        DRAW_RECORD r;
        r.kind = kRecNumber;
        r.dest = dest;
        r.src = digits;
        r.x = x, r.y = y, r.w = fieldDigits, r.h = digitH;
        r.sx = sx, r.sy = sy, r.sw = digitW;
        r.flags = centre;
        r.nValue = value;
        rec->records.push_back(r);
        return;
    }
    char text[16];
    const int count = snprintf(text, sizeof text, "%d", value);
    if (count < fieldDigits) {
        // Value 7, fieldDigits 3, digitW 8: count 1, pad 16, so x moves 16 right-aligned or 8
        // centred. More digits than the field get no pad and run past it.
        const int pad = (fieldDigits - count) * digitW;
        x += centre ? pad / 2 : pad;
    }
    for (int k = 0; k < count; ++k, x += digitW)
        DDBlt(dest, x, y, digitW, digitH, digits, sx + (text[k] - '0') * digitW, sy, flags);
}

void DDBltWave(SURFACE_DATA *dest, int x, int y, int w, int h, double frequency, double amplitude,
               double phase, int strip, SURFACE_DATA *src, int sx, int sy, int flags, int byColumns)
{
    if (strip <= 0 || w <= 0 || h <= 0) return;
    QUEUE_SECTION section(0);
    const int size = byColumns ? w : h;
    for (int k = 0; k * strip < size; ++k) {
        const int first = k * strip;
        const int count = first + strip <= size ? strip : size - first;
        // The angle is taken at each strip's end. Width 100 by columns, strip 30: strips of 30,
        // 30, 30, 10 columns, a = 108, 216, 324, 432; phase 0, frequency 1, amplitude 10 shift
        // them by 9, -5, -5, 9.
        const double a = double(k + 1) * strip * 360.0 / size;
        const int d = Displacement(a, phase, frequency, amplitude);
        if (byColumns)
            DDBlt(dest, x + first, y + d, count, h, src, sx + first, sy, flags);
        else
            DDBlt(dest, x + d, y + first, w, count, src, sx, sy + first, flags);
    }
}

void DDBltStripes(SURFACE_DATA *dest, int x, int y, int w, int h, int strip, int offset,
                  SURFACE_DATA *src, int sx, int sy, int flags, int vertical)
{
    if (strip == 0) {
        DDBlt(dest, x, y, w, h, src, sx, sy, flags);
        return;
    }
    if (strip < 0) return;
    QUEUE_SECTION section(0);
    // Whole strips only: height 100 with strip 30 gives n = 3, and the last 10 rows are not drawn.
    const int n = (vertical ? w : h) / strip;
    // Odd strips with -offset go first and even ones with +offset second, so where shifted strips
    // overlap the even ones end on top.
    for (int parity = 1; parity >= 0; --parity) {
        const int shift = parity ? -offset : offset;
        for (int k = parity; k < n; k += 2) {
            if (vertical)
                DDBlt(dest, x + k * strip, y + shift, strip, h, src, sx + k * strip, sy, flags);
            else
                DDBlt(dest, x + shift, y + k * strip, w, strip, src, sx, sy + k * strip, flags);
        }
    }
}
