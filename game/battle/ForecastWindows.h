#pragma once
// The forecast windows of a fight: one window per side with the character's
// name, its HP, the direction of the fight and, when it has a set skill, that
// skill with its hit rate, critical rate, damage and number of actions. The
// map shows them while an ally picks its target in automatic battle; the
// battle scene shows them in place of the status windows in automatic
// battle. Both draw on the back buffer (or the draw recorder of a test).
//
// The map's windows are worked out on battle characters made afresh from the
// map units: their gauges start at 0, so the number of actions shown there
// may differ from the one the battle itself plans.
class cBattleChara;
class cChara;

// The windows at y for a (left) and b (right) on terrain `land`; with
// buildTimeLines both time lines are planned first, a as the attacker.
// Nothing unless both are given and the system's forecast window is on.
void DrawBattleForecast(int y, cBattleChara *a, cBattleChara *b, int land, int buildTimeLines);

// Battle characters made from two map units (unit on the left, other on the
// right) with the terrain's bonus, drawn by DrawBattleForecast with their
// time lines planned. Nothing when a unit is missing, when both are on the
// same side, or when the forecast window is off.
void ShowBattleForecast(int y, cChara *unit, cChara *other, int land);
