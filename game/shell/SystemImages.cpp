// The system image table and its loader.
#include "game/shell/SystemImages.h"

#include <cstring>

#include "data/Report.h"
#include "game/shell/Engine.h"

// file, colour key, DirectDraw memory, texture memory, alias, palette,
// optional, mirror width, mirror height, blank width, blank height
const SURFACE_INFO kSystemImageTable[kSystemImageCount] = {
    {"image\\Palette.bmp", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 0
    {"image\\Debug.*", 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 1 (serves the test keys only: optional)
    {"image\\Back_WorldMap.*", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 2
    {"image\\Back_WorldMapMenu.*", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 3
    {"image\\Back_StageMap.*", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 4
    {"image\\Back_Battle.*", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 5
    {"image\\Window.*", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 6
    {"image\\Window.*", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 7
    {"image\\Title.*", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 8
    {"image\\GameMode.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 9
    {"image\\Symbol.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 10
    {"image\\Accessory.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 11
    {"image\\Character1.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 12
    {"image\\Character1.*", 1, 0, 0, 1, 0, 0, 48, 0, 0, 0},  // 13
    {"image\\Character2.*", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 14
    {"image\\Character2.*", 1, 0, 0, 1, 0, 1, 48, 0, 0, 0},  // 15
    {"image\\Character3.*", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 16
    {"image\\Character3.*", 1, 0, 0, 1, 0, 1, 48, 0, 0, 0},  // 17
    {"image\\Character4.*", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 18
    {"image\\Character4.*", 1, 0, 0, 1, 0, 1, 48, 0, 0, 0},  // 19
    {"image\\Character5.*", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 20
    {"image\\Character5.*", 1, 0, 0, 1, 0, 1, 48, 0, 0, 0},  // 21
    {"image\\Character6.*", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 22
    {"image\\Character6.*", 1, 0, 0, 1, 0, 1, 48, 0, 0, 0},  // 23
    {"image\\Character7.*", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 24
    {"image\\Character7.*", 1, 0, 0, 1, 0, 1, 48, 0, 0, 0},  // 25
    {"image\\Character8.*", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 26
    {"image\\Character8.*", 1, 0, 0, 1, 0, 1, 48, 0, 0, 0},  // 27
    {"image\\Character1_color.*", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 28
    {"image\\Character1_color.*", 1, 0, 0, 1, 0, 1, 48, 0, 0, 0},  // 29
    {"image\\Character2_color.*", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 30
    {"image\\Character2_color.*", 1, 0, 0, 1, 0, 1, 48, 0, 0, 0},  // 31
    {"image\\Character3_color.*", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 32
    {"image\\Character3_color.*", 1, 0, 0, 1, 0, 1, 48, 0, 0, 0},  // 33
    {"image\\Character4_color.*", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 34
    {"image\\Character4_color.*", 1, 0, 0, 1, 0, 1, 48, 0, 0, 0},  // 35
    {"image\\Character5_color.*", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 36
    {"image\\Character5_color.*", 1, 0, 0, 1, 0, 1, 48, 0, 0, 0},  // 37
    {"image\\Character6_color.*", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 38
    {"image\\Character6_color.*", 1, 0, 0, 1, 0, 1, 48, 0, 0, 0},  // 39
    {"image\\Character7_color.*", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 40
    {"image\\Character7_color.*", 1, 0, 0, 1, 0, 1, 48, 0, 0, 0},  // 41
    {"image\\Character8_color.*", 1, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 42
    {"image\\Character8_color.*", 1, 0, 0, 1, 0, 1, 48, 0, 0, 0},  // 43
    {"image\\WorldMapChip.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 44
    {"image\\WorldEvent.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 45
    {"image\\WorldBack.*", 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},  // 46
    {"image\\MapChip.*", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 47
    {"image\\MapChara.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 48
    {"E", 1, 0, 0, 0, 0, 0, 0, 0, 512, 640},  // 49
    {"image\\Event.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 50
    {"image\\Time.*", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 51
    {"image\\Effect1.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 52
    {"image\\Effect2.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 53
    {"image\\Effect3.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 54
    {"image\\Effect4.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 55
    {"image\\Effect5.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 56
    {"image\\Effect6.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 57
    {"image\\Effect7.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 58
    {"image\\Effect8.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 59
    {"E", 1, 0, 0, 0, 0, 0, 0, 0, 1024, 512},  // 60
    {"image\\Number.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 61
    {"image\\Number_b.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 62
    {"image\\Word.*", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 63
    {"image\\back\\Back_Grass.*", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // 64
    {"E", 0, 0, 0, 0, 0, 0, 0, 0, 640, 480},  // 65
};

// Each index names a system image number, and that same number picks both the table row and the
// record, so table must hold kSystemImageCount records. For example, indices {12, 13} reload
// Character1 and then its mirrored pair. Each listed record is released and created again from its
// row. Loading stops at the first failing row that is not optional, and rows handled before it
// stay created.
bool DDLoadSurfaceList(SURFACE_DATA *table, const int *indices, int count)
{
    // A null table or index list loads nothing. A count of zero or less skips the loop and returns
    // true.
    if (!table || !indices) return false;
    for (int k = 0; k < count; ++k) {
        const int n = indices[k];
        // An out-of-range number stops the whole list after only a report line, with no box, and
        // records already reloaded stay as they are.
        if (n < 0 || n >= kSystemImageCount) {
            WriteReportEc("DDLoadSurfaceList: no system image %d", n);
            return false;
        }
        const SURFACE_INFO &row = kSystemImageTable[n];
        SURFACE_DATA *sd = &table[n];
        // A released alias row keeps pointing at its pair.
        SURFACE_DATA *alias = sd->lpAlias;
        DDReleaseSurface(sd);
        sd->lpAlias = alias;
        // A file name of "E" marks a blank row (49, 60 and 65). Row 60, for example, becomes a
        // 1024 by 512 surface with a colour key.
        if (std::strcmp(row.szFileName, "E") != 0) {
            // The alias and mirror columns are passed through, so row 13 is created with alias 1
            // and mirror width 48. The depth comes from the engine's current g_DD.nDepth, not from
            // the table.
            const int result = DDCreateSurfaceFromFile(
                sd, row.szFileName, row.bColorKey, g_DD.nDepth, row.nDDMemory, row.nTextureMemory,
                row.bAlias, row.bPalette, row.nMirrorWidth, row.nMirrorHeight, 0);
            // Only results that DDCheckResult counts as failures matter here. Optional rows
            // (Debug, Back_Battle, characters 14 to 43, WorldBack) fail silently, and the loop
            // goes on to the next index.
            if (!DDCheckResult(result) && !row.bOptional) {
                ErrorBoxF("%s の読み込みに失敗！", row.szFileName);
                return false;
            }
        } else if (!DDCreateSurface(sd, row.nBlankWidth, row.nBlankHeight, row.bColorKey,
                                    row.nDDMemory, row.nTextureMemory, row.bAlias, 0) &&
                   !row.bOptional) {
            // A blank surface reports only success or failure, so its failure is shown as the
            // out-of-memory box. No blank row in the table is optional.
            OutOfMemoryBox();
            return false;
        }
    }
    return true;
}

// Only lpAlias is written, so this needs no device and creates no texture. The pointers are record
// addresses, so the table must not move afterwards.
void SetMirrorAliases(SURFACE_DATA *table)
{
    if (!table) return;
    // n runs 12, 14, and so on up to 42. At n = 42, row 43 is still within kLastCharacterRow, and
    // n = 44 ends the loop, which gives 16 pairs in all.
    for (int n = kFirstCharacterRow; n + 1 <= kLastCharacterRow; n += 2) table[n + 1].lpAlias = &table[n];
}
