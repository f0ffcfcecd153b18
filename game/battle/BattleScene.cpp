#include "game/battle/BattleScene.h"

#include <new>

#include "game/battle/BattleServices.h"
#include "game/shell/GameScene.h"

cBattleScene::cBattleScene() : cColourScene(kSceneBattle, 0xFF602020u, 0x3F)
{
    SetLiveBattleScene(this);
    if (g_Game.m_nFps > 0) m_nFrameRate = g_Game.m_nFps;
}

cBattleScene::~cBattleScene()
{
    if (LiveBattleScene() == this) SetLiveBattleScene(nullptr);
}

cScene *NewBattleScene()
{
    return new (std::nothrow) cBattleScene();
}
