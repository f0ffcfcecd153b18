#pragma once
// The scene the game is in, as the scene manager reports it to the unit
// rules. The game's start-up installs the scene manager's query; until then
// (and in tests that install none) no scene is current: -1.

// Scene type numbers, shared by every scene, the window procedure and the
// rules that ask which scene runs.
enum SceneType : int {
    kSceneTitle = 0,
    kSceneReady = 1,     // preparation
    kSceneWorldMap = 2,
    kSceneMap = 3,
    kSceneBattle = 4,
    kSceneOption = 5,
    kSceneTypeCount = 6,
};

using SceneTypeFn = int (*)();
SceneTypeFn SetCurrentSceneTypeFn(SceneTypeFn fn);  // null: no scene; returns the previous one
int CurrentSceneType();
