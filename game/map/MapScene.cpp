#include "game/map/MapScene.h"

#include <new>

cMapScene *g_lpMapScene = nullptr;

cMapScene::~cMapScene()
{
    // A deleted scene is never reached through the published pointer.
    if (g_lpMapScene == this) g_lpMapScene = nullptr;
}

cScene *NewMapScene()
{
    return new (std::nothrow) cMapScene();
}
