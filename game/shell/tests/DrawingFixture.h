#pragma once
// The engine fixture with what the drawing tests share: the window skin,
// symbol and digit pictures loaded as system images, the five fonts, a
// blank render target to draw into, ink counting and saving the back
// buffer as a PNG under the build folder's screens\.
#include <string>

#include "game/shell/Font.h"
#include "game/shell/tests/EngineFixture.h"

namespace enginetest {

constexpr uint32_t kSkinRgb = 0x203C78;   // window skin colour
constexpr int kSkinW = 256, kSkinH = 192;
// Symbol n of the symbol picture (10 columns of 16 x 16) is SymbolRgb(n).
inline uint32_t SymbolRgb(int n)
{
    return 0x100000u * (n + 1) + 0x0800u * (n + 3) + 0x30;
}

// The folder "screens" beside the test build's CMakeCache.txt.
inline std::string ScreensFolder()
{
    char exe[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string dir = exe;
    for (;;) {
        const size_t slash = dir.find_last_of("\\/");
        if (slash == std::string::npos) return std::string();
        dir.resize(slash);
        if (testsupport::Exists((dir + "\\CMakeCache.txt").c_str())) break;
    }
    dir += "\\screens";
    CreateDirectoryA(dir.c_str(), nullptr);
    return dir;
}

// Writes the back buffer (read through the engine's lock) as a PNG.
inline bool SaveBackBuffer(const char *name)
{
    Picture p(640, 480, 0);
    {
        SURFACE_LOCK lock;
        if (!lock.Lock(&g_DD.sdBackBuffer)) return false;
        const auto *bits = static_cast<const uint32_t *>(lock.m_pBits);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) p.Set(x, y, bits[y * lock.m_nPitch + x] & 0xFFFFFF);
    }
    const std::string path = ScreensFolder() + "\\" + name + ".png";
    return WritePng(path.c_str(), p);
}

// Pixels of a rectangle that differ from `background` (alpha included).
inline int CountInk(SURFACE_DATA *sd, int x, int y, int w, int h, uint32_t background)
{
    SURFACE_LOCK lock;
    if (!lock.Lock(sd)) return -1;
    const auto *bits = static_cast<const uint32_t *>(lock.m_pBits);
    const bool back = sd == &g_DD.sdBackBuffer;
    int n = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            uint32_t v = bits[j * lock.m_nPitch + i];
            if (back) v |= 0xFF000000;
            if (v != background) ++n;
        }
    return n;
}

// The leftmost column of a rectangle with ink, or -1.
inline int LeftmostInk(SURFACE_DATA *sd, int x, int y, int w, int h, uint32_t background)
{
    for (int i = x; i < x + w; ++i)
        if (CountInk(sd, i, y, 1, h, background) > 0) return i;
    return -1;
}

class DrawingTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        CreateDirectoryA("image", nullptr);
        Picture skin(kSkinW, kSkinH, kSkinRgb);
        ASSERT_TRUE(WritePng("image\\Window.png", skin));
        Picture symbols(160, 32, 0xFF00FF);
        for (int n = 0; n < 20; ++n) symbols.Fill((n % 10) * 16, (n / 10) * 16, 16, 16, SymbolRgb(n));
        ASSERT_TRUE(WritePng("image\\Symbol.png", symbols));
        const int images[] = {6, 7, 10};
        ASSERT_TRUE(DDLoadSurfaceList(table_, images, 3)) << Report();
        ASSERT_TRUE(CreateGameFonts(kGothicRow, 0)) << Report();
        target_.Clear();
        ASSERT_TRUE(DDCreateSurface(&target_, 640, 480, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0, 0));
        DDFillSurface(&target_, g_DD.lpDevInfo->dwTransKey);
    }
    void TearDown() override
    {
        DDReleaseSurface(&target_);
        ReleaseGameFonts();
        EngineTest::TearDown();
    }
    // Ink on the transparent target.
    int Ink(int x, int y, int w, int h) { return CountInk(&target_, x, y, w, h, 0); }

    static constexpr int kGothicRow = 60;  // "ＭＳ Ｐゴシック", the default project's face
    SURFACE_DATA target_ = {};
};

}  // namespace enginetest
