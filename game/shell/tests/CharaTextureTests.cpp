// Class character textures, the grey map-character sheet and command
// windows.
//  - Graphic 25: strip 5 of Character2, recoloured under its mask only;
//    without Character2_color the whole strip; the twin draws mirrored;
//    the textures come back after a device restore.
//  - The grey sheet is the map-character sheet at half brightness.
//  - Command window: box size, centre left, all disabled draws nothing.
#include "data/Class.h"
#include "data/Project.h"
#include "data/SystemRecords.h"
#include "game/shell/CharaTexture.h"
#include "game/shell/Tone.h"
#include "game/shell/tests/DrawingFixture.h"

using namespace enginetest;

namespace {

constexpr uint32_t kBody = 0xC08040;   // the sheet's strip
constexpr uint32_t kMark = 0x2040C0;   // left edge of the third cell
constexpr uint32_t kMaskRed = 0xFF0000;

class CharaTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // Rows 240..287 hold strip 5 of 48-pixel rows in kBody. The mark covers x 96..99, the
        // first four columns of the third 48-wide cell, and the magenta elsewhere is the colour
        // key.
        Picture sheet(144, 960, 0xFF00FF);
        sheet.Fill(0, 240, 144, 48, kBody);
        sheet.Fill(96, 240, 4, 48, kMark);
        ASSERT_TRUE(WritePng("image\\Character2.png", sheet));
        // Character1 is one flat colour, so class 0's graphic 0 has nothing to recolour.
        ASSERT_TRUE(WritePng("image\\Character1.png", Picture(144, 960, kBody)));
        saved_ = g_vecClass;
        // Two classes give four textures: index 2 is class 1's strip, index 3 its mirrored twin.
        g_vecClass.assign(2, cClass());
        g_vecClass[0].m_nGraphic = 0;
        g_vecClass[1].m_nGraphic = 25;
        g_vecClass[1].m_sHue = 120;
        SetMirrorAliases(table_);
    }
    void TearDown() override
    {
        // The textures are released before the saved class list is put back.
        ReleaseClassCharaTextures();
        g_vecClass = saved_;
        DrawingTest::TearDown();
    }
    void LoadSheets(bool withMask)
    {
        if (withMask) {
            Picture mask(144, 960, 0xFF00FF);
            // The mask marks only x 0..23 of strip 5, so x 30 falls outside it.
            mask.Fill(0, 240, 24, 48, kMaskRed);
            ASSERT_TRUE(WritePng("image\\Character2_color.png", mask));
        }
        const int images[] = {12, 13, 14, 15, 30, 31};
        ASSERT_TRUE(DDLoadSurfaceList(table_, images, 6)) << Report();
    }
    VECTOR_CLASS<cClass> saved_;
};

TEST_F(CharaTest, StripIsRecolouredUnderItsMaskAndMirroredInItsTwin)
{
    LoadSheets(true);
    BuildClassCharaTextures();
    ASSERT_EQ(4, g_vClassChara.Count());
    SURFACE_DATA *strip = &g_vClassChara[2];
    EXPECT_EQ(144, strip->nWidth);
    EXPECT_EQ(48, strip->nHeight);
    // Pixel (10, 10) lies under the mask, so it takes the 120-degree hue shift.
    EXPECT_EQ((ShiftPixelColour(0xFF000000 | kMaskRed, 120, 0, 0)), PixelAt(strip, 10, 10));
    EXPECT_EQ(0xFF000000 | kBody, PixelAt(strip, 30, 10)) << "outside the mask";
    EXPECT_EQ(0xFF000000 | kMark, PixelAt(strip, 97, 10));
    EXPECT_EQ(strip, g_vClassChara[3].lpAlias);
    EXPECT_EQ(48, g_vClassChara[3].nMirrorWidth);

    // The twin mirrors the cell at 96..143, so source columns 96..99 land at destination x 47..44;
    // x 46 shows the mark.
    DDBlt(&target_, 0, 0, 48, 48, &g_vClassChara[3], 96, 0, 0);
    EXPECT_EQ(0xFF000000 | kMark, PixelAt(&target_, 46, 10)) << "cell at x 96 mirrored";
    EXPECT_EQ(0xFF000000 | kBody, PixelAt(&target_, 2, 10));

    // A restore of a device waiting for its reset re-creates the strips
    // blank; the frame step rebuilds them.
    if (!MakeDeviceWaitForReset()) GTEST_SKIP() << "this device does not report a pending reset";
    ASSERT_TRUE(DDRestoreSurface());
    // The first call after the restore rebuilds; the second returns false because nothing is
    // pending.
    EXPECT_TRUE(RebuildClassCharaTexturesIfRestored());
    EXPECT_FALSE(RebuildClassCharaTexturesIfRestored());
    EXPECT_EQ(0xFF000000 | kBody, PixelAt(&g_vClassChara[2], 30, 10));
    EXPECT_EQ(0xFF000000 | kMark, PixelAt(&g_vClassChara[2], 97, 10));
}

TEST_F(CharaTest, WithoutAColourMaskTheWholeStripIsRecoloured)
{
    LoadSheets(false);
    BuildClassCharaTextures();
    EXPECT_EQ((ShiftPixelColour(0xFF000000 | kBody, 120, 0, 0)), PixelAt(&g_vClassChara[2], 30, 10));
}

TEST_F(CharaTest, GreySheetIsHalfBright)
{
    ASSERT_TRUE(WritePng("image\\MapChara.png", Picture(64, 32, 0xC88040)));
    const int images[] = {48, 49};
    ASSERT_TRUE(DDLoadSurfaceList(table_, images, 2)) << Report();
    // Half of 0xC8, 0x80 and 0x40 gives 0x64, 0x40 and 0x20, within 1 for rounding.
    BuildGreyMapChara(&table_[49]);
    const uint32_t grey = PixelAt(&table_[49], 5, 5);
    EXPECT_NEAR(0x64, int((grey >> 16) & 0xFF), 1);
    EXPECT_NEAR(0x40, int((grey >> 8) & 0xFF), 1);
    EXPECT_NEAR(0x20, int(grey & 0xFF), 1);
    // A sheet that has just been built has nothing to refresh.
    EXPECT_FALSE(RefreshGreyMapChara(&table_[49]));
}

VECTOR_CLASS<cCmd> Commands(std::initializer_list<std::pair<const char *, int>> rows)
{
    VECTOR_CLASS<cCmd> list;
    for (const auto &row : rows) {
        cCmd cmd;
        cmd.m_strName = row.first;
        cmd.m_bEnable = row.second;
        list.push_back(cmd);
    }
    return list;
}

TEST_F(DrawingTest, CommandWindowFitsItsEnabledCommands)
{
    // The long first entry is disabled, so only "abc" and "de" count. Enabled command 1 ("de")
    // sits at list index 2.
    const VECTOR_CLASS<cCmd> list = Commands({{"長い名前です", 0}, {"abc", 1}, {"de", 1}});
    EXPECT_EQ(2, cCmd::GetCmdCount(list));
    EXPECT_EQ(2, cCmd::GetCmdNum(1, list));
    // The box is 64 wide, so centring on 320 gives 320 - 32 = 288. With no enabled command the
    // width is 0 and 320 comes back.
    EXPECT_EQ(288, cCmd::GetCenterLeft(320, list));
    cCmd::DrawCmdWindow(&target_, 100, 100, list, 1);
    // (163, 131) is the box's last pixel at 100 + 63, 100 + 31; the frame starts one pixel
    // further.
    EXPECT_EQ(0xFF000000 | kSkinRgb, PixelAt(&target_, 163, 131));
    EXPECT_EQ(0xFFFAFAFA, PixelAt(&target_, 164, 132)) << "frame right after 64 x 32";
    EXPECT_GT(CountInk(&target_, 116, 100, 48, 16, 0xFF000000 | kSkinRgb), 0) << "abc";
    EXPECT_GT(CountInk(&target_, 116, 116, 32, 16, 0xFF000000 | kSkinRgb), 0) << "de";

    const VECTOR_CLASS<cCmd> off = Commands({{"abc", 0}, {"de", 0}});
    DDFillSurface(&target_, g_DD.lpDevInfo->dwTransKey);
    cCmd::DrawCmdWindow(&target_, 100, 100, off, 1);
    // With every command disabled, not one pixel of the target changes from the key colour.
    EXPECT_EQ(0, Ink(0, 0, 640, 480));
    EXPECT_EQ(320, cCmd::GetCenterLeft(320, off));
    EXPECT_EQ(0, cCmd::GetCmdCount(off));
    EXPECT_EQ(0, cCmd::GetCmdNum(0, off));
}

}  // namespace
