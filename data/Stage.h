#pragma once
// A stage: one tactical map with its terrain grid, placed enemies, events,
// position groups, condition texts and settings. Stored as a "*.stg2" file:
// the data version, then the cStage stream.
#include <string>

#include "data/Event.h"
#include "data/MapGrid.h"
#include "data/MoveAI.h"
#include "data/Serial.h"
#include "data/VectorSerial.h"

// An enemy placed on the stage.
class cPutEnemy : public cSerial {
public:
    int m_nEnemy;        // row of the enemy table
    int m_nX;            // -1, -1: not placed on the map
    int m_nY;
    int m_bEnemyGroup;
    int m_nEnemyGroup;   // 1..100
    int m_bCharaId;
    int m_nCharaId;      // up to 999
    VECTOR_CLASS<cMoveAI> m_vecMoveAI;

    cPutEnemy() { InitUnplaced(); }
    void InitUnplaced();
    void Validate();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void Read(HANDLE file) override;
    int Write(HANDLE file) override;
};

// A named set of cells (start positions, areas of events and AI).
class cGroupPos : public cSerial {
public:
    int m_nX;  // centre
    int m_nY;
    std::string m_strName;
    VECTOR_CLASS<POINT> m_vecPos;

    cGroupPos() { SetDefault(); }
    void SetDefault();
    // Against StageInContext(): cells off its right or bottom edge go.
    void Validate();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void Read(HANDLE file) override;
    int Write(HANDLE file) override;
};

// One line of the victory, defeat or other conditions.
class cEndCond : public cSerial {
public:
    int m_nKind;             // row of g_strPlaceTarget: what the cursor is put on
    int m_nCharaId;
    int m_nGroupPos;
    int m_nX;
    int m_nY;
    int m_nShowGroupPosNum;  // position group shown while the line is chosen
    std::string m_strText;

    cEndCond() { Init(); }
    // Whether the rules view can show something for the condition: a target
    // kind or a position group to mark.
    bool HasTarget() const { return m_nKind != 0 || m_nShowGroupPosNum != 0; }
    // Against StageInContext().
    void Validate();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

class cStage : public cSerial, public GRID_MAP<cStage, cEvent> {
    SERIAL_WHOLE_FILE_RECORD(cStage)
public:
    int m_nWidth;
    int m_nHeight;
    int m_nStride;
    int m_nShift;  // bit length of the width (so a width of 16 has the stride 32)
    int m_nAllyStartGroup;
    int m_nRewardVar;  // party variable that receives the clear reward
    int m_nRewardValue;
    int m_nRewardPerTurn;
    int m_bRewardPerTurnPercent;
    int m_nRewardRepeatPercent;
    int m_nExpPercent;
    int m_nExpClearedPercent;
    int m_nMoneyPercent;
    int m_nMoneyClearedPercent;
    std::string m_strName;
    int m_nBack;
    int m_nBgm;
    int m_bAllGroupsAtStart;
    int m_bShowClear;
    int m_bShowGameOver;

    VECTOR_CLASS<int> m_vecChip;  // terrain rows
    VECTOR_CLASS<cPutEnemy> m_vecEnemy;
    VECTOR_CLASS<cEvent> m_vecEvent;
    // A second event vector of files before 108: read and ignored.
    VECTOR_CLASS<cEvent> m_vecOldEvent;
    VECTOR_CLASS<cGroupPos> m_vecGroupPos;
    VECTOR_CLASS<cEndCond> m_vecWinCond;
    VECTOR_CLASS<cEndCond> m_vecLoseCond;
    VECTOR_CLASS<cEndCond> m_vecOtherCond;

    cStage() { SetDefault(); }
    void SetDefault();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void Read(HANDLE file) override;
    int Write(HANDLE file) override;

    // The row shift stored for a width (the cell operations are GRID_MAP's).
    static int ShiftForWidth(int width);
    void Validate();
};

// The stage that the parts of a stage (groups, conditions, placed enemies'
// movement AI, event actions) are checked against: while a stage is read,
// validated or written, that stage — a load reads into a copy, so the open
// stage is still the old one then —, otherwise the open stage g_Stage.
cStage &StageInContext();
