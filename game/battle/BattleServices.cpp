/*
 * Keeps the battle rules' outside hooks in file-scope statics: a sound function, a unit-removal
 * function and the live scene. Each setter returns what it replaced, so a caller can put it back.
 */
#include "game/battle/BattleServices.h"

namespace {

void Silent(int) {}
void NoMap(cChara *) {}

SystemSoundFn s_sound = Silent;
RemoveUnitFn s_removeUnit = NoMap;
cBattleEngine *s_liveBattle = nullptr;

}  // namespace

SystemSoundFn SetBattleSystemSoundFn(SystemSoundFn fn)
{
    SystemSoundFn previous = s_sound;
    // Null maps to the no-op default, so calls never go through a null pointer.
    s_sound = fn ? fn : Silent;
    return previous;
}

void BattlePlaySystemSE(int number)
{
    s_sound(number);
}

RemoveUnitFn SetRemoveUnitFromMapFn(RemoveUnitFn fn)
{
    RemoveUnitFn previous = s_removeUnit;
    s_removeUnit = fn ? fn : NoMap;
    return previous;
}

void RemoveUnitFromMap(cChara *unit)
{
    s_removeUnit(unit);
}

cBattleEngine *SetLiveBattleScene(cBattleEngine *scene)
{
    cBattleEngine *previous = s_liveBattle;
    s_liveBattle = scene;
    return previous;
}

cBattleEngine *LiveBattleScene()
{
    return s_liveBattle;
}
