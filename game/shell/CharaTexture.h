#pragma once
// Surfaces the engine builds from other surfaces: the character texture of
// every class (its strip of the character sheets recoloured with the class
// colour, with a mirrored twin) and the half-bright copy of the
// map-character sheet.
#include "data/Containers.h"
#include "game/shell/Surface.h"

// Two records per class in class-table order: 2c the strip of class c, 2c + 1
// its twin, an alias of the strip that draws every 48-pixel cell mirrored.
// Reserved for all classes before the first record is made (the engine's
// surface list keeps the records' addresses).
extern VECTOR_CLASS<SURFACE_DATA> g_vClassChara;
extern VECTOR_CLASS<SURFACE_INFO> g_vClassCharaInfo;

constexpr int kClassStripHeight = 48;
constexpr int kStripsPerSheet = 20;
constexpr int kColourWorkWidth = 960;
// System images of the character sheets (12, 14, ... 26) and their colour
// masks (28, 30, ... 42); the second row of each pair is its mirror alias.
constexpr int kCharacterSheetImage = 12;
constexpr int kCharacterMaskImage = 28;
constexpr int kCharacterSheetCount = 8;
constexpr int kMapCharaImage = 48;
constexpr int kGreyMapCharaImage = 49;

// (Re)builds the textures of every class of the class table from the system
// images.
void BuildClassCharaTextures();
void ReleaseClassCharaTextures();
// The frame step's check after a device restore: when the engine's first
// surface carries the re-created mark, rebuilds the class textures and
// clears that mark (other owners' marks stay for them). True when rebuilt.
bool RebuildClassCharaTexturesIfRestored();

// The whole map-character sheet (system image 48) at half brightness into
// dest at (0, 0), as a plain copy. The callers pass system image 49.
void BuildGreyMapChara(SURFACE_DATA *dest);
// Draws the grey sheet again when dest was re-created by a device restore;
// clears the mark. True when drawn.
bool RefreshGreyMapChara(SURFACE_DATA *dest);
