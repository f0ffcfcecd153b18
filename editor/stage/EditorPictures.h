#pragma once
// The editor's picture table: the sheets that the stage editor, the event
// editor and the database pages draw from, and four composite sheets built
// from them for the graphic chooser. Loaded once by the project load; entry
// 19 (the world-map background) is reloaded by the world-map editor.
#include "framework/Dib.h"

enum EditorPicture {
    kPicMapChip = 0,
    kPicMapChara = 1,
    kPicCharacter1 = 2,         // to 9: character sheets 1 to 8
    kPicCharacterColour1 = 10,  // to 17: their recolouring masks
    kPicEvent = 18,
    kPicWorldBack = 19,
    kPicWorldMapChip = 20,
    kPicWorldEvent = 21,
    kPicSymbol = 22,
    kPicEffect1 = 23,           // to 30: effect sheets 1 to 8
    kPicAccessory = 31,
    kPicCharaComposite = 32,
    kPicEffectComposite = 33,
    kPicMapChipComposite = 34,
    kPicEventComposite = 35,
    kPicStrip48 = 36,           // work strips of the animation previews
    kPicStrip64 = 37,
    kEditorPictureCount = 38
};

// The table as it is before the load (entry 19's name is replaced by the
// world map's background picture then).
extern PICTURE_REQUEST g_aEditorPictureTable[kEditorPictureCount];
extern DIB_CLASS g_aEditorPicture[kEditorPictureCount];

// Loads every entry and builds the composites; 0 after the first required
// picture that cannot be loaded (with its message).
int LoadEditorPictures(const char *worldBackPicture);
void BuildEditorComposites();
