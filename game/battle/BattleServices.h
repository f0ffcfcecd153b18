#pragma once
// What the battle rules reach outside game/battle, each through a function
// pointer that its owner installs, so that the rules run headless in tests:
// the system sound effects (the game's sound service; silent until the game's
// start-up installs it) and the map scene's removal of a unit from its cell
// grid (does nothing until the map scene installs it). Also the live battle
// scene, whose message list takes the lines of parameter changes; null when
// no battle scene runs (forecasts and tests that set none).
class cChara;
class cBattleEngine;

using SystemSoundFn = void (*)(int number);
SystemSoundFn SetBattleSystemSoundFn(SystemSoundFn fn);  // null: silent; returns the previous one
void BattlePlaySystemSE(int number);

using RemoveUnitFn = void (*)(cChara *unit);
RemoveUnitFn SetRemoveUnitFromMapFn(RemoveUnitFn fn);  // null: nothing; returns the previous one
// Clears every cell of the map's unit grid that points to the unit.
void RemoveUnitFromMap(cChara *unit);

// The live battle scene (the scene sets itself while it exists).
cBattleEngine *SetLiveBattleScene(cBattleEngine *scene);  // returns the previous one
cBattleEngine *LiveBattleScene();
