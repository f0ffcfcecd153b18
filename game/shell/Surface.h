#pragma once
// Surface records of the game's engine: every picture the game draws lives in
// a SURFACE_DATA, whose Direct3D texture lives in its DT_DATA. Records are
// registered in the engine's surface list by address, so a record must not
// move while it holds a texture: vectors of records are reserved to their
// final size before the first record is created.
#include <d3d9.h>

#include <cstdint>
#include <list>
#include <vector>

#include "data/Containers.h"

// Texture memory types (DT_DATA::nMemoryType).
enum : int32_t {
    DTMEMORYTYPE_VIDEO_RT = 0,    // render-target texture in video memory
    DTMEMORYTYPE_SYSTEM = 1,      // system-memory texture, drawn by the CPU path
    DTMEMORYTYPE_VIDEO_NORT = 2,  // asked for by old tables; made as VIDEO_RT
};

// Result codes of surface creation that DDCheckResult counts as failures.
enum : int {
    DD_CREATESURFACE_ERR = 4,
    DD_LOADIMAGE_ERR = 8,
    DD_SETCOLORKEY_ERR = 9,
};

// The Direct3D side of a surface. Allocated by the first creation of its
// record and freed by DDReleaseSurface.
struct DT_DATA {
    int32_t nTextureNumber = 0;                  // unique; the surface list matches by it
    IDirect3DSurface9 *lpSurface = nullptr;      // level 0 (the back buffer for "BackBuffer")
    IDirect3DSurface9 *lpSystemSurface = nullptr;  // read-back copy of a render target
    IDirect3DVertexBuffer9 *lpVertexBuffer = nullptr;  // one quad for immediate draws
    IDirect3DTexture9 *lpTexture = nullptr;
    int32_t nBitsPerPixel = 32;
    D3DSURFACE_DESC desc = {};
    int32_t nMemoryType = DTMEMORYTYPE_VIDEO_RT;
    int32_t bColorKey = 0;
    int32_t bRenderTarget = 0;
    void *lpPaletteInfo = nullptr;  // palette modes are not supported: always null
};

constexpr int kSurfaceNameSize = 260;

// A plain record: cleared to zero before first use.
struct SURFACE_DATA {
    DT_DATA *lpDT;
    void *lpDD;  // unused by the Direct3D engine
    char szType[kSurfaceNameSize];      // "OffScreen", "OffScreenFromFile", "BackBuffer", ...
    int32_t nWidth, nHeight;            // the picture's size (what callers draw with)
    int32_t nTexWidth, nTexHeight;      // the texture's size after rounding
    char szFileName[kSurfaceNameSize];  // "E" for blank surfaces
    int32_t nDDMemory;                  // kept so that a re-creation passes it again
    int32_t nMirrorWidth;               // cells of this width draw mirrored through an alias
    int32_t nMirrorHeight;
    SURFACE_DATA *lpAlias;              // the record whose texture this one draws with
    int32_t bRecreated;                 // set by the device restore; the owner redraws and clears it

    void Clear();
};

// How a surface is (re)created: a row of the system image table or of an
// event-picture list.
struct SURFACE_INFO {
    char szFileName[kSurfaceNameSize];  // "E" = blank; "*" stands for "png", then "bmp"
    int32_t bColorKey;
    int32_t nDDMemory;
    int32_t nTextureMemory;
    int32_t bAlias;       // create no texture: the record draws through an alias
    int32_t bPalette;     // not supported
    int32_t bOptional;    // a failure shows no box and does not stop the loader
    int32_t nMirrorWidth;
    int32_t nMirrorHeight;
    int32_t nBlankWidth;
    int32_t nBlankHeight;
};

bool DDCreateSurface(SURFACE_DATA *surface, int width, int height, int colourKey, int ddMemory,
                     int textureMemory, int alias, int restore);
// 0 success; DD_LOADIMAGE_ERR when the name is empty or the file is neither a
// readable PNG nor a readable BMP; otherwise the Direct3D error of the
// texture creation.
int DDCreateSurfaceFromFile(SURFACE_DATA *surface, const char *fileName, int colourKey, int depth,
                            int ddMemory, int textureMemory, int alias, int palette,
                            int mirrorWidth, int mirrorHeight, int restore);
void DDReleaseSurface(SURFACE_DATA *surface);
void ReleaseSurfaceVector(VECTOR_CLASS<SURFACE_DATA> &surfaces);

bool AddBlankSurface(VECTOR_CLASS<SURFACE_DATA> &surfaces, VECTOR_CLASS<SURFACE_INFO> &infos,
                     int width, int height, int colourKey, int ddMemory, int textureMemory,
                     int alias);
bool AddListSurface(LIST_CLASS<SURFACE_DATA> &surfaces, LIST_CLASS<SURFACE_INFO> &infos, int width,
                    int height, int colourKey, int ddMemory, int textureMemory, int alias);
bool RemoveListSurface(LIST_CLASS<SURFACE_DATA> &surfaces, LIST_CLASS<SURFACE_INFO> &infos,
                       SURFACE_DATA *surface);

// Replaces the pointer by its alias when the record has one.
void ResolveAlias(SURFACE_DATA *&surface);

// The texture size a picture of this size needs on the device (power-of-two
// and square rounding), with the report lines for sizes above the maximum.
// fileName null means a blank surface.
void DDTextureSize(int &width, int &height, const char *fileName);

// Pixel access to a surface. A render-target texture is read back into its
// system copy, locked there and written back on Unlock.
class SURFACE_LOCK {
public:
    ~SURFACE_LOCK() { Unlock(); }
    bool Lock(SURFACE_DATA *surface, int depth = 32);
    bool Unlock();

    SURFACE_DATA *m_lpSD = nullptr;
    void *m_pBits = nullptr;
    int m_nPitch = 0;  // in pixels
    int m_nBitsPerPixel = 0;
    int m_nBytesPerPixel = 0;

private:
    IDirect3DSurface9 *m_lpLocked = nullptr;
};
