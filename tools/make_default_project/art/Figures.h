#pragma once
// The people of the shipped pictures: a figure per class seen from the side
// in every frame of the battle sheets, seen from the front on the map chips,
// the event graphics and the world map's party marker.
#include "tools/make_default_project/art/Canvas.h"

// Frames of a battle strip, side by side, each 48 x 48; the figure faces
// left (the game mirrors it for the left side).
enum BattleFrame {
    kFrameStand, kFrameBreathe, kFrameStepA, kFrameStepB, kFrameWindUp, kFrameStrike, kFrameHurt, kFrameDown,
    kBattleFrameCount
};
constexpr int kBattleCell = 48;
constexpr int kCharacterRows = 20;

// The body colours of a class graphic: blue for the ally looks, red for the
// enemy looks, other families for the graphics the sample does not use.
struct TeamColours {
    Rgb main, dark, trim;
};
TeamColours LookColours(int graphic);
TeamColours AllyColours();
TeamColours EnemyColours();
// The class figure (fighter, archer, healer, heavy) a graphic shows.
int LookFigure(int graphic);

// Character sheet k (1 .. 8): 8 frames x 20 strips of 48 x 48.
Canvas CharacterSheet(int sheet);
// The map's unit chips: 8 column pairs (ally, enemy) x 20 rows of 32 x 32.
Canvas MapCharaSheet();
// Event graphics: 16 column pairs (two blink frames) x 32 rows of 32 x 32.
Canvas EventSheet();
// World-map events: 2 columns (open, cleared) x 16 rows of 32 x 32.
Canvas WorldEventSheet();
// The world map's party marker (32 x 32) facing down, up, left or right
// (0 .. 3), step 0 or 1, drawn at (x, y).
void DrawWorldMarker(Canvas &c, int x, int y, int facing, int step);
