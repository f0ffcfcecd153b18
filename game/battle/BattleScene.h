#pragma once
// The battle scene (scene type 4).
// For now the scene only shows its colour (cColourScene).
#include "game/shell/ColourScene.h"

class cBattleScene : public cColourScene {
public:
    cBattleScene() : cColourScene(kSceneBattle, 0xFF602020u, 0x3F) {}
};

cScene *NewBattleScene();
