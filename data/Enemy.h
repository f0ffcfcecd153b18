#pragma once
// An enemy of data\database\Enemy.dat, with its movement and battle AI.
#include "data/BattleAI.h"
#include "data/Chara.h"
#include "data/MoveAI.h"

class cPutEnemy;

class cEnemy : public cChara {
public:
    int m_nEnemyWork;        // kept for the game at its stream position
    int m_nFightRule;        // row of g_strFightRule: offered for training
    VECTOR_CLASS<cMoveAI> m_vMoveAI;
    VECTOR_CLASS<cBattleAI> m_vBattleAI;

    cEnemy() { cEnemy::SetDefault(); }
    void SetDefault() override;
    void InitFromDatabase() override;
    void CheckEquipSkill() override;
    // The unit of a stage's enemy placement (game/battle/UnitDatabase.cpp).
    void SetFromPutEnemy(const cPutEnemy &placement);
    void FixReferences();
    // Manual battle commands: a new enemy attacks by default.
    void AddDefaultBattleAI();
    // Scales the parameters that follow the class (all with force) by the
    // enemy percentages of the system settings.
    void ApplyStatPercents(const int percents[kParamCount], bool force);
    // Game rules of computer units (game/battle/): whether the unit can still
    // make a physical or a magic attack with its normal attack or its AI's
    // skills.
    int CanPhysicalAttack() const;
    int CanMagicAttack() const;

    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void Read(HANDLE file) override;
    int Write(HANDLE file) override;
};
