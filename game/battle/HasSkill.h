#pragma once
// A stock entry: a number of pieces of one skill, held by the party's stock
// of a skill list or offered as shop goods (count 9999 = unlimited goods).
// The stock rules that work on vectors of entries are here too.
#include "data/Containers.h"
#include "data/Serial.h"

class cSkill;
struct SURFACE_DATA;

class cHasSkill : public cSerial {
public:
    int m_nList;
    int m_nSkill;   // 0 = the entry is free
    int m_nNum;

    cHasSkill() { Init(); }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;

    // Holds a skill with a count above 0.
    int IsValid() const;
    // Valid and the skill is a real one of its list.
    int IsUsable() const;
    // One use from the stock: a skill that vanishes when used from the stock
    // loses a piece.
    void ConsumeStock(VECTOR_CLASS<VECTOR_CLASS<cHasSkill>> &stock) const;
    // The skill, or null when the entry names none of the tables.
    const cSkill *Skill() const;
    // Drawings of the game (game/battle/SkillWindows.cpp). Draw: the skill's
    // row with m_nNum as its use count (a slot's uses). DrawRow: the row
    // with the skill's use limit, and with showNum the entry's count (none
    // for unlimited goods).
    void Draw(SURFACE_DATA *dest, int x, int y, int list, int usage, int showCost) const;
    void DrawRow(SURFACE_DATA *dest, int x, int y, int usage, int showCost, int showNum, int priceMode) const;
};

using HasSkillTable = VECTOR_CLASS<VECTOR_CLASS<cHasSkill>>;  // [skill list][entry]

constexpr int kUnlimitedGoods = 9999;

// Index of the first entry that holds skill, or -1.
int FindHasSkill(const VECTOR_CLASS<cHasSkill> &entries, int skill);
// That entry's count, or 0.
int GetHasSkillNum(const VECTOR_CLASS<cHasSkill> &entries, int skill);
// Adds delta pieces of (list, skill), kept within 0 .. the skill's stock
// maximum. A positive delta goes to the entry of the same list and skill, or
// takes the first free entry (skill 0, count 0); 1 when the count changed
// (0 at the maximum or without a free entry). A negative delta comes from
// the first entry holding the skill, which is freed at 0; 0 when none holds
// it. Delta 0 gives 1; skill 0 gives 0.
int ChangeHasSkillNum(VECTOR_CLASS<cHasSkill> &entries, int list, int skill, int delta);
