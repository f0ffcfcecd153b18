// The game program Quillmoor2_Game. It has no command line: the current
// directory is the project folder, and the show command SW_SHOW marks a test
// play started by the editor.
#include <windows.h>

#include "game/shell/GameStart.h"

#ifdef QM_TEST_SEAMS
#include <atomic>
#include <cstdlib>

#include "data/Random.h"
#include "game/map/MapScene.h"
#include "game/shell/GameScene.h"
#include "game/shell/Input.h"
#include "game/shell/KeyReads.h"
#include "game/shell/PlayState.h"
#include "game/shell/Thread.h"

namespace {

// Test builds only: QM_RANDOM_SEED=<n> in the environment puts a generator
// seeded with n behind the game's random source, so that a scripted play
// meets the same draws on every run. Draws stay in 0 .. 32767.
std::atomic<unsigned> s_seed{1};

int SeededDraw()
{
    unsigned s = s_seed.load();
    unsigned next = 0;
    do {
        next = s * 1103515245u + 12345u;
    } while (!s_seed.compare_exchange_weak(s, next));
    return static_cast<int>((next >> 16) & 0x7FFF);
}

void SeedFromEnvironment()
{
    char text[32];
    const DWORD n = GetEnvironmentVariableA("QM_RANDOM_SEED", text, sizeof text);
    if (n == 0 || n >= sizeof text) return;
    s_seed = static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    SetRandomFn(&SeededDraw);
}

// Test builds only: every key read counted in the shared block of
// KeyReads.h, for tests that press keys from outside.
KeyReads *s_keyReads = nullptr;
KeyStateFn s_readKey = nullptr;

SHORT CountedKeyState(int vk)
{
    const SHORT state = s_readKey(vk);
    const int k = vk & 0xFF;
    InterlockedIncrement(&s_keyReads->reads[k]);
    if (state & 0x8000) InterlockedIncrement(&s_keyReads->down[k]);
    return state;
}

void PublishKeyReads()
{
    char name[32];
    KeyReadsName(GetCurrentProcessId(), name);
    // Kept open for the process's life: the test opens it by name.
    const HANDLE mapping =
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(KeyReads), name);
    if (!mapping) return;
    s_keyReads = static_cast<KeyReads *>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(KeyReads)));
    if (s_keyReads) s_readKey = SetKeyStateFn(&CountedKeyState);
}

// Test builds only: where the game stands after each frame shown, in the
// shared block of PlayState.h.
PlayState *s_playState = nullptr;

void PlayStateShown()
{
    PlayState &p = *s_playState;
    InterlockedIncrement(&p.begun);
    const cScene *scene = g_Game.CurrentScene();
    const cMapScene *map = g_Game.m_nCurrentType == kSceneMap ? g_lpMapScene : nullptr;
    const CURSOR_MEMORY *cursor = g_MapCursor.m_lpCurrent;
    p.scene = g_Game.m_nCurrentType;
    p.phase = scene ? scene->m_nPhase : -1;
    p.step = map ? map->m_nStep : -1;
    p.friendTurn = map ? map->m_bFriendTurn : 0;
    p.cursorColumn = cursor ? cursor->nColumn : -1;
    p.cursorRow = cursor ? cursor->nRow : -1;
    p.event = g_EventThread.Handle() != nullptr ? 1 : 0;
    InterlockedIncrement(&p.frames);
}

void PublishPlayState()
{
    char name[32];
    PlayStateName(GetCurrentProcessId(), name);
    // Kept open for the process's life: the test opens it by name.
    const HANDLE mapping =
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(PlayState), name);
    if (!mapping) return;
    s_playState = static_cast<PlayState *>(MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(PlayState)));
    if (s_playState) SetFrameShownFn(&PlayStateShown);
}

}  // namespace
#endif

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
#ifdef QM_TEST_SEAMS
    SeedFromEnvironment();
    PublishKeyReads();
    PublishPlayState();
#endif
    return GameMain(instance, showCommand);
}
