#pragma once
// A picture that an event shows on the map, or a face beside a message:
// loaded from the picture table into its own surface in the map scene's
// picture lists, drawn every frame scaled and mirrored as asked.
#include <cstdint>

#include "data/Containers.h"
#include "game/shell/EventPlacement.h"
#include "game/shell/Surface.h"

class EVENT_MESSAGE;

// Where a face stands beside its message: 0 above, 1 above left, 2 above
// right, 3 below, 4 below left, 5 below right, 6 left, 7 right, 8 the
// screen's top-left.
enum : int32_t {
    kFaceAbove = 0,
    kFaceAboveLeft = 1,
    kFaceAboveRight = 2,
    kFaceBelow = 3,
    kFaceLeft = 6,
    kFaceRight = 7,
    kFaceScreen = 8,
};

class EVENT_PICTURE {
public:
    EVENT_PICTURE(LIST_CLASS<SURFACE_DATA> &surfaces, LIST_CLASS<SURFACE_INFO> &infos)
        : m_pSurfaces(&surfaces), m_pInfos(&infos)
    {
    }

    // Loads picture `picture` of the database's picture table into a new
    // record of the lists (appended, or inserted at listPosition), scales
    // it and applies the opacity; with a message it becomes that message's
    // face at facePlace. A picture that cannot be loaded shows
    // "%s 読み込み失敗！" and closes the game: false.
    bool Init(int picture, int place, int cellX, int cellY, int offsetX, int offsetY, int clamp,
              int screenFixed, int scale, int mirrorH, int mirrorV, int opacity, int durationKind,
              int time, int shownWhile, int insert, int listPosition, EVENT_MESSAGE *message,
              int facePlace);
    // This frame's picture at its place.
    void Draw(SURFACE_DATA *dest);
    void GetPosition(int *x, int *y);
    // Removes the picture's surface from the lists.
    void ReleaseSurface();

    SURFACE_DATA *m_pSurface = nullptr;
    SURFACE_INFO *m_pInfo = nullptr;
    int32_t m_nPicture = 0;
    EVENT_PLACEMENT m_place;
    int32_t m_nScaledW = 0, m_nScaledH = 0;
    int32_t m_bScaledOrMirrored = 0;
    int32_t m_nScale = 100;
    int32_t m_bMirrorH = 0, m_bMirrorV = 0;
    int32_t m_nOpacity = 255;
    int32_t m_nDurationKind = 0;
    int32_t m_nTime = 0;  // frames: the given time x 6
    int32_t m_bShownWhile = 0;
    EVENT_MESSAGE *m_pMessage = nullptr;
    // The ID that the map's picture action gives it (a message's picture
    // has none).
    int32_t m_bHasId = 0, m_nId = 0;

private:
    void PlaceAsFace(EVENT_MESSAGE &message, int facePlace);

    LIST_CLASS<SURFACE_DATA> *m_pSurfaces;
    LIST_CLASS<SURFACE_INFO> *m_pInfos;
};
