#pragma once
// The battle scene (scene type 4): one battle between two battle characters
// on a single screen, played through a table of sixteen phases. Its rules —
// the characters, the clock, the execution of actions, the battle AI and the
// results — are cBattleEngine's; the scene adds the commands, the
// animations, the drawing and the way out. The scene publishes itself as the
// live battle while it exists.
//
// Files: BattleScene.cpp (set-up, phase table, fades, the end step, the
// training abort), BattleScenePhases.cpp (phases 1 to 13),
// BattleSceneDraw.cpp (the frame, the characters, effects, digits, the
// forecast, the time bar).
#include <cstdint>
#include <string>

#include "data/Cursor.h"
#include "game/battle/BattleEngine.h"
#include "game/shell/BackView.h"
#include "game/shell/GameScene.h"

struct SURFACE_DATA;

// Screen layout of the battle (screen pixels).
namespace battlelayout {
constexpr int kLeftX = 64, kLeftY = 192;
constexpr int kRightX = 480, kRightY = 192;
constexpr int kMenuLeftX = 160, kMenuRightX = 400, kMenuY = 224;
constexpr int kSkillListX = 148, kSkillListY = 104, kSkillHelpX = 380;
constexpr int kStockListX = 64, kStockListY = 104, kStockHelpX = 344;
constexpr int kTimeBarX = 70, kTimeBarY = 40, kTimeBarWidth = 500;
constexpr int kLandY = 296;
constexpr int kForecastY = 224;
constexpr int kStatusY = 318;
constexpr int kAutoDrop = 50;  // "オート" without the forecast window
}  // namespace battlelayout

// System images of the battle.
constexpr int kBattleFrameImage = 5;    // "image\Back_Battle.*"
constexpr int kBattleUiImage = 51;      // "image\Time.*": time bar, labels, win markers
constexpr int kEffectFirstImage = 52;   // "image\Effect1.*" .. "image\Effect8.*"
constexpr int kEffectWorkImage = 60;    // the work surface of the effect cells
constexpr int kBattleDigitsImage = 61;  // "image\Number.*": 16 x 32 digits, a row per kind
constexpr int kBattleBackImage = 64;    // the terrain's battle background

// Cells of the battle interface picture (system image 51).
namespace battleui {
constexpr int kBarX = 0, kBarY = 0, kBarH = 16;          // the bar frame, 500 wide
constexpr int kMarkY = 16, kMarkW = 4, kMarkH = 16;      // plan marks: x 0/4 left pending/used, 8/12 right
constexpr int kClockX = 16, kClockW = 8, kClockH = 16;   // clock marker: x 16 and 24 alternate
constexpr int kLabelY = 32, kLabelW = 64, kLabelH = 32;  // x 0 attacker, 64 defender
constexpr int kWinX = 128, kWinSize = 32;                // win marker: x 128 empty, 160 filled
constexpr int kHandDownX = 192, kHandRightX = 224, kHandY = 32, kHandSize = 32;  // the hand: at a target, at a row
}  // namespace battleui

// The effect animation of the running action.
struct BattleEffect {
    int m_bOn = 0;
    int m_nImage = 0;       // system image of the effect picture
    int m_nCell = 0;        // cell of the picture (x = cell x 64)
    int m_nSize = 64;       // drawn size (square)
    int m_bMirror = 0;
    int m_nX = 0, m_nY = 0; // anchor (top left)
    int m_nHue = 0, m_nSaturation = 0, m_nBrightness = 0, m_nAlpha = 255;
    int m_bOnActor = 0;     // the skill targets the actor itself
    int m_nSound = 0;       // database sound of the action
    // The frame sequence: picture index, hold (frames), movement, jump flag;
    // ended by an entry with frame -4.
    struct Step {
        int frame, hold, moveX, moveY, jump;
    };
    VECTOR_CLASS<Step> m_vStep;
    int m_nPos = 0;         // current entry
    int m_nCount = 0;       // frames the entry has been shown
    double m_dMoveX = 0, m_dMoveY = 0;  // accumulated movement
};
constexpr int kEffectEnd = -4;

class cBattleScene : public cScene, public cBattleEngine {
public:
    enum Phase {
        kPhaseFadeIn = 0, kPhaseTick, kPhaseCommand, kPhaseAttack, kPhaseSkill, kPhaseQuick, kPhaseStock,
        kPhaseAI, kPhaseActionName, kPhaseExecute, kPhaseDamage, kPhaseMessages, kPhaseDefeat,
        kPhaseEndCheck, kPhaseEnd, kPhaseFadeOut, kPhaseCount
    };
    static const ScenePhase<cBattleScene> kPhases[kPhaseCount];

    cBattleScene();
    ~cBattleScene() override;
    void Frame() override;
    void Enter() override;
    void FadeIn() override;
    void FadeOut() override;

    // --- phases (BattleScenePhases.cpp) ---
    void TickPhase();
    void PhaseCommand();
    void PhaseAttack();
    void PhaseSkill();
    void PhaseStock();
    void PhaseAI();
    void PhaseActionName();
    void PhaseExecute();
    void PhaseDamage();
    void PhaseMessages();
    void PhaseDefeat();
    void PhaseEndCheck();
    // Phase 14: the report line by line, then the outcome and the next scene.
    void EndBattle();

    // A training battle runs and the fourth button was pressed this frame:
    // the training ends at once (phase 15 towards the preparation scene).
    int IsTrainingAbort();
    void StartAction(cBattleChara *actor, int actKind, int list, int skill, cBattleChara *target);
    // Starts character animation n of a character (sequence 1 of its
    // animation, back to sequence 0 at the end).
    void StartCharaAnim(cBattleChara &chara, int n);
    // F6 of a test play: the left character recovers fully.
    void RefillLeft();

    // --- drawing (BattleSceneDraw.cpp) ---
    void DrawBattle();
    void DrawTimeBar(int x, int y);
    void DrawChara(cBattleChara &chara);
    // The forecast window of the chosen action (phases 3 to 6).
    void DrawForecast();
    void PointAtTarget(cBattleChara *actor, int actKind, int list, int skill);
    // The hand pointing right at the menu row under the cursor.
    void PointAtRow();
    // The hand (32 x 32 cell of the battle interface picture): pointing
    // down at a target, right at a menu row.
    void DrawHand();
    // 1 once the effect has ended; else draws one frame of it.
    int DrawEffect();
    // Lays out a character's damage digits; 0 when it shows none.
    int PrepareDigits(cBattleChara &chara);
    // Draws one frame of the digits; 1 once they have been shown long enough.
    int DrawDigits(cBattleChara &chara);
    // A window box sized to the text, centred on the screen horizontally at
    // y (kCentred: vertically too).
    void DrawCentredBox(const std::string &text, int y);
    // The back buffer while there is a device (or a draw recorder), else null.
    static SURFACE_DATA *Dest();

    // Frame counts written for 60 frames per second, at the game's rate.
    int Frames(int at60) const { return at60 * m_nFrameRate / 60; }

    int m_nStep = 0;
    int m_nFrameCount = 0;         // frames of the current step
    int m_nSceneFrames = 0;        // frames since the scene began (blinking)
    int m_nNextScene = kSceneMap;  // chosen by the end step
    int m_nCharaY[2] = {battlelayout::kLeftY, battlelayout::kRightY};
    int m_nLandY = battlelayout::kLandY;
    int m_nHandX = 0, m_nHandY = 0;
    int m_bHand = 0;
    int m_bHandAtRow = 0;          // the hand points at a menu row
    int m_nListTop = 0;            // scroll top of the skill or stock list
    int m_nMenuList[3] = {0, 0, 0};  // remembered list of menu kinds 8, 9, 10
    int m_bSoundDone = 0;          // the action's sound or the hit sound was played
    int m_bDigitsOn[2] = {0, 0};
    int m_nMsgFrames = 0;
    BattleEffect m_Effect;
    BACK_VIEW m_BackView;
    CURSOR_CLASS m_SavedCursor;    // the caller's menu cursors, given back at the end

protected:
    void OnLandChanged(int land) override;

private:
    void LoadBattleBack();
    void ToFadeOut(int nextScene);
    // The first list of the menu kind from `list` on that holds a usable
    // entry, -1 when none (skill menus: the actor's slots; stock: the party).
    int FirstListWithUsable(int list, int kind) const;
    int NextListWithUsable(int list, int kind) const;
    int ListHasUsable(int list, int kind) const;
    void SkillListPhase(int kind);
};

cScene *NewBattleScene();
