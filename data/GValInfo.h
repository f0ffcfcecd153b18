#pragma once
// The name of one common variable (data\GValInfo.dat holds 1000 of them);
// every variable chooser of the editor lists these names.
#include <string>

#include "data/Serial.h"

class cGValInfo : public cSerial {
public:
    std::string m_strName;

    cGValInfo() { Init(); }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};
