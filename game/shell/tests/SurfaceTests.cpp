// Surfaces and textures on a real device, with pictures the tests write.
//  - File loading: "*" takes the PNG before the bitmap and the bitmap when
//    it is alone; the colour key makes exactly the transparent colour clear.
//  - Bad files: missing (result 8, "LoadImage Err" with "png(bmp)"), a
//    non-PNG named .png, a non-bitmap, an empty name.
//  - A file with a mirror cell width is stored with every cell mirrored.
//  - Texture size: power-of-two rounding keeps the picture's size.
//  - Blank surfaces: render targets cleared to the key colour, listed;
//    release unlists them; an alias's release leaves its target intact.
//  - Pixel access to a render target writes back on Unlock.
//  - The system image table as a whole, and its loader with a missing
//    required and a missing optional picture.
//  - AddBlankSurface refuses to move records that hold textures;
//    RemoveListSurface keeps the two lists in step.
#include <cstring>

#include "game/shell/tests/EngineFixture.h"

using namespace enginetest;

namespace {

class SurfaceTest : public EngineTest {
protected:
    bool Listed(const SURFACE_DATA *sd) const
    {
        for (const SURFACE_DATA *p : g_DD.surfaceList)
            if (p == sd) return true;
        return false;
    }
};

TEST_F(SurfaceTest, StarNameTakesThePngFirstAndTheBitmapAlone)
{
    ASSERT_TRUE(CreateDirectoryA("image", nullptr));
    ASSERT_TRUE(WriteBmp("image\\Title.bmp", Picture(30, 12, 0xFF0000)));
    SURFACE_DATA sd;
    sd.Clear();
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&sd, "image\\Title.*", 0, 32, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(30, sd.nWidth);
    EXPECT_EQ(12, sd.nHeight);
    EXPECT_STREQ("OffScreenFromFile", sd.szType);
    EXPECT_STREQ("image\\Title.*", sd.szFileName);
    EXPECT_EQ(0xFFFF0000u, PixelAt(&sd, 5, 5));
    EXPECT_TRUE(Listed(&sd));
    DDReleaseSurface(&sd);
    EXPECT_FALSE(Listed(&sd));

    ASSERT_TRUE(WritePng("image\\Title.png", Picture(20, 10, 0x00FF00)));
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&sd, "image\\Title.*", 0, 32, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(20, sd.nWidth);
    EXPECT_EQ(10, sd.nHeight);
    EXPECT_EQ(0xFF00FF00u, PixelAt(&sd, 5, 5));
    DDReleaseSurface(&sd);
}

TEST_F(SurfaceTest, ColourKeyClearsExactlyTheTransparentColour)
{
    Picture pic(8, 8, 0xFF00FF);
    pic.Set(1, 1, 0xFE00FF);  // one step off the key: stays
    pic.Fill(4, 4, 2, 2, 0x123456);
    ASSERT_TRUE(WritePng("key.png", pic));
    SURFACE_DATA keyed, plain;
    keyed.Clear();
    plain.Clear();
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&keyed, "key.png", 1, 32, 0, 0, 0, 0, 0, 0, 0));
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&plain, "key.png", 0, 32, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(1, keyed.lpDT->bColorKey);
    EXPECT_EQ(0u, PixelAt(&keyed, 0, 0) >> 24);
    EXPECT_EQ(0xFFFE00FFu, PixelAt(&keyed, 1, 1));
    EXPECT_EQ(0xFF123456u, PixelAt(&keyed, 4, 4));
    EXPECT_EQ(0xFFFF00FFu, PixelAt(&plain, 0, 0));
    DDReleaseSurface(&keyed);
    DDReleaseSurface(&plain);
}

TEST_F(SurfaceTest, BadFilesReturnLoadImageErrorWithTheirReport)
{
    ASSERT_TRUE(testsupport::WriteAll("fake.png", "not a picture at all"));
    ASSERT_TRUE(testsupport::WriteAll("fake.bmp", "XY and nothing more"));
    struct Case {
        const char *name;
        const char *reported;
    } cases[] = {
        {"missing.*", "LoadImage Err missing.png(bmp)"},
        {"fake.png", "fake.png はpngファイルではありません！"},
        {"fake.bmp", "fake.bmp はビットマップファイルではありません！"},
        {"", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SURFACE_DATA sd;
        sd.Clear();
        const size_t listed = g_DD.surfaceList.size();
        EXPECT_EQ(DD_LOADIMAGE_ERR,
                  DDCreateSurfaceFromFile(&sd, c.name, 0, 32, 0, 0, 0, 0, 0, 0, 0));
        EXPECT_EQ(listed, g_DD.surfaceList.size());
        if (sd.lpDT) {
            EXPECT_EQ(nullptr, sd.lpDT->lpTexture);
        }
        if (c.reported) {
            EXPECT_NE(std::string::npos, Report().find(c.reported)) << Report();
        }
        DDReleaseSurface(&sd);
    }
    EXPECT_TRUE(boxes_.calls.empty());
}

TEST_F(SurfaceTest, PowerOfTwoDeviceRoundsTheTextureNotThePicture)
{
    ASSERT_TRUE(WriteBmp("odd.bmp", Picture(100, 30, 0x336699)));
    g_DD.lpDevInfo->bPow2 = 1;
    SURFACE_DATA file, blank;
    file.Clear();
    blank.Clear();
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&file, "odd.bmp", 0, 32, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(100, file.nWidth);
    EXPECT_EQ(30, file.nHeight);
    EXPECT_EQ(128, file.nTexWidth);
    EXPECT_EQ(32, file.nTexHeight);
    EXPECT_EQ(0xFF336699u, PixelAt(&file, 99, 29));  // placed unscaled at the top left

    g_DD.lpDevInfo->bSquareOnly = 1;
    ASSERT_TRUE(DDCreateSurface(&blank, 100, 30, 0, 0, 0, 0, 0));
    EXPECT_EQ(100, blank.nWidth);
    EXPECT_EQ(128, blank.nTexWidth);
    EXPECT_EQ(128, blank.nTexHeight);
    DDReleaseSurface(&file);
    DDReleaseSurface(&blank);
}

TEST_F(SurfaceTest, BlankSurfaceIsAKeyColouredRenderTargetWithWriteBack)
{
    SURFACE_DATA sd;
    sd.Clear();
    ASSERT_TRUE(DDCreateSurface(&sd, 40, 20, 1, 0, DTMEMORYTYPE_VIDEO_NORT, 0, 0));
    EXPECT_STREQ("OffScreen", sd.szType);
    EXPECT_STREQ("E", sd.szFileName);
    EXPECT_EQ(DTMEMORYTYPE_VIDEO_RT, sd.lpDT->nMemoryType);
    EXPECT_EQ(1, sd.lpDT->bRenderTarget);
    EXPECT_NE(nullptr, sd.lpDT->lpSystemSurface);
    EXPECT_TRUE(Listed(&sd));
    EXPECT_EQ(kMagenta, PixelAt(&sd, 39, 19));
    {
        SURFACE_LOCK lock;
        ASSERT_TRUE(lock.Lock(&sd));
        EXPECT_EQ(4, lock.m_nBytesPerPixel);
        static_cast<uint32_t *>(lock.m_pBits)[3 * lock.m_nPitch + 2] = 0x80102030;
        EXPECT_TRUE(lock.Unlock());
    }
    EXPECT_EQ(0x80102030u, PixelAt(&sd, 2, 3));
    DDReleaseSurface(&sd);
    EXPECT_FALSE(Listed(&sd));
    EXPECT_EQ(nullptr, sd.lpDT);
    DDReleaseSurface(&sd);  // released twice: nothing happens
    DDReleaseSurface(nullptr);
}

TEST_F(SurfaceTest, ReleasingAnAliasKeepsTheTextureItDrawsWith)
{
    ASSERT_TRUE(WriteBmp("chara.bmp", Picture(96, 48, 0x445566)));
    SURFACE_DATA first, second;
    first.Clear();
    second.Clear();
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&first, "chara.bmp", 1, 32, 0, 0, 0, 0, 0, 0, 0));
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&second, "chara.bmp", 1, 32, 0, 0, 1, 0, 48, 0, 0));
    EXPECT_EQ(nullptr, second.lpDT->lpTexture);
    EXPECT_EQ(96, second.nWidth);
    EXPECT_EQ(48, second.nMirrorWidth);
    EXPECT_FALSE(Listed(&second));
    second.lpAlias = &first;
    SURFACE_DATA *drawn = &second;
    ResolveAlias(drawn);
    EXPECT_EQ(&first, drawn);
    DDReleaseSurface(&second);
    ASSERT_NE(nullptr, first.lpDT);
    ASSERT_NE(nullptr, first.lpDT->lpTexture);
    EXPECT_TRUE(Listed(&first));
    EXPECT_EQ(0xFF445566u, PixelAt(&first, 10, 10));
    DDReleaseSurface(&first);
}

TEST_F(SurfaceTest, MirrorWidthOnAFileMirrorsEveryCellInPlace)
{
    Picture sheet(96, 48, 0x0000FF);
    sheet.Fill(0, 0, 24, 48, 0xFF0000);   // cell 0: red left half
    sheet.Fill(48, 0, 12, 48, 0x00FF00);  // cell 1: green left quarter
    ASSERT_TRUE(WritePng("sheet.png", sheet));
    SURFACE_DATA sd;
    sd.Clear();
    const size_t listed = g_DD.surfaceList.size();
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&sd, "sheet.png", 1, 32, 0, 0, 0, 0, 48, 0, 0));
    EXPECT_EQ(listed + 1, g_DD.surfaceList.size());  // the temporary copy is gone again
    EXPECT_EQ(0xFF0000FFu, PixelAt(&sd, 0, 5));
    EXPECT_EQ(0xFFFF0000u, PixelAt(&sd, 47, 5));
    EXPECT_EQ(0xFF0000FFu, PixelAt(&sd, 48, 5));
    EXPECT_EQ(0xFF00FF00u, PixelAt(&sd, 95, 47));
    EXPECT_EQ(0xFF0000FFu, PixelAt(&sd, 83, 47));
    EXPECT_EQ(0xFF00FF00u, PixelAt(&sd, 84, 47));
    DDReleaseSurface(&sd);
}

TEST_F(SurfaceTest, SystemImageTableRowsAreConsistent)
{
    for (int n = 0; n < kSystemImageCount; ++n) {
        SCOPED_TRACE(n);
        const SURFACE_INFO &row = kSystemImageTable[n];
        EXPECT_EQ(0, row.nTextureMemory);
        EXPECT_EQ(0, row.bPalette);
        EXPECT_EQ(0, row.nMirrorHeight);
        const bool blank = std::strcmp(row.szFileName, "E") == 0;
        EXPECT_EQ(blank, row.nBlankWidth > 0 && row.nBlankHeight > 0);
        if (!blank && n != 0) {
            EXPECT_NE(nullptr, std::strstr(row.szFileName, ".*"));
        }
        const bool mirrorRow = n >= kFirstCharacterRow && n <= kLastCharacterRow && (n % 2) == 1;
        EXPECT_EQ(mirrorRow ? 1 : 0, row.bAlias);
        EXPECT_EQ(mirrorRow ? kCharacterMirrorWidth : 0, row.nMirrorWidth);
        if (mirrorRow) {
            EXPECT_STREQ(kSystemImageTable[n - 1].szFileName, row.szFileName);
        }
    }
    EXPECT_STREQ("image\\Title.*", kSystemImageTable[8].szFileName);
    EXPECT_STREQ("image\\Character1.*", kSystemImageTable[12].szFileName);
    EXPECT_STREQ("image\\Character8_color.*", kSystemImageTable[43].szFileName);
    EXPECT_STREQ("image\\back\\Back_Grass.*", kSystemImageTable[64].szFileName);
    EXPECT_EQ(0, kSystemImageTable[12].bOptional);
    EXPECT_EQ(1, kSystemImageTable[14].bOptional);
    EXPECT_EQ(1, kSystemImageTable[1].bOptional);  // a project may leave "image\\Debug.*" out

    SURFACE_DATA table[kSystemImageCount];
    for (SURFACE_DATA &sd : table) sd.Clear();
    SetMirrorAliases(table);
    for (int n = kFirstCharacterRow; n <= kLastCharacterRow; ++n)
        EXPECT_EQ(n % 2 ? &table[n - 1] : nullptr, table[n].lpAlias) << n;
}

TEST_F(SurfaceTest, LoaderStopsOnlyAtARequiredPicture)
{
    ASSERT_TRUE(CreateDirectoryA("image", nullptr));
    const int rows[] = {12, 13, 14, 15, 49};
    // Character1 missing: the loader names it and stops.
    EXPECT_FALSE(DDLoadSurfaceList(table_, rows, 5));
    ASSERT_EQ(1u, boxes_.calls.size());
    EXPECT_EQ("image\\Character1.* の読み込みに失敗！", boxes_.calls[0].text);

    // Character1 present, Character2 missing: no box, rows 14 and 15 empty.
    boxes_.calls.clear();
    ASSERT_TRUE(WritePng("image\\Character1.png", Picture(96, 48, 0x102030)));
    SetMirrorAliases(table_);
    EXPECT_TRUE(DDLoadSurfaceList(table_, rows, 5));
    EXPECT_TRUE(boxes_.calls.empty());
    EXPECT_NE(std::string::npos, Report().find("LoadImage Err image\\Character2.png(bmp)"));
    ASSERT_NE(nullptr, table_[12].lpDT);
    EXPECT_NE(nullptr, table_[12].lpDT->lpTexture);
    EXPECT_EQ(96, table_[13].nWidth);
    EXPECT_EQ(&table_[12], table_[13].lpAlias);
    EXPECT_TRUE(table_[14].lpDT == nullptr || table_[14].lpDT->lpTexture == nullptr);
    // Row 49 is blank: 512 x 640, colour-keyed render target.
    EXPECT_EQ(512, table_[49].nWidth);
    EXPECT_EQ(640, table_[49].nHeight);
    EXPECT_EQ(1, table_[49].lpDT->bColorKey);
    // Loading again releases what the rows held first.
    const size_t listed = g_DD.surfaceList.size();
    EXPECT_TRUE(DDLoadSurfaceList(table_, rows, 5));
    EXPECT_EQ(listed, g_DD.surfaceList.size());

    const int bad[] = {66};
    EXPECT_FALSE(DDLoadSurfaceList(table_, bad, 1));
}

TEST_F(SurfaceTest, SurfaceVectorsAndListsKeepRecordsInPlace)
{
    VECTOR_CLASS<SURFACE_DATA> surfaces;
    VECTOR_CLASS<SURFACE_INFO> infos;
    surfaces.reserve(2);
    EXPECT_TRUE(AddBlankSurface(surfaces, infos, 16, 16, 1, 0, 0, 0));
    EXPECT_TRUE(AddBlankSurface(surfaces, infos, 8, 4, 0, 0, 0, 0));
    const SURFACE_DATA *first = &surfaces[0];
    // A third record would move the two listed ones: refused.
    EXPECT_FALSE(AddBlankSurface(surfaces, infos, 8, 8, 0, 0, 0, 0));
    EXPECT_EQ(2u, surfaces.size());
    EXPECT_EQ(2u, infos.size());
    EXPECT_EQ(first, &surfaces[0]);
    EXPECT_EQ(8, infos[1].nBlankWidth);
    EXPECT_EQ(1, infos[0].bColorKey);
    EXPECT_TRUE(Listed(&surfaces[0]));
    ReleaseSurfaceVector(surfaces);
    EXPECT_FALSE(Listed(&surfaces[0]));
    EXPECT_FALSE(Listed(&surfaces[1]));

    LIST_CLASS<SURFACE_DATA> list;
    LIST_CLASS<SURFACE_INFO> listInfos;
    for (int w : {10, 20, 30}) EXPECT_TRUE(AddListSurface(list, listInfos, w, 8, 0, 0, 0, 0));
    SURFACE_DATA *middle = &*std::next(list.begin());
    EXPECT_TRUE(RemoveListSurface(list, listInfos, middle));
    ASSERT_EQ(2u, list.size());
    ASSERT_EQ(2u, listInfos.size());
    EXPECT_EQ(30, list.back().nWidth);
    EXPECT_EQ(30, listInfos.back().nBlankWidth);
    SURFACE_DATA stranger;
    stranger.Clear();
    EXPECT_FALSE(RemoveListSurface(list, listInfos, &stranger));
    for (SURFACE_DATA &sd : list) DDReleaseSurface(&sd);
}

}  // namespace
