#include "game/map/MapScene.h"

#include <new>

#include "game/battle/Party.h"
#include "game/shell/Input.h"

cMapScene *g_lpMapScene = nullptr;

cMapScene::~cMapScene()
{
    // A deleted scene is never reached through the published pointer.
    if (g_lpMapScene == this) g_lpMapScene = nullptr;
}

// --- the stand-in's way back to the world map ----------------------------
// Decide (button 1) clears the stage, cancel (button 2) turns back.
void cMapScene::Frame()
{
    cColourScene::Frame();
    if (m_nPhase != 1 || g_vecInput.Count() == 0) return;
    const uint16_t buttons = g_vecInput[0].m_wButton;
    if (buttons & 1)
        LeaveStageForWorldMap(*this, 1);
    else if (buttons & 2)
        LeaveStageForWorldMap(*this, 0);
}

void LeaveStageForWorldMap(cColourScene &scene, int cleared)
{
    if (cleared) {
        const int stage = g_Party.m_nWorldEvent;
        if (stage >= 0 && stage < g_Party.m_vClear.Count()) g_Party.m_vClear[stage] = 1;
    } else {
        g_Party.m_bTurnBack = 1;
    }
    scene.ChangeTo(kSceneWorldMap);
}
// ---------------------------------------------------------------------------

cScene *NewMapScene()
{
    return new (std::nothrow) cMapScene();
}
