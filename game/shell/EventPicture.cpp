// Event pictures and message faces.
#include "game/shell/EventPicture.h"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "data/Database.h"
#include "data/Project.h"
#include "data/Report.h"
#include "game/shell/Blit.h"
#include "game/shell/Engine.h"
#include "game/shell/EventMessage.h"
#include "game/shell/PartyView.h"
#include "game/shell/Tone.h"

namespace {

constexpr int kDurationWhileSwitch = 1;
// Init multiplies the given time by this, so a time of 5 becomes 30 frames in m_nTime.
constexpr int kFramesPerTimeUnit = 6;

}  // namespace

bool EVENT_PICTURE::Init(int picture, int place, int cellX, int cellY, int offsetX, int offsetY,
                         int clamp, int screenFixed, int scale, int mirrorH, int mirrorV,
                         int opacity, int durationKind, int time, int shownWhile, int insert,
                         int listPosition, EVENT_MESSAGE *message, int facePlace)
{
    m_nPicture = picture;
    m_place.nPlace = place;
    m_place.nCellX = cellX;
    m_place.nCellY = cellY;
    m_place.nOffsetX = offsetX;
    m_place.nOffsetY = offsetY;
    m_place.bClamp = clamp;
    m_place.bScreenFixed = screenFixed;
    m_place.bRemembered = 0;
    m_nScale = scale;
    m_bMirrorH = mirrorH;
    m_bMirrorV = mirrorV;
    m_nOpacity = opacity;
    m_nDurationKind = durationKind;
    m_nTime = time * kFramesPerTimeUnit;
    m_bShownWhile = durationKind == kDurationWhileSwitch ? shownWhile : 0;
    // Draw uses this to choose the plain copy (scale 100, no mirroring) or the stretched one.
    m_bScaledOrMirrored = (scale != 100 || mirrorH || mirrorV) ? 1 : 0;
    m_pMessage = message;

    const VECTOR_CLASS<cEdPicture> &table = g_Database.m_vPicture;
    // An index outside the table gives an empty file name instead of reading past the table.
    const std::string file =
        picture >= 0 && picture < table.Count() ? table[picture].m_strFile : std::string();

    // A cleared record goes into the lists before the file is loaded into it; the info keeps the
    // file name and the colour-key flag.
    SURFACE_DATA blank;
    blank.Clear();
    SURFACE_INFO info = {};
    std::snprintf(info.szFileName, sizeof info.szFileName, "%s", file.c_str());
    info.bColorKey = 1;
    auto where = m_pSurfaces->end();
    auto whereInfo = m_pInfos->end();
    // With insert the place is listPosition steps from the start, negative counting as 0, and the
    // walk stops at the end, so a position of 5 in a two-record list appends.
    if (insert) {
        const int n = listPosition < 0 ? 0 : listPosition;
        where = m_pSurfaces->begin();
        whereInfo = m_pInfos->begin();
        for (int i = 0; i < n && where != m_pSurfaces->end(); ++i) ++where;
        for (int i = 0; i < n && whereInfo != m_pInfos->end(); ++i) ++whereInfo;
    }
    // m_pSurface and m_pInfo point at the inserted records; a failed load below leaves those
    // records in the lists.
    m_pSurface = &*m_pSurfaces->insert(where, blank);
    m_pInfo = &*m_pInfos->insert(whereInfo, info);

    if (DDCreateSurfaceFromFile(m_pSurface, file.c_str(), 1, g_DD.nDepth, 0, DTMEMORYTYPE_VIDEO_RT,
                                0, 0, 0, 0, 0) != 0) {
        ErrorBoxF("%s 読み込み失敗！", file.c_str());
        ECSP("%s 読み込み失敗！", file.c_str());
        CloseMainWindow(CloseReaction::PostCloseMessage);
        return false;
    }
    const int w = m_pSurface->nWidth, h = m_pSurface->nHeight;
    // The scaled size rounds to nearest: a 33-pixel side at scale 150 is 49.5, which lround makes
    // 50.
    m_nScaledW = static_cast<int32_t>(std::lround(w * scale / 100.0));
    m_nScaledH = static_cast<int32_t>(std::lround(h * scale / 100.0));
    // Full opacity leaves the pixels as they are (the HSV round trip of a
    // tone would move greys by a unit).
    if (opacity != 255) DDApplyTone(m_pSurface, 0, 0, w, h, 0, 0, 0, opacity);
    // The face is placed after the scaled size is known, since PlaceAsFace lines it up by
    // m_nScaledW and m_nScaledH.
    if (message) PlaceAsFace(*message, facePlace);
    return true;
}

void EVENT_PICTURE::PlaceAsFace(EVENT_MESSAGE &message, int facePlace)
{
    int mx = 0, my = 0;
    message.GetPosition(&mx, &my);
    const int mw = message.m_nWidth, mh = message.m_nHeight;
    const int pw = m_nScaledW, ph = m_nScaledH;
    const int c = mx + mw / 2;
    int x = 0, y = 0;
    // Below places 3 to 5 use the same columns as 0 to 2 by subtracting kFaceBelow, so 4 (below
    // left) becomes column 1.
    const int column = facePlace >= kFaceBelow && facePlace < kFaceLeft ? facePlace - kFaceBelow
                                                                          : facePlace;
    // Places 0 to 5 choose x by column and y above or below the message; 6 and 7 stand beside it,
    // centred by height; 8 and any other value leave x and y at 0.
    if (facePlace >= kFaceAbove && facePlace < kFaceLeft) {
        if (column == kFaceAbove) {
            x = c - pw / 2;
        } else if (column == kFaceAboveLeft) {
            // The face centres on the message's quarter point, kept inside its left edge and not
            // past its centre: message at 100, width 400, face 96 gives x = 100 + 100 - 48 = 152,
            // and 152 + 48 = 200 stays left of centre 300.
            x = mx + mw / 4 - pw / 2;
            if (x < mx) x = mx;
            if (x + pw / 2 > c) x = c - pw / 2;
        } else {
            // The mirror case: centred on the three-quarter point, kept inside the right edge and
            // not left of the centre.
            x = mx + 3 * (mw / 4) - pw / 2;
            if (x + pw > mx + mw) x = mx + mw - pw;
            if (x + pw / 2 < c) x = c - pw / 2;
        }
        y = facePlace < kFaceBelow ? my - ph : my + mh;
    } else if (facePlace == kFaceLeft || facePlace == kFaceRight) {
        x = facePlace == kFaceLeft ? mx - pw : mx + mw;
        y = my + mh / 2 - ph / 2;
    }
    // The face becomes a screen-cell placement, and the computed spot is added to the offsets and
    // cell position that Init stored, so Anchor still adds nCellX x 32.
    m_place.nPlace = kPlaceScreenCell;
    m_place.nOffsetX += x;
    m_place.nOffsetY += y;
}

void EVENT_PICTURE::GetPosition(int *x, int *y)
{
    int px = 0, py = 0;
    m_place.Position(m_nScaledW, m_nScaledH, px, py);
    if (x) *x = px;
    if (y) *y = py;
}

void EVENT_PICTURE::Draw(SURFACE_DATA *dest)
{
    // A picture that waits for the first display switch is not drawn until the switch is on.
    if (m_bShownWhile && !GetPartyView().GetFirstDisplaySwitch()) return;
    if (!m_pSurface || !m_pSurface->lpDT) return;
    int x = 0, y = 0;
    GetPosition(&x, &y);
    const int w = m_pSurface->nWidth, h = m_pSurface->nHeight;
    if (!m_bScaledOrMirrored) {
        DDBlt(dest, x, y, w, h, m_pSurface, 0, 0, DDBLT_TRANSPARENT);
        return;
    }
    // Mirroring passes a negative source size starting at the far edge: a 64-wide picture mirrored
    // gives sx 64 and sw -64.
    const int sx = m_bMirrorH ? w : 0, sw = m_bMirrorH ? -w : w;
    const int sy = m_bMirrorV ? h : 0, sh = m_bMirrorV ? -h : h;
    // The source is always the whole surface; only the target takes the scaled size.
    DDBltStretch(dest, x, y, m_nScaledW, m_nScaledH, m_pSurface, sx, sy, sw, sh, DDBLT_TRANSPARENT);
}

void EVENT_PICTURE::ReleaseSurface()
{
    if (m_pSurface) RemoveListSurface(*m_pSurfaces, *m_pInfos, m_pSurface);
    m_pSurface = nullptr;
    m_pInfo = nullptr;
}
