#pragma once
// The shipped project's events on units and on the party: what the initial
// event of a new game gives, and the sample stage's event that places a
// guest ally before the stage starts.
#include <initializer_list>

#include "data/Event.h"
#include "data/Stage.h"

// The healer (ally record 3) joins the stage as a guest on this cell
// (beside the start group) and stays in the party after the clear.
constexpr int kSampleGuestX = 5;
constexpr int kSampleGuestY = 12;
// What the initial event gives.
constexpr int kSampleStartMoney = 1000;
constexpr int kSampleStartStock = 2;  // swords (skill 5 of list 0)

// Appends an action of this kind to the page: its integer parameters as the
// kind has them, the first ones the values given, the rest 0.
void AddAct(cEventPage &page, int kind, std::initializer_list<int> ints);
// Appends to page 0 of the initial event: money, swords in the stock and the
// shop's goods (sword, fire magic, heal); the heavy knight's record puts him
// in the recruit shop.
void AddSampleStartActions(cEvent &startEvent);
// Appends the stage's "援軍" event: one "ステージ開始前(A)" page placing the
// guest (the enemies come with no reinforcements: five of them, the stage
// short enough for a first play).
void AddSampleUnitEvent(cStage &stage);
