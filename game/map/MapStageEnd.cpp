// How a stage ends: the stage clear (phase 34: trigger 22, the guests that
// join, the reward, the world switch, what follows the game's last stage,
// the closing-strips picture) and the game over (phase 35, the settling
// wave picture). Both end in the fade-out with the next scene set.
#include <windows.h>

#include <cstdint>

#include "data/ParamMath.h"
#include "data/Project.h"
#include "data/WorldMap.h"
#include "game/battle/Unit.h"
#include "game/map/EventRunner.h"
#include "game/map/EventActionsUnits.h"
#include "game/map/MapScene.h"
#include "game/shell/Blit.h"
#include "game/shell/Effects.h"
#include "game/shell/Engine.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameScene.h"
#include "game/shell/GameSound.h"
#include "game/shell/GameWindow.h"
#include "game/shell/Input.h"
#include "game/shell/SystemImages.h"

namespace {

constexpr uint16_t kButton1 = 1;
constexpr int kWordImage = 63;
// The picture is a 320 by 128 rectangle; 160 + 320 / 2 puts its centre on x 320, the same centre
// that the choice and the start message use.
constexpr int kPictureX = 160, kPictureY = 176, kPictureW = 320, kPictureH = 128;
// The clear picture is the top 128 rows of the word image and the game-over picture the next 128,
// so each sheet offset equals kPictureH.
constexpr int kClearSheetY = 0, kGameOverSheetY = 128;
// These are the effect values each ending picture starts from; RunEndingPicture lowers the value
// by EffectStep() every frame until it reaches 0.
constexpr double kStripeStart = 240, kWaveStart = 200;
constexpr int kStripHeight = 8;
constexpr double kWavePeriods = 5;
constexpr int kRewardY = 320;
constexpr int kWindowFont = 2;
// "ゲームクリア" of the entered world-map entry.
constexpr int kAfterClearNewRound = 1, kAfterClearEndGame = 2;

const INPUT_STATE &Input() { return g_vecInput.At(0); }
SURFACE_DATA *Back() { return g_DD.lpDevice ? &g_DD.sdBackBuffer : nullptr; }

// The effects run for 60 frames a second: 2 a frame there.
double EffectStep()
{
    // A rate of 0 or less is treated as 1.0 so the division cannot fail. At 1.0 each frame takes
    // 2, so the stripes' 240 last 120 frames; at 0.5 each frame takes 4 and they last 60.
    const double rate = g_Game.m_dFpsRate > 0 ? g_Game.m_dFpsRate : 1.0;
    return 2.0 / rate;
}

int32_t Saturate(int64_t v)
{
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : int32_t(v);
}

}  // namespace

// With show, step 1 runs the effect from the given value. Without it, step 2 goes straight to the
// leave check and m_dEffect stays 0.
void cMapScene::BeginEndingPicture(int show, double effect)
{
    m_dEffect = show ? effect : 0;
    m_nStep = show ? 1 : 2;
}

// Returns kPictureEffect while the effect runs, kPictureStands while the finished picture waits
// for a press, and kPictureLeft once it is done. Only kPictureLeft lets the callers go on.
int cMapScene::RunEndingPicture(int show, int sheetY, void (*effect)(SURFACE_DATA *back, double value))
{
    const INPUT_STATE &input = Input();
    if (m_nStep == 1) {
        // It returns at once, so the same press is not also read by the leave check below.
        if (input.m_wButton & kButton1) {
            // This press ends the effect; the next one leaves the picture.
            m_nStep = 2;
            DrawMap();
            return kPictureEffect;
        }
        // When the countdown reaches 0, it falls through in this same frame and the finished
        // picture is drawn.
        if (m_dEffect <= 0) {
            m_nStep = 2;
        } else {
            m_dEffect -= EffectStep();
            DrawMap();
            if (SURFACE_DATA *back = Back()) effect(back, m_dEffect);
            return kPictureEffect;
        }
    }
    // Without show, the first call already returns kPictureLeft, because BeginEndingPicture set
    // step 2.
    if (show && !(input.m_wButton & kButton1)) {
        DrawMap();
        if (SURFACE_DATA *back = Back())
            DDBlt(back, kPictureX, kPictureY, kPictureW, kPictureH, &g_SystemSurface[kWordImage], 0, sheetY,
                  DDBLT_TRANSPARENT);
        return kPictureStands;
    }
    return kPictureLeft;
}

int cMapScene::ComputeStageReward() const
{
    const int base = g_Stage.m_nRewardValue;
    // Turns are counted from turn 1, so a clear on turn 1 pays the full base.
    const int64_t turns = int64_t(m_nTurn) - 1;
    // In the flat form, base 1000 with 30 a turn, cleared on turn 4, gives 1000 - 3 × 30 = 910. In
    // the percent form, ScalePercent of the base is taken off for each turn after the first.
    int64_t reward = g_Stage.m_bRewardPerTurnPercent
                         ? int64_t(base) - int64_t(ScalePercent(base, g_Stage.m_nRewardPerTurn)) * turns
                         : int64_t(base) - turns * g_Stage.m_nRewardPerTurn;
    if (reward < 0) reward = 0;
    int32_t r = Saturate(reward);
    // The repeat percent is applied after the clamp at 0, so a repeated try never turns a reward
    // negative.
    if (m_bNotFirstTry) r = ScalePercent(r, g_Stage.m_nRewardRepeatPercent);
    return r;
}

void cMapScene::PhaseStageClear()
{
    const int show = g_Stage.m_bShowClear;
    if (m_nStep == 0) {
        // The trigger fires only on step 0. If its event ends in game over or turn back, the
        // guests, the reward and the picture are all skipped.
        const int end = FireTrigger(nullptr, kTriggerStageClear);
        if (end == kEventEndGameOver || end == kEventEndTurnBack) return;
        if (show) PlaySystemSE(17);
        JoinGuestFriendsAfterClear();
        g_Party.RenewRecruits();
        m_nReward = ComputeStageReward();
        g_Party.AddGVal(g_Stage.m_nRewardVar, m_nReward);
        // BeginEndingPicture sets step 1 or 2, so this block runs only once for each clear.
        BeginEndingPicture(show, kStripeStart);
    }
    const int shown = RunEndingPicture(show, kClearSheetY, [](SURFACE_DATA *back, double value) {
        DDBltStripes(back, kPictureX, kPictureY, kPictureW, kPictureH, kStripHeight, int(value),
                     &g_SystemSurface[kWordImage], 0, kClearSheetY, DDBLT_TRANSPARENT, 0);
    });
    // The reward line is drawn only over the standing picture, and only when something was paid.
    if (shown == kPictureStands && m_nReward > 0)
        if (SURFACE_DATA *back = Back()) {
            const char *name = g_Party.GetPartyValName(g_Stage.m_nRewardVar);
            g_Font[kWindowFont].PrintfBox(back, kCentred, kRewardY, 0, 0, "%s + %d", name, m_nReward);
        }
    if (shown != kPictureLeft) return;
    PlaySystemSE(1);
    const cWorldEventPage *page = g_Party.m_lpWorldEventPage;
    // The world event page's stage number is preferred; an index outside m_vClear is ignored.
    const int stageNo = page ? page->m_nStageNo : g_Party.m_nWorldEvent;
    if (stageNo >= 0 && stageNo < g_Party.m_vClear.Count()) g_Party.m_vClear[size_t(stageNo)] = 1;
    const int after = page ? page->m_nGameClear : 0;
    // After either ending choice the code still sets the world map as the next scene and fades
    // out.
    if (after == kAfterClearNewRound) g_Party.ResetWorldProgress();
    else if (after == kAfterClearEndGame && g_hMainWnd) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
    g_Party.RenewLeaderName();
    g_Game.m_nNextType = kSceneWorldMap;
    m_nPhase = kMapPhaseFadeOut;
    m_nStep = 0;
}

void cMapScene::PhaseGameOver()
{
    const int show = g_Stage.m_bShowGameOver;
    // The game over fires no trigger, so step 0 only starts the wave picture.
    if (m_nStep == 0) BeginEndingPicture(show, kWaveStart);
    const int shown = RunEndingPicture(show, kGameOverSheetY, [](SURFACE_DATA *back, double value) {
        DDBltWave(back, kPictureX, kPictureY, kPictureW, kPictureH, kWavePeriods, value, 0, 1,
                  &g_SystemSurface[kWordImage], 0, kGameOverSheetY, DDBLT_TRANSPARENT, 0);
    });
    if (shown != kPictureLeft) return;
    g_Party.RenewLeaderName();
    g_Game.m_nNextType = kSceneTitle;
    m_nPhase = kMapPhaseFadeOut;
    m_nStep = 0;
}
