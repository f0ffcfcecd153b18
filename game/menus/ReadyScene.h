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

// Fixed points of the preparation screen (640 x 480), x then y.
struct READY_POINT {
    int x, y;
};
namespace readylayout {
constexpr READY_POINT kMainMenu = {64, 192};        // command window and its cursor
constexpr READY_POINT kPartyPanel = {208, 192};     // the 8 x 8 roster grid
constexpr READY_POINT kValuesLine = {16, 460};      // the party values line
constexpr READY_POINT kStatusWindow = {16, 16};     // a character's status window
constexpr READY_POINT kSkillList = {16, 232};       // skill list of the recruit shop, revival, training
constexpr READY_POINT kStatusSkillList = {16, 232}; // skill list of the status screen
constexpr READY_POINT kNextList = {248, 232};       // the next skill list beside the current one
constexpr READY_POINT kSkillCommand = {256, 248};   // skill command windows of the status screen
constexpr READY_POINT kReserveList = {360, 232};    // reserve and stock lists beside a skill list
constexpr READY_POINT kStockList = {16, 48};        // the stock view's list
constexpr READY_POINT kStockListNames = {296, 48};  // the stock view's list names
constexpr READY_POINT kSaveList = {8, 32};          // the save-slot list
constexpr READY_POINT kTrainingMenu = {128, 256};   // the training menu and its entry menu
constexpr READY_POINT kEnemyList = {208, 256};      // the training's enemy list
constexpr READY_POINT kHelpCategories = {32, 32};   // the help category list
constexpr int kHelpTopicsY = 32;                    // top of the help topic list
}  // namespace readylayout

class cReadyScene : public cScene {
public:
    enum Phase {
        kPhaseFadeIn = 0, kPhaseMenu = 1, kPhaseStatus = 2, kPhaseShop = 4, kPhaseMove = 10, kPhaseQuit = 14,
        kPhaseFadeOut = 15, kPhaseCount = 16
    };
    // Fixed points of the screen.
    static constexpr int kMenuX = readylayout::kMainMenu.x, kMenuY = readylayout::kMainMenu.y;
    static constexpr int kPanelX = readylayout::kPartyPanel.x, kPanelY = readylayout::kPartyPanel.y;
    static constexpr int kValuesX = readylayout::kValuesLine.x, kValuesY = readylayout::kValuesLine.y;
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
