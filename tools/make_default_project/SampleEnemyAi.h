#pragma once
// The sample stage's computer units: enemy 1's battle AI and the map
// recovery skill it knows, and the movement AI of each placed enemy, so that
// every road of the computer side shows in play: the first group attacks the
// nearest ally and its healer mends the group; the second group heads for
// the enemy camp and holds it until an ally comes within its reach, then
// comes out and attacks the nearest ally to the end.
#include "data/Stage.h"

// The enemy healer's record learns the project's map recovery skill
// (SampleRecovery.h) at level 1; its placement, on the healer's cell, is
// the one whose movement AI uses it.
constexpr int kSampleHealerX = 14;
constexpr int kSampleHealerY = 2;

// Every enemy record: an explicit battle AI (the normal attack); the healer's
// also the recovery skill. Run after the skill is in its list and the enemy
// table is made.
void AddSampleEnemyRecords();
// The movement AI of the stage's placements (built by BuildSampleStage).
void SetSampleEnemyAi(cStage &stage);
