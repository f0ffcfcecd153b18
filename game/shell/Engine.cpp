// The graphics device: start-up, fixed states, scenes and render targets,
// recovery from a lost device and shutdown.
#include "game/shell/Engine.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "data/Report.h"
#include "data/SystemReport.h"

// The one engine state every DD function reads; DDInit fills it and ReleaseDevice empties it.
DD_ENGINE g_DD;

const TEXTURE_STAGE kDefaultTextureStage = {D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_MODULATE,
                                            D3DTOP_SELECTARG1, D3DTA_TEXTURE, D3DTA_DIFFUSE};

const PIXEL_FORMAT kPixelFormatR5G6B5 = {11, 31, 5, 63, 31, 16, 0};
const PIXEL_FORMAT kPixelFormatA1R5G5B5 = {10, 31, 5, 31, 31, 15, 1};
const PIXEL_FORMAT kPixelFormat32 = {16, 255, 8, 255, 255, 24, 255};

const char kTextureErrorText[] =
    "テクスチャの作成に失敗しました！\nビデオカードの性能が十分ではないかもしれません。";

namespace {

// The vertex layout of every quad: x, y, z, rhw, diffuse, u, v.
constexpr DWORD kQuadFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;
// Four vertices of 28 bytes (16 for x, y, z, rhw, 4 for diffuse, 8 for u, v): one quad drawn as a
// triangle strip.
constexpr UINT kQuadBytes = 112;

struct FormatName {
    D3DFORMAT format;
    const char *name;
};
// "A4R4G4B4" is listed for completeness; no start-up chooses it.
const FormatName kFormatNames[] = {
    {D3DFMT_X8R8G8B8, "X8R8G8B8"},
    {D3DFMT_R5G6B5, "R5G6B5"},
    {D3DFMT_A1R5G5B5, "A1R5G5B5"},
    {D3DFMT_A4R4G4B4, "A4R4G4B4"},
};

const char *FormatNameOf(D3DFORMAT format)
{
    for (const FormatName &row : kFormatNames)
        if (row.format == format) return row.name;
    return "";
}

void HideCursorCompletely()
{
    // ShowCursor keeps a count; hiding until it goes negative hides the cursor however many times
    // it had been shown.
    while (ShowCursor(FALSE) >= 0) {
    }
}

// Switches a full-screen device for a message box (on) or back (off).
int D3DDialogBoxMode(int on)
{
    // Nothing to switch in a window or without a device; 1 means success.
    if (!g_DD.lpDevice || g_DD.bWindowed) return 1;
    if (on) {
        // The open scene is ended before dialog mode; bSceneOpen is cleared, so the next
        // DDBeginScene opens a new one.
        DDEndScene();
        if (FAILED(g_DD.lpDevice->SetDialogBoxMode(TRUE))) {
            ECSP("D3D_OK != lpDevice->SetDialogBoxMode(TRUE)");
            return 0;
        }
        ShowCursor(TRUE);
        return 1;
    }
    HideCursorCompletely();
    return SUCCEEDED(g_DD.lpDevice->SetDialogBoxMode(FALSE)) ? 1 : 0;
}

template <class T>
void SafeRelease(T *&p)
{
    if (p) {
        p->Release();
        p = nullptr;
    }
}

// Frees everything a failed or finished start-up holds.
void ReleaseDevice()
{
    // The back buffer record's objects are released while the device they came from still exists.
    if (g_DD.sdBackBuffer.lpDT) DDReleaseSurface(&g_DD.sdBackBuffer);
    g_DD.sdBackBuffer.Clear();
    SafeRelease(g_DD.lpDevice);
    SafeRelease(g_DD.lpD3D);
    delete g_DD.lpDevInfo;
    g_DD.lpDevInfo = nullptr;
    g_DD.surfaceList.clear();
    g_DD.bInitialised = 0;
    // Clearing the callback stops D3DDialogBoxMode being offered once the device is gone.
    g_DisplayBox.bInitialised = 0;
    g_DisplayBox.setDialogBoxMode = nullptr;
}

// Asks Windows for a 60 Hz display so that the vertical blank paces the
// game; VSync is switched off when the rate does not become 60.
void RequestSixtyHertz()
{
    DEVMODEA mode = {};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_DISPLAYFREQUENCY;
    mode.dmDisplayFrequency = 60;
    // CDS_TEST first: the mode is only applied when the test reports it would work.
    LONG result = ChangeDisplaySettingsA(&mode, CDS_TEST);
    if (result != DISP_CHANGE_SUCCESSFUL) {
        WriteReportEc("ChangeDisplaySettings != DISP_CHANGE_SUCCESSFUL");
    } else {
        result = ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN);
        if (result != DISP_CHANGE_SUCCESSFUL)
            WriteReportEc("ChangeDisplaySettings Err = %lx", static_cast<unsigned long>(result));
    }
    D3DDISPLAYMODE display = {};
    // The rate is read back whatever happened above, since a failed change leaves some other rate
    // in place.
    g_DD.lpD3D->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &display);
    WriteReportEc("RefreshRate : %u", display.RefreshRate);
    if (display.RefreshRate != 60) {
        // DDInit calls this before it chooses PresentationInterval, so clearing bVSync here yields
        // an immediate-present device.
        g_DD.bVSync = 0;
        WriteReportEc("リフレッシュレートの変更に失敗しました！垂直同期が無効になります！");
    }
}

bool CreateBackBufferRecord(int width, int height)
{
    SURFACE_DATA &bb = g_DD.sdBackBuffer;
    bb.Clear();
    bb.lpDT = new DT_DATA;
    std::strcpy(bb.szType, "BackBuffer");
    // The name "E" marks a record with no image file; DDRestoreSurface re-creates such records
    // blank.
    std::strcpy(bb.szFileName, "E");
    bb.nWidth = bb.nTexWidth = width;
    bb.nHeight = bb.nTexHeight = height;
    bb.lpDT->nTextureNumber = 0;
    bb.lpDT->nBitsPerPixel = g_DD.nDepth;
    bb.lpDT->bRenderTarget = 1;
    // The managed pool keeps this buffer across a Reset; DrawFadeOverlay writes its four vertices
    // into it.
    HRESULT hr = g_DD.lpDevice->CreateVertexBuffer(kQuadBytes, D3DUSAGE_WRITEONLY, kQuadFvf,
                                                   D3DPOOL_MANAGED, &bb.lpDT->lpVertexBuffer, nullptr);
    if (FAILED(hr)) {
        WriteReportEc("Back CreateVertexBuffer Err %lx", static_cast<unsigned long>(hr));
        return false;
    }
    hr = g_DD.lpDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &bb.lpDT->lpSurface);
    if (FAILED(hr)) return false;
    bb.lpDT->lpSurface->GetDesc(&bb.lpDT->desc);
    // The back buffer holds texture number 0, so later textures are numbered from 1.
    g_DD.lpDevInfo->nNextTextureNumber = 1;
    return true;
}

}  // namespace

uint16_t ConvertColour16(uint32_t argb, const PIXEL_FORMAT &f)
{
    const unsigned a = (argb >> 24) & 0xFF, r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF,
                   b = argb & 0xFF;
    // Integer division truncates: 0xFF8040C0 in R5G6B5 gives red 128 x 31 / 255 = 15 at bit 11,
    // green 64 x 63 / 255 = 15 at bit 5, blue 192 x 31 / 255 = 23, so 0x79F7; the alpha mask 0
    // drops alpha.
    unsigned v = (r * f.nRedMask / 255) << f.nRedShift;
    v |= (g * f.nGreenMask / 255) << f.nGreenShift;
    v |= b * f.nBlueMask / 255;
    v |= (a * f.nAlphaMask / 255) << f.nAlphaShift;
    return static_cast<uint16_t>(v);
}

bool DDInit(int backEnd, HWND window, int width, int height, int depth, int vsync, int windowed,
            int one, int refreshRate, int vsync2, SURFACE_DATA *surfaceTable,
            const SURFACE_INFO *imageTable, int tableCount)
{
    (void)refreshRate;  // only a full-screen display-mode back end would use these two
    (void)vsync2;
    // A second DDInit first tears the first one down, so callers need no DDUnInit between them.
    if (g_DD.bInitialised) DDUnInit();
    g_DD.nBackEnd = backEnd;
    g_DD.hWnd = window;
    g_DD.nWidth = width;
    g_DD.nHeight = height;
    g_DD.nDepth = depth;
    g_DD.nBytesPerPixel = depth / 8;
    g_DD.bVSync = vsync ? 1 : 0;
    g_DD.bWindowed = windowed ? 1 : 0;
    g_DD.nOne = one;
    g_DD.lpSystemSurfaces = surfaceTable;
    g_DD.lpSystemImages = imageTable;
    g_DD.nTableCount = tableCount;
    g_DD.pfTexture = kPixelFormat32;

    // Checked before Direct3D is created; an unknown version (99999) passes.
    const int ddi = GetDriverDdiVersion();
    if (ddi < 9) {
        WriteReportEc("ビデオカードのドライバがDirectX9をサポートしていません！ %d", ddi);
        return false;
    }
    g_DD.lpD3D = Direct3DCreate9(D3D_SDK_VERSION);
    if (!g_DD.lpD3D) {
        WriteReportEc("ビデオカードがDirectX9をサポートしていません！");
        return false;
    }
    DEVICE_INFO *info = new DEVICE_INFO;
    g_DD.lpDevInfo = info;
    info->stages.assign(1, kDefaultTextureStage);

    D3DPRESENT_PARAMETERS &pp = info->pp;
    pp = {};
    if (g_DD.bWindowed) {
        // Zero sizes let Direct3D size the back buffer from the window's client area.
        pp.BackBufferWidth = 0;
        pp.BackBufferHeight = 0;
        pp.FullScreen_RefreshRateInHz = 0;
        if (g_DD.bVSync) RequestSixtyHertz();
    } else {
        // Full screen is always 640 x 480 at 60 Hz, whatever width and height are passed.
        pp.BackBufferWidth = 640;
        pp.BackBufferHeight = 480;
        pp.FullScreen_RefreshRateInHz = 60;
    }
    pp.PresentationInterval = g_DD.bVSync ? D3DPRESENT_INTERVAL_DEFAULT : D3DPRESENT_INTERVAL_IMMEDIATE;

    info->nAdapter = D3DADAPTER_DEFAULT;
    info->devType = D3DDEVTYPE_HAL;
    if (FAILED(g_DD.lpD3D->GetDeviceCaps(info->nAdapter, info->devType, &info->caps))) {
        ECSP("GetDeviceCaps Err");
        // Zeroed caps leave every capability flag off, so the copy swap effect is chosen below.
        info->caps = {};
    }
    info->bPow2 = (info->caps.TextureCaps & D3DPTEXTURECAPS_POW2) ? 1 : 0;
    info->bSquareOnly = (info->caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY) ? 1 : 0;
    info->bDynamicTextures = (info->caps.Caps2 & D3DCAPS2_DYNAMICTEXTURES) ? 1 : 0;

    if (depth == 32) {
        info->fmtBackBuffer = D3DFMT_X8R8G8B8;
    } else if (depth == 16) {
        // 16-bit colour is A1R5G5B5 in a window and R5G6B5 full screen, with the matching layout
        // kept in pfScreen16; any depth but 16 or 32 fails.
        info->fmtBackBuffer = g_DD.bWindowed ? D3DFMT_A1R5G5B5 : D3DFMT_R5G6B5;
        g_DD.pfScreen16 = g_DD.bWindowed ? kPixelFormatA1R5G5B5 : kPixelFormatR5G6B5;
    } else {
        ReleaseDevice();
        return false;
    }
    info->fmtTexture = D3DFMT_A8R8G8B8;

    pp.BackBufferFormat = info->fmtBackBuffer;
    pp.BackBufferCount = 1;
    pp.MultiSampleType = D3DMULTISAMPLE_NONE;
    // Discard only when the driver reports alpha-preserving full-screen flip or discard; otherwise
    // copy.
    pp.SwapEffect = (info->caps.Caps3 & D3DCAPS3_ALPHA_FULLSCREEN_FLIP_OR_DISCARD)
                        ? D3DSWAPEFFECT_DISCARD
                        : D3DSWAPEFFECT_COPY;
    pp.hDeviceWindow = nullptr;
    pp.Windowed = g_DD.bWindowed ? TRUE : FALSE;
    pp.EnableAutoDepthStencil = FALSE;
    pp.Flags = D3DPRESENTFLAG_LOCKABLE_BACKBUFFER;
    info->fmtPresent = pp.BackBufferFormat;

    // The device keeps the x87 unit as the process set it: the 32-bit C
    // runtime still formats numbers and computes pow/exp there, and a device
    // that drops it to single precision would change those results.
    const DWORD kCreateFlags = D3DCREATE_FPU_PRESERVE;

    // A window that cannot take a device fails both tries, so a null window
    // never reaches CreateDevice.
    HRESULT hr = D3DERR_INVALIDCALL;
    const char *kind = "HAL-HARD";
    // CreateDevice may write back into its parameters (zero back-buffer sizes, for one), so each
    // try gets a fresh copy and the accepted one is kept for Reset.
    D3DPRESENT_PARAMETERS tried = pp;
    if (window) {
        // Hardware vertex processing first, software second; kind names the one that worked for
        // the report.
        hr = g_DD.lpD3D->CreateDevice(info->nAdapter, info->devType, window,
                                      kCreateFlags | D3DCREATE_HARDWARE_VERTEXPROCESSING, &tried, &g_DD.lpDevice);
        if (FAILED(hr)) {
            kind = "HAL-SOFT";
            tried = pp;
            hr = g_DD.lpD3D->CreateDevice(info->nAdapter, info->devType, window,
                                          kCreateFlags | D3DCREATE_SOFTWARE_VERTEXPROCESSING, &tried,
                                          &g_DD.lpDevice);
        }
    }
    if (FAILED(hr) || !g_DD.lpDevice) {
        g_DD.lpDevice = nullptr;
        ECSP("CreateDevice Err");
        ReleaseDevice();
        return false;
    }
    pp = tried;
    WriteReportEc("Device %s", kind);
    WriteReportEc("%s", FormatNameOf(info->fmtBackBuffer));

    DDSetRenderStates();
    info->dwModulate = kNoModulate;
    // The stage list is set again once the device exists; DDSetRenderStates touches only render
    // and sampler states.
    info->stages.assign(1, kDefaultTextureStage);

    if (!CreateBackBufferRecord(width, height)) {
        ReleaseDevice();
        return false;
    }
    info->bVirtualBackBuffer = 0;
    // The virtual back buffer is the default target, so immediate draws return to it rather than
    // to the device's back buffer.
    info->lpDefaultTarget = &g_DD.sdVirBackBuffer;
    g_DD.sdVirBackBuffer.Clear();
    g_DD.sdWorkSD.Clear();
    g_DD.bInitialised = 1;  // the blank surfaces below need the device record
    // Both blank surfaces are 640 x 480 render targets regardless of width and height; if either
    // fails, both are released, including one that succeeded.
    if (!DDCreateSurface(&g_DD.sdVirBackBuffer, 640, 480, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0) ||
        !DDCreateSurface(&g_DD.sdWorkSD, 640, 480, 0, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0)) {
        DDReleaseSurface(&g_DD.sdWorkSD);
        DDReleaseSurface(&g_DD.sdVirBackBuffer);
        ReleaseDevice();
        return false;
    }
    std::strcpy(g_DD.sdVirBackBuffer.szType, "VirBackBuffer");
    std::strcpy(g_DD.sdWorkSD.szType, "WorkSD");

    if (!g_DD.bWindowed) HideCursorCompletely();
    // g_DisplayBox is marked ready only after every step succeeded, with D3DDialogBoxMode as its
    // switch for message boxes.
    g_DisplayBox.bInitialised = 1;
    g_DisplayBox.bWindowed = g_DD.bWindowed;
    g_DisplayBox.hGameWnd = window;
    g_DisplayBox.setDialogBoxMode = D3DDialogBoxMode;
    return true;
}

void DDSetTransmit(BYTE red, BYTE green, BYTE blue)
{
    DEVICE_INFO *info = g_DD.lpDevInfo;
    if (!info) return;
    info->rgbTransRed = red;
    info->rgbTransGreen = green;
    info->rgbTransBlue = blue;
    // The key is the opaque form of the colour: red 255, green 0, blue 255 gives 0xFFFF00FF;
    // transparent areas are cleared to 0, fully transparent black.
    info->dwTransKey = 0xFF000000u | (uint32_t(red) << 16) | (uint32_t(green) << 8) | blue;
    info->dwTransFill = 0;
    ECSP("SetTrans lpDTCon->rgbTransmit.rgbtRed = %d,lpDTCon->rgbTransmit.rgbtGreen = "
         "%d,lpDTCon->rgbTransmit.rgbtBlue = %d",
         red, green, blue);
}

void DDSetRenderStates()
{
    IDirect3DDevice9 *dev = g_DD.lpDevice;
    if (!dev) return;
    // No culling or depth test; blending is src x alpha + dest x (1 - alpha); samplers 0 and 1 get
    // point filtering and wrapped addressing. DDRestoreSurface calls this again because a Reset
    // loses device states.
    dev->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    dev->SetRenderState(D3DRS_ZENABLE, FALSE);
    dev->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    dev->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    dev->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    dev->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1);
    dev->SetRenderState(D3DRS_COLORVERTEX, TRUE);
    for (DWORD s = 0; s < 2; ++s) {
        dev->SetSamplerState(s, D3DSAMP_ADDRESSU, D3DTADDRESS_WRAP);
        dev->SetSamplerState(s, D3DSAMP_ADDRESSV, D3DTADDRESS_WRAP);
        dev->SetSamplerState(s, D3DSAMP_MINFILTER, D3DTEXF_POINT);
        dev->SetSamplerState(s, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    }
}

bool DDBeginScene()
{
    if (!g_DD.lpDevice || !g_DD.lpDevInfo) return false;
    // bSceneOpen makes this idempotent: every draw in a frame shares one BeginScene, and
    // DDEndScene closes it once.
    if (!g_DD.lpDevInfo->bSceneOpen) {
        HRESULT hr = g_DD.lpDevice->BeginScene();
        if (FAILED(hr)) {
            WriteReportEc("BeginScene Err %lx", static_cast<unsigned long>(hr));
            return false;
        }
        g_DD.lpDevInfo->bSceneOpen = 1;
    }
    return true;
}

void DDEndScene()
{
    if (!g_DD.lpDevice || !g_DD.lpDevInfo || !g_DD.lpDevInfo->bSceneOpen) return;
    g_DD.lpDevice->EndScene();
    g_DD.lpDevInfo->bSceneOpen = 0;
}

bool DDSetRenderTarget(SURFACE_DATA *surface)
{
    // Only records created as render targets and holding a live surface qualify; anything else
    // returns false without touching the device.
    if (!g_DD.lpDevice || !surface || !surface->lpDT || !surface->lpDT->bRenderTarget ||
        !surface->lpDT->lpSurface)
        return false;
    HRESULT hr = g_DD.lpDevice->SetRenderTarget(0, surface->lpDT->lpSurface);
    if (FAILED(hr)) {
        ECSP("SetRenderTarget Err %lx (%s)", static_cast<unsigned long>(hr), surface->szFileName);
        return false;
    }
    return true;
}

bool DDCheckResult(int code)
{
    // Only the three listed codes are failures; every other code, unknown ones included, counts as
    // success.
    switch (code) {
    case DD_CREATESURFACE_ERR: WriteEcLog("CREATESURFACE_ERR"); return false;
    case DD_LOADIMAGE_ERR: WriteEcLog("LOADIMAGE_ERR"); return false;
    case DD_SETCOLORKEY_ERR: WriteEcLog("SETCOLORKEY_ERR"); return false;
    default: return true;
    }
}

void DDAddDeviceOwner(const DEVICE_RESOURCE_OWNER &owner)
{
    g_DD.deviceOwners.push_back(owner);
}

void DDRemoveDeviceOwner(void *context)
{
    auto &v = g_DD.deviceOwners;
    // Removes every owner with this context, so one registered twice is removed entirely.
    v.erase(std::remove_if(v.begin(), v.end(),
                           [context](const DEVICE_RESOURCE_OWNER &o) { return o.context == context; }),
            v.end());
}

bool DDRestoreSurface()
{
    IDirect3DDevice9 *dev = g_DD.lpDevice;
    DEVICE_INFO *info = g_DD.lpDevInfo;
    if (!dev || !info) return false;
    // Only a device that waits for its reset is restored: a working one (or
    // one still lost) keeps its surfaces, and the request comes again.
    if (dev->TestCooperativeLevel() != D3DERR_DEVICENOTRESET) return false;
    WriteEcLog("Restore In");
    for (SURFACE_DATA *sd : g_DD.surfaceList) {
        // System-memory records survive a Reset; only device-held surfaces and textures are
        // released.
        if (!sd->lpDT || sd->lpDT->nMemoryType == DTMEMORYTYPE_SYSTEM) continue;
        SafeRelease(sd->lpDT->lpSurface);
        SafeRelease(sd->lpDT->lpTexture);
    }
    // Owners free their device objects before the Reset, while the device can still take them
    // back.
    for (const DEVICE_RESOURCE_OWNER &o : g_DD.deviceOwners)
        if (o.onLostDevice) o.onLostDevice(o.context);
    if (g_DD.sdBackBuffer.lpDT) SafeRelease(g_DD.sdBackBuffer.lpDT->lpSurface);
    // Nothing may stay bound to the device across the Reset.
    for (DWORD s = 0; s < 2; ++s) dev->SetTexture(s, nullptr);
    dev->SetStreamSource(0, nullptr, 0, 0);
    dev->SetIndices(nullptr);
    // An open scene is ended before Reset; the next DDBeginScene starts a new one.
    if (info->bSceneOpen) DDEndScene();

    // A copy of the stored parameters, since Reset may write to what it is given.
    D3DPRESENT_PARAMETERS pp = info->pp;
    // On failure the surfaces stay released and the device still waits for its reset, so a later
    // call runs this again.
    if (FAILED(dev->Reset(&pp))) return false;

    DDSetRenderStates();
    if (g_DD.sdBackBuffer.lpDT)
        dev->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &g_DD.sdBackBuffer.lpDT->lpSurface);

    // Index by position: re-creating a mirrored file loads a temporary record,
    // which joins and leaves the list meanwhile.
    const std::vector<SURFACE_DATA *> surfaces = g_DD.surfaceList;
    for (SURFACE_DATA *sd : surfaces) {
        if (!sd->lpDT || sd->lpDT->nMemoryType == DTMEMORYTYPE_SYSTEM) continue;
        bool ok;
        // Records with a file name other than "E" are reloaded from it with their colour key,
        // memory type and mirror sizes; the rest are re-created blank and flagged bRecreated.
        if (sd->szFileName[0] && std::strcmp(sd->szFileName, "E") != 0) {
            std::string name = sd->szFileName;
            ok = DDCreateSurfaceFromFile(sd, name.c_str(), sd->lpDT->bColorKey, g_DD.nDepth,
                                         sd->nDDMemory, sd->lpDT->nMemoryType, 0, 0,
                                         sd->nMirrorWidth, sd->nMirrorHeight, 1) == 0;
        } else {
            ok = DDCreateSurface(sd, sd->nWidth, sd->nHeight, sd->lpDT->bColorKey, sd->nDDMemory,
                                 sd->lpDT->nMemoryType, 0, 1);
            if (ok) sd->bRecreated = 1;
        }
        // A failed record is only logged; the restore still returns true.
        if (!ok) WriteEcLog("Err");
    }
    // Owners rebuild only after every surface exists again.
    for (const DEVICE_RESOURCE_OWNER &o : g_DD.deviceOwners)
        if (o.onResetDevice) o.onResetDevice(o.context);
    // In full screen the game window is shown again after the reset.
    if (!g_DD.bWindowed) ShowWindow(g_DD.hWnd, SW_SHOWNORMAL);
    WriteEcLog("Restore Out");
    return true;
}

void DDUnInit()
{
    // Teardown order: the caller's surface table, then the work and virtual back buffers, then the
    // device bindings, then ReleaseDevice.
    if (g_DD.lpSystemSurfaces)
        for (int i = 0; i < g_DD.nTableCount; ++i) DDReleaseSurface(&g_DD.lpSystemSurfaces[i]);
    DDReleaseSurface(&g_DD.sdWorkSD);
    DDReleaseSurface(&g_DD.sdVirBackBuffer);
    if (g_DD.lpDevice) {
        // Nothing stays bound to the device while it is released: textures, stream source and
        // index buffer are cleared first.
        for (DWORD s = 0; s < 2; ++s) g_DD.lpDevice->SetTexture(s, nullptr);
        g_DD.lpDevice->SetStreamSource(0, nullptr, 0, 0);
        g_DD.lpDevice->SetIndices(nullptr);
    }
    ReleaseDevice();
}

