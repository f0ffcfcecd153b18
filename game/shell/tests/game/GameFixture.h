#pragma once
// Shared pieces of the game shell tests: a fresh folder with a report file
// and the box and close recorders; the scene manager reset between tests;
// recording scenes that can stand in for any scene type; the real game
// window (class "QuillmoorStudio2" with the game's procedure).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "data/Report.h"
#include "data/tests/TestSupport.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameScene.h"
#include "game/shell/GameSettings.h"
#include "game/shell/GameWindow.h"
#include "game/shell/Thread.h"

namespace gametest {

// What the recording scenes did, in order ("new 0", "enter 0", "frame 0",
// "delete 0").
inline std::vector<std::string> &SceneLog()
{
    static std::vector<std::string> log;
    return log;
}

// Makes a scene throw a text from its constructor or its Enter once.
struct SceneFaults {
    int throwInConstructor = -1;  // scene type, or -1
    int throwInEnter = -1;
    bool failAllocation = false;
};
inline SceneFaults &Faults()
{
    static SceneFaults faults;
    return faults;
}

class cRecordingScene : public cScene {
public:
    explicit cRecordingScene(int type) : m_nType(type)
    {
        if (Faults().throwInConstructor == type) {
            Faults().throwInConstructor = -1;
            throw "scene constructor text";
        }
        SceneLog().push_back("new " + std::to_string(type));
    }
    ~cRecordingScene() override { SceneLog().push_back("delete " + std::to_string(m_nType)); }
    void Frame() override
    {
        if (m_nPhase == -1) {
            RunGuarded([&] { Enter(); });
            m_nPhase = 0;
        }
        ++m_nFrames;
        SceneLog().push_back("frame " + std::to_string(m_nType));
    }
    void Enter() override
    {
        SceneLog().push_back("enter " + std::to_string(m_nType));
        if (Faults().throwInEnter == m_nType) {
            Faults().throwInEnter = -1;
            throw "scene enter text";
        }
    }
    int m_nType;
    int m_nFrames = 0;
};

template <int Type>
cScene *NewRecordingScene()
{
    if (Faults().failAllocation) return nullptr;
    return new cRecordingScene(Type);
}

// Swaps every scene factory for a recording one, and back.
class RecordingScenes {
public:
    RecordingScenes()
    {
        for (int t = 0; t < kSceneTypeCount; ++t) saved_[t] = g_SceneFactory[t];
        g_SceneFactory[0] = &NewRecordingScene<0>;
        g_SceneFactory[1] = &NewRecordingScene<1>;
        g_SceneFactory[2] = &NewRecordingScene<2>;
        g_SceneFactory[3] = &NewRecordingScene<3>;
        g_SceneFactory[4] = &NewRecordingScene<4>;
        g_SceneFactory[5] = &NewRecordingScene<5>;
        SceneLog().clear();
        Faults() = SceneFaults();
    }
    ~RecordingScenes()
    {
        g_Game.DeleteAllScenes();
        for (int t = 0; t < kSceneTypeCount; ++t) g_SceneFactory[t] = saved_[t];
        Faults() = SceneFaults();
    }

private:
    SceneFactory saved_[kSceneTypeCount];
};

// The scene manager and the shared words as at start-up.
inline void ResetGameState()
{
    g_Game.DeleteAllScenes();
    g_Game.m_nCurrentType = g_Game.m_nNextType = g_Game.m_nPrevType = 0;
    g_Game.m_bKeepScenes = g_Game.m_bRecreate = 0;
    g_Game.m_nFrameCount = 0;
    g_Game.m_nFps = 60;
    g_Game.m_nLastBgm = g_Game.m_nLastBgmKeep = 0;
    g_bTestPlay = 0;
    g_bAppActive = 0;
    g_bGameInitialised = 0;
    g_bWindowed = 1;
    g_GameSettings = GAME_SETTINGS{};
    g_GameSettings.nWindowMode = 1;
}

// A fresh folder, a report file, recorders for boxes and closes, and the
// shared state reset.
class GameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateReportFile("Report_Game.txt");
        ResetGameState();
    }
    void TearDown() override
    {
        ResetGameState();
        g_hMainWnd = nullptr;
        g_szReportFile[0] = 0;
    }
    std::string Report() const { return testsupport::ReadAll("Report_Game.txt"); }

    testsupport::TempFolder folder_;
    testsupport::BoxRecorder boxes_{IDNO};
    testsupport::CloseRecorder closes_;
};

// The real game window: the game's class and procedure, 640 x 480 client.
inline HWND OpenGameWindow()
{
    static bool registered = false;
    if (!registered) registered = RegisterGameClass(GetModuleHandleA(nullptr)) != 0;
    g_ViewMain.SetGameLayout(kGameWindowStyle);
    HWND hWnd = CreateWindowExA(0, g_szGameWndClass, "", kGameWindowStyle | WS_VISIBLE, 100, 100,
                                g_ViewMain.m_rcWindow.Width(), g_ViewMain.m_rcWindow.Height(), nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
    g_hMainWnd = hWnd;
    g_hGameWnd = hWnd;
    return hWnd;
}

// Takes back the quit message that the game window's destruction posts.
inline void DropQuitMessage()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

// Dispatches what is queued for this thread's windows.
inline void Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

}  // namespace gametest

#include <png.h>

namespace gametest {

// The whole screen as a 24-bit PNG (for a person to look at after a run).
inline bool SaveScreenPng(const std::string &path)
{
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, screen, 0, 0, SRCCOPY);
    SelectObject(mem, old);
    bool ok = false;
    if (FILE *f = std::fopen(path.c_str(), "wb")) {
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        if (!setjmp(png_jmpbuf(png))) {
            png_init_io(png, f);
            png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                         PNG_FILTER_TYPE_DEFAULT);
            png_write_info(png, info);
            std::vector<unsigned char> row(size_t(w) * 3);
            const unsigned char *px = static_cast<const unsigned char *>(bits);
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    const unsigned char *p = px + (size_t(y) * w + x) * 4;
                    row[x * 3] = p[2];
                    row[x * 3 + 1] = p[1];
                    row[x * 3 + 2] = p[0];
                }
                png_write_row(png, row.data());
            }
            png_write_end(png, nullptr);
            ok = true;
        }
        png_destroy_write_struct(&png, &info);
        ok = (std::fclose(f) == 0) && ok;
    }
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return ok;
}

// The colour on the screen at a client point of a window, as 0xRRGGBB.
inline uint32_t ScreenPixel(HWND wnd, int x, int y)
{
    POINT p = {x, y};
    ClientToScreen(wnd, &p);
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

// Build paths as wine names them and folder copies (shared test support).
using testsupport::CopyTree;
using testsupport::WinePath;

}  // namespace gametest
