#pragma once
// A class of data\database\Class.dat: the values a character with zero own
// values takes over, element resistances, senses and its own skill slots.
#include <string>

#include "data/Serial.h"
#include "data/Containers.h"
#include "data/Slot.h"
#include "data/VectorSerial.h"

class cClass : public cSerial {
public:
    int m_nIndex;            // own position in the class table
    int m_nGraphic;
    short m_sHue, m_sSaturation, m_sBrightness;
    int m_nScale;            // display scale in percent
    int m_nMove;             // "移動力"
    int m_bFly;              // "飛行"
    int m_nExpRate;          // "EX修正(%)"
    int m_nMaxLevel;         // "限界レベル"
    int m_nParamInit[9];     // value at level 1
    int m_nParamFinal[9];    // value at the level limit; 0 = no growth
    int m_nAttackList;       // "通常攻撃": list and skill
    int m_nAttackSkill;
    int m_bNoAttack;         // no normal attack (automatic battle only)
    VECTOR_CLASS<cOrgSlotList> m_vOrgSlot;       // per skill list, the class's own slots
    std::string m_strName;
    VECTOR_CLASS<VECTOR_CLASS<int>> m_vSense;   // per skill list and category
    VECTOR_CLASS<int> m_vElementResist;         // percent per element

    cClass() { SetDefault(); }
    void SetDefault();
    // Sense, resistance and slot-list tables sized to the skill lists and the
    // elements of the system settings.
    void FixReferences();

    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void Read(HANDLE file) override;
    int Write(HANDLE file) override;
};
