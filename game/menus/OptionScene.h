#pragma once
// The options scene (scene type 5), reached from the title.
// For now the scene only shows its colour (cColourScene).
#include "game/shell/ColourScene.h"

class cOptionScene : public cColourScene {
public:
    cOptionScene() : cColourScene(kSceneOption, 0xFF402060u, 0x3F) {}
};

cScene *NewOptionScene();
