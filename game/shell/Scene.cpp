/*
 * Runs the game's frame and keeps one scene object per scene type. Each Frame waits its turn and
 * polls the player's input. ChangeScene then makes sure the current type's slot is filled,
 * deleting the other slots unless scenes are kept. The scene's frame runs under a guard, and
 * timing is sampled for the optional FPS box before presenting. Scene objects come from the
 * factory table, and their slots own them until DeleteSlot or shutdown.
 */
#include "game/shell/GameScene.h"

#include <cstdio>

#include "data/Report.h"
#include "data/Timing.h"
#include "game/battle/BattleScene.h"
#include "game/map/MapScene.h"
#include "game/menus/OptionScene.h"
#include "game/menus/ReadyScene.h"
#include "game/menus/TitleScene.h"
#include "game/menus/WorldMapScene.h"
#include "game/shell/Blit.h"
#include "game/shell/Diagnostics.h"
#include "game/shell/Engine.h"
#include "game/shell/FramePacing.h"
#include "game/shell/CharaTexture.h"
#include "game/shell/FpsBox.h"
#include "game/shell/GameSettings.h"
#include "game/shell/Input.h"
#include "game/shell/Thread.h"

GAME_CLASS g_Game;
int g_nGlobalFrame = 0;

SceneFactory g_SceneFactory[kSceneTypeCount] = {
    &NewTitleScene, &NewReadyScene, &NewWorldMapScene, &NewMapScene, &NewBattleScene, &NewOptionScene,
};

namespace {

// The order in which the slots are released at shutdown.
const int kSlotOrder[kSceneTypeCount] = {kSceneTitle, kSceneReady, kSceneMap,
                                         kSceneBattle, kSceneWorldMap, kSceneOption};

// The slot is cleared before the delete, so anything reached from the destructor that reads the
// slot sees null rather than a scene being destroyed.
void DeleteSlot(cScene *&slot)
{
    cScene *scene = slot;
    slot = nullptr;
    delete scene;
}

}  // namespace

void ReportSceneText(const char *text)
{
    // The trace log is off in the product, so the report keeps the text.
    WriteReport("%s", text ? text : "");
    ShowFatalError(g_hMainWnd, "%s", text ? text : "");
}

void FilterSceneInput(int buttonMask)
{
    INPUT_STATE &player = g_vecInput.At(0);
    player.RepeatDirections();
    player.TriggerButtons(buttonMask);
}

GAME_CLASS::~GAME_CLASS()
{
    DeleteAllScenes();
}

cScene *GAME_CLASS::Scene(int type) const
{
    if (type < 0 || type >= kSceneTypeCount) return nullptr;
    return m_lpScene[type];
}

void GAME_CLASS::DeleteAllScenes()
{
    for (int type : kSlotOrder) DeleteSlot(m_lpScene[type]);
}

void GAME_CLASS::ChangeScene(int type)
{
    if (!m_bKeepScenes) {
        for (int t = 0; t < kSceneTypeCount; ++t)
            if (t != type) DeleteSlot(m_lpScene[t]);
    }
    // A requested re-creation drops this type's existing scene so that the factory below builds a
    // fresh one; the flag is cleared even when type is out of range.
    if (m_bRecreate) {
        m_bRecreate = 0;
        if (type < 0 || type >= kSceneTypeCount) return;
        DeleteSlot(m_lpScene[type]);
    }
    // An already-filled slot is kept, so the factory runs only for an empty slot of a valid type.
    if (type < 0 || type >= kSceneTypeCount || m_lpScene[type]) return;
    cScene *scene = g_SceneFactory[type] ? g_SceneFactory[type]() : nullptr;
    if (!scene) {
        OutOfMemoryBox();
        return;
    }
    m_lpScene[type] = scene;
    if (type == kSceneMap) g_lpMapScene = static_cast<cMapScene *>(scene);
}

void GAME_CLASS::FinishSceneChange(int ownType)
{
    if (g_DD.lpDevice) DDFillSurface(&g_DD.sdBackBuffer, 0xFF000000);
    m_nCurrentType = m_nNextType;
    m_nPrevType = ownType;
}

// Keeps the last 16 work times in a ring. The average is recomputed only when the position wraps
// to 0, as the sum shifted right by 4; otherwise the previous average is returned. For example,
// sixteen samples of 5 give 80 >> 4 = 5.
int PushFpsSample(GAME_CLASS &game, int workTime)
{
    game.m_nFpsRing[game.m_nFpsRingPos] = workTime;
    game.m_nFpsRingPos = (game.m_nFpsRingPos + 1) & 15;
    if (game.m_nFpsRingPos == 0) {
        int sum = 0;
        for (int v : game.m_nFpsRing) sum += v;
        game.m_nFpsAverage = sum >> 4;
    }
    return game.m_nFpsAverage;
}

void FormatFpsText(char *out, int size, int fps, int workAverage)
{
    std::snprintf(out, size_t(size), "FPS%2d(%2d)", fps, workAverage);
}

void GAME_CLASS::Frame()
{
    DDWaitFrame();
    ++g_nGlobalFrame;
    StartFrameWork();

    // After a device reset the class textures are drawn again; the other
    // re-created surfaces keep their marks for their own owners.
    RebuildClassCharaTexturesIfRestored();

    PollPlayerInput();

    // The slot for m_nCurrentType, which FinishSceneChange sets from m_nNextType, is filled here
    // before that scene's frame runs.
    RunGuarded([&] { ChangeScene(m_nCurrentType); });
    if (cScene *scene = CurrentScene()) RunGuarded([&] { scene->Frame(); });
    ++m_nFrameCount;

    // The count of the last full second and this frame's work time.
    m_nFpsShown = CountFps(1);
    const int work = int(FrameWorkTime(1));
    if (g_GameSettings.nShowFps != 0) {
        const int average = PushFpsSample(*this, work);
        DrawFpsBox(&g_DD.sdVirBackBuffer, g_GameSettings.nShowFps, m_nFpsShown, average);
    }

    DDFlip();
}

void DDWaitFrame()
{
    WorkerPausePoint();
}

namespace {
FrameShownFn s_frameShown = nullptr;
}  // namespace

FrameShownFn SetFrameShownFn(FrameShownFn fn)
{
    const FrameShownFn previous = s_frameShown;
    s_frameShown = fn;
    return previous;
}

void DDFlip()
{
    if (!DDPresent(g_Game.m_nFps)) SendMessageA(g_hMainWnd, WM_USER + 100, 0, 0);
    if (s_frameShown) s_frameShown();
}

int GameCurrentSceneType()
{
    return g_Game.m_nCurrentType;
}
