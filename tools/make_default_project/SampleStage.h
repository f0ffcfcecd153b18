#pragma once
// The first stage of the shipped project and the world-map entry that leads
// to it: a 20 x 15 field of the seven terrains (grass, rocky hills, forest,
// water, road, wall, fort), a start group, enemies in two groups and two
// events.
#include "data/Land.h"
#include "data/Stage.h"
#include "data/WorldMap.h"

// "data\\stg\\Sample.stg2"
extern const char kSampleStagePath[];
// Its world switch number.
constexpr int kSampleStageNo = 1;
// The terrain rows, in the order of the map chips: 1 草原, 2 岩山, 3 森,
// 4 水, 5 道, 6 壁, 7 砦.
constexpr int kLandGrass = 1;
constexpr int kLandRock = 2;
constexpr int kLandForest = 3;
constexpr int kLandWater = 4;
constexpr int kLandRoad = 5;
constexpr int kLandWall = 6;
constexpr int kLandFort = 7;
constexpr int kSampleLandRows = 8;

// The sign's second page: trigger "ステージ開始前(A)" with a cursor move to
// position group 1 (centre (15, 3)), a change of the stage music, a sound
// effect and a wait, then the cursor back on the centre of the allies'
// start group 0, (3, 11), given as a cell, where the placement begins.
constexpr int kSampleOpeningTrigger = 21;
constexpr int kSampleOpeningMusic = 1;
constexpr int kSampleOpeningWait = 10;
constexpr int kSampleCampX = 15;
constexpr int kSampleCampY = 3;
constexpr int kSampleStartX = 3;
constexpr int kSampleStartY = 11;

// The stage's ending event in the bottom-right corner: a victory page
// (trigger 9, no enemy anywhere -> stage clear) and a defeat page (trigger
// 14 -> game over); the end-condition texts of both.
constexpr int kSampleVictoryTrigger = 9;
constexpr int kSampleDefeatTrigger = 14;
constexpr int kSampleEndingX = 19;
constexpr int kSampleEndingY = 14;
constexpr int kSampleEndingGraphic = 0;
void AddSampleEndings(cStage &stage);
// The chest "宝箱": once an ally ends its action on its cell (moved there
// and waited, or fought from there; trigger "味方の行動終了後(D-1)" with
// "このイベントの位置" "味方" "いるなら"), a message, a sword into the
// stock, and the event's own variable set to 1, which shows the open chest
// (a page of its own) and keeps the first page from running again.
constexpr int kSampleChestX = 6;
constexpr int kSampleChestY = 8;
constexpr int kSampleChestTrigger = 2;
constexpr int kSampleChestOpenTrigger = 22;
constexpr int kSampleChestSwords = 1;
constexpr const char *kSampleChestMessage = "宝箱から鉄の剣を手に入れた！";
void AddSampleChest(cStage &stage);
// The initial event: the leader and the archer join the party (kind 23),
// those the ally table has; then what AddSampleStartActions gives.
void BuildSampleStartEvent(cEvent &start);

// Names, help, move costs and defence of the terrain rows 1 to 7 (the
// table is sized to 8 rows).
void SetSampleLands(VECTOR_CLASS<cLand> &lands);
void BuildSampleStage(cStage &stage);
// Places the stage's entry on the world map (a stage event with the switch
// number and the stage file).
void AddSampleWorldEntry(cWorldMap &map);
