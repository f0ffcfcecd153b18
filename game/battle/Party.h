#pragma once
// The party: the one global record of a running game's progress. This is the
// part of it that the unit rules use: the skill stock per skill list and the
// common-variable values behind the party variables. The menu scenes own the
// rest of the record (roster, recruits, shop goods, terms, its file stream)
// and extend this class.
#include "data/Containers.h"
#include "game/battle/HasSkill.h"

class cChara;

class cParty {
public:
    HasSkillTable m_vStock;       // per skill list, one entry per skill of the list
    VECTOR_CLASS<int> m_vGVal;    // common variable n at index n

    // Value of party variable n (the common variable it names), 0 when
    // either table lacks it.
    int GetPartyVal(int n) const;
    // The difficulty: the party variable that the system settings name.
    int GetGrowthGVal() const;
    // The scout power: the party variable the system settings name, or 0
    // while the system's scout-power switch is off.
    int GetBonusGVal() const;
    // ChangeHasSkillNum on the stock of list; 0 for a list the stock lacks.
    int ChangeStock(int list, int skill, int delta);
    // Sets skill into the unit's slot (list, entry) out of the stock: a skill
    // already there goes back to the stock first (0 and nothing else when the
    // stock refuses it); one piece of the new skill leaves the stock; the
    // slot is set (duplicates checked unless the list learns the same skill
    // more than once) and the unit recomputed. 1.
    int ExchangeStock(cChara &unit, int list, int entry, int skill);
};

extern cParty g_Party;
