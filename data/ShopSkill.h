#pragma once
// An entry of a shop's goods: a skill named by skill list and position.
#include "data/Serial.h"

constexpr int kVerShopSkillList = 55;  // older goods were all of the first list

class cShopSkill : public cSerial {
public:
    int m_nList;
    int m_nSkill;
    int m_nValue3;   // two stock values, kept for the code that adds goods
    int m_nValue4;

    cShopSkill();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    // A list past the skill-list table resets the entry to skill 1 of list 0;
    // a skill past its list becomes 1.
    void FixReferences();
};
