// Placement of event messages and pictures.
#include "game/shell/EventPlacement.h"

// Centre points on the 640 x 480 screen, in the order the header names.
const EVENT_ANCHOR kEventAnchors[9] = {
    {320, 240}, {160, 240}, {480, 240}, {320, 360}, {160, 360},
    {480, 360}, {320, 120}, {160, 120}, {480, 120},
};

EVENT_VIEW g_EventView;

namespace {

// The clamp keeps an object on the 640 x 480 screen; an object is moved
// back only once it passes two pixels short of the edge.
constexpr int kScreenW = 640, kScreenH = 480;
constexpr int kClampRight = 638, kClampBottom = 478;

}  // namespace

void EVENT_PLACEMENT::Anchor(int w, int h, int &x, int &y) const
{
    if (nPlace >= 0 && nPlace < kPlaceScreenCell) {
        // The object centres on its anchor: place 1 (160, 240) with a 100 x 50 object and no
        // offsets gives top-left 110, 215.
        x = kEventAnchors[nPlace].x + nOffsetX - w / 2;
        y = kEventAnchors[nPlace].y + nOffsetY - h / 2;
        return;
    }
    // Cell places use cell x 32 plus the offset, so cell 3 with offset 4 gives 100; stage cells
    // then subtract the view and move with the map.
    x = nCellX * kPlaceCell + nOffsetX;
    y = nCellY * kPlaceCell + nOffsetY;
    if (nPlace == kPlaceStageCell) {
        x -= g_EventView.nViewX;
        y -= g_EventView.nViewY;
    }
}

void EVENT_PLACEMENT::Position(int w, int h, int &x, int &y)
{
    Anchor(w, h, x, y);
    if (nPlace == kPlaceStageCell) {
        // A screen-fixed stage object keeps the screen point it had on its first frame, ignoring
        // later scrolling.
        if (bScreenFixed) {
            if (!bRemembered) {
                bRemembered = 1;
                nRememberedX = x;
                nRememberedY = y;
            }
            x = nRememberedX;
            y = nRememberedY;
        }
    } else if (!bScreenFixed) {
        // A screen place that is not fixed is stored in map coordinates by adding the view, then
        // the view is taken off each frame, so it scrolls with the map.
        if (!bRemembered) {
            bRemembered = 1;
            nRememberedX = x + g_EventView.nViewX;
            nRememberedY = y + g_EventView.nViewY;
        }
        x = nRememberedX - g_EventView.nViewX;
        y = nRememberedY - g_EventView.nViewY;
    }
    if (bClamp) {
        if (x < 0) x = 0;
        // With w 100 at x 539 the right edge 639 passes 638, so x becomes 540.
        if (x + w > kClampRight) x = kScreenW - w;
        if (y < 0) y = 0;
        if (y + h > kClampBottom) y = kScreenH - h;
    }
}
