/*
 * Builds the picture requests, loads each sheet into the surface of the same index, then folds the
 * tall character, effect, map-chip and event sheets into the composite surfaces. A static default
 * table is copied over g_aEditorPictureTable at every load, so the world-map background name
 * written into entry 19 never carries over to the next load. A required picture that cannot be
 * loaded ends the load with 0 before the composites are built. On success BuildEditorComposites
 * runs last, because it reads the sheets loaded before it.
 */
#include "editor/stage/EditorPictures.h"

#include <cstdio>

#include "data/Report.h"

namespace {

// One row of the default table: the file pattern, whether the picture is drawn with a mask,
// whether the project may leave it out, and, for an "E" row only, the size of the empty surface.
struct PictureRow {
    const char *name;
    int bMask;
    int bOptional;
    int width;   // of an empty surface
    int height;
};

// Index = the entry; "E" is an empty surface of the given size.
const PictureRow kPictureRows[kEditorPictureCount] = {
    {"image\\MapChip.*", 0, 0, 0, 0},
    {"image\\MapChara.*", 1, 0, 0, 0},
    {"image\\Character1.*", 0, 0, 0, 0},
    {"image\\Character2.*", 0, 1, 0, 0},
    {"image\\Character3.*", 0, 1, 0, 0},
    {"image\\Character4.*", 0, 1, 0, 0},
    {"image\\Character5.*", 0, 1, 0, 0},
    {"image\\Character6.*", 0, 1, 0, 0},
    {"image\\Character7.*", 0, 1, 0, 0},
    {"image\\Character8.*", 0, 1, 0, 0},
    {"image\\Character1_color.*", 0, 1, 0, 0},
    {"image\\Character2_color.*", 0, 1, 0, 0},
    {"image\\Character3_color.*", 0, 1, 0, 0},
    {"image\\Character4_color.*", 0, 1, 0, 0},
    {"image\\Character5_color.*", 0, 1, 0, 0},
    {"image\\Character6_color.*", 0, 1, 0, 0},
    {"image\\Character7_color.*", 0, 1, 0, 0},
    {"image\\Character8_color.*", 0, 1, 0, 0},
    {"image\\Event.*", 1, 0, 0, 0},
    {"image\\WorldBack.*", 0, 0, 0, 0},
    {"image\\WorldMapChip.*", 0, 0, 0, 0},
    {"image\\WorldEvent.*", 1, 0, 0, 0},
    {"image\\Symbol.*", 1, 0, 0, 0},
    {"image\\Effect1.*", 0, 0, 0, 0},
    {"image\\Effect2.*", 0, 0, 0, 0},
    {"image\\Effect3.*", 0, 0, 0, 0},
    {"image\\Effect4.*", 0, 0, 0, 0},
    {"image\\Effect5.*", 0, 0, 0, 0},
    {"image\\Effect6.*", 0, 0, 0, 0},
    {"image\\Effect7.*", 0, 0, 0, 0},
    {"image\\Effect8.*", 0, 0, 0, 0},
    {"image\\Accessory.*", 1, 0, 0, 0},
    {"E", 1, 0, 768, 480},
    {"E", 1, 0, 1024, 512},
    {"E", 1, 0, 512, 512},
    {"E", 1, 0, 2048, 512},
    {"E", 1, 0, 960, 48},
    {"E", 1, 0, 1024, 64},
};

// Turns kPictureRows into full requests, all 24-bit and unflipped. It is built once, as a
// function-local static, on the first load.
struct PictureTable {
    PICTURE_REQUEST rows[kEditorPictureCount];
    PictureTable()
    {
        for (int i = 0; i < kEditorPictureCount; ++i) {
            PICTURE_REQUEST &r = rows[i];
            snprintf(r.szFileName, sizeof r.szFileName, "%s", kPictureRows[i].name);
            r.nBitCount = 24;
            r.bMask = kPictureRows[i].bMask;
            r.nFlipW = 0;
            r.nFlipH = 0;
            r.nWidth = kPictureRows[i].width;
            r.nHeight = kPictureRows[i].height;
            r.bOptional = kPictureRows[i].bOptional;
        }
    }
};

}  // namespace

PICTURE_REQUEST g_aEditorPictureTable[kEditorPictureCount];
DIB_CLASS g_aEditorPicture[kEditorPictureCount];

int LoadEditorPictures(const char *worldBackPicture)
{
    static const PictureTable defaults;
    // Every load starts from the defaults, which undoes the background name that the previous load
    // wrote into entry 19.
    for (int i = 0; i < kEditorPictureCount; ++i) g_aEditorPictureTable[i] = defaults.rows[i];
    for (int i = 0; i < kEditorPictureCount; ++i) {
        PICTURE_REQUEST &entry = g_aEditorPictureTable[i];
        if (i == kPicWorldBack) {
            // The world map names its own background; without one there is
            // nothing to show, and a missing picture is not fatal.
            snprintf(entry.szFileName, sizeof entry.szFileName, "%s", worldBackPicture ? worldBackPicture : "");
            if (!entry.szFileName[0]) {
                g_aEditorPicture[i].Release();
                continue;
            }
            g_aEditorPicture[i].LoadPicture(entry);
            continue;
        }
        // A picture the project may leave out keeps nothing of the project
        // opened before: without its file it stays empty.
        if (entry.bOptional) g_aEditorPicture[i].Release();
        // A failure returns at once. The entries after it keep what the previous project left in
        // them, and the composites are not rebuilt.
        if (!g_aEditorPicture[i].LoadPicture(entry)) {
            ErrorBoxF("%s が読み込めません！", entry.szFileName);
            return 0;
        }
    }
    BuildEditorComposites();
    return 1;
}

void BuildEditorComposites()
{
    DIB_CLASS *pic = g_aEditorPicture;
    // Tall sheets are folded into two columns side by side.
    DIB_CLASS &chara = pic[kPicCharaComposite];
    // Each composite is cleared before it is drawn, so every rebuild starts from zeroed pixels.
    chara.Fill(0);
    // Each 48-wide character sheet is read over 960 rows. Rows 0-479 go to x 96*j and rows 480-959
    // go beside them at 96*j+48, so sheet 3 (j = 2) lands at x 192 and 240 of the 768-wide
    // composite.
    for (int j = 0; j < 8; ++j) {
        const DIB_CLASS &src = pic[kPicCharacter1 + j];
        chara.Blt(96 * j, 0, 48, 480, src, 0, 0, 0);
        chara.Blt(96 * j + 48, 0, 48, 480, src, 0, 480, 0);
    }
    DIB_CLASS &effect = pic[kPicEffectComposite];
    effect.Fill(0);
    // Effect sheets are read the same way: 64 wide, rows 0-511 at 128*j and rows 512-1023 at
    // 128*j+64, together filling 1024 columns.
    for (int j = 0; j < 8; ++j) {
        const DIB_CLASS &src = pic[kPicEffect1 + j];
        effect.Blt(128 * j, 0, 64, 512, src, 0, 0, 0);
        effect.Blt(128 * j + 64, 0, 64, 512, src, 0, 512, 0);
    }
    DIB_CLASS &chips = pic[kPicMapChipComposite];
    chips.Fill(0);
    // The map-chip sheet's upper and lower 512 rows sit side by side as two 256-wide columns.
    chips.Blt(0, 0, 256, 512, pic[kPicMapChip], 0, 0, 0);
    chips.Blt(256, 0, 256, 512, pic[kPicMapChip], 0, 512, 0);
    DIB_CLASS &events = pic[kPicEventComposite];
    events.Fill(0);
    // Sixteen passes, x = 0, 64, ..., 960. The 32 columns at source x are copied from rows 0-511
    // to destination x and from rows 512-1023 to destination x+32.
    for (int x = 0; x <= 960; x += 64) {
        events.Blt(x, 0, 32, 512, pic[kPicEvent], x, 0, 0);
        events.Blt(x + 32, 0, 32, 512, pic[kPicEvent], x, 512, 0);
    }
}
