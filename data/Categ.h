#pragma once
// A skill category of a skill list (the system settings keep a list of them too).
#include <string>

#include "data/Serial.h"

// Files older than this stored a rate that no rule used yet: it reads as 1.0.
constexpr int kVerCategRateUsed = 122;
constexpr int kVerCategRate = 70;

class cCateg : public cSerial {
public:
    int m_nSymbol;          // the category's symbol picture
    std::string m_strName;
    double m_dRate;         // share of a random sense increase; 0 = excluded

    cCateg()
    {
        Init();
        m_dRate = 1.0;
    }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void Read(HANDLE file) override;
};
