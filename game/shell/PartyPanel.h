#pragma once
// The party drawings of the preparation, map and battle scenes: the 8 x 8
// panel of the 64 roster slots and the line of shown party values.
#include <string>

#include "game/shell/Surface.h"

// A 256 x 256 window at (x, y) and every used roster slot's map chip in 8
// rows of 8 cells of 32 pixels. In battle-command mode 1 button 6 toggles
// the party's equipped-skill icons (sound 5); in other modes they are off.
void DrawPartyPanel(SURFACE_DATA *dest, int x, int y, int mode);
// "%s %d%s" (name, value, unit) of every party variable shown in the party
// status, in table order, joined by two blanks.
std::string PartyValuesText();
// PartyValuesText in a box sized to it at (x, y).
void FormatPartyValues(SURFACE_DATA *dest, int x, int y);
