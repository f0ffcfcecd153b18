// The battle scene's set-up, its phase table, the fades, the end step and
// the training abort.
#include "game/battle/BattleScene.h"

#include <new>

#include "data/CharaTables.h"
#include "data/Database.h"
#include "data/Land.h"
#include "data/Project.h"
#include "data/Report.h"
#include "data/System.h"
#include "game/battle/BattleRequest.h"
#include "game/battle/BattleServices.h"
#include "game/battle/Party.h"
#include "game/battle/Unit.h"
#include "game/map/MapScene.h"
#include "game/shell/DrawRecorder.h"
#include "game/shell/Effects.h"
#include "game/shell/Engine.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"
#include "game/shell/SystemImages.h"

namespace {
constexpr uint16_t kDecide = 1;
constexpr uint16_t kButton4 = 8;
constexpr int kMusicSlot = 3;  // "戦闘"
}  // namespace

// The entries must follow the Phase enum's order. The skill and quick phases both run PhaseSkill.
const ScenePhase<cBattleScene> cBattleScene::kPhases[kPhaseCount] = {
    &cBattleScene::FadeIn,          &cBattleScene::TickPhase,      &cBattleScene::PhaseCommand,
    &cBattleScene::PhaseAttack,     &cBattleScene::PhaseSkill,     &cBattleScene::PhaseSkill,
    &cBattleScene::PhaseStock,      &cBattleScene::PhaseAI,        &cBattleScene::PhaseActionName,
    &cBattleScene::PhaseExecute,    &cBattleScene::PhaseDamage,    &cBattleScene::PhaseMessages,
    &cBattleScene::PhaseDefeat,     &cBattleScene::PhaseEndCheck,  &cBattleScene::EndBattle,
    &cBattleScene::FadeOut,
};

cBattleScene::cBattleScene()
{
    // The scene registers itself as the live battle; the destructor clears that only if it is
    // still this scene.
    SetLiveBattleScene(this);
    // Frames() scales counts written for 60 fps by this rate, so only a positive game rate
    // replaces the default.
    if (g_Game.m_nFps > 0) m_nFrameRate = g_Game.m_nFps;
}

cBattleScene::~cBattleScene()
{
    if (LiveBattleScene() == this) SetLiveBattleScene(nullptr);
    // Every battle image is released, including the terrain background that LoadBattleBack loads.
    for (int row : {kBattleFrameImage, kBattleUiImage, kEffectWorkImage, kBattleDigitsImage, kBattleBackImage})
        DDReleaseSurface(&g_SystemSurface[row]);
}

void cBattleScene::Frame()
{
    ++m_nSceneFrames;
    RunSceneFrame(*this, 0xFF, kPhases);
}

SURFACE_DATA *cBattleScene::Dest()
{
    return g_DD.lpDevice || DrawRecorder() ? &g_DD.sdBackBuffer : nullptr;
}

void cBattleScene::Enter()
{
    const unsigned char keep =
        kMusicSlot < g_System.m_vecBgmLoop.Count() ? static_cast<unsigned char>(g_System.m_vecBgmLoop[kMusicSlot]) : 0;
    const int music = kMusicSlot < g_Party.m_vSceneBgm.Count() ? g_Party.m_vSceneBgm[kMusicSlot] : 0;
    g_Game.RequestBgm(music, keep, kMusicSlot);

    if (g_DD.lpDevice) {
        const int images[] = {kBattleFrameImage, kBattleUiImage, kEffectWorkImage, kBattleDigitsImage};
        // A failed image load shows an error and closes the main window.
        if (!DDLoadSurfaceList(g_SystemSurface, images, 4)) {
            ErrorBox("ビットマップの読み込みに失敗！");
            CloseMainWindow(CloseReaction::PostCloseMessage);
        }
    }
    // The map's "played before" mark decides the report's percentages.
    if (!g_BattleRequest.m_bTraining && g_lpMapScene) m_bNotFirstTry = g_lpMapScene->m_bNotFirstTry;

    SetUpBattle(g_BattleRequest);
    // LoadBattleBack reads m_nLand, so it runs after the set-up from the request.
    LoadBattleBack();

    using namespace battlelayout;
    // In auto mode without the forecast window, the characters and terrain move down by kAutoDrop
    // pixels.
    const int drop = g_System.m_nBattleMode == kBattleModeAuto && !g_System.m_bShowForecast ? kAutoDrop : 0;
    m_nCharaY[0] = kLeftY + drop;
    m_nCharaY[1] = kRightY + drop;
    m_nLandY = kLandY + drop;
    const cClass *left = charatables::FindClass(m_Left.m_nClass);
    const cClass *right = charatables::FindClass(m_Right.m_nClass);
    // A character whose class is not found is drawn at scale 100.
    m_Left.SetLayout(left ? left->m_nScale : 100, kLeftX, m_nCharaY[0]);
    m_Right.SetLayout(right ? right->m_nScale : 100, kRightX, m_nCharaY[1]);

    // The caller's cursors come back when the battle ends.
    m_SavedCursor = g_Cursor;
    // Battle menus start from fresh cursors, and FadeOut restores the caller's saved ones.
    g_Cursor.Reset();
    m_nStep = 0;
    m_nFrameCount = 0;
}

void cBattleScene::LoadBattleBack()
{
    // Without a device there is no background, and a terrain without a valid background entry
    // leaves the slot as it was.
    if (!g_DD.lpDevice) return;
    const cLand *land = charatables::InRange(g_vecLand, m_nLand) ? &g_vecLand[m_nLand] : nullptr;
    if (land && charatables::InRange(g_Database.m_vBack, land->m_nBattleBack))
        LoadImageSlot(kBattleBackImage, g_Database.m_vBack[land->m_nBattleBack]);
}

void cBattleScene::OnLandChanged(int land)
{
    (void)land;
    // The argument is ignored; the background is reloaded from m_nLand.
    LoadBattleBack();
}

void cBattleScene::FadeIn()
{
    DrawBattle();
    if (DDFadeIn(g_Game.m_nFadeSpeed)) {
        // Once the fade-in completes, the clock phase starts at step 0.
        m_nPhase = kPhaseTick;
        m_nStep = 0;
    }
}

void cBattleScene::ToFadeOut(int nextScene)
{
    m_nNextScene = nextScene;
    m_nPhase = kPhaseFadeOut;
    m_nStep = 0;
}

int cBattleScene::IsTrainingAbort()
{
    if (!g_BattleRequest.m_bTraining) return 0;
    // Only the first input entry's fourth button aborts, and only during a training.
    if (g_vecInput.Count() == 0 || !(g_vecInput.At(0).m_wButton & kButton4)) return 0;
    m_bTrainingEnd = 1;
    ToFadeOut(kSceneReady);
    return 1;
}

void cBattleScene::EndBattle()
{
    if (IsTrainingAbort()) return;
    // On the step's first frame the report is shown again from its first line.
    if (m_nStep == 0) {
        m_Results.m_nShown = 0;
        m_nStep = 1;
    }
    DrawBattle();
    const uint16_t buttons = g_vecInput.Count() ? g_vecInput.At(0).m_wButton : 0;
    // Each decide press shows the next line. After the last line, or when there are none,
    // FinishBattle chooses the next scene.
    if (m_Results.m_nShown < m_Results.m_vLine.Count()) {
        DrawCentredBox(m_Results.m_vLine[m_Results.m_nShown], kCentred);
        if (!(buttons & kDecide)) return;
        BattlePlaySystemSE(kSeDecide);
        ++m_Results.m_nShown;
        if (m_Results.m_nShown < m_Results.m_vLine.Count()) return;
    }
    ToFadeOut(FinishBattle());
}

void cBattleScene::FadeOut()
{
    DrawBattle();
    if (!DDFadeOut(g_Game.m_nFadeSpeed)) return;
    // When a training continues to another battle, the scene is recreated; any other exit clears
    // the keep-scenes flag.
    if (g_BattleRequest.m_bTraining && m_nNextScene == kSceneBattle) g_Game.m_bRecreate = 1;
    else g_Game.m_bKeepScenes = 0;
    g_Cursor = m_SavedCursor;
    m_nPhase = -1;
    g_Game.m_nNextType = m_nNextScene;
    g_Game.FinishSceneChange(kSceneBattle);
}

void cBattleScene::RefillLeft()
{
    m_Left.RecoverAll();
}

cScene *NewBattleScene()
{
    // With std::nothrow, a failed allocation returns null instead of throwing.
    return new (std::nothrow) cBattleScene();
}
