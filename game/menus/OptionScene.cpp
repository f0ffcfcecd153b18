#include "game/menus/OptionScene.h"

#include <new>

cScene *NewOptionScene()
{
    return new (std::nothrow) cOptionScene();
}
