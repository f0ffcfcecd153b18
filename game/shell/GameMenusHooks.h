#pragma once
// What the shell needs of the party record and the save slots, which the
// menu scenes own. Until the party exists these hooks stand in for it: each
// does the least and is replaced as a whole when the party is built.
#include "data/Containers.h"

// The party's music number of a situation slot (1 preparation and world
// map, 2 map, 3 battle); 0 for a slot outside the list.
int PartySituationMusic(int slot);
// The stand-in of the party's situation music list (five music numbers).
extern VECTOR_CLASS<int> g_vecPartyMusicStandIn;

// Test keys that change the party: F3 money, F4 scout power, F8's Yes.
void TestKeyAddMoney(int amount);
void TestKeyAddScoutPower(int amount);
void TestKeyGainAllSkills();

// Start-up step 27: the save-slot summaries (99 default records).
void PrepareSaveSlotSummaries();
