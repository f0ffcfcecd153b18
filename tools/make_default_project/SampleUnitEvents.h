#pragma once
// The shipped project's events on units and on the party: what the initial
// event of a new game gives, and the sample stage's event that places a
// guest ally before the stage starts and sends reinforcements later.
#include "data/Event.h"
#include "data/Stage.h"

// Ally record 1 joins the stage as a guest on this cell (beside the start
// group) and stays in the party after the clear.
constexpr int kSampleGuestX = 5;
constexpr int kSampleGuestY = 12;
// On this ally turn the enemies of group 2 are copied as reinforcements.
constexpr int kSampleReinforcementTurn = 3;
constexpr int kSampleReinforcementGroup = 2;
// What the initial event gives.
constexpr int kSampleStartMoney = 1000;
constexpr int kSampleStartStock = 3;  // of skill 1 of list 0

// Appends to page 0 of the initial event: money, stock and shop goods of
// skill 1 of list 0, and ally record 1 in the recruit shop.
void AddSampleStartActions(cEvent &startEvent);
// Appends the stage's "援軍" event: a "ステージ開始前(A)" page placing the
// guest and a turn page copying group 2.
void AddSampleUnitEvent(cStage &stage);
