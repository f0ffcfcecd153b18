#pragma once
// The calculation record of one action: hit rate, critical rate, amount,
// compatibility type and element, by the formula of the skill's kind. The
// battle scene keeps one and carries the action out from it; the map's
// forecast and the computer units' target choice fill their own to weigh a
// fight without carrying it out.
class cBattleChara;
class cSkill;

// Action kinds (the battle's m_nActKind): anything else is no action.
enum BattleActKind { kActNormal = 0, kActSkill = 1, kActQuick = 2, kActStock = 3, kActNone = 4 };
// Target codes of ActionTarget.
enum BattleTarget { kTargetLeft = 0, kTargetRight = 1, kTargetTime = 2, kTargetLand = 3 };
// Skill kinds that are actions (rows 0-6 of the skill page's "種類").
enum BattleSkillKind {
    kSkillPhysical = 0, kSkillMagic = 1, kSkillRecovery = 2, kSkillGuard = 3,
    kSkillTime = 4, kSkillSupport = 5, kSkillLand = 6, kSkillActionKinds = 7
};
// A hit rate that cannot miss.
constexpr int kSureHit = 999;

class cBattleCalc {
public:
    using CalcFn = void (cBattleCalc::*)(cBattleChara *actor, const cSkill &skill);

    cBattleChara *m_lpLeft = nullptr;
    cBattleChara *m_lpRight = nullptr;
    cBattleChara *m_lpActor = nullptr;
    cBattleChara *m_lpOpponent = nullptr;
    int m_nLand = 0;
    int m_nActKind = kActNone;
    int m_bQuick = 0;
    int m_nSkillList = 0;
    int m_nSkill = 0;
    int m_nReserved1 = 0;   // always 0
    int m_nReserved2 = 0;
    cBattleChara *m_lpTarget = nullptr;  // null for the time and terrain targets
    int m_nHitRate = 0;
    int m_nCritRate = 0;
    int m_nAmount = 0;      // damage (positive) or recovery (negative)
    int m_nCompati = 0;
    int m_nElement = 0;
    CalcFn m_pfnCalc[kSkillActionKinds] = {};

    cBattleCalc() { InitHooks(); }
    void InitHooks();
    // Stores the action, clears the target and runs it; Run's result.
    int Set(cBattleChara *left, cBattleChara *right, cBattleChara *actor, cBattleChara *opponent, int land,
            int actKind, int quick, int list, int skill, int reserved1, int reserved2);
    // 1 when an action was calculated.
    int Run();
    void CalcNormalAttack(cBattleChara *actor, cBattleChara *opponent);
    void CalcSkill(cBattleChara *actor, const cSkill &skill, cBattleChara *opponent);

    // The calculation steps by skill kind (on m_lpTarget).
    void CalcAttack(cBattleChara *actor, const cSkill &skill);
    void CalcMagicAttack(cBattleChara *actor, const cSkill &skill);
    void CalcRecovery(cBattleChara *actor, const cSkill &skill);
    void CalcSupport(cBattleChara *actor, const cSkill &skill);
    void CalcOther(cBattleChara *actor, const cSkill &skill);

    // The last steps on an amount reaching a target on the battle's terrain.
    int FinishDamage(const cBattleChara *target, int amount, int element) const;
    int FinishRecovery(const cBattleChara *target, int amount, int element) const;
    int SubEffectValue(const cBattleChara *target, int value, int element, int param) const;

private:
    void CalcAttackWith(cBattleChara *actor, const cSkill &skill, int hitBase, int attackParam, int defenceParam);
    void CalcNonDamage(cBattleChara *actor, const cSkill &skill, int amount);
};

// The skill of (list, skill) through the tested containers.
const cSkill &BattleSkill(int list, int skill);
// The class's normal attack of a battle character.
const cSkill &BasicAttackSkill(const cBattleChara &chara);
// Whom an action aims at: the other side for a normal attack, else by the
// skill's target ("自分" the actor's side, "相手" the other side, time 2,
// terrain 3).
int ActionTarget(const cBattleChara *actor, int actKind, int list, int skill);
// The skill's "消費SP".
int GetSkillSpCost(const cSkill &skill);
