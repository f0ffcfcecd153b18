/*
 * Paints animation sheets of spell and attack effects on a key-coloured background: 16 columns of
 * 64-pixel cells, one row per frame for 8 frames. Column e draws kind e % 8, so the eight kinds
 * appear twice, once in each colour set of kColours, and the sheet number decides which set comes
 * first. DrawEffect derives each cell's shapes from the frame number alone, using only hard-edged
 * shapes so no edge mixes with the key. It then outlines the cell and dithers the last two frames
 * away.
 */
#include "tools/make_default_project/art/Effects.h"

#include <algorithm>
#include <cmath>

namespace {

// DrawEffect's fixed offsets (32 for the centre, 54, 58, 60) assume this cell size.
constexpr int kCell = 64;
constexpr int kFrames = 8;
constexpr double kPi = 3.14159265358979;

// kRings has no case of its own and is drawn by the default branch; kKindCount is also the length
// of each colour row.
enum Kind { kSlash, kImpact, kArrow, kHeal, kFire, kIce, kThunder, kRings, kKindCount };

// Light colours of each kind, and of the kinds in the other half.
const Rgb kColours[2][kKindCount] = {
    {{255, 255, 240}, {255, 230, 120}, {230, 230, 200}, {140, 255, 170}, {255, 140, 50}, {170, 230, 255}, {255, 250, 120}, {200, 160, 255}},
    {{255, 180, 180}, {255, 160, 220}, {200, 255, 200}, {255, 250, 160}, {120, 200, 255}, {220, 200, 255}, {160, 255, 255}, {255, 200, 120}},
};

// Makes 2 * points vertices, alternating between r and 0.4 r, pi / points apart and starting
// pointing right; 4 points give 8 vertices 45 degrees apart.
void Star(Canvas &c, double cx, double cy, double r, int points, Rgb col)
{
    std::vector<Point> pts;
    for (int k = 0; k < points * 2; ++k) {
        const double a = k * kPi / points, rr = k % 2 ? r * 0.4 : r;
        pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
    }
    c.Polygon(pts, col, true);
}

void DrawEffect(Canvas &c, int x, int y, int kind, Rgb col, int f)
{
    // Frame 0 gives t = 0.125 and frame 7 gives t = 1, so t is never 0.
    const double t = (f + 1) / double(kFrames);  // 0 .. 1 through the effect
    const double cx = x + 32, cy = y + 32;
    const Rgb core = Mix(col, {255, 255, 255}, 0.6);
    switch (kind) {
    case kSlash: {
        // A curved cut from the top right to the bottom left, drawn out
        // over the first frames, thickest in its middle.
        const int steps = 24, shown = std::min(steps, int(steps * t * 1.6) + 1);
        // The count of segments drawn grows with t: frame 0 gives int(24 * 0.125 * 1.6) + 1 = 5,
        // frame 3 gives 20, and from frame 4 on all 24.
        for (int k = 0; k < shown; ++k) {
            const double u = double(k) / steps, v = double(k + 1) / steps;
            auto px = [&](double w) { return x + 54 - 44 * w + 10 * std::sin(w * kPi); };
            auto py = [&](double w) { return y + 6 + 52 * w - 6 * std::sin(w * kPi); };
            // The width is 1.5 at the ends and 8.5 in the middle.
            const double width = 1.5 + 7 * std::sin(u * kPi);
            c.Line(px(u), py(u), px(v), py(v), width, col, true);
            c.Line(px(u), py(u), px(v), py(v), width * 0.4, core, true);
        }
        break;
    }
    case kImpact:
        // The radius 6 + 22 sin(t pi) is largest around frame 3 and shrinks back to about 6 at
        // frame 7.
        Star(c, cx, cy, 6 + 22 * std::sin(t * kPi), 8, col);
        Star(c, cx, cy, 3 + 10 * std::sin(t * kPi), 8, core);
        break;
    case kArrow:
        // Frames 0 to 2 draw a shaft from the right edge whose length grows 18 pixels a frame (4,
        // 22, 40); from frame 3 a burst appears left of the centre.
        if (f < 3) c.Line(x + 60 - f * 18, cy, x + 64, cy, 2, col, true);
        else Star(c, cx - 10, cy, 4 + 10 * std::sin((t - 0.3) * kPi), 6, col);
        break;
    case kHeal:
        for (int k = 0; k < 7; ++k) {
            // Seven sparkles 7.5 pixels apart rise 7.5 pixels a frame; fmod wraps each one back to
            // the bottom after 56 pixels, and k * 13 staggers their heights.
            const double px = x + 10 + k * 7.5, py = y + 56 - std::fmod(t * 60 + k * 13, 56);
            Star(c, px, py, 3 + (k % 2) * 1.5, 4, k % 2 ? core : col);
        }
        break;
    case kFire:
        for (int k = 0; k < 5; ++k) {
            // Height 14 + 26 sin(t pi), scaled by 0.6, 0.8 or 1.0 as (k + f) % 3 cycles, so
            // neighbouring flames differ from frame to frame.
            const double h = 14 + 26 * std::sin(t * kPi) * (0.6 + 0.4 * ((k + f) % 3) / 2.0);
            const double px = x + 12 + k * 10;
            c.Polygon({{px - 6, y + 58.0}, {px, y + 58 - h}, {px + 6, y + 58.0}}, col, true);
            c.Polygon({{px - 3, y + 58.0}, {px, y + 58 - h * 0.5}, {px + 3, y + 58.0}}, core, true);
        }
        break;
    case kIce:
        for (int k = 0; k < 6; ++k) {
            // Six shards 60 degrees apart turn 0.2 radians a frame; their sides reach 8 + 18 t,
            // and each tip lies 6 pixels further out.
            const double a = k * kPi / 3 + f * 0.2, r = 8 + 18 * t;
            c.Polygon({{cx, cy}, {cx + std::cos(a - 0.12) * r, cy + std::sin(a - 0.12) * r}, {cx + std::cos(a) * (r + 6), cy + std::sin(a) * (r + 6)},
                       {cx + std::cos(a + 0.12) * r, cy + std::sin(a + 0.12) * r}}, col, true);
        }
        c.Ellipse(cx, cy, 5, 5, core, true);
        break;
    case kThunder: {
        // Frames 5 and 7 stay empty, so the bolt flickers before it ends.
        if (f % 2 == 1 && f > 4) break;
        double px = cx + 6, py = y + 2;
        for (int k = 0; k < 6; ++k) {
            // Six steps of 10 pixels alternate 8 pixels either side of the centre, from y + 2 down
            // to y + 62.
            const double nx = cx + ((k % 2) ? -8 : 8), ny = py + 10;
            c.Line(px, py, nx, ny, 3.5, col, true);
            c.Line(px, py, nx, ny, 1.2, core, true);
            px = nx, py = ny;
        }
        break;
    }
    default:
        for (int k = 0; k < 3; ++k) {
            // Three rings 9 pixels apart grow 30 t; fmod keeps each radius between 6 and 33,
            // wrapping back to the smallest.
            const double r = 6 + std::fmod(t * 30 + k * 9, 27);
            for (int s = 0; s < 24; ++s) {
                // Each ring is 24 chords of 15 degrees.
                const double a0 = s * kPi / 12, a1 = a0 + kPi / 12;
                c.Line(cx + std::cos(a0) * r, cy + std::sin(a0) * r, cx + std::cos(a1) * r, cy + std::sin(a1) * r, 1.6, col, true);
            }
        }
        break;
    }
    // The outline follows everything drawn in the cell. Frame 6 then clears pixels where (i + 2j)
    // % 3 is 0, about a third of them, and frame 7 clears a checkerboard, half of them.
    c.Outline(x, y, kCell, kCell, kLineColour);
    // The last frames thin out.
    if (f >= kFrames - 2)
        for (int j = 0; j < kCell; ++j)
            for (int i = 0; i < kCell; ++i)
                if ((i + j * (f == kFrames - 1 ? 1 : 2)) % (f == kFrames - 1 ? 2 : 3) == 0) c.Set(x + i, y + j, kKeyColour);
}

}  // namespace

Canvas EffectSheet(int sheet)
{
    // The sheet is 1024 x 512 and starts entirely key-coloured.
    Canvas c(16 * kCell, kFrames * kCell, kKeyColour);
    for (int e = 0; e < 16; ++e)
        for (int f = 0; f < kFrames; ++f) {
            // For sheet 1, columns 0 to 7 use colour set 0 and columns 8 to 15 use set 1; sheet 2
            // swaps them.
            const int kind = e % kKindCount, half = (e / kKindCount + sheet - 1) % 2;
            DrawEffect(c, e * kCell, f * kCell, kind, kColours[half][kind], f);
        }
    return c;
}
