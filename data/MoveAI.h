#pragma once
// Movement AI: where a computer unit goes and what it does on the map, with
// optional conditions. Enemies and placed enemies hold vectors of entries;
// named sequences are kept as templates in data\MoveAITemplate.dat.
#include <string>

#include "data/Serial.h"
#include "data/Containers.h"
#include "data/VectorSerial.h"

class cMoveAI : public cSerial {
public:
    int m_nArea;              // row of g_strAiRange
    int m_nTarget;            // row of g_strAiTarget
    int m_nAction;            // row of g_strAiAction
    int m_nSkillList;         // "使用スキル": list and skill
    int m_nSkill;
    int m_nDestination;       // position group of the stage
    int m_bHasCond;           // "条件あり"
    int m_bCondNearAlly;
    int m_bCondLatch;         // once met, met for good (the game keeps that in m_nRunState)
    int m_bCondStatus;
    int m_nCondStatusParam;   // row of g_strHpSp
    int m_nCondStatusValue;
    int m_bCondStatusPercent;
    int m_nCondStatusCompare; // row of g_strCompare
    int m_bCondVar;
    int m_nCondVar;           // common variable
    int m_nCondVarValue;
    int m_nCondVarCompare;
    int m_bCondActed;
    int m_nCondJoin;          // row of g_strCondJoin: all conditions / any condition
    int m_nReserved;          // kept in the stream for the game's AI

    // Game state only, never streamed.
    int m_nRunState = 0;
    // The destination position group of the played stage, resolved when a
    // placed enemy is spawned (null before, or for a group the stage lacks).
    const class cGroupPos *m_lpDestination = nullptr;

    cMoveAI() { SetDefault(); }
    void SetDefault();
    bool HasCondition() const;
    // Skill inside the skill tables, destination inside the open stage's groups.
    void FixReferences();

    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void Read(HANDLE file) override;
    int Write(HANDLE file) override;
};

class cMoveAITemplate : public cSerial {
public:
    std::string m_strName;  // "名称"
    std::string m_strHelp;  // "説明"
    VECTOR_CLASS<cMoveAI> m_vMoveAI;

    cMoveAITemplate() { Init(); }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};
