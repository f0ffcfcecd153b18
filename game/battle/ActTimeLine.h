#pragma once
// The action time line: both characters fill their gauge as the clock
// ticks, at a rate that follows from their agility, and every 1000 of it is
// one action. The plan of who acts at which tick is computed ahead for the
// whole battle (time mode), or once from the agility difference as a fixed
// number of actions (simple mode).
class cBattleChara;

// System setting m_nTurnMode.
constexpr int kTurnModeTime = 0;
constexpr int kTurnModeSimple = 1;
// One action costs this much of the gauge.
constexpr int kActionCost = 1000;
// The terrain's special effect that scales the battle time.
constexpr int kLandSpecialBattleTime = 1;

// (Re)builds both plans from tick start and sets *length (in simple mode
// both happen only when start is below 1). keepCurrent also takes back the
// action taken at tick start (a time skill handed it back).
void MakeActTimeLine(cBattleChara *attacker, cBattleChara *defender, int start, int *length, int land, int keepCurrent);
