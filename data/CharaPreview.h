#pragma once
// The value preview of the ally and enemy pages: the nine parameter values a
// record has at a level in the game ("ゲーム値": the record as it stands) and
// the reference values of its class ("参考値": every value following the
// class, as if the record's own initial and final values were all 0).
#include "data/Chara.h"

class cEnemy;
class cFriend;

enum ValuePreviewKind { kPreviewGame = 0, kPreviewReference = 1 };

// The nine values at `level` (limited to the class's level limit), without
// random growth (a record's random senses and skills still draw). Enemies are
// scaled by the system settings' enemy percentages: the values that follow
// the class for "ゲーム値", all of them for "参考値".
void PreviewValues(const cFriend &record, int level, int kind, int out[kParamCount]);
void PreviewValues(const cEnemy &record, int level, int kind, int out[kParamCount]);
