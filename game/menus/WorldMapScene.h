#pragma once
// The world-map scene (scene type 2).
// For now the scene only shows its colour (cColourScene).
#include "game/shell/ColourScene.h"

class cWorldMapScene : public cColourScene {
public:
    cWorldMapScene() : cColourScene(kSceneWorldMap, 0xFF205858u, 0x3F) {}
};

cScene *NewWorldMapScene();
