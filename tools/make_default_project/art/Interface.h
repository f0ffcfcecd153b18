#pragma once
// The game's own pictures: the window skin, the title picture and its
// command strips, the stage-end words, the mark sheet, the icons, the small
// and the battle digits, the battle interface and its frame. Words come
// from the machine's Japanese font; a function returns false when no text
// could be drawn.
#include <string>
#include <vector>

#include "tools/make_default_project/art/Canvas.h"

// 640 x 480, opaque: boxes are cut from its top-left corner and centred on
// its size.
Canvas WindowSkinPicture();
bool TitlePicture(const std::string &title, Canvas *out);
// One 32-pixel strip per command, its words at the left.
bool CommandStrips(const std::vector<std::string> &words, int width, Canvas *out);
// 320 x 256: "CLEAR!" in the top half, "GAME OVER" in the bottom half.
bool StageEndWords(Canvas *out);
// 128 x 192: cursors, marks, HP bar colours and the world-map party marker.
Canvas MarkSheet();
// 16 x 16 icons, 32 a row, 16 rows.
Canvas SymbolSheet();
// A number in a 3 x 5 digit font scaled by `scale`, centred in a box.
void TinyNumber(Canvas &c, int value, int x, int y, int w, int h, int scale, Rgb ink);
// The debug sheet: 64 numbered 32-pixel cells.
Canvas DebugSheet();
// The digits 0 .. 9, 8 x 8 each, side by side.
Canvas SmallDigitStrip();
bool BattleUiSheet(Canvas *out);
bool BattleDigitSheet(Canvas *out);
Canvas BattleFrameSheet();
