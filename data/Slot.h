#pragma once
// Skill slots: the places in which a character holds skills, the categories a
// slot accepts, and a class's own slot list that may replace a skill list's.
#include "data/Serial.h"
#include "data/VectorSerial.h"

// One category a slot accepts (an index into the skill list's categories).
class cAcqCond : public cSerial {
public:
    int m_nCategory;

    cAcqCond() { Init(); }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

class cSlot : public cSerial {
public:
    int m_bAnyCategory;      // accepts every category the character can learn
    VECTOR_CLASS<cAcqCond> m_vCond;  // the accepted categories otherwise
    int m_bShowAllSymbols;   // while empty, show the symbols of every acceptable category
    int m_nEmptySymbol;      // symbol shown while the slot is empty

    cSlot() { SetDefault(); }
    void SetDefault();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

// A class's own slots for one skill list, used instead of the list's when
// m_bOwnSlots is set.
class cOrgSlotList : public cSerial {
public:
    int m_bOwnSlots;
    VECTOR_CLASS<cSlot> m_vSlot;

    cOrgSlotList() { SetDefault(); }
    void SetDefault();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};
