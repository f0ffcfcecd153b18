#include "game/battle/BattleScene.h"

#include <new>

#include "data/Enemy.h"
#include "data/Land.h"
#include "data/Project.h"
#include "game/battle/BattleRequest.h"
#include "game/battle/BattleServices.h"
#include "game/shell/Blit.h"
#include "game/shell/Engine.h"
#include "game/shell/Font.h"
#include "game/shell/GameScene.h"
#include "game/shell/Input.h"

namespace {
constexpr uint16_t kDecide = 1;
constexpr int kFont = 2;

const char *UnitName(const cChara *ally, const cEnemy *enemy)
{
    if (ally) return ally->m_strName.c_str();
    if (enemy) return enemy->m_strName.c_str();
    return "-";
}
}  // namespace

const ScenePhase<cBattleScene> cBattleScene::kBattlePhases[3] = {
    &cBattleScene::FadeIn, &cBattleScene::PhaseMain, &cBattleScene::FadeOut};

cBattleScene::cBattleScene() : cColourScene(kSceneBattle, 0xFF602020u, 0x3F)
{
    SetLiveBattleScene(this);
    if (g_Game.m_nFps > 0) m_nFrameRate = g_Game.m_nFps;
}

cBattleScene::~cBattleScene()
{
    if (LiveBattleScene() == this) SetLiveBattleScene(nullptr);
}

void cBattleScene::Frame()
{
    RunSceneFrame(*this, m_nButtonMask, kBattlePhases);
}

std::string cBattleScene::RequestLine()
{
    const BATTLE_REQUEST &r = g_BattleRequest;
    std::string line = UnitName(r.m_lpLeftFriend, r.m_lpLeftEnemy);
    line += " vs ";
    line += UnitName(r.m_lpRightFriend, r.m_lpRightEnemy);
    line += "\n";
    const int land = r.m_nLand >= 0 && r.m_nLand < g_vecLand.Count() ? r.m_nLand : 0;
    if (land < g_vecLand.Count()) line += g_vecLand[land].m_strName;
    return line;
}

void cBattleScene::PhaseMain()
{
    ++m_nMainFrames;
    if (g_DD.lpDevice) {
        DDFillSurface(&g_DD.sdBackBuffer, m_dwColour);
        g_Font[kFont].DrawTextBoxAuto(&g_DD.sdBackBuffer, 10000, 10000, RequestLine().c_str());
    }
    if (g_vecInput.Count() > 0 && (g_vecInput.At(0).m_wButton & kDecide)) {
        g_Game.m_bKeepScenes = 0;
        ChangeTo(g_BattleRequest.m_bTraining ? kSceneReady : kSceneMap);
    }
}

cScene *NewBattleScene()
{
    return new (std::nothrow) cBattleScene();
}
