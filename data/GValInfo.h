#pragma once
// The name of one common variable (data\GValInfo.dat holds 1000 of them);
// every variable chooser of the editor lists these names.
#include <string>

#include "data/Serial.h"

// A name is given at most this many characters (a double-byte character or
// a symbol code counting one), wherever a variable is renamed.
constexpr int kGValNameChars = 12;

class cGValInfo : public cSerial {
public:
    std::string m_strName;

    cGValInfo() { Init(); }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};
