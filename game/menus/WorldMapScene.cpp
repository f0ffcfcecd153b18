#include "game/menus/WorldMapScene.h"

#include <new>

cScene *NewWorldMapScene()
{
    return new (std::nothrow) cWorldMapScene();
}
