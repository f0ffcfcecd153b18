#pragma once
// The battle scene (scene type 4). Its rules — the characters, the clock,
// the execution of actions and the battle AI — are cBattleEngine's; the
// scene publishes itself as the live battle while it exists. For now the
// scene only shows its colour (cColourScene).
#include "game/battle/BattleEngine.h"
#include "game/shell/ColourScene.h"

class cBattleScene : public cColourScene, public cBattleEngine {
public:
    cBattleScene();
    ~cBattleScene() override;
};

cScene *NewBattleScene();
