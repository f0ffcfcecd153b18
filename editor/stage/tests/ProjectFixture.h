/*
 * WriteProject first makes the folders, then saves each record table through SaveVectorFile or a
 * record's own Save under the g_strPath names, and ends with WritePictures. WritePictures passes
 * each picture name to WriteBmp as a 64 x 64 image in the image folder. A picture file that cannot
 * be opened is skipped without any report.
 */
#pragma once
// A small complete project in the current folder, written with the records'
// own writers: every required data file and picture (tiny 24-bit BMPs).
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/Class.h"
#include "data/Database.h"
#include "data/EditConfig.h"
#include "data/Enemy.h"
#include "data/Event.h"
#include "data/Friend.h"
#include "data/GValInfo.h"
#include "data/Land.h"
#include "data/MoveAI.h"
#include "data/ProjectPaths.h"
#include "data/SkillList.h"
#include "data/Stage.h"
#include "data/System.h"
#include "data/VectorSerial.h"
#include "data/WorldMap.h"

namespace projfix {

inline void WriteBmp(const char *path, int w, int h)
{
    // Each BMP row is padded to a multiple of four bytes: for w = 64, 192 bytes are already
    // aligned; for w = 5, 15 rounds up to 16.
    const int stride = (w * 3 + 3) & ~3;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    // The "BM" signature, stored little-endian.
    fh.bfType = 0x4D42;
    // A 24-bit image has no colour table, so the pixels follow the two headers directly.
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + stride * h;
    ih.biSize = sizeof ih;
    ih.biWidth = w;
    // A positive height stores the rows bottom-up.
    ih.biHeight = h;
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    // Every byte is 0x40, so each pixel is the same dark grey.
    std::vector<unsigned char> pixels(size_t(stride) * h, 0x40);
    FILE *f = fopen(path, "wb");
    if (!f) return;
    fwrite(&fh, sizeof fh, 1, f);
    fwrite(&ih, sizeof ih, 1, f);
    fwrite(pixels.data(), 1, pixels.size(), f);
    fclose(f);
}

// The pictures the load requires (the optional sheets are left out).
inline void WritePictures()
{
    // The return value is ignored, so calling this again over an existing folder still writes the
    // pictures.
    CreateDirectoryA("image", nullptr);
    const char *const names[] = {"MapChip", "MapChara", "Character1", "Event", "WorldMapChip", "WorldEvent",
                                 "Symbol", "Effect1", "Effect2", "Effect3", "Effect4", "Effect5", "Effect6",
                                 "Effect7", "Effect8", "Accessory"};
    for (const char *name : names) {
        const std::string path = std::string("image\\") + name + ".bmp";
        WriteBmp(path.c_str(), 64, 64);
    }
}

// Every project file with default records; gvalCount common variables.
inline void WriteProject(int gvalCount = 1000)
{
    // The folders must exist before the saves below write into them.
    CreateDirectoryA("data", nullptr);
    CreateDirectoryA("data\\database", nullptr);
    CreateDirectoryA("data\\stg", nullptr);
    CreateDirectoryA("e_data", nullptr);
    // A count of zero gives an empty table, and the guard then skips naming entry 0.
    VECTOR_CLASS<cGValInfo> gval(gvalCount);
    if (gvalCount > 0) gval[0].m_strName = "first";
    SaveVectorFile(gval, g_strPathGValInfo);
    cDatabase database;
    database.SaveResources();
    cSystem system;
    system.Save(g_strPathSystem);
    VECTOR_CLASS<cLand> land(2);
    SaveVectorFile(land, g_strPathLand);
    VECTOR_CLASS<cSkillList> skills(2);
    SaveVectorFile(skills, g_strPathSkill);
    VECTOR_CLASS<cClass> classes(2);
    SaveVectorFile(classes, g_strPathClass);
    VECTOR_CLASS<cFriend> friends(2);
    SaveVectorFile(friends, g_strPathFriend);
    VECTOR_CLASS<cEnemy> enemies(2);
    SaveVectorFile(enemies, g_strPathEnemy);
    VECTOR_CLASS<cMoveAITemplate> templates(1);
    SaveVectorFile(templates, g_strPathMoveAITemplate);
    VECTOR_CLASS<cEvent> palette(2);
    palette[0].m_strName = "one";
    palette[1].m_strName = "two";
    SaveVectorFile(palette, g_strPathEventPlt);
    VECTOR_CLASS<cEventActPlt> actions(1);
    SaveVectorFile(actions, g_strPathEventActionPlt);
    cWorldMap world;
    world.Save(g_strPathWorldMap);
    cEvent start;
    start.Save(g_strPathStartEvent);
    cStage stage;
    stage.Save(g_strPathDefaultStage);
    WritePictures();
}

}  // namespace projfix
