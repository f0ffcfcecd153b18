#include "game/battle/BattleScene.h"

#include <new>

cScene *NewBattleScene()
{
    return new (std::nothrow) cBattleScene();
}
