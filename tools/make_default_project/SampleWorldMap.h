#pragma once
// The shipped project's world map: its meadow picture ("image\\WorldBack.png")
// under a chip table of the sixteen world chips of "image\\WorldMapChip.png"
// and a small land drawn with them round the party's start.
#include "data/WorldMap.h"

// The background picture the world map shows under its chips.
extern const char kSampleWorldBack[];
// Chip rows (row n shows graphic n of the chip picture): row 0 is the
// meadow, drawn like the background picture, so that the editor (which
// draws the chips without their key) and the game show the same land.
constexpr int kWorldChipMeadow = 0;
constexpr int kWorldChipSea = 1;
constexpr int kWorldChipRows = 16;

// The chip table, the grid and the picture (the start and the size stay the
// map's defaults; the stage's entry is AddSampleWorldEntry's).
void SetSampleWorldMap(cWorldMap &map);
