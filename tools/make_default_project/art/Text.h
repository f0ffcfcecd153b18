#pragma once
// Words painted into pictures with the machine's Japanese font: GDI renders
// each text into a memory bitmap with smoothed edges, and the coverage is
// laid over the canvas with a vertical colour blend and an outline.
#include <string>

#include "tools/make_default_project/art/Canvas.h"

struct TextStyle {
    int height;         // cell height of the font in pixels
    Rgb top, bottom;    // the letters' colour, blended from top to bottom
    Rgb outline;        // drawn around the letters
    int outlineWidth;   // 0: none
    bool bold;
};

// The face the texts are drawn with, "" before the first text or when no
// Japanese face was found.
std::string TextFaceName();

// Draws `text` (the program's multi-byte code page) with its top-left at
// (x, y); returns the width painted, or -1 when the text cannot be drawn.
int DrawTextAt(Canvas &c, const char *text, int x, int y, const TextStyle &style);
// Centres `text` in the box.
int DrawTextCentred(Canvas &c, const char *text, int x, int y, int w, int h, const TextStyle &style);
// The width and height `text` takes in `style`, outline included.
bool MeasureText(const char *text, const TextStyle &style, int *w, int *h);
