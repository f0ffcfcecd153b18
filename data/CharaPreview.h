#pragma once
// The value preview of the ally and enemy pages: the nine parameter values a
// record has at a level in the game ("ゲーム値": the record as it stands) and
// the reference values of its class ("参考値": every value following the
// class, as if the record's own initial and final values were all 0).
#include "data/Chara.h"

class cEnemy;
class cFriend;

enum ValuePreviewKind { kPreviewGame = 0, kPreviewReference = 1 };

// The nine values at `level` (limited to the class's level limit), with the
// mean growth and no random draw; a record with random growth grows on the
// middle of the system's growth-timing range instead of its own timing. An
// ally gives each parameter's value; an enemy is scaled by the system
// settings' enemy percentages (the values that follow the class for
// "ゲーム値", all of them for "参考値") and gives its current values, the ones
// it fights with. The record's class must exist (the pages test it first).
void PreviewValues(const cFriend &record, int level, int kind, int out[kParamCount]);
void PreviewValues(const cEnemy &record, int level, int kind, int out[kParamCount]);
