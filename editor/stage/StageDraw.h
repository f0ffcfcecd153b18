#pragma once
// Drawing routines of the stage and of single cells of the editor's picture
// sheets: the main stage window and the position-group view paint their map
// with the stage-layer routines; the event editor and the database pages
// draw and recolour single cells.
//
// The stage-layer routines take (surface, view width, view height, first
// column, first row): view width / 32 + 1 columns and view height / 32 + 1
// rows from the first cell; map cell (x, y) lands at
// ((x - first column) x 32, (y - first row) x 32).
#include "framework/Dib.h"

void DrawChipLayer(DIB_CLASS &dib, int w, int h, int firstX, int firstY);
void DrawPlacedEnemies(DIB_CLASS &dib, int w, int h, int firstX, int firstY);
void DrawEvents(DIB_CLASS &dib, int w, int h, int firstX, int firstY);
void DrawGroupCells(DIB_CLASS &dib, int w, int h, int firstX, int firstY);
void DrawGrid32(DIB_CLASS &dib, int w, int h);
// The open stage's layers as the main stage window paints them over its
// cleared back buffer: chips, placed enemies, events, the ally start group
// and the grid (the window adds its cursor frames).
void DrawStageView(DIB_CLASS &dib, int w, int h, int firstX, int firstY);

void DrawCharaCell(DIB_CLASS &dib, int x, int y, int chara, int frame);
void DrawCellStrip48(DIB_CLASS &dib, int x, int y, int first, int count);
void DrawEffectCell(DIB_CLASS &dib, int x, int y, int number, int frame);
void DrawCell64(DIB_CLASS &dib, int x, int y, int cell);
void DrawEventGraphic(DIB_CLASS &dib, int x, int y, int number, int small);
void DrawCharaCellHueShift(DIB_CLASS &dib, int chara, int hue, int saturation, int value);
void DrawEffectCellHueShift(DIB_CLASS &dib, int number, int hue, int saturation, int value);

// Sheet cell of map-chip graphic g (8 chips of 32 a row).
inline POINT MapChipCell(int g) { return POINT{(g % 8) * 32, (g / 8) * 32}; }

// The recolouring of one pixel: hue shifted round the circle 0..359,
// saturation and value added and clamped to 0..255.
void ShiftHsv(int *h, int *s, int *v, int dh, int ds, int dv);
// Recolours rows [top, top + rows) of src into dst (already holding the
// copied sheet row at the origin): every pixel of src that is not the key
// colour is shifted and written to dst at (x, y - top).
void RecolourRows(DIB_CLASS &dst, const DIB_CLASS &src, int top, int rows, int hue, int saturation, int value);
