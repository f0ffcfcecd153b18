// The graphics device on a real window.
//  - Start-up: the three engine surfaces, their formats and the report line
//    of the device kind; the transparent colour.
//  - Start-up failures (a depth other than 16 or 32, no window) return false
//    and leave nothing behind, so a later start-up succeeds.
//  - 16-bit windowed start: A1R5G5B5 back buffer, A8R8G8B8 textures, or a
//    clean failure where the display refuses a 16-bit window.
//  - Scenes and render targets: the scene-open flag, a surface that is no
//    render target is refused.
//  - Restore: a working device is left alone; one waiting for its reset gets
//    every blank surface made again with the re-created mark, a file surface
//    shows its picture again and the back buffer draws again.
//  - DDCheckResult's table of failure codes.
//  - The driver's interface version: 9 on this system; the version text of
//    the diagnostics object read by its leading digits (a table).
#include "game/shell/DxDiagRoot.h"
#include "game/shell/tests/EngineFixture.h"

using namespace enginetest;

namespace {

class DeviceTest : public EngineTest {};

TEST_F(DeviceTest, StartUpCreatesTheEngineSurfaces)
{
    DDUnInit();
    ASSERT_TRUE(StartEngine(hwnd_, table_));
    ASSERT_NE(nullptr, g_DD.lpDevice);
    ASSERT_NE(nullptr, g_DD.lpDevInfo);
    EXPECT_EQ(1, g_DD.bInitialised);
    const DEVICE_INFO &info = *g_DD.lpDevInfo;
    EXPECT_EQ(D3DFMT_X8R8G8B8, info.fmtBackBuffer);
    EXPECT_EQ(D3DFMT_A8R8G8B8, info.fmtTexture);
    EXPECT_EQ(D3DPRESENT_INTERVAL_IMMEDIATE, info.pp.PresentationInterval);
    EXPECT_EQ(&g_DD.sdVirBackBuffer, info.lpDefaultTarget);
    EXPECT_EQ(kNoModulate, info.dwModulate);
    ASSERT_EQ(1u, info.stages.size());
    EXPECT_TRUE(info.stages[0] == kDefaultTextureStage);

    const SURFACE_DATA &bb = g_DD.sdBackBuffer;
    EXPECT_STREQ("BackBuffer", bb.szType);
    EXPECT_EQ(640, bb.nWidth);
    EXPECT_EQ(480, bb.nHeight);
    ASSERT_NE(nullptr, bb.lpDT);
    EXPECT_EQ(0, bb.lpDT->nTextureNumber);
    EXPECT_EQ(1, bb.lpDT->bRenderTarget);
    EXPECT_NE(nullptr, bb.lpDT->lpVertexBuffer);

    struct Row {
        SURFACE_DATA *sd;
        const char *type;
    } rows[] = {{&g_DD.sdVirBackBuffer, "VirBackBuffer"}, {&g_DD.sdWorkSD, "WorkSD"}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.type);
        EXPECT_STREQ(r.type, r.sd->szType);
        ASSERT_NE(nullptr, r.sd->lpDT);
        EXPECT_EQ(1, r.sd->lpDT->bRenderTarget);
        EXPECT_EQ(D3DFMT_A8R8G8B8, r.sd->lpDT->desc.Format);
        EXPECT_EQ(640, r.sd->nWidth);
        EXPECT_EQ(480, r.sd->nHeight);
    }
    // Texture numbers: the back buffer took 0.
    EXPECT_EQ(1, g_DD.sdVirBackBuffer.lpDT->nTextureNumber);
    EXPECT_EQ(2, g_DD.sdWorkSD.lpDT->nTextureNumber);
    EXPECT_EQ(2u, g_DD.surfaceList.size());

    const std::string report = Report();
    EXPECT_TRUE(report.find("Device HAL-HARD") != std::string::npos ||
                report.find("Device HAL-SOFT") != std::string::npos)
        << report;
    EXPECT_NE(std::string::npos, report.find("X8R8G8B8"));

    EXPECT_EQ(0xFFFF00FFu, g_DD.lpDevInfo->dwTransKey);
    EXPECT_EQ(0u, g_DD.lpDevInfo->dwTransFill);
    EXPECT_EQ(1, g_DisplayBox.bInitialised);
}

TEST_F(DeviceTest, FailedStartUpsLeaveNothingBehind)
{
    DDUnInit();
    struct Case {
        const char *name;
        HWND window;
        int depth;
    } cases[] = {{"depth 24", hwnd_, 24}, {"depth 8", hwnd_, 8}, {"no window", nullptr, 32}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(DDInit(1, c.window, 640, 480, c.depth, 0, 1, 1, 60, 0, table_,
                            kSystemImageTable, kSystemImageCount));
        EXPECT_EQ(nullptr, g_DD.lpDevice);
        EXPECT_EQ(nullptr, g_DD.lpD3D);
        EXPECT_EQ(nullptr, g_DD.lpDevInfo);
        EXPECT_EQ(0, g_DD.bInitialised);
        EXPECT_TRUE(g_DD.surfaceList.empty());
    }
    ASSERT_TRUE(StartEngine(hwnd_, table_));
    EXPECT_EQ(2u, g_DD.surfaceList.size());
}

TEST_F(DeviceTest, SixteenBitWindowUsesA1R5G5B5OrFailsCleanly)
{
    DDUnInit();
    if (!StartEngine(hwnd_, table_, 16)) {
        // A 24-bit desktop (the test display) may refuse a 16-bit back buffer
        // in a window: the start-up then fails without leaving a device.
        EXPECT_EQ(nullptr, g_DD.lpDevice);
        EXPECT_EQ(nullptr, g_DD.lpDevInfo);
        ASSERT_TRUE(StartEngine(hwnd_, table_));
        return;
    }
    EXPECT_EQ(D3DFMT_A1R5G5B5, g_DD.lpDevInfo->fmtBackBuffer);
    EXPECT_EQ(D3DFMT_A8R8G8B8, g_DD.sdVirBackBuffer.lpDT->desc.Format);
    EXPECT_EQ(16, g_DD.sdBackBuffer.lpDT->nBitsPerPixel);
    EXPECT_EQ(kPixelFormatA1R5G5B5.nRedShift, g_DD.pfScreen16.nRedShift);
}

TEST(PixelFormat, ConvertsEachChannelByItsMask)
{
    // v x mask / 255, shifted.
    EXPECT_EQ(0xF800, ConvertColour16(0xFFFF0000, kPixelFormatR5G6B5));
    EXPECT_EQ(0x07E0, ConvertColour16(0xFF00FF00, kPixelFormatR5G6B5));
    EXPECT_EQ(0x001F, ConvertColour16(0x000000FF, kPixelFormatR5G6B5));
    EXPECT_EQ(0xFC00, ConvertColour16(0xFFFF0000, kPixelFormatA1R5G5B5));
    EXPECT_EQ(0x7C00, ConvertColour16(0x00FF0000, kPixelFormatA1R5G5B5));
    EXPECT_EQ((128 * 31 / 255) << 10 | (128 * 31 / 255) << 5 | (128 * 31 / 255) | 0x8000,
              ConvertColour16(0xFF808080, kPixelFormatA1R5G5B5));
}

TEST_F(DeviceTest, ScenesOpenOnceAndOnlyRenderTargetsBecomeTargets)
{
    EXPECT_EQ(0, g_DD.lpDevInfo->bSceneOpen);
    EXPECT_TRUE(DDBeginScene());
    EXPECT_TRUE(DDBeginScene());  // already open: no second BeginScene
    EXPECT_EQ(1, g_DD.lpDevInfo->bSceneOpen);
    DDEndScene();
    EXPECT_EQ(0, g_DD.lpDevInfo->bSceneOpen);
    DDEndScene();  // nothing open: nothing happens

    EXPECT_TRUE(DDSetRenderTarget(&g_DD.sdBackBuffer));
    EXPECT_TRUE(DDSetRenderTarget(&g_DD.sdWorkSD));
    SURFACE_DATA sys;
    sys.Clear();
    ASSERT_TRUE(DDCreateSurface(&sys, 8, 8, 0, 0, DTMEMORYTYPE_SYSTEM, 0, 0));
    EXPECT_FALSE(DDSetRenderTarget(&sys));
    EXPECT_FALSE(DDSetRenderTarget(nullptr));
    DDReleaseSurface(&sys);
}

TEST_F(DeviceTest, RestoreMakesEverySurfaceAgain)
{
    Picture pic(16, 16, 0x0000FF);
    pic.Fill(0, 0, 8, 16, 0x00FF00);
    ASSERT_TRUE(WriteBmp("pic.bmp", pic));
    SURFACE_DATA file, blank;
    file.Clear();
    blank.Clear();
    ASSERT_EQ(0, DDCreateSurfaceFromFile(&file, "pic.bmp", 1, 32, 0, 0, 0, 0, 0, 0, 0));
    ASSERT_TRUE(DDCreateSurface(&blank, 32, 32, 1, 0, 0, 0, 0));
    const int32_t fileNumber = file.lpDT->nTextureNumber;
    const size_t listed = g_DD.surfaceList.size();

    // A working device is left alone.
    IDirect3DTexture9 *const before = file.lpDT->lpTexture;
    EXPECT_FALSE(DDRestoreSurface());
    EXPECT_EQ(before, file.lpDT->lpTexture);
    EXPECT_EQ(0, blank.bRecreated);
    EXPECT_EQ(0, g_DD.sdWorkSD.bRecreated);

    // A reset refused while default-pool surfaces live leaves the device
    // waiting for its reset, as after a lost device.
    if (!MakeDeviceWaitForReset()) GTEST_SKIP() << "this device does not report a pending reset";
    ASSERT_TRUE(DDRestoreSurface());

    EXPECT_EQ(listed, g_DD.surfaceList.size());
    EXPECT_EQ(fileNumber, file.lpDT->nTextureNumber);
    EXPECT_STREQ("pic.bmp", file.szFileName);
    EXPECT_EQ(1, blank.bRecreated);
    EXPECT_EQ(1, g_DD.sdVirBackBuffer.bRecreated);
    EXPECT_EQ(1, g_DD.sdWorkSD.bRecreated);
    EXPECT_EQ(0, file.bRecreated);
    ASSERT_NE(nullptr, file.lpDT->lpTexture);
    EXPECT_EQ(0xFF00FF00u, PixelAt(&file, 2, 2));
    EXPECT_EQ(0xFF0000FFu, PixelAt(&file, 12, 2));

    // The device draws again: the file picture onto the back buffer.
    DDFillSurface(&g_DD.sdBackBuffer, 0xFF000000);
    DDBlt(&g_DD.sdBackBuffer, 100, 100, 16, 16, &file, 0, 0, 1);
    DDEndScene();
    EXPECT_EQ(0xFF00FF00u, PixelAt(&g_DD.sdBackBuffer, 101, 101));
    EXPECT_EQ(0xFF0000FFu, PixelAt(&g_DD.sdBackBuffer, 112, 101));
    EXPECT_EQ(0xFF000000u, PixelAt(&g_DD.sdBackBuffer, 99, 99));
    DDReleaseSurface(&blank);
    DDReleaseSurface(&file);
}

TEST(DeviceResults, OnlyTheThreeSurfaceErrorsCountAsFailures)
{
    for (int code = -2; code <= 13; ++code) {
        const bool failure = code == 4 || code == 8 || code == 9;
        EXPECT_EQ(!failure, DDCheckResult(code)) << code;
    }
    EXPECT_TRUE(DDCheckResult(static_cast<int>(D3DERR_INVALIDCALL)));
}

TEST(DriverVersion, LeadingDigitsOfTheVersionText)
{
    EXPECT_EQ(9, GetDriverDdiVersion());  // wine reports a system of version 6 or later
    struct Case {
        const wchar_t *text;
        int version;
    };
    const Case cases[] = {
        {L"9", 9}, {L"10.0", 10}, {L"9 (or higher)", 9}, {L"8", 8}, {L"0", 99999},
        {L"", 99999}, {L"unknown", 99999}, {nullptr, 99999}, {L"123456789012", 99999},
    };
    for (const Case &c : cases) EXPECT_EQ(c.version, DdiVersionFromText(c.text)) << (c.text ? "text" : "null");
}

}  // namespace
