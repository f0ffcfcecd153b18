#pragma once
// The scene the game is in, as the scene manager reports it to the unit
// rules. The game's start-up installs the scene manager's query; until then
// (and in tests that install none) no scene is current: -1.

// Scene types of the scene manager.
constexpr int kSceneTitle = 0;
constexpr int kScenePreparation = 1;
constexpr int kSceneWorldMap = 2;
constexpr int kSceneMap = 3;
constexpr int kSceneBattle = 4;
constexpr int kSceneOptions = 5;

using SceneTypeFn = int (*)();
SceneTypeFn SetCurrentSceneTypeFn(SceneTypeFn fn);  // null: no scene; returns the previous one
int CurrentSceneType();
