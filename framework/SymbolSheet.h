#pragma once
// The editor's symbol sheet, "image\\Symbol.*": the 16 x 16 icons that a
// message text shows in place of a "#P" code ("#P12." is cell 12, counted
// row by row). Loaded the first time something asks for it; the symbol
// combos list its cell numbers and every preview draws its cells from here.
#include <string>

#include "data/Containers.h"
#include "framework/Dib.h"

extern DIB_CLASS g_dibSymbolImages;
constexpr int kSymbolCell = 16;

// Loads the sheet of the current project unless it is loaded; 1 when it is
// there. A sheet that cannot be read leaves no symbols (an empty number
// list, blank previews) and is tried again at the next call.
int LoadSymbolSheet();
// The number of whole cells of the sheet.
int SymbolCount();
// "0" to "n - 1" for the n whole cells (the sheet is loaded first).
void FillNumberList(VECTOR_CLASS<std::string> &out);
// Copies symbol n to (x, y) of the surface; nothing for a number outside
// the sheet.
void DrawSymbolCell(DIB_CLASS &dst, int x, int y, int n);
// The same, stretched to size x size pixels.
void DrawSymbolCellScaled(DIB_CLASS &dst, int x, int y, int n, int size);
