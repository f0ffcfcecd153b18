#pragma once
// The preparation scene (scene type 1) between stages: a main menu of the
// project's preparation commands over the background, the 8 x 8 party
// panel and the party values line. Each command is a phase of the scene
// (phase = command + 2); phase 0 fades in, 1 is the main menu, 15 fades out.
#include "data/Containers.h"
#include "data/SystemRecords.h"
#include "game/menus/ShopWindow.h"
#include "game/shell/BackView.h"
#include "game/shell/GameScene.h"

class cChara;

class cReadyScene : public cScene {
public:
    enum Phase {
        kPhaseFadeIn = 0, kPhaseMenu = 1, kPhaseStatus = 2, kPhaseShop = 4, kPhaseMove = 10, kPhaseQuit = 14,
        kPhaseFadeOut = 15, kPhaseCount = 16
    };
    // Fixed points of the screen.
    static constexpr int kMenuX = 64, kMenuY = 192;
    static constexpr int kPanelX = 208, kPanelY = 192;
    static constexpr int kValuesX = 16, kValuesY = 460;
    static constexpr int kQuitX = 240, kQuitY = 224;

    cReadyScene();
    ~cReadyScene() override;
    void Frame() override;
    void Enter() override;
    void FadeIn() override;
    void FadeOut() override;
    void PhaseMenu();
    void PhaseShop();
    void PhaseMove();
    void PhaseQuit();
    // The command phases that come with the scene's further menus: they
    // return to the main menu at once.
    void PhaseReturn();
    // What every phase draws first: the grey screen and the background;
    // with menu the command window and the party panel, with values the
    // party values line.
    void DrawBase(int menu, int values);
    void DrawMenu();
    // Back to the main menu: the phase's cursor record is dropped.
    void ReturnToMenu();

    int m_nSubState = 0;
    VECTOR_CLASS<cCmd> m_vCmd;  // the preparation commands
    int m_nScrollTop = 0, m_nScrollTop2 = 0;
    int m_nShownRows = 0, m_nShownRows2 = 0;
    cChara *m_lpChara = nullptr;
    int m_nSkillList = 0;
    std::string m_strMessage;
    int m_nReturnSubState = 0;
    int m_nEditCount = 0;
    cShopWindow m_Shop;
    BACK_VIEW m_BackView;

    static const ScenePhase<cReadyScene> kPhases[kPhaseCount];
};

cScene *NewReadyScene();
