#pragma once
// The battle scene (scene type 4). Its rules — the characters, the clock,
// the execution of actions and the battle AI — are cBattleEngine's; the
// scene publishes itself as the live battle while it exists. Until the
// battle itself is shown, the scene names the two units of the request and
// its terrain on its colour and ends on the decide button: a training goes
// back to the preparation scene, any other battle to the tactical map, with
// the keep flag down either way.
#include <string>

#include "game/battle/BattleEngine.h"
#include "game/shell/ColourScene.h"

class cBattleScene : public cColourScene, public cBattleEngine {
public:
    cBattleScene();
    ~cBattleScene() override;
    void Frame() override;

    // "<left> vs <right>" and the terrain's name, from g_BattleRequest.
    static std::string RequestLine();

private:
    void PhaseMain();
    static const ScenePhase<cBattleScene> kBattlePhases[3];
};

cScene *NewBattleScene();
