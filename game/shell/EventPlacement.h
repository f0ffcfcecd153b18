#pragma once
// Where an event message or picture stands on the screen: one of nine
// anchors around the screen (the object centred on it, moved by the
// offsets), screen coordinates of a cell (9) or stage coordinates (10),
// which follow the map view. Objects that are not screen-fixed keep their
// place on the map while the view scrolls.
#include <cstdint>

enum : int32_t {
    kPlaceCentre = 0,
    kPlaceScreenCell = 9,
    kPlaceStageCell = 10,
    kPlaceCount = 11,
};

struct EVENT_ANCHOR {
    int32_t x, y;
};
// Anchors of places 0 to 8 (centre, left, right, bottom, bottom left,
// bottom right, top, top left, top right).
extern const EVENT_ANCHOR kEventAnchors[9];

constexpr int kPlaceCell = 32;

// The map view's top-left in pixels (its top-left cell x 32); the map scene
// keeps it up to date. 0, 0 without a map.
struct EVENT_VIEW {
    int32_t nViewX = 0, nViewY = 0;
};
extern EVENT_VIEW g_EventView;

struct EVENT_PLACEMENT {
    int32_t nPlace = kPlaceCentre;
    int32_t nCellX = 0, nCellY = 0;
    int32_t nOffsetX = 0, nOffsetY = 0;
    int32_t bScreenFixed = 0;
    int32_t bClamp = 0;
    int32_t bRemembered = 0;
    int32_t nRememberedX = 0, nRememberedY = 0;

    // The top-left of a w x h object by the anchor rule alone.
    void Anchor(int w, int h, int &x, int &y) const;
    // This frame's top-left: the anchor rule, then remembering against the
    // view, then the clamp to the screen.
    void Position(int w, int h, int &x, int &y);
};
