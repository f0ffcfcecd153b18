#pragma once
// The scenes driven phase by phase without a device: the system sounds the
// scenes ask the main window for are recorded, and the player's input of a
// frame is set directly.
#include <gtest/gtest.h>

#include <vector>

#include "data/EditConfig.h"
#include "data/WorldMap.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"
#include "game/menus/ReadyScene.h"
#include "game/shell/tests/game/PartyFixture.h"

namespace gametest {

inline constexpr uint16_t kLeft = 1, kRight = 2, kUp = 4, kDown = 8;
inline constexpr uint16_t kZ = 1, kX = 2, kC = 4;

// The system sounds asked of the main window.
inline std::vector<int> g_sounds;

inline LRESULT CALLBACK SoundWindowProc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_PLAY_SE) {
        g_sounds.push_back(int(wParam));
        return 0;
    }
    if (msg == WM_CLOSE) return 0;  // the title's "ゲーム終了" posts it
    return DefWindowProcA(wnd, msg, wParam, lParam);
}

inline HWND OpenSoundWindow()
{
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = &SoundWindowProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "QmMenuSoundRecorder";
        registered = RegisterClassA(&wc) != 0;
    }
    return CreateWindowA("QmMenuSoundRecorder", "", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

// One frame's input of the player, as the scene's filter leaves it.
inline void Input(uint16_t direction, uint16_t buttons)
{
    g_vecInput.At(0).m_wDirection = direction;
    g_vecInput.At(0).m_wButton = buttons;
}

class MenuSceneTest : public PartyTest {
protected:
    void SetUp() override
    {
        PartyTest::SetUp();
        wnd_ = OpenSoundWindow();
        g_hMainWnd = wnd_;
        g_sounds.clear();
        g_Game.m_nFadeSpeed = 90;
        g_Cursor.Reset();
        savedSystem_ = g_System;
        g_System.m_vecFormCmd.resize(13);
        for (cCmd &c : g_System.m_vecFormCmd) c.m_bEnable = 1;
        Input(0, 0);
    }
    void TearDown() override
    {
        Input(0, 0);
        g_System = savedSystem_;
        g_TestPlay.m_nTraining = 0;
        g_WorldMap.SetDefault();
        DestroyWindow(wnd_);
        PartyTest::TearDown();
    }
    bool Sounded(int id) const
    {
        for (int s : g_sounds)
            if (s == id) return true;
        return false;
    }
    HWND wnd_ = nullptr;
    cSystem savedSystem_;
};

// The preparation scene entered and on its main menu.
class ReadySceneTest : public MenuSceneTest {
protected:
    void EnterScene()
    {
        scene_.Enter();
        scene_.m_nPhase = cReadyScene::kPhaseMenu;
    }
    // Moves the main-menu cursor to a row and decides.
    void Choose(int row)
    {
        g_Cursor.m_lpCurrent->nRow = row;
        Input(0, kZ);
        scene_.PhaseMenu();
        Input(0, 0);
    }
    cReadyScene scene_;
};

}  // namespace gametest
