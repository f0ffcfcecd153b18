#pragma once
// What the shell needs of the party record and the save slots, which the
// menu scenes own (game/battle/Party.h, game/menus/SaveSlots.h).

// The party's music number of a situation slot (1 preparation and world
// map, 2 map, 3 battle); 0 for a slot outside the list.
int PartySituationMusic(int slot);

// Test keys that change the party: F3 money, F4 scout power, F8's Yes.
void TestKeyAddMoney(int amount);
void TestKeyAddScoutPower(int amount);
void TestKeyGainAllSkills();

// Start-up step 27: the save-slot summaries (99 default records).
void PrepareSaveSlotSummaries();

// Makes the engine's drawing read the running party (window tone, common
// variables, message terms, first display switch).
void InstallPartyView();
