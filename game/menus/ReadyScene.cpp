#include "game/menus/ReadyScene.h"

#include <new>

cScene *NewReadyScene()
{
    return new (std::nothrow) cReadyScene();
}
