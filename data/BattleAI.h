#pragma once
// Battle AI: the actions an enemy may choose in battle, each with a priority
// and the conditions that make it a candidate.
#include "data/Serial.h"
#include "data/Containers.h"
#include "data/VectorSerial.h"

class cBattleAICond : public cSerial {
public:
    int m_nSubject;  // row of g_strSelfOther
    int m_nParam;    // row of g_strParamName
    int m_nValue;
    int m_nCompare;  // row of g_strCompare
    int m_bPercent;  // the value is a percentage

    cBattleAICond() { SetDefault(); }
    void SetDefault();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

class cBattleAI : public cSerial {
public:
    enum { kActAttack = 0, kActSkill = 1, kActQuick = 2 };  // rows of g_strBattleCmd

    int m_nAction;
    int m_nSkillList;
    int m_nReserved;          // kept for the game's AI
    int m_nSkill;
    int m_nPriorityLevel;     // "優先レベル" 1 to 9
    int m_nPriorityValue;     // "優先値" 0 to 100
    int m_bIgnoreForTarget;   // left out when a manual battle picks the most effective target
    VECTOR_CLASS<cBattleAICond> m_vCond;  // all must hold

    cBattleAI() { SetDefault(); }
    void SetDefault();
    // Skill and quick actions: the skill inside the skill tables. An attack
    // keeps whatever it holds.
    void FixReferences();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

// A (skill list, skill) reference of an AI entry: a list outside the skill
// tables becomes 0, then a skill outside that list becomes 0.
void FixSkillRef(int &list, int &skill);
