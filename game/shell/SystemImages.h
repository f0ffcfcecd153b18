#pragma once
// The fixed table of the game's system images (windows, characters, map
// chips, effects, numbers, backgrounds) and its loader. A row's index is the
// system image number that scenes draw with.
#include "game/shell/Surface.h"

constexpr int kSystemImageCount = 66;
extern const SURFACE_INFO kSystemImageTable[kSystemImageCount];

// The second row of every character pair draws the first row mirrored.
constexpr int kFirstCharacterRow = 12;
constexpr int kLastCharacterRow = 43;
constexpr int kCharacterMirrorWidth = 48;

// (Re)creates the listed system images in table (kSystemImageCount records).
// A failure of a row that is not optional is shown and returns false.
bool DDLoadSurfaceList(SURFACE_DATA *table, const int *indices, int count);
// Points rows 13, 15, ... 43 at rows 12, 14, ... 42.
void SetMirrorAliases(SURFACE_DATA *table);
