#include "game/menus/TitleScene.h"

#include <new>

cScene *NewTitleScene()
{
    return new (std::nothrow) cTitleScene();
}
