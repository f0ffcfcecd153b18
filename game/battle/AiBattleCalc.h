#pragma once
// One combat calculation that a computer unit weighs a target with: the
// acting battle character on the right against the other on the left, with
// the skill that its equipped skill (automatic battle) or a battle-AI entry
// (manual battle) names. The map's target choice rates candidates with it.
class cBattleAI;
class cBattleCalc;
class cBattleChara;
class cEnemy;

// Which skill kinds a battle-AI entry may weigh with (manual battle only).
enum AiCalcFilter : int {
    kAiCalcAnyKind = 0,    // every kind
    kAiCalcPhysical = 1,   // physical attack skills
    kAiCalcMagic = 2,      // magic attack skills
    kAiCalcAttack = 3,     // physical or magic attack skills
};

// Sets calc up for attacker acting on defender on the terrain: 1 when set
// up, 0 when the skill cannot be used (no usable equipped skill in automatic
// battle; no entry, a skill the attacker cannot pay for, or one of a kind the
// filter leaves out in manual battle).
int SetupAiBattleCalc(cBattleCalc &calc, cBattleChara *attacker, cBattleChara *defender, int terrain,
                      const cBattleAI *entry, int filter);
int SetupAiCalcForEntry(cBattleCalc &calc, cBattleChara *attacker, cBattleChara *defender, int terrain,
                        const cBattleAI &entry, int filter);
int SetupAiCalcEquipped(cBattleCalc &calc, cBattleChara *attacker, cBattleChara *defender, int terrain);

// Whether any movement-AI entry of the unit was accepted on this stage (the
// "started" condition); kept in the enemy's stored game word.
int &UnitAiStarted(cEnemy &unit);
