#pragma once
// cInfl: one influence entry. Compatibility types, classes and skills keep
// lists of them; each changes a hit rate, critical rate or damage against
// units of one compatibility type.
#include "data/Serial.h"

class cInfl : public cSerial {
public:
    int m_nType;      // compatibility type it applies against (index into the compatibility-type table)
    int m_nTarget;    // what changes: row of the list hit rate, critical rate, damage
    int m_nOperator;  // how: row of the operator list (=, +, -, x, /, remainder, %)
    int m_nValue;     // the amount

    cInfl() { SetDefault(); }
    void SetDefault()
    {
        Init();
        m_nType = 1;
    }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};
