#pragma once
// The preparation scene (scene type 1) between stages.
// For now the scene only shows its colour (cColourScene).
#include "game/shell/ColourScene.h"

class cReadyScene : public cColourScene {
public:
    cReadyScene() : cColourScene(kSceneReady, 0xFF206030u, 0x3F) {}
};

cScene *NewReadyScene();
