#pragma once
// A real windowed Direct3D 9 device for the engine tests: a 640 x 480 client
// window, DDInit in 32-bit colour without VSync, magenta as the transparent
// colour, a fresh current folder with a report file, and recorders for the
// message boxes and the close seam. Also writers of small 24-bit BMP and
// PNG pictures and a pixel reader through SURFACE_LOCK.
#include <gtest/gtest.h>
#include <png.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/Report.h"
#include "data/tests/TestSupport.h"
#include "game/shell/Blit.h"
#include "game/shell/Engine.h"
#include "game/shell/SystemImages.h"

namespace enginetest {

constexpr uint32_t kMagenta = 0xFFFF00FF;

// Pixels of a picture, row by row, as 0xRRGGBB.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;
    Picture(int w, int h, uint32_t fill) : width(w), height(h), rgb(size_t(w) * h, fill) {}
    void Set(int x, int y, uint32_t c) { rgb[size_t(y) * width + x] = c; }
    void Fill(int x, int y, int w, int h, uint32_t c)
    {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) Set(i, j, c);
    }
};

inline void PutLe(std::vector<unsigned char> &b, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}

inline bool WriteBmp(const char *path, const Picture &p)
{
    const int rowBytes = (p.width * 3 + 3) & ~3;
    std::vector<unsigned char> b;
    b.push_back('B');
    b.push_back('M');
    PutLe(b, 54 + rowBytes * p.height, 4);
    PutLe(b, 0, 4);
    PutLe(b, 54, 4);
    PutLe(b, 40, 4);
    PutLe(b, p.width, 4);
    PutLe(b, p.height, 4);
    PutLe(b, 1, 2);
    PutLe(b, 24, 2);
    for (int i = 0; i < 6; ++i) PutLe(b, 0, 4);
    for (int y = p.height - 1; y >= 0; --y) {
        for (int x = 0; x < p.width; ++x) PutLe(b, p.rgb[size_t(y) * p.width + x], 3);
        for (int pad = p.width * 3; pad < rowBytes; ++pad) b.push_back(0);
    }
    return testsupport::WriteAll(path, std::string(b.begin(), b.end()));
}

inline bool WritePng(const char *path, const Picture &p)
{
    FILE *f = std::fopen(path, "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, p.width, p.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<unsigned char> row(size_t(p.width) * 3);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const uint32_t c = p.rgb[size_t(y) * p.width + x];
            row[x * 3] = (c >> 16) & 0xFF;
            row[x * 3 + 1] = (c >> 8) & 0xFF;
            row[x * 3 + 2] = c & 0xFF;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

// The ARGB value at (x, y) of a surface, read through the engine's own lock.
inline uint32_t PixelAt(SURFACE_DATA *sd, int x, int y)
{
    SURFACE_LOCK lock;
    if (!lock.Lock(sd)) return 0xDEADBEEF;
    uint32_t v = static_cast<const uint32_t *>(lock.m_pBits)[y * lock.m_nPitch + x];
    if (sd == &g_DD.sdBackBuffer) v |= 0xFF000000;  // X8R8G8B8: the top byte is undefined
    return v;
}

inline HWND OpenGameWindow()
{
    static const char kClass[] = "QmEngineTestWindow";
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kClass;
        RegisterClassA(&wc);
        registered = true;
    }
    RECT r = {0, 0, 640, 480};
    AdjustWindowRect(&r, WS_OVERLAPPEDWINDOW, FALSE);
    return CreateWindowA(kClass, "engine", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, r.right - r.left,
                         r.bottom - r.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

inline bool StartEngine(HWND hwnd, SURFACE_DATA *table, int depth = 32)
{
    if (!DDInit(1, hwnd, 640, 480, depth, 0, 1, 1, 60, 0, table, kSystemImageTable,
                kSystemImageCount))
        return false;
    DDSetTransmit(255, 0, 255);
    g_DD.lpDevInfo->szTextureError = kTextureErrorText;
    return true;
}

// One window and one device serve every test of a suite (a device start
// takes seconds under wine); each test gets a fresh folder and report file
// and must leave no surface behind but the engine's own two.
// Leaves the device waiting for its reset, as after a lost device: a reset
// is refused while default-pool surfaces live. False when this device does
// not report a pending reset afterwards.
inline bool MakeDeviceWaitForReset()
{
    D3DPRESENT_PARAMETERS pp = g_DD.lpDevInfo->pp;
    if (SUCCEEDED(g_DD.lpDevice->Reset(&pp))) return false;
    return g_DD.lpDevice->TestCooperativeLevel() == D3DERR_DEVICENOTRESET;
}

class EngineTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_hwnd = OpenGameWindow();
        for (SURFACE_DATA &sd : s_table) sd.Clear();
    }
    static void TearDownTestSuite()
    {
        DDUnInit();
        if (s_hwnd) DestroyWindow(s_hwnd);
        s_hwnd = nullptr;
    }
    void SetUp() override
    {
        CreateReportFile("report.txt");
        hwnd_ = s_hwnd;
        ASSERT_NE(nullptr, hwnd_) << "no X display?";
        g_hMainWnd = hwnd_;
        if (!g_DD.bInitialised) {
            ASSERT_TRUE(StartEngine(hwnd_, table_)) << Report();
        }
        // Undo what a test may have changed in the device record.
        DEVICE_INFO &info = *g_DD.lpDevInfo;
        info.bPow2 = (info.caps.TextureCaps & D3DPTEXTURECAPS_POW2) ? 1 : 0;
        info.bSquareOnly = (info.caps.TextureCaps & D3DPTEXTURECAPS_SQUAREONLY) ? 1 : 0;
        DDSetTransmit(255, 0, 255);
        DDResetModulateColor();
        DDResetTextureStages();
    }
    void TearDown() override
    {
        for (SURFACE_DATA &sd : s_table) {
            DDReleaseSurface(&sd);
            sd.Clear();
        }
        DDEndScene();
        if (g_DD.bInitialised) {
            EXPECT_EQ(2u, g_DD.surfaceList.size()) << "a surface was left in the list";
        }
        EXPECT_EQ(0, g_DrawQueue.bOn);
        EXPECT_EQ(0, g_FillQueue.bOn);
        g_hMainWnd = nullptr;
        g_szReportFile[0] = 0;
    }
    std::string Report() const { return testsupport::ReadAll("report.txt"); }

    static inline HWND s_hwnd = nullptr;
    static inline SURFACE_DATA s_table[kSystemImageCount] = {};

    testsupport::TempFolder folder_;
    testsupport::BoxRecorder boxes_;
    testsupport::CloseRecorder closes_;
    SURFACE_DATA (&table_)[kSystemImageCount] = s_table;
    HWND hwnd_ = nullptr;
};

}  // namespace enginetest
