#pragma once
// Skills a character holds (in a slot or in its reserve) and skills it learns
// on reaching a level. Both name a skill by skill list and position in it.
#include "data/Serial.h"
#include "data/Slot.h"

class cParam;
struct SURFACE_DATA;

class cAcqSkill : public cSerial {
public:
    int m_nList;       // skill list
    int m_nSkill;      // skill in that list; 0 = the entry is empty
    int m_nUsesLeft;   // remaining uses of a skill limited by uses
    int m_bEquipped;   // the skill chosen for automatic battle
    cSlot m_Slot;      // the slot this entry stands for (embedded, no count)

    cAcqSkill();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;

    // Game rules (game/battle/): whether the skill can be paid for with sp
    // now, and paying for one use from the uses or from the SP parameter.
    int CanUse(int sp) const;
    void Consume(cParam &spParam);
    // The help line of the entry's skill (game/battle/SkillWindows.cpp).
    void DrawHelp(SURFACE_DATA *dest, int x, int y) const;
};

class cLearnSkill : public cSerial {
public:
    int m_nList;
    int m_nSkill;
    int m_nLevel;      // learnt on reaching this level

    cLearnSkill()
    {
        Init();
        m_nSkill = 1;
    }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};
