#pragma once
// Scrolling backgrounds of the scenes and the pictures they load into the
// system image rows that the backgrounds draw from.
#include "game/shell/Surface.h"

class cEdBack;

// value += delta; a result below low becomes high, one above high becomes
// low (one step of a scroll that wraps around).
double WrapAdd(double value, double delta, double low, double high);

// Releases system image `row`; when the background record names a picture
// (kind 1, a file name), the row is re-created from that file with the
// table row's creation values. A failed creation is only traced: the row
// stays without a picture.
void LoadImageSlot(int row, const cEdBack &record);

// The scroll state of one scene's background.
struct BACK_VIEW {
    double m_dOffsetX = 0;
    double m_dOffsetY = 0;
    int m_bInitialised = 0;

    // Draws a background record onto target (640 x 480):
    //  kind 1: `source` tiled from the scrolled offsets, transparent colour kept;
    //  kind 0: the terrain's chip from the map-chip sheet (system image 47)
    //          stretched to the record's size and tiled; without the sheet,
    //          and for kind 2, the record's colour fills the screen.
    // Nothing while the target has no surface.
    void DrawEx(SURFACE_DATA *target, SURFACE_DATA *source, const cEdBack &record, int terrain);
    void Draw(SURFACE_DATA *target, SURFACE_DATA *source, const cEdBack &record)
    {
        DrawEx(target, source, record, 0);
    }
};
