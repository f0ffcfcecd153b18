#pragma once
// The shipped project's database: the game's title, its party variables
// (money, difficulty and scouting power each on its own), four classes for
// the allies and four for the enemies, the named allies and enemies on them,
// the skills of list 0 with their prices, the music and sound-effect tables
// with the situation music and system sounds on them, and the help topics of
// the preparation menu.
#include "data/Event.h"

// The game's title, the window caption of the game.
extern const char kSampleGameName[];

// Party variables: row 0 the money, row 1 the difficulty, row 2 the scouting
// power that every level gained adds to (common variables 1, 2 and 3); a new
// game starts at difficulty 0.
constexpr int kSampleMoneyVar = 0;
constexpr int kSampleDifficultyVar = 1;
constexpr int kSampleScoutVar = 2;
constexpr int kSamplePartyVarRows = 3;
// The first of the battle backgrounds (one per terrain, in terrain order)
// after the database's two stock background rows.
constexpr int kSampleFirstBattleBack = 2;

// Classes 1 to 4 are the allies' (blue figures), 5 to 8 the enemies' (red
// ones), in the same order: fighter, archer, healer, heavy.
constexpr int kSampleClassFighter = 1;
constexpr int kSampleClassArcher = 2;
constexpr int kSampleClassHealer = 3;
constexpr int kSampleClassHeavy = 4;
constexpr int kSampleClassKinds = 4;
constexpr int kSampleEnemyClassBase = 4;  // enemy class = ally class + 4
constexpr int kSampleClassRows = 1 + 2 * kSampleClassKinds;

// Allies 1 to 4 and enemies 1 to 4, one of each class in that order.
constexpr int kSampleAllyRows = 1 + kSampleClassKinds;
constexpr int kSampleEnemyRows = 1 + kSampleClassKinds;
constexpr int kSampleAllyLeader = 1;
constexpr int kSampleAllyArcher = 2;
constexpr int kSampleAllyHealer = 3;
constexpr int kSampleAllyHeavy = 4;
constexpr int kSampleEnemyFighter = 1;
constexpr int kSampleEnemyArcher = 2;
constexpr int kSampleEnemyHealer = 3;
constexpr int kSampleEnemyHeavy = 4;

// Skills of list 0 past "ヒール" (skill 2): the normal attack is skill 1.
constexpr int kSampleAttackSkill = 1;
constexpr int kSampleFireSkill = 3;    // "ファイア", a magic attack, sold
constexpr int kSampleShotSkill = 4;    // "射撃", the archers' normal attack
constexpr int kSampleSwordSkill = 5;   // "鉄の剣", equipment, sold
constexpr int kSampleSkillRows = 6;
// The shop's prices: its three goods together (600G) leave a new party's
// 1000G enough to hire the heavy knight (200G + 50G a level). It buys back
// at half the price.
constexpr int kSampleSwordPrice = 200;
constexpr int kSampleFirePrice = 300;
constexpr int kSampleHealPrice = 100;
constexpr int kSampleSellPercent = 50;

// Music rows: 1 "bgm\\Free.ogg", 2 "bgm\\Title.ogg".
constexpr int kSampleMusicFree = 1;
constexpr int kSampleMusicTitle = 2;

// The title, party variables, difficulty, music and sound tables and
// slots, help topics (g_System and g_Database).
void SetSampleSystem();
// Names, values and growth of the classes (the table is made anew).
void SetSampleClasses();
// The skills past "ヒール": appended to list 0 (which must end with it), and
// the normal attack named.
void SetSampleSkills();
// The ally and enemy tables made anew with their names and classes.
void SetSampleCharacters();
