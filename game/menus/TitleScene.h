#pragma once
// The title scene (scene type 0): the game's first scene.
// For now the scene only shows its colour (cColourScene).
#include "game/shell/ColourScene.h"

class cTitleScene : public cColourScene {
public:
    cTitleScene() : cColourScene(kSceneTitle, 0xFF203060u, 0x33) {}
};

cScene *NewTitleScene();
