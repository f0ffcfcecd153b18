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
    void Frame() override;

    LIST_CLASS<cChara *> m_lstUnit;  // every unit of the stage
};

// The map scene while one exists (the event code reads it); null otherwise.
extern cMapScene *g_lpMapScene;

cScene *NewMapScene();

// Until the tactical map plays stages: the stage ends as the real map ends
// it and the scene returns to the world map. Cleared: the stage's cleared
// mark (the party's current world event) is set; otherwise the stage is
// left by turning back (the party's turned-back flag).
void LeaveStageForWorldMap(cColourScene &scene, int cleared);
