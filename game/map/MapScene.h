#pragma once
// The tactical map scene (scene type 3). It keeps the stage's units in a list
// of pointers; the test keys of the game window read and change them. For now
// the scene only shows its colour (cColourScene) and its list stays empty.
#include "data/Chara.h"
#include "data/Containers.h"
#include "game/shell/ColourScene.h"

class cMapScene : public cColourScene {
public:
    cMapScene() : cColourScene(kSceneMap, 0xFF604020u, 0x3F) {}
    ~cMapScene() override;

    LIST_CLASS<cChara *> m_lstUnit;  // every unit of the stage
};

// The map scene while one exists (the event code reads it); null otherwise.
extern cMapScene *g_lpMapScene;

cScene *NewMapScene();
