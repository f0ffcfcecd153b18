#pragma once
// Ground pictures: the stage map's chips (chip n shows terrain record n of
// the shipped project), the world map's chips and background, and the
// battle backgrounds of each terrain.
#include "tools/make_default_project/art/Canvas.h"

// 8 chips a row, 32 rows of 32 x 32.
Canvas MapChipSheet();
// The world map's chips (drawn with the key over its background): chip 0
// the meadow, chips 1 to 15 the other lands; the cells past them are the
// key colour.
Canvas WorldChipSheet();
// The world map's 640 x 480 background: meadows.
Canvas WorldBackPicture();
// The battle background of chip n (1 .. 7: grass .. fort), 640 x 480.
Canvas BattleBackPicture(int chip);
