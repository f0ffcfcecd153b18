#pragma once
// The preparation scene (scene type 1) between stages: a main menu of the
// project's preparation commands over the background, the 8 x 8 party
// panel and the party values line. Each command is a phase of the scene
// (phase = command + 2); phase 0 fades in, 1 is the main menu, 15 fades out.
#include <string>
#include <vector>

#include "data/Containers.h"
#include "data/Cursor.h"
#include "data/Enemy.h"
#include "data/Help.h"
#include "data/System.h"
#include "data/SystemRecords.h"
#include "game/menus/ShopWindow.h"
#include "game/shell/BackView.h"
#include "game/shell/GameScene.h"

class cChara;
class cFriend;
class cParty;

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

// A help topic: its heading and its pages; a category gathers the topics
// of one parent heading in the order of their records.
struct HelpTopic {
    std::string strHeading;
    VECTOR_CLASS<cEdHelpText> vPages;
};
struct HelpCategory {
    std::string strName;
    std::vector<HelpTopic> vTopics;
};

// The two phases of one machine, hiring from the recruit pool and reviving
// fallen allies: which list, price, party variable, commands, action and
// success sound each uses.
struct HIRE_SETTING {
    VECTOR_CLASS<cFriend> cParty::*lpList;
    int (cChara::*lpPrice)() const;
    int cSystem::*lpVar;
    VECTOR_CLASS<cCmd> cSystem::*lpCmd;
    int (cParty::*lpAction)(const cFriend *);
    int nSound;
};

class cReadyScene : public cScene {
public:
    enum Phase {
        kPhaseFadeIn = 0, kPhaseMenu = 1, kPhaseStatus = 2, kPhaseStock = 3, kPhaseShop = 4, kPhaseLeader = 5,
        kPhaseScout = 6, kPhaseRevive = 7, kPhaseRelease = 8, kPhaseSave = 9, kPhaseMove = 10,
        kPhaseTraining = 11, kPhaseConfig = 12, kPhaseHelp = 13, kPhaseQuit = 14, kPhaseFadeOut = 15,
        kPhaseCount = 16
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
    // Party members (ReadyMembers.cpp): leader, recruit shop and revival
    // (one machine, HIRE_SETTING), release.
    void PhaseLeader();
    void PhaseHire();
    void PhaseRelease();
    // Stock view, saving, window settings and help (ReadyStock.cpp,
    // ReadyConfig.cpp).
    void PhaseStock();
    void PhaseSave();
    void PhaseConfig();
    void PhaseHelp();
    // Status and skills (ReadyStatus.cpp) and the training set-up
    // (ReadyTraining.cpp).
    void PhaseStatus();
    void PhaseTraining();
    // Status screen pieces: the skill-menu command of state 7, learning from
    // the stock, forgetting, and the cursor back to the skill list (state 3)
    // or its menu (state 7).
    void StatusCommand(int cmd);
    void StatusLearn();
    void StatusForget();
    void StatusMessage(int term);
    void BackToSkillList(int sound);
    void BackToSkillMenu(int sound);
    // The status screen's base: the screen, the character's status and its
    // main skill list with the row highlighted (-1: none).
    void DrawStatusSkills(int highlight);
    // Training set-up steps: candidates and terrain list by the rules,
    // entry resolution (entry 2 moves on from entry 1's unit).
    void BuildTrainingLists();
    void ResolveTrainingEntries();
    // The training menu's texts: the terrain's name (term 24 for row 0)
    // after "地形", " %d" or " -" after "必要勝利数".
    VECTOR_CLASS<cCmd> TrainingMenuTexts() const;
    // The training menu's command window with those texts.
    void DrawTrainingMenu();
    // What every phase draws first: the grey screen and the background;
    // with menu the command window and the party panel, with values the
    // party values line.
    void DrawBase(int menu, int values);
    void DrawMenu();
    // Back to the main menu: the phase's cursor record is dropped.
    void ReturnToMenu();
    // One cursor level back with the sound; the phase goes on in subState.
    void BackTo(int sound, int subState);

    int m_nSubState = 0;
    VECTOR_CLASS<cCmd> m_vCmd;  // the preparation commands
    int m_nScrollTop = 0, m_nScrollTop2 = 0;
    int m_nShownRows = 0, m_nShownRows2 = 0;
    cChara *m_lpChara = nullptr;
    int m_nSkillList = 0;
    std::string m_strMessage;
    int m_nReturnSubState = 0;
    int m_nEditCount = 0;
    int m_nCharaIndex = 0;    // roster index of the status screen's character
    int m_nEntryRow = 0;      // the main entry the skill menu works on
    int m_nStatusLevels = 0;  // cursor levels of the status screen's skill list
    int m_nUsableLists = 0;   // skill lists usable in the phase's menu kind (key help)
    int m_bReserveView = 0;   // a unit's reserve skills are shown instead of its slots
    // Window settings: the item edited and its value before the edit.
    int m_nConfigItem = 0, m_nConfigOld = 0;
    // Help: the categories, their command lists and the page shown.
    std::vector<HelpCategory> m_vHelp;
    VECTOR_CLASS<cCmd> m_vHelpCmd, m_vTopicCmd;
    int m_nHelpCategory = 0, m_nHelpTopic = 0, m_nHelpPage = 0;
    // Training: the enemy candidates (copies the battle may point at while
    // the scene is kept), the terrain list (-1 first: random), each entry's
    // unit, the unit being viewed and where it came from.
    VECTOR_CLASS<cEnemy> m_vCandidates;
    VECTOR_CLASS<int> m_vTrainingLand;
    cChara *m_lpEntryUnit[2] = {nullptr, nullptr};
    int m_nEntry = 0;
    cChara *m_lpViewed = nullptr;
    int m_bViewedEnemy = 0, m_nViewedNo = 0;
    int m_bSkillFromEntry = 0;      // the skill view returns to the entry menu
    int m_nTrainingValue = 0;       // value before an edit (terrain or wins)
    int m_nTrainingLevels = 0;      // cursor levels of the training menu
    CURSOR_MEMORY m_SavedCursor;    // the cursor record kept over a battle
    cShopWindow m_Shop;
    BACK_VIEW m_BackView;

    static const ScenePhase<cReadyScene> kPhases[kPhaseCount];
    static const HIRE_SETTING kHireSettings[2];  // phase 6, phase 7

private:
    // The grid cell under the cursor of the roster panel, and the cursor
    // moved over it (leader, release, training).
    int RosterCell() const;
    void MoveRosterCursor();
    // The skills of a unit for a window of owned skills: its slots of the
    // list, or its reserve; scroll top m_nScrollTop2, at most 10 rows at
    // (x, y), with the help line and the key help. Moves the cursor and
    // handles buttons 3 and 4 (list change, reserve toggle) for menu kind
    // `kind`; returns the decide/cancel buttons of the frame.
    uint16_t UnitSkillView(const cChara *unit, int kind, int x, int y, int reserveToggle);
};

cScene *NewReadyScene();

// The help records grouped by parent heading (byte comparison): categories
// in the order of their first record, topics in record order.
std::vector<HelpCategory> GroupHelpTopics(const VECTOR_CLASS<cEdHelp> &records);
// The window-settings window at (x, y): each shown command with " %d" and
// its value (difficulty, window colour, brightness, transparency), wide
// enough for the longest row. Returns its height; dest null only measures.
// Status screen rules: the proceeds of selling a slot's skill (the sell
// price, or its share of the uses left for a skill limited by uses; 0 for
// a maximum of 0), and the restore count cut to the uses missing and the
// money (unit price 0: free).
class cSkill;
int SlotSellProceeds(const cSkill &skill, int usesLeft);
int ClampRestoreCount(int count, int missing, int unitPrice, int money);
int DrawConfigWindow(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<cCmd> &cmds);
// The training's enemy list: a window 256 wide, one 16-pixel row per shown
// candidate from `first`.
void DrawTrainingEnemyList(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<cEnemy> &candidates, int first,
                           int rows);
// The two units of the training: entry 1 at the left, entry 2 at the right,
// each with its name in a box.
void DrawTrainingPair(SURFACE_DATA *dest, const cChara *left, const cChara *right);
