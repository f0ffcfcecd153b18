// Class character textures and the grey map-character sheet.
#include "game/shell/CharaTexture.h"

#include <cstdio>

#include "data/Class.h"
#include "data/Project.h"
#include "data/Report.h"
#include "game/shell/Blit.h"
#include "game/shell/Engine.h"
#include "game/shell/SystemImages.h"
#include "game/shell/Tone.h"

VECTOR_CLASS<SURFACE_DATA> g_vClassChara;
VECTOR_CLASS<SURFACE_INFO> g_vClassCharaInfo;

namespace {

// Vertex colour of the grey copy: full alpha with each colour channel at 0x80, so a modulated copy
// keeps about half of each source channel.
constexpr uint32_t kHalfBright = 0xFF808080;

// Null when the system table is absent or n is outside 0 to nTableCount - 1, so callers can test
// one pointer.
SURFACE_DATA *SystemImage(int n)
{
    if (!g_DD.lpSystemSurfaces || n < 0 || n >= g_DD.nTableCount) return nullptr;
    return &g_DD.lpSystemSurfaces[n];
}

// The record of one strip: colour-keyed, optional, as wide as its sheet (0 without one) and 48
// high; with twin set, it is an alias with 48-pixel mirror cells.
SURFACE_INFO StripInfo(int width, int twin)
{
    SURFACE_INFO info = {};
    std::snprintf(info.szFileName, sizeof info.szFileName, "%s", "E");
    info.bColorKey = 1;
    info.bOptional = 1;
    info.bAlias = twin;
    info.nMirrorWidth = twin ? kCharacterMirrorWidth : 0;
    info.nBlankWidth = width;
    info.nBlankHeight = kClassStripHeight;
    return info;
}

bool CreateFromInfo(SURFACE_DATA *sd, const SURFACE_INFO &info)
{
    return DDCreateSurface(sd, info.nBlankWidth, info.nBlankHeight, info.bColorKey, info.nDDMemory,
                           info.nTextureMemory, info.bAlias, 0);
}

bool HasTexture(const SURFACE_DATA *sd)
{
    return sd && sd->lpDT && sd->lpDT->lpTexture;
}

// Fills the strip of one class: its row of the sheet, recoloured where the
// mask sheet is opaque (or as a whole without a mask).
void DrawClassStrip(SURFACE_DATA *strip, SURFACE_DATA *work, const cClass &cls, int sheetIndex,
                    int row)
{
    // Sheets and masks step by two because each odd image is the mirror alias of the one before
    // it: sheetIndex 3 gives sheet 18 and mask 34.
    SURFACE_DATA *sheet = SystemImage(kCharacterSheetImage + 2 * sheetIndex);
    SURFACE_DATA *mask = SystemImage(kCharacterMaskImage + 2 * sheetIndex);
    const int w = strip->nWidth, h = kClassStripHeight, y = row * kClassStripHeight;
    // A same-size stretch copies one 48-pixel row: row 5 starts at y 240.
    if (HasTexture(sheet)) DDBltStretch(strip, 0, 0, w, h, sheet, 0, y, w, h, DDBLT_PLAIN);
    if (HasTexture(mask) && work->lpDT) {
        // The mask row goes through the work surface so that only the tinted mask pixels land on
        // the strip, blended over the sheet's copy.
        DDBlt(work, 0, 0, w, h, mask, 0, y, DDBLT_PLAIN);
        TintSurface(work, 0, 0, w, h, cls.m_sHue, cls.m_sSaturation, cls.m_sBrightness);
        DDBlt(strip, 0, 0, w, h, work, 0, 0, DDBLT_TRANSPARENT);
    } else {
        TintSurface(strip, 0, 0, w, h, cls.m_sHue, cls.m_sSaturation, cls.m_sBrightness);
    }
}

}  // namespace

void ReleaseClassCharaTextures()
{
    ReleaseSurfaceVector(g_vClassChara);
    g_vClassChara.clear();
    g_vClassCharaInfo.clear();
}

void BuildClassCharaTextures()
{
    // Releasing first lets a rebuild after a device restore start from empty vectors.
    ReleaseClassCharaTextures();
    const int classes = g_vecClass.Count();
    // Reserving both vectors up front means the push_backs below never reallocate, so the
    // addresses of earlier records stay valid.
    g_vClassChara.reserve(2 * classes);
    g_vClassCharaInfo.reserve(2 * classes);

    SURFACE_DATA work;
    work.Clear();
    // On failure the build goes on; DrawClassStrip takes the mask path only when work has lpDT.
    if (!DDCreateSurface(&work, kColourWorkWidth, kClassStripHeight, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0,
                         0))
        WriteReportEc("sd_ColorWork err");

    for (int c = 0; c < classes; ++c) {
        const cClass &cls = g_vecClass[c];
        const int graphic = cls.m_nGraphic;
        // A graphic number past the eight sheets has no sheet: its strip
        // stays blank.
        const int sheetIndex = graphic >= 0 ? graphic / kStripsPerSheet : -1;
        const bool onSheet = sheetIndex >= 0 && sheetIndex < kCharacterSheetCount;
        const SURFACE_DATA *sheet =
            onSheet ? SystemImage(kCharacterSheetImage + 2 * sheetIndex) : nullptr;
        const int width = sheet ? sheet->nWidth : 0;

        SURFACE_DATA blank;
        blank.Clear();
        // Both records are pushed before anything is created, so class c always owns indices 2c
        // and 2c + 1, even after a failure.
        g_vClassChara.push_back(blank);
        g_vClassChara.push_back(blank);
        g_vClassCharaInfo.push_back(StripInfo(width, 0));
        g_vClassCharaInfo.push_back(StripInfo(width, 1));
        SURFACE_DATA *strip = &g_vClassChara[2 * c];
        SURFACE_DATA *twin = &g_vClassChara[2 * c + 1];

        // The twin is made first; if it fails, that is reported and the strip is still built.
        bool twinMade = CreateFromInfo(twin, g_vClassCharaInfo[2 * c + 1]);
        if (!twinMade) WriteReportEc("キャラテクスチャの作成に失敗！ Class = %d", c);
        // When the strip cannot be made, nothing is drawn and the twin is not linked to it.
        if (!CreateFromInfo(strip, g_vClassCharaInfo[2 * c])) {
            WriteReportEc("キャラテクスチャの作成に失敗！ Class = %d", c);
            continue;
        }
        if (onSheet) DrawClassStrip(strip, &work, cls, sheetIndex, graphic % kStripsPerSheet);
        // The twin is linked only after the strip has been drawn. It draws the strip's pixels
        // through lpAlias, mirrored per 48-pixel cell.
        if (twinMade) {
            twin->lpAlias = strip;
            twin->nMirrorWidth = kCharacterMirrorWidth;
        }
    }
    DDReleaseSurface(&work);
}

bool RebuildClassCharaTexturesIfRestored()
{
    // Only the first surface's mark is checked and cleared.
    if (g_DD.surfaceList.empty() || !g_DD.surfaceList.front()->bRecreated) return false;
    g_DD.surfaceList.front()->bRecreated = 0;
    BuildClassCharaTextures();
    return true;
}

void BuildGreyMapChara(SURFACE_DATA *dest)
{
    SURFACE_DATA *sheet = SystemImage(kMapCharaImage);
    // Does nothing without a destination or when image 48 is outside the table.
    if (!dest || !sheet) return;
    const DD_EFFECT half = {kHalfBright, kDefaultTextureStage};
    DDBltModulate(dest, 0, 0, sheet->nWidth, sheet->nHeight, sheet, 0, 0, DDBLT_PLAIN, half);
}

bool RefreshGreyMapChara(SURFACE_DATA *dest)
{
    // Does nothing unless the mark is set; the mark is cleared only after the redraw.
    if (!dest || !dest->bRecreated) return false;
    BuildGreyMapChara(dest);
    dest->bRecreated = 0;
    return true;
}
