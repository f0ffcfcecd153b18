#pragma once
// Units made from the database: the bodies of the unit operations that the
// data model declares (cChara/cFriend/cEnemy::InitFromDatabase and
// CheckEquipSkill, the re-derivation of an ally read from a save), the enemy
// units of a stage spawned from its placements or by events, and the roster
// counts. The map-state resets, prices and skill returns are members of
// cChara (data/Chara.h) defined with them.
#include "data/Containers.h"
#include "data/Enemy.h"
#include "data/Friend.h"

class cMapField;
class cPutEnemy;

// Gives the data model's unit operations the game's bodies. The game's
// initialisation calls it once; tests call it in their fixtures.
void InstallUnitDatabaseRules();

// Inserts a copy of enemy record placement.m_nEnemy at position `index` of the
// storage and of the unit list (the front for 0, the back at or past the
// list's size), made from the database; when its cell lies on the map and
// its group is active it is put there (or, unless exact, on the nearest free
// cell). 0 when the placement has no enemy (nothing is created) or no cell
// could take the unit (it stays off the map); else 1.
int SpawnEnemy(LIST_CLASS<cEnemy> &storage, LIST_CLASS<cChara *> &units, cMapField &scene, int index,
               const cPutEnemy &placement, int exact);
// Empties both lists, then spawns every placement whose enemy lies inside the
// enemy table, with consecutive indexes from 0. Returns 1.
int SpawnStageEnemies(LIST_CLASS<cEnemy> &storage, LIST_CLASS<cChara *> &units, cMapField &scene,
                      const VECTOR_CLASS<cPutEnemy> &placements);
// A placement of enemy `enemy` at (x, y) with no group, no character id and
// the given movement AI.
int SpawnEnemyById(LIST_CLASS<cEnemy> &storage, LIST_CLASS<cChara *> &units, cMapField &scene, int index, int enemy,
                   int x, int y, const VECTOR_CLASS<cMoveAI> &moveAI, int exact);
// A copy of a unit on the map: its enemy record, cell and movement AI; on
// success the copy keeps the source's current HP and SP and its acquired
// skills as they are.
int SpawnEnemyCopy(LIST_CLASS<cEnemy> &storage, LIST_CLASS<cChara *> &units, cMapField &scene, int index,
                   const cEnemy &source, int exact);

// Roster records with a class.
int CountValidCharas(const VECTOR_CLASS<cFriend> &roster);

// Difficulty scaling of one base value: value + d x rise, or with percent
// value + value x (d x rise) / 100, formed in 64 bits and saturated to the
// 32-bit range (no clamp to the parameter's limit).
int ScaleByDifficulty(int value, int difficulty, int rise, int percent);
