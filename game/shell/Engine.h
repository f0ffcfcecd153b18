#pragma once
// The game's graphics engine: free functions named DD... over one global
// engine state (g_DD). Everything is drawn as pre-transformed quads into
// render-target textures or the back buffer of one Direct3D 9 device.
// Colours are 32-bit ARGB; every texture is A8R8G8B8.
#include <d3d9.h>

#include <cstdint>
#include <vector>

#include "game/shell/Surface.h"

// One texture stage's operation: six D3DTA_* / D3DTOP_* values in this order.
struct TEXTURE_STAGE {
    DWORD dwColorArg1, dwColorArg2, dwColorOp, dwAlphaOp, dwAlphaArg1, dwAlphaArg2;
    bool operator==(const TEXTURE_STAGE &o) const
    {
        return dwColorArg1 == o.dwColorArg1 && dwColorArg2 == o.dwColorArg2 &&
               dwColorOp == o.dwColorOp && dwAlphaOp == o.dwAlphaOp &&
               dwAlphaArg1 == o.dwAlphaArg1 && dwAlphaArg2 == o.dwAlphaArg2;
    }
};
// Colour = texel x vertex colour, alpha = texel alpha.
extern const TEXTURE_STAGE kDefaultTextureStage;

// Per-channel shift and mask of a pixel format (blue has shift 0).
struct PIXEL_FORMAT {
    int nRedShift, nRedMask, nGreenShift, nGreenMask, nBlueMask, nAlphaShift, nAlphaMask;
};
extern const PIXEL_FORMAT kPixelFormatR5G6B5;
extern const PIXEL_FORMAT kPixelFormatA1R5G5B5;
extern const PIXEL_FORMAT kPixelFormat32;
// A 32-bit ARGB colour in a 16-bit format (each channel v -> v x mask / 255).
uint16_t ConvertColour16(uint32_t argb, const PIXEL_FORMAT &format);

constexpr uint32_t kNoModulate = 0xFFFFFFFF;

struct DEVICE_INFO {
    D3DFORMAT fmtBackBuffer = D3DFMT_X8R8G8B8;
    D3DFORMAT fmtTexture = D3DFMT_A8R8G8B8;
    D3DPRESENT_PARAMETERS pp = {};  // kept for Reset
    UINT nAdapter = 0;
    D3DDEVTYPE devType = D3DDEVTYPE_HAL;
    D3DFORMAT fmtPresent = D3DFMT_X8R8G8B8;
    D3DCAPS9 caps = {};
    int bPow2 = 0;
    int bSquareOnly = 0;
    int bDynamicTextures = 0;  // kept, not consulted
    int bVirtualBackBuffer = 0;
    SURFACE_DATA *lpDefaultTarget = nullptr;  // current again after every immediate draw
    BYTE rgbTransBlue = 0, rgbTransGreen = 0, rgbTransRed = 0;
    uint32_t dwTransFill = 0;       // what a render target is cleared to where it turns transparent
    uint32_t dwTransKey = 0xFF000000;  // the opaque ARGB of the transparent colour
    int bSceneOpen = 0;
    uint32_t dwModulate = kNoModulate;
    uint32_t dwTextureFactor = kNoModulate;
    std::vector<TEXTURE_STAGE> stages;
    int32_t nNextTextureNumber = 0;
    const char *szTextureError = "";  // shown when a texture cannot be made even in system memory
};

// Something outside the surface list that holds device resources (a font's
// Direct3D objects): told before a Reset and after it.
struct DEVICE_RESOURCE_OWNER {
    void (*onLostDevice)(void *context);
    void (*onResetDevice)(void *context);
    void *context;
};

struct DD_ENGINE {
    int nBackEnd = 0;  // 1 = Direct3D
    HWND hWnd = nullptr;
    int nWidth = 640, nHeight = 480;
    int nDepth = 32, nBytesPerPixel = 4;
    int bWindowed = 1;
    int bVSync = 0;
    int nOne = 0;  // kept, never read
    SURFACE_DATA *lpSystemSurfaces = nullptr;
    const SURFACE_INFO *lpSystemImages = nullptr;
    int nTableCount = 0;
    IDirect3D9 *lpD3D = nullptr;
    IDirect3DDevice9 *lpDevice = nullptr;
    DEVICE_INFO *lpDevInfo = nullptr;
    SURFACE_DATA sdBackBuffer = {};
    SURFACE_DATA sdVirBackBuffer = {};
    SURFACE_DATA sdWorkSD = {};
    std::vector<SURFACE_DATA *> surfaceList;
    std::vector<DEVICE_RESOURCE_OWNER> deviceOwners;
    PIXEL_FORMAT pfTexture = {};
    PIXEL_FORMAT pfScreen16 = {};
    int bInitialised = 0;
};
extern DD_ENGINE g_DD;

// Report file texts of the device start-up.
extern const char kTextureErrorText[];

bool DDInit(int backEnd, HWND window, int width, int height, int depth, int vsync, int windowed,
            int one, int refreshRate, int vsync2, SURFACE_DATA *surfaceTable,
            const SURFACE_INFO *imageTable, int tableCount);
void DDUnInit();
void DDSetTransmit(BYTE red, BYTE green, BYTE blue);
void DDSetRenderStates();
bool DDBeginScene();
void DDEndScene();
bool DDSetRenderTarget(SURFACE_DATA *surface);
bool DDRestoreSurface();
bool DDCheckResult(int code);

void DDAddDeviceOwner(const DEVICE_RESOURCE_OWNER &owner);
void DDRemoveDeviceOwner(void *context);

// The display driver's interface version: 9 on Windows 6.0 or later, else
// read from the diagnostics object (DxDiagRoot.cpp); 99999 when unknown.
int GetDriverDdiVersion();
