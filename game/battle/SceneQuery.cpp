/*
 * Holds the scene-type query as a function pointer; installing null restores the default, which
 * reports -1.
 */
#include "game/battle/SceneQuery.h"

namespace {

int NoScene()
{
    return -1;
}

SceneTypeFn s_sceneType = NoScene;

}  // namespace

SceneTypeFn SetCurrentSceneTypeFn(SceneTypeFn fn)
{
    SceneTypeFn previous = s_sceneType;
    s_sceneType = fn ? fn : NoScene;
    return previous;
}

int CurrentSceneType()
{
    return s_sceneType();
}
