#include "game/battle/BattleScene.h"

#include <new>

#include "game/battle/BattleServices.h"

cBattleScene::cBattleScene() : cColourScene(kSceneBattle, 0xFF602020u, 0x3F)
{
    SetLiveBattleScene(this);
}

cBattleScene::~cBattleScene()
{
    if (LiveBattleScene() == this) SetLiveBattleScene(nullptr);
}

cScene *NewBattleScene()
{
    return new (std::nothrow) cBattleScene();
}
