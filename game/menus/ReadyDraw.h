#pragma once
// Drawing pieces the preparation scene's phases share: the back buffer,
// the cursor sprites of the windows-and-symbols image, system terms, and
// the status window of a unit.
#include "data/AcqSkill.h"
#include "data/Containers.h"
#include "game/shell/Surface.h"

class cChara;
class cCmd;

namespace readydraw {

// The back buffer, or null without a device (the rules still run).
SURFACE_DATA *Back();
// System term n, or "" past the table.
const char *Term(int n);
// 16 x 16 arrow of the active row, mark of a remembered row, and the
// 32 x 32 frames of a grid cell (frame 0 the cursor, 1 a chosen cell).
void Arrow(int x, int y);
void Mark(int x, int y);
void CellFrame(int x, int y, int frame);
// The status window of a unit at (x, y); nothing for null.
void UnitStatus(const cChara *unit, int x, int y);
// The window of a unit's skills of one list (slots, or its reserve) at
// (x, y): `rows` rows from `top` under the list's header, with the help
// line of entry `helpRow` 24 pixels above (-1: none; see HelpLinePlace).
void UnitSkills(const cChara *unit, int list, int reserve, int x, int y, int top, int rows, int helpRow);
// The next list usable in `kind` after `list`, at the next-list point.
void NextUnitSkills(const cChara *unit, int list, int kind);
// The unit's entries of a list (slots or reserve), or null.
VECTOR_CLASS<cAcqSkill> *UnitEntries(cChara *unit, int list, int reserve);
// Where a skill's help line stands for a window at (x, y): 24 pixels above
// it, moved left as far as the line's box would stand past the screen's
// right edge.
void HelpLinePlace(int x, int y, int *hx, int *hy);
// A text in a box centred on the screen.
void CentredMessage(const char *text);
// The size of the box the window font draws around a text with this indent
// (the box's frame lies outside it).
void TextBoxSize(const char *text, int indent, int *w, int *h);
// Moves (x, y) so that a w x h box with the window font's frame around it
// lies inside the 640 x 480 screen: left and up by what would stand past
// the right and bottom edges, never past the left and top ones.
void KeepBoxOnScreen(int &x, int &y, int w, int h);

}  // namespace readydraw
