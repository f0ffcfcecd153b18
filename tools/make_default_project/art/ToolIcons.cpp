/*
 * Draws the editor's tool buttons. ToolStrip makes a strip of 16-pixel cells on the face grey and
 * has DrawIcon paint each icon into its cell from fills, frames, strokes and simple shapes.
 */
#include "tools/make_default_project/art/ToolIcons.h"

namespace {

const Rgb kInk = {30, 30, 40};

// x is the cell's left edge: shapes use cell-local x and the strip's own y from 0 to 14, and L
// shifts only x. A value not handled by the switch leaves the cell plain grey.
void DrawIcon(Canvas &c, int x, ToolIcon icon)
{
    auto L = [&](double x0, double y0, double x1, double y1, double w, Rgb col) { c.Line(x + x0, y0, x + x1, y1, w, col, true); };
    switch (icon) {
    case kToolChips:
        c.Fill(x + 2, 2, 6, 5, {96, 168, 72});
        c.Fill(x + 8, 2, 6, 5, {52, 110, 200});
        c.Fill(x + 2, 7, 6, 5, {140, 134, 128});
        c.Fill(x + 8, 7, 6, 5, {40, 110, 50});
        c.Frame(x + 1, 1, 14, 12, 1, kInk);
        break;
    case kToolEnemies:
        c.Ellipse(x + 8, 4.5, 3, 3, {240, 200, 160}, true);
        c.Polygon({{x + 4.0, 13.0}, {x + 5.0, 8.0}, {x + 11.0, 8.0}, {x + 12.0, 13.0}}, {205, 55, 50}, true);
        break;
    case kToolEvents:
        c.Fill(x + 3, 6, 10, 7, {175, 110, 50});
        c.Fill(x + 3, 4, 10, 3, {150, 90, 40});
        c.Fill(x + 7, 6, 2, 3, {240, 200, 70});
        c.Frame(x + 2, 3, 12, 11, 1, kInk);
        break;
    case kToolPlay:
        c.Polygon({{x + 4.0, 2.0}, {x + 13.0, 7.5}, {x + 4.0, 13.0}}, {40, 160, 60}, true);
        break;
    case kToolPen:
        L(3, 12, 11, 4, 2.5, {230, 190, 60});
        L(11, 4, 13, 2, 2.5, {220, 120, 120});
        L(2.5, 12.5, 3.5, 11.5, 1.5, kInk);
        break;
    case kToolLine: L(3, 12, 13, 2, 1.5, kInk); break;
    case kToolRect: c.Frame(x + 2, 3, 12, 9, 1, kInk); break;
    case kToolFill:
        c.Polygon({{x + 3.0, 7.0}, {x + 8.0, 2.0}, {x + 13.0, 7.0}, {x + 8.0, 12.0}}, {230, 230, 240}, true);
        // Four strokes outline the diamond, and a blue drop hangs at its lower right.
        L(3, 7, 8, 2, 1, kInk), L(8, 2, 13, 7, 1, kInk), L(13, 7, 8, 12, 1, kInk), L(8, 12, 3, 7, 1, kInk);
        c.Ellipse(x + 13.5, 11, 1.6, 2, {52, 110, 200}, true);
        break;
    }
}

}  // namespace

Canvas ToolStrip(const std::vector<ToolIcon> &icons)
{
    // Icon i goes in the cell at x = 16 i, in the vector's order; an empty list asks for a
    // zero-width canvas.
    Canvas c(16 * static_cast<int>(icons.size()), 15, kToolFace);
    for (size_t i = 0; i < icons.size(); ++i) DrawIcon(c, static_cast<int>(i) * 16, icons[i]);
    return c;
}
