#pragma once
// The sample stage's computer units: the enemy records' battle AI, a healer
// record holding a map recovery skill, and the movement AI of each placed
// enemy, so that every road of the computer side shows in play: the first
// group attacks the nearest ally and its healer mends the group; the second
// group heads for the enemy camp until an ally comes within its reach.
#include "data/Stage.h"

// Enemy 1, the record of every placed enemy, learns a map recovery skill
// (appended to skill list 0) at level 1; the placement on the healer's cell
// is the one whose movement AI uses it.
constexpr int kSampleHealerX = 14;
constexpr int kSampleHealerY = 2;
extern const char kSampleHealSkillName[];
constexpr int kSampleHealValue = 20;

// The skill table and enemy 1: the recovery skill, learnt at level 1, and an
// explicit battle AI (the normal attack).
void AddSampleEnemyRecords();
// Skill list 0's entry of the recovery skill (0 when the table lacks it).
int SampleHealSkill();
// The movement AI of the stage's placements (built by BuildSampleStage).
void SetSampleEnemyAi(cStage &stage);
