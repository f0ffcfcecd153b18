#pragma once
// The battle's effect sheets: sixteen effects side by side, eight frames
// downwards, each cell 64 x 64 on the key colour.
#include "tools/make_default_project/art/Canvas.h"

// Sheet k (1 .. 8). The eight kinds (slash, impact, arrow, healing light,
// fire, ice, thunder, magic rings) repeat in every half of a sheet, the
// second half in other colours.
Canvas EffectSheet(int sheet);
