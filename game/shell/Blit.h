#pragma once
// Drawing operations of the engine: textured copies (immediate or collected
// in the frame's draw queue and drawn in runs), fills and modulated copies.
// A copy into a render target from a video-memory texture is drawn by the
// GPU; any other copy is done on the CPU through SURFACE_LOCK.
#include <cstdint>
#include <vector>

#include "game/shell/Engine.h"
#include "game/shell/Surface.h"

// One vertex of a quad: position minus half a pixel, rhw 1, diffuse, u, v.
struct DD_VERTEX {
    float x, y, z, rhw;
    DWORD diffuse;
    float u, v;
};
static_assert(sizeof(DD_VERTEX) == 28, "the vertex stride of every quad");

// Flags of a copy.
enum : int {
    DDBLT_PLAIN = 0,        // a colour-keyed source clears the rectangle first
    DDBLT_TRANSPARENT = 1,  // blend over the destination
};

// One queued textured copy.
struct DRAW_CMD {
    int32_t nKey;  // submission order since the queue was opened
    SURFACE_DATA *lpDest;
    SURFACE_DATA *lpSrc;
    int32_t x, y, w, h;
    int32_t sx, sy, sw, sh;  // a negative sw or sh mirrors
    int32_t nFlags;
    uint32_t dwColor;
    uint32_t dwTextureFactor;
    TEXTURE_STAGE stage;
};

struct FILL_CMD {
    SURFACE_DATA *lpDest;
    int32_t x, y, w, h;
    uint32_t dwColor;
};

struct DRAW_QUEUE {
    int bOn = 0;
    int bSort = 0;
    std::vector<DRAW_CMD> cmds;
    int32_t nCounter = 0;
};
struct FILL_QUEUE {
    int bOn = 0;
    std::vector<FILL_CMD> cmds;
};
extern DRAW_QUEUE g_DrawQueue;
extern FILL_QUEUE g_FillQueue;

// A modulated copy: the vertex colour and the stage operation to draw with.
struct DD_EFFECT {
    uint32_t dwColor;
    TEXTURE_STAGE stage;
};

void DDBlt(SURFACE_DATA *dest, int x, int y, int w, int h, SURFACE_DATA *src, int sx, int sy,
           int flags);
void DDBltStretch(SURFACE_DATA *dest, int x, int y, int w, int h, SURFACE_DATA *src, int sx, int sy,
                  int sw, int sh, int flags);
void DDFillRect(SURFACE_DATA *dest, int x, int y, int w, int h, uint32_t colour);
void DDFillRectRGB(SURFACE_DATA *dest, int x, int y, int w, int h, BYTE red, BYTE green, BYTE blue);
void DDFillSurface(SURFACE_DATA *dest, uint32_t colour);
void DDBltModulate(SURFACE_DATA *dest, int x, int y, int w, int h, SURFACE_DATA *src, int sx, int sy,
                   int sw, int sh, int flags, const DD_EFFECT &effect);
void DDBltModulate(SURFACE_DATA *dest, int x, int y, int w, int h, SURFACE_DATA *src, int sx, int sy,
                   int flags, const DD_EFFECT &effect);
void DDSetModulateColor(uint32_t colour);
void DDResetModulateColor();
void DDSetTextureStage(const TEXTURE_STAGE &record);
void DDResetTextureStages();

void DDBeginQueue(int sort);
void DDFlushQueue();
void DDBeginFillQueue();
void DDFlushFillQueue();

// The clipping of a GPU copy against both surfaces. False when nothing
// remains to draw. Exposed for the tests.
bool DDClipBlt(int &x, int &y, int &w, int &h, int &sx, int &sy, int &sw, int &sh, int destW,
               int destH, int srcW, int srcH);
// The mirror-cell adjustment of a source rectangle drawn through an alias.
void DDMirrorCells(const SURFACE_DATA *src, int &sx, int &sy, int &sw, int &sh);
