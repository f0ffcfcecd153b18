#pragma once
// The first stage of the shipped project and the world-map entry that leads
// to it: a 20 x 15 field with grass, rock (impassable) and forest (costly),
// a start group, enemies in two groups and two events.
#include "data/Land.h"
#include "data/Stage.h"
#include "data/WorldMap.h"

// "data\\stg\\Sample.stg2"
extern const char kSampleStagePath[];
// Its world switch number.
constexpr int kSampleStageNo = 1;
// The terrain rows the stage uses (grass is row 1).
constexpr int kLandGrass = 1;
constexpr int kLandRock = 2;
constexpr int kLandForest = 3;
constexpr int kSampleLandRows = 4;

// The sign's second page: trigger "ステージ開始前(A)" with a cursor move to
// position group 1 (centre (15, 3)), a change of the stage music, a sound
// effect and a wait.
constexpr int kSampleOpeningTrigger = 21;
constexpr int kSampleOpeningMusic = 1;
constexpr int kSampleOpeningWait = 10;
constexpr int kSampleCampX = 15;
constexpr int kSampleCampY = 3;

// The stage's ending event in the bottom-right corner: a victory page
// (trigger 9, no enemy anywhere -> stage clear) and a defeat page (trigger
// 14 -> game over); the end-condition texts of both.
constexpr int kSampleVictoryTrigger = 9;
constexpr int kSampleDefeatTrigger = 14;
constexpr int kSampleEndingX = 19;
constexpr int kSampleEndingY = 14;
constexpr int kSampleEndingGraphic = 0;
void AddSampleEndings(cStage &stage);
// The initial event: allies 1 and 2 join the party (kind 23), those the
// ally table has; then what AddSampleStartActions gives.
void BuildSampleStartEvent(cEvent &start);

// Names and rules of the terrain rows 1 to 3 (the table must hold 4 rows).
void SetSampleLands(VECTOR_CLASS<cLand> &lands);
void BuildSampleStage(cStage &stage);
// Places the stage's entry on the world map (a stage event with the switch
// number and the stage file).
void AddSampleWorldEntry(cWorldMap &map);
