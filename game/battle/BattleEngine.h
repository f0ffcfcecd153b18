#pragma once
// The rules of a running battle without its drawing: the two battle
// characters, the clock and the time line, the chosen action with its
// calculation record, its execution, and the battle AI. The battle scene
// derives from it and adds the phases and the drawing; its members are the
// scene's own (cBattleScene::AdvanceClock is AdvanceClock here), so tests
// run a battle headless on this class alone.
#include <string>

#include "data/Containers.h"
#include "game/battle/BattleCalc.h"
#include "game/battle/BattleChara.h"

class cHasSkill;
class cSkill;
struct BATTLE_REQUEST;

// Answers of AdvanceClock and GetActor.
enum ClockResult { kClockNobody = 0, kClockLeft = 1, kClockRight = 2, kClockOver = 3 };

// The battle's message list: the lines of parameter changes, and the index
// of the line shown.
struct BattleMessages {
    VECTOR_CLASS<std::string> m_vLine;
    int m_nShown = 0;
    void Clear()
    {
        m_vLine.clear();
        m_nShown = 0;
    }
};

class cBattleEngine {
public:
    using ExecFn = int (cBattleEngine::*)(cBattleChara *actor, const cSkill &skill, cBattleChara *target);

    cBattleChara m_Left, m_Right;
    cBattleChara *m_lpAttacker = nullptr;
    cBattleChara *m_lpDefender = nullptr;
    cBattleChara *m_lpActor = nullptr;
    cBattleChara *m_lpActTarget = nullptr;
    int m_nClock = 0;
    int m_nClockEnd = 0;
    int m_bLeftActs = 0;
    int m_nLand = 0;
    int m_nActKind = kActNone;
    int m_bQuick = 0;
    int m_nSkillList = 0;
    int m_nSkill = 0;
    cAcqSkill *m_lpAcqSkill = nullptr;   // the actor's entry that pays, or null
    cHasSkill *m_lpHasSkill = nullptr;   // the stock entry that pays, or null
    cBattleCalc m_Calc;
    BattleMessages m_Msgs;
    ExecFn m_pfnExec[kSkillActionKinds] = {};
    int m_nFrameRate = 60;               // the scene sets the game's

    // The attacker has just taken an action. It lives for the whole run of
    // the program: a new battle does not reset it.
    static int s_bAttackerJustActed;

    cBattleEngine();
    virtual ~cBattleEngine() = default;
    cBattleEngine(const cBattleEngine &) = delete;
    cBattleEngine &operator=(const cBattleEngine &) = delete;

    // The rule steps of the scene's enter: both characters reset and filled
    // from the set-up record (left side 0, right side 1), attacker and
    // defender with their initial action values, the terrain bonus, the
    // clock at 0, the time line, and both characters' per-turn state.
    void SetUpBattle(const BATTLE_REQUEST &request);
    // Per-turn reset of a character; also empties the message list.
    void ResetActionState(cBattleChara *chara);

    // --- clock (BattleClock.cpp) ---
    void RebuildTimeLine(int keepCurrent);
    int AdvanceClock();
    int GetActor();
    void TimeShift(int steps, cBattleChara *user);
    int ExecTime(cBattleChara *actor, const cSkill &skill, cBattleChara *target);

    // --- execution (BattleExec.cpp) ---
    void PrepareCalc();
    void ExecuteCurrentAction();
    void ExecNormalAttack(cBattleChara *actor, cBattleChara *target);
    int ExecuteAction(cBattleChara *actor, const cSkill &skill, cBattleChara *opponent);
    int ExecAttack(cBattleChara *actor, const cSkill &skill, cBattleChara *target);
    int ExecRecovery(cBattleChara *actor, const cSkill &skill, cBattleChara *target);
    int ExecDamageReduction(cBattleChara *actor, const cSkill &skill, cBattleChara *target);
    int ExecTerrain(cBattleChara *actor, const cSkill &skill, cBattleChara *target);
    void ApplyDamage(cBattleChara *target, int amount);
    void ApplyHeal(cBattleChara *target, int amount);
    void ApplySubEffects(const cSkill &skill, cBattleChara *target);

    // --- battle AI (BattleAI.cpp) ---
    void RunBattleAI(cBattleChara *actor, cBattleChara *opponent);
    int ChooseBattleAction(cBattleChara *actor, cBattleChara *opponent, int quickPass);
    int CheckBattleAICond(const cBattleChara *actor, const VECTOR_CLASS<cBattleAICond> &conds,
                          const cBattleChara *opponent) const;

    cBattleChara *CurrentActor() { return m_bLeftActs ? &m_Left : &m_Right; }
    cBattleChara *CurrentTarget() { return m_bLeftActs ? &m_Right : &m_Left; }

protected:
    // A terrain skill changed the battle's terrain: the scene loads its
    // background.
    virtual void OnLandChanged(int land) { (void)land; }

private:
    int TakeAction(cBattleChara *c);
    void LoseHpTo1(cBattleChara *target, int amount);
    void ApplyRecoveryAmount(cBattleChara *target);
};

// Adds value to parameter i of the target within 0 .. bound; when the live
// battle scene is set and the parameter changed, a line "%s + %d" or
// "%s - %d" with the parameter's name goes to its message list.
void AddSubEffect(cBattleChara *target, int param, int value, int bound);
