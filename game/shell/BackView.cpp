/*
 * Draws the scenes' scrolling backgrounds and reloads the system image rows they draw from. Each
 * frame BACK_VIEW::DrawEx moves its stored offsets by FrameStep through WrapAdd, turns them into
 * the first tile's source start, and Tile repeats that tile until the 640 x 480 target is covered.
 * The offsets live in the BACK_VIEW and carry over between frames. On the first draw only, a
 * record larger than the screen is centred. LoadImageSlot is separate: it refills one row of
 * g_SystemSurface, which kind-1 records can then pass in as their source.
 */
#include "game/shell/BackView.h"

#include <cmath>
#include <cstdio>

#include "data/Land.h"
#include "data/Media.h"
#include "data/Project.h"
#include "game/shell/Blit.h"
#include "game/shell/Engine.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameScene.h"
#include "game/shell/SystemImages.h"

namespace {

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;
// Bounds each tile loop. Every step advances at least one pixel, because the first tile's start is
// always below the tile size.
constexpr int kMaxTiles = 1000;  // per direction
constexpr int kChipSheetImage = 47;
constexpr int kChipCell = 32;
constexpr int kChipSheetColumns = 8;

// A surface can be drawn to or from only when both it and its lpDT are non-null.
bool Created(const SURFACE_DATA *sd) { return sd && sd->lpDT; }

// The tile's source start: a still offset rounds, a moving one truncates.
int TileStart(double offset, double speed, int size)
{
    // Example: offset 10.6 gives 11 when the scroll is still and 10 when it moves. A negative
    // remainder is brought into range, so -3 with size 100 gives 97.
    const int v = speed == 0 ? int(offset + 0.5) : int(offset);
    const int m = v % size;
    return m < 0 ? m + size : m;
}

// How far a scroll moves in this frame at the running frame rate.
double FrameStep(double speed) { return -(speed * g_Game.m_dFpsInverse); }

// Covers the screen with `draw(x, y, sx, sy, w, h)` calls of one tile of
// w x h, the first row and column starting at (sx0, sy0) inside the tile.
template <class Fn>
void Tile(int x0, int y0, int sx0, int sy0, int w, int h, Fn &&draw)
{
    // Only the first row and column start inside the tile. Example: w 100, sx0 30 draws widths 70,
    // 100, 100, ... at x 0, 70, 170, ... until x reaches 640.
    int y = y0;
    for (int ty = 0; y < kScreenH && ty < kMaxTiles; ++ty) {
        const int sy = ty == 0 ? sy0 : 0;
        int x = x0;
        for (int tx = 0; x < kScreenW && tx < kMaxTiles; ++tx) {
            const int sx = tx == 0 ? sx0 : 0;
            draw(x, y, sx, sy, w - sx, h - sy);
            x += w - sx;
        }
        y += h - sy;
    }
}

}  // namespace

double WrapAdd(double value, double delta, double low, double high)
{
    value += delta;
    if (value < low) return high;
    if (value > high) return low;
    return value;
}

void LoadImageSlot(int row, const cEdBack &record)
{
    if (row < 0 || row >= kSystemImageCount) return;
    SURFACE_DATA *sd = &g_SystemSurface[row];
    // The alias pointer is saved before the release and written back afterwards, so the row keeps
    // its alias link whether or not a picture is loaded.
    SURFACE_DATA *alias = sd->lpAlias;
    DDReleaseSurface(sd);
    sd->lpAlias = alias;
    if (record.m_nDrawKind != kBackDrawImage || record.m_strFile.empty()) return;
    const SURFACE_INFO &info = kSystemImageTable[row];
    std::snprintf(sd->szFileName, sizeof sd->szFileName, "%s", record.m_strFile.c_str());
    const int result =
        DDCreateSurfaceFromFile(sd, record.m_strFile.c_str(), info.bColorKey, g_DD.nDepth,
                                info.nDDMemory, info.nTextureMemory, info.bAlias, info.bPalette,
                                info.nMirrorWidth, info.nMirrorHeight, 0);
    // On a failed creation the row is released again and its alias restored, leaving an empty row.
    if (!DDCheckResult(result)) {
        DDReleaseSurface(sd);
        sd->lpAlias = alias;
    }
}

void BACK_VIEW::DrawEx(SURFACE_DATA *target, SURFACE_DATA *source, const cEdBack &record,
                       int terrain)
{
    if (!Created(target)) return;
    // Runs once per BACK_VIEW, before any kind is drawn. Example: chip width 800 gives offset (800
    // - 640) / 2 = 80 using integer halves.
    if (!m_bInitialised) {
        m_bInitialised = 1;
        if (record.m_nChipW > kScreenW) m_dOffsetX = (record.m_nChipW - kScreenW) / 2;
        if (record.m_nChipH > kScreenH) m_dOffsetY = (record.m_nChipH - kScreenH) / 2;
    }
    SURFACE_DATA *sheet = &g_SystemSurface[kChipSheetImage];
    switch (record.m_nDrawKind) {
    case kBackDrawImage: {
        // A kind-1 record with no usable source draws nothing at all; there is no colour fill.
        if (!Created(source) || source->nWidth <= 0 || source->nHeight <= 0) return;
        const int w = source->nWidth, h = source->nHeight;
        // Image offsets wrap within 0..w-1, while chip offsets wrap within 0..w.
        m_dOffsetX = WrapAdd(m_dOffsetX, FrameStep(record.m_dScrollX), 0, w - 1);
        m_dOffsetY = WrapAdd(m_dOffsetY, FrameStep(record.m_dScrollY), 0, h - 1);
        const int sx0 = TileStart(m_dOffsetX, record.m_dScrollX, w);
        const int sy0 = TileStart(m_dOffsetY, record.m_dScrollY, h);
        Tile(0, 0, sx0, sy0, w, h, [&](int x, int y, int sx, int sy, int tw, int th) {
            DDBlt(target, x, y, tw, th, source, sx, sy, DDBLT_TRANSPARENT);
        });
        return;
    }
    case kBackDrawChips:
        if (Created(sheet) && record.m_nChipW > 0 && record.m_nChipH > 0) {
            const int w = record.m_nChipW, h = record.m_nChipH;
            m_dOffsetX = WrapAdd(m_dOffsetX, FrameStep(record.m_dScrollX), 0, w);
            m_dOffsetY = WrapAdd(m_dOffsetY, FrameStep(record.m_dScrollY), 0, h);
            // A terrain index outside g_vecLand falls back to graphic 0. Example: graphic 10 on
            // the 8-column sheet is column 2, row 1, so the chip is at (64, 32).
            const int g = terrain >= 0 && terrain < g_vecLand.Count() ? g_vecLand[terrain].m_nGraphic : 0;
            const int cx = kChipCell * (g % kChipSheetColumns), cy = kChipCell * (g / kChipSheetColumns);
            // Chips start at the negated offset, and each tile is the 32 x 32 chip stretched to
            // the record's full size.
            const int x0 = -int(m_dOffsetX), y0 = -int(m_dOffsetY);
            Tile(x0, y0, 0, 0, w, h, [&](int x, int y, int, int, int tw, int th) {
                DDBltStretch(target, x, y, tw, th, sheet, cx, cy, kChipCell, kChipCell, DDBLT_PLAIN);
            });
            return;
        }
        // Reached when the sheet is missing or the chip size is not positive; the screen is filled
        // with the record's colour instead.
        [[fallthrough]];
    case kBackDrawColour:
        DDFillRectRGB(target, 0, 0, kScreenW, kScreenH, record.m_byTransR, record.m_byTransG,
                      record.m_byTransB);
        return;
    default:
        return;
    }
}
