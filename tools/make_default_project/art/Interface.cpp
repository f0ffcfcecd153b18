/*
 * Builds the interface pictures of the sample project, each returned as a Canvas or written
 * through an out pointer: the window skin, title, command words, end-of-stage words, marks, icons,
 * digit strips and battle interface parts. Local helpers draw single cells, such as arrows, corner
 * brackets, checker marks and 16-pixel icons chosen by number, and TinyNumber writes numbers in a
 * 3 x 5 pixel font. The functions that draw text return false as soon as a text call reports a
 * negative result, and then leave the out canvas untouched; the others cannot fail.
 */
#include "tools/make_default_project/art/Interface.h"

#include <cmath>
#include <string>

#include "tools/make_default_project/SampleLooks.h"
#include "tools/make_default_project/art/Figures.h"
#include "tools/make_default_project/art/Text.h"

namespace {

const Rgb kWindowBlue = {28, 40, 96};
const Rgb kGold = {240, 200, 70};
const Rgb kWhite = {250, 250, 250};
// The list pointer: told from the white words beside it.
const Rgb kPointerGold = {255, 232, 120};

// 3 x 5 digits for the smallest numbers.
const char *const kDigits[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                 "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                 "111101111101111", "111101111001111"};

// A pointing triangle at (x, y) of size s, pointing right or down.
void Arrow(Canvas &c, double x, double y, double s, bool down, Rgb col)
{
    // Pointing down, the triangle is s wide and 0.8 s tall; pointing right, it is s tall and 0.8 s
    // wide.
    if (down) c.Polygon({{x, y}, {x + s, y}, {x + s / 2, y + s * 0.8}}, col, true);
    else c.Polygon({{x, y}, {x + s * 0.8, y + s / 2}, {x, y + s}}, col, true);
}

// Corner brackets inside a 32-pixel cell.
void Brackets(Canvas &c, int x, int y, Rgb col)
{
    // Each bracket arm is nine pixels long from its corner.
    const int n = 9;
    // A dark bracket four pixels thick, the colour two pixels inside it.
    for (int k = 0; k < 2; ++k) {
        // The dark pass comes first and the coloured pass, one pixel in and two thick, overwrites
        // its middle, so the colour keeps a one-pixel dark edge on both sides.
        const Rgb ink = k ? col : kLineColour;
        const int t = k ? 2 : 4, off = k ? 1 : 0;
        // Each line fills the horizontal and the vertical arm of one corner: top left, top right,
        // bottom left, then bottom right.
        c.Fill(x + off, y + off, n, t, ink), c.Fill(x + off, y + off, t, n, ink);
        c.Fill(x + 32 - off - n, y + off, n, t, ink), c.Fill(x + 32 - off - t, y + off, t, n, ink);
        c.Fill(x + off, y + 32 - off - t, n, t, ink), c.Fill(x + off, y + 32 - off - n, t, n, ink);
        c.Fill(x + 32 - off - n, y + 32 - off - t, n, t, ink), c.Fill(x + 32 - off - t, y + 32 - off - n, t, n, ink);
    }
}

// A see-through cell mark: every other pixel of a colour, a solid rim.
void Checker(Canvas &c, int x, int y, Rgb col, int phase)
{
    // Only the inner 30 x 30 pixels are touched; phase 0 and 1 light complementary pixels, so two
    // frames with different phases alternate the pattern.
    for (int j = 1; j < 31; ++j)
        for (int i = 1; i < 31; ++i)
            if ((i + j + phase) % 2 == 0) c.Set(x + i, y + j, col);
    // The rim uses a brightened version of the same colour.
    c.Frame(x + 1, y + 1, 30, 30, 1, Shade(col, 1.2));
}

TextStyle Style(int height, Rgb top, Rgb bottom, int outline = 2, bool bold = true)
{
    // Every style here outlines in kLineColour; only the size, the two fill colours, the outline
    // width and the weight vary.
    return TextStyle{height, top, bottom, kLineColour, outline, bold};
}

void Icon(Canvas &c, int n)
{
    // Icons sit 32 to a row in 16-pixel cells; icon 33 has its corner at (16, 16).
    const double x = (n % 32) * 16, y = (n / 32) * 16;
    auto L = [&](double x0, double y0, double x1, double y1, double w, Rgb col) { c.Line(x + x0, y + y0, x + x1, y + y1, w, col, true); };
    auto E = [&](double cx, double cy, double rx, double ry, Rgb col) { c.Ellipse(x + cx, y + cy, rx, ry, col, true); };
    auto P = [&](std::vector<Point> pts, Rgb col) {
        for (Point &p : pts) p = {x + p.x, y + p.y};
        c.Polygon(pts, col, true);
    };
    auto Ring = [&](double cx, double cy, double r, double w, Rgb col) {
        for (int k = 0; k < 16; ++k) {
            // Sixteen steps of 0.3927 radians, an eighth of pi, close the circle as a polygon of
            // line segments.
            const double a0 = k * 0.3927, a1 = a0 + 0.3927;
            L(cx + std::cos(a0) * r, cy + std::sin(a0) * r, cx + std::cos(a1) * r, cy + std::sin(a1) * r, w, col);
        }
    };
    const Rgb metal = {200, 205, 220}, wood = {150, 100, 55};
    switch (n) {
    case kIconSword: L(3, 13, 12, 4, 2, metal); L(3.5, 9.5, 6.5, 12.5, 1.5, kGold); L(2, 14, 4, 12, 1.5, wood); break;
    case kIconBow:
        for (int k = 0; k < 6; ++k) {
            // Six steps of 0.4 radians from -1.2 trace the bow's arc, which is flattened
            // vertically by using radius 6 for y against 8 for x.
            const double a0 = -1.2 + k * 0.4, a1 = a0 + 0.4;
            L(4 + std::cos(a0) * 8, 8 + std::sin(a0) * 6, 4 + std::cos(a1) * 8, 8 + std::sin(a1) * 6, 1.6, wood);
        }
        L(6.9, 2.4, 6.9, 13.6, 0.7, {240, 240, 240});
        break;
    case kIconStaff: L(4, 14, 11, 5, 1.6, wood); E(11.5, 4.5, 2.6, 2.6, {120, 220, 240}); break;
    case kIconShield: P({{3, 2}, {13, 2}, {13, 8}, {8, 14}, {3, 8}}, {60, 110, 215}); L(8, 3.5, 8, 12, 1.2, kGold); L(4.5, 6, 11.5, 6, 1.2, kGold); break;
    case kIconPotion: E(8, 10, 4.5, 4.5, {220, 70, 90}); P({{6.5, 2}, {9.5, 2}, {9.5, 6}, {6.5, 6}}, {220, 230, 240}); break;
    case kIconBook: P({{3, 3}, {13, 3}, {13, 13}, {3, 13}}, {140, 60, 160}); L(5, 3, 5, 13, 1, kGold); break;
    case kIconSpear: L(2, 14, 12, 4, 1.4, wood); P({{11, 2}, {14, 2}, {14, 5}, {12, 6}, {10, 4}}, metal); break;
    case kIconAxe: L(4, 14, 10, 4, 1.6, wood); P({{8, 2}, {14, 4}, {13, 9}, {9, 6}}, metal); break;
    case kIconArmour: P({{3, 3}, {13, 3}, {12, 14}, {4, 14}}, metal); P({{6, 3}, {10, 3}, {8, 6}}, {80, 80, 100}); break;
    case kIconRing: Ring(8, 9, 4, 1.6, kGold); E(8, 3.5, 2, 2, {120, 220, 255}); break;
    case kIconHeart: E(5.5, 6, 3.2, 3.2, {240, 80, 110}); E(10.5, 6, 3.2, 3.2, {240, 80, 110}); P({{2.5, 7}, {13.5, 7}, {8, 14}}, {240, 80, 110}); break;
    case kIconFire: P({{8, 1}, {13, 9}, {11, 14}, {5, 14}, {3, 9}}, {240, 110, 40}); E(8, 10.5, 2.5, 3, {255, 220, 90}); break;
    case kIconIce: L(8, 2, 8, 14, 1.5, {170, 230, 255}); L(3, 5, 13, 11, 1.5, {170, 230, 255}); L(3, 11, 13, 5, 1.5, {170, 230, 255}); break;
    case kIconThunder: P({{9, 1}, {4, 9}, {8, 9}, {6, 15}, {12, 6}, {8, 6}}, {255, 230, 60}); break;
    case kIconBoot: P({{5, 2}, {9, 2}, {9, 10}, {14, 11}, {14, 14}, {5, 14}}, {150, 100, 55}); break;
    case kIconStar: {
        std::vector<Point> s;
        for (int k = 0; k < 10; ++k) {
            // Ten points at steps of 0.6283 radians, a fifth of pi, starting straight up,
            // alternate between the outer and the inner radius to form a five-pointed star.
            const double a = -1.5708 + k * 0.6283, r = k % 2 ? 2.8 : 6.5;
            s.push_back({8 + std::cos(a) * r, 8.5 + std::sin(a) * r});
        }
        P(s, kGold);
        break;
    }
    case kIconCoin: E(8, 8, 6, 6, kGold); E(8, 8, 3.5, 3.5, {250, 225, 120}); break;
    case kIconKey: Ring(5, 6, 2.5, 1.4, kGold); L(7, 8, 13, 14, 1.6, kGold); L(11, 12, 13, 10, 1.4, kGold); break;
    case kIconSkull: E(8, 7, 5.5, 5, {235, 230, 220}); P({{5, 10}, {11, 10}, {10, 14}, {6, 14}}, {235, 230, 220}); E(6, 7, 1.3, 1.5, {40, 30, 40}); E(10, 7, 1.3, 1.5, {40, 30, 40}); break;
    case kIconWing: P({{2, 12}, {6, 3}, {14, 2}, {11, 6}, {13, 7}, {9, 10}, {10, 12}}, {240, 245, 255}); break;
    case kIconUp: P({{8, 2}, {14, 9}, {10, 9}, {10, 14}, {6, 14}, {6, 9}, {2, 9}}, {90, 220, 110}); break;
    case kIconDown: P({{8, 14}, {14, 7}, {10, 7}, {10, 2}, {6, 2}, {6, 7}, {2, 7}}, {230, 90, 80}); break;
    case kIconClock: E(8, 8, 6, 6, {230, 230, 240}); L(8, 8, 8, 4, 1.2, {40, 40, 60}); L(8, 8, 11, 9, 1.2, {40, 40, 60}); break;
    case kIconGem: P({{4, 6}, {6, 3}, {10, 3}, {12, 6}, {8, 13}}, {90, 220, 200}); L(4, 6, 12, 6, 0.8, {200, 255, 240}); break;
    // An unknown number draws nothing and skips the outline.
    default: return;
    }
    // The outline is drawn after the icon so it surrounds whatever was painted.
    c.Outline(int(x), int(y), 16, 16, kLineColour);
}

}  // namespace

Canvas WindowSkinPicture()
{
    Canvas c(640, 480, kWindowBlue);
    // A vertical gradient with grain over the whole skin, then a bevel drawn on top.
    c.VGradient(0, 0, 640, 480, {34, 48, 110}, {18, 26, 70});
    c.Grain(0, 0, 640, 480, 0.03, 7);
    // A bevel on the two edges every box shares: top and left.
    c.Fill(0, 0, 640, 1, {150, 170, 230});
    c.Fill(0, 0, 1, 480, {150, 170, 230});
    // The second, darker line sits one pixel inside the bright one, giving a two-step bevel.
    c.Fill(1, 1, 639, 1, {80, 100, 170});
    c.Fill(1, 1, 1, 479, {80, 100, 170});
    return c;
}

bool TitlePicture(const std::string &title, Canvas *out)
{
    Canvas c(640, 480, {20, 24, 60});
    c.VGradient(0, 0, 640, 300, {14, 18, 54}, {160, 90, 110});
    c.VGradient(0, 300, 640, 180, {40, 44, 70}, {18, 20, 36});
    // Ninety star pixels whose positions and tints come from Hash01 with fixed seeds, so the sky
    // is the same on every run; they stay in the top 220 rows.
    for (int k = 0; k < 90; ++k)
        c.Set(int(Hash01(k, 1, 60) * 640), int(Hash01(k, 2, 60) * 220), Mix({200, 210, 255}, kWhite, Hash01(k, 3, 60)));
    // Hills and a castle against the dawn.
    for (int x = 0; x < 640; ++x) {
        // Two sines give each column a hill height between 12 and 68 pixels, filled up from the
        // horizon at row 300.
        const double h = 40 + 18 * std::sin(x / 90.0) + 10 * std::sin(x / 31.0 + 1);
        c.Fill(x, 300 - int(h), 1, int(h), {36, 40, 72});
    }
    const Rgb wall = {30, 32, 60};
    c.Fill(420, 190, 120, 80, wall);
    c.Fill(440, 150, 26, 120, wall);
    c.Fill(500, 140, 26, 130, wall);
    for (int k = 0; k < 6; ++k) c.Fill(420 + k * 20, 182, 12, 8, wall);
    c.Polygon({{436.0, 150.0}, {453.0, 118.0}, {470.0, 150.0}}, wall);
    c.Polygon({{496.0, 140.0}, {513.0, 104.0}, {530.0, 140.0}}, wall);
    c.Fill(452, 200, 4, 8, {250, 210, 120});
    c.Fill(510, 180, 4, 8, {250, 210, 120});
    // A sword standing behind the title.
    c.Line(200, 250, 200, 60, 10, {200, 205, 220});
    c.Line(198, 250, 198, 70, 2, {245, 248, 255});
    c.Line(170, 228, 230, 228, 8, kGold);
    c.Line(200, 232, 200, 262, 7, {130, 80, 45});
    c.Ellipse(200, 266, 6, 6, kGold);
    const TextStyle big{64, {255, 240, 170}, {230, 160, 50}, {40, 20, 30}, 4, true};
    // A failure in either text call returns false before out is written.
    if (DrawTextCentred(c, title.c_str(), 0, 90, 640, 110, big) < 0) return false;
    const TextStyle small = Style(18, {220, 225, 255}, {170, 180, 230}, 2, false);
    if (DrawTextCentred(c, "Sword of Quillmoor", 0, 196, 640, 30, small) < 0) return false;
    *out = c;
    return true;
}

bool CommandStrips(const std::vector<std::string> &words, int width, Canvas *out)
{
    const int rows = static_cast<int>(words.size());
    // One 32-pixel row per word, but at least one row, so an empty list still gives a valid
    // canvas.
    Canvas c(width, 32 * (rows > 0 ? rows : 1), kKeyColour);
    const TextStyle style = Style(24, kWhite, {200, 215, 255});
    // Each word sits two pixels in from the left and one pixel below the top of its row.
    for (int i = 0; i < rows; ++i)
        if (DrawTextAt(c, words[static_cast<size_t>(i)].c_str(), 2, 32 * i + 1, style) < 0) return false;
    *out = c;
    return true;
}

bool StageEndWords(Canvas *out)
{
    Canvas c(320, 256, kKeyColour);
    const TextStyle clear{72, {255, 250, 190}, {250, 170, 40}, {90, 40, 10}, 4, true};
    const TextStyle over{56, {230, 230, 250}, {130, 140, 200}, {50, 10, 30}, 4, true};
    // The canvas is split into two 128-pixel halves, the clear words above and the game-over words
    // below.
    if (DrawTextCentred(c, "CLEAR!", 0, 0, 320, 128, clear) < 0) return false;
    if (DrawTextCentred(c, "GAME OVER", 0, 128, 320, 128, over) < 0) return false;
    *out = c;
    return true;
}

Canvas MarkSheet()
{
    Canvas c(128, 192, kKeyColour);
    // (0, 0): the menu cursor, a gold arrow pointing at the command.
    Arrow(c, 10, 8, 16, false, kGold);
    // A pale line along the arrow's upper edge gives it a highlight.
    c.Line(11, 10, 22, 16, 1.2, {255, 245, 200}, true);
    c.Outline(0, 0, 32, 32, kLineColour);
    // (64, 0) the list pointer, (80, 0) the row marker.
    Arrow(c, 67, 3, 10, false, kPointerGold);
    c.Outline(64, 0, 16, 16, kLineColour);
    c.Ellipse(88, 8, 4, 4, {90, 220, 120}, true);
    c.Outline(80, 0, 16, 16, kLineColour);
    // (64, 16) the leader's crown, (80, 16) the flying unit's wing.
    c.Polygon({{66.0, 28.0}, {66.0, 20.0}, {69.0, 24.0}, {72.0, 18.0}, {75.0, 24.0}, {78.0, 20.0}, {78.0, 28.0}}, kGold, true);
    c.Outline(64, 16, 16, 16, kLineColour);
    c.Polygon({{82.0, 28.0}, {86.0, 19.0}, {94.0, 18.0}, {91.0, 22.0}, {93.0, 23.0}, {89.0, 26.0}}, {240, 245, 255}, true);
    c.Outline(80, 16, 16, 16, kLineColour);
    // (0, 32) the map cursor, (32, 32) the first chosen cell.
    Brackets(c, 0, 32, {255, 240, 120});
    Brackets(c, 32, 32, {120, 230, 255});
    // (0, 64) and (32, 64) the range mark's two frames (also the ally start
    // cells), (64, 64) the cells of a working list.
    Checker(c, 0, 64, {90, 150, 255}, 0);
    // Each pair holds the same mark in two colours and opposite checker phases, used as the two
    // frames of its animation.
    Checker(c, 32, 64, {140, 190, 255}, 1);
    Checker(c, 64, 64, {255, 110, 90}, 0);
    Checker(c, 96, 64, {255, 160, 130}, 1);
    // (64, 96) the HP bar's background, (64, 97) above 40 %, (64, 98) at most 40 %.
    c.Fill(64, 96, 30, 1, {40, 40, 50});
    c.Fill(64, 97, 30, 1, {90, 230, 110});
    c.Fill(64, 98, 30, 1, {240, 80, 70});
    // (64, 112) the set skill's mark.
    c.Polygon({{68.0, 118.0}, {70.0, 115.0}, {74.0, 115.0}, {76.0, 118.0}, {72.0, 125.0}}, {90, 220, 200}, true);
    c.Outline(64, 112, 16, 16, kLineColour);
    // Rows 4 and 5: the world map's party marker, down (0, 128), up
    // (64, 128), left (64, 160), right (0, 160), two steps each.
    const int cells[4][2] = {{0, 128}, {64, 128}, {64, 160}, {0, 160}};
    // Facing f takes the cell pair of row f in cells, and each step takes the next 32 pixels to
    // the right.
    for (int f = 0; f < 4; ++f)
        for (int s = 0; s < 2; ++s) DrawWorldMarker(c, cells[f][0] + s * 32, cells[f][1], f, s);
    return c;
}

Canvas SymbolSheet()
{
    // A grid of 32 by 16 cells of 16 pixels gives room for 512 icons; only numbers below
    // kIconCount are drawn.
    Canvas c(32 * 16, 16 * 16, kKeyColour);
    for (int n = 0; n < kIconCount; ++n) Icon(c, n);
    return c;
}

void TinyNumber(Canvas &c, int value, int x, int y, int w, int h, int scale, Rgb ink)
{
    // The number is written as its decimal text and each character picks its glyph.
    const std::string text = std::to_string(value);
    const int n = static_cast<int>(text.size());
    // Each digit takes three pixels plus a one-pixel gap, without a gap after the last, all times
    // scale. Example: 42 at scale 2 in a 32 x 32 box is 14 x 10, so it starts at x + 9 and y + 11.
    const int tw = (n * 4 - 1) * scale, th = 5 * scale;
    const int ox = x + (w - tw) / 2, oy = y + (h - th) / 2;
    for (int k = 0; k < n; ++k) {
        const char *glyph = kDigits[text[static_cast<size_t>(k)] - '0'];
        for (int gy = 0; gy < 5; ++gy)
            for (int gx = 0; gx < 3; ++gx)
                if (glyph[gy * 3 + gx] == '1') c.Fill(ox + (k * 4 + gx) * scale, oy + gy * scale, scale, scale, ink);
    }
}

Canvas DebugSheet()
{
    Canvas c(256, 256, {60, 60, 60});
    // Sixty-four framed cells in an 8 x 8 grid, each showing its own index from 0 to 63.
    for (int n = 0; n < 64; ++n) {
        c.Frame((n % 8) * 32, (n / 8) * 32, 32, 32, 1, {120, 120, 120});
        TinyNumber(c, n, (n % 8) * 32, (n / 8) * 32, 32, 32, 2, {220, 220, 220});
    }
    return c;
}

Canvas SmallDigitStrip()
{
    Canvas c(80, 8, kKeyColour);
    // Each digit is centred in its 8 x 8 cell at scale 1, which puts the 3 x 5 glyph at (2, 1)
    // inside the cell.
    for (int d = 0; d < 10; ++d) {
        TinyNumber(c, d, d * 8, 0, 8, 8, 1, kWhite);
        c.Outline(d * 8, 0, 8, 8, kLineColour);
    }
    return c;
}

// The battle interface: the 500-pixel time bar at (0, 0); at y 16 the plan
// marks (4 wide: left pending and used, right pending and used) and the two
// cells of the clock marker (8 wide at x 16 and 24); at y 32 the attacker
// and defender labels (64 x 32), the empty and filled win markers (32 x 32
// at x 128 and 160) and the hands pointing down (192) and right (224).
bool BattleUiSheet(Canvas *out)
{
    Canvas c(512, 64, {40, 40, 40});
    // The bar's light edge is the one-pixel rim left around the gradient, and the two middle rows
    // carry a centre stripe.
    c.Fill(0, 0, 500, 16, {230, 230, 230});
    c.VGradient(1, 1, 498, 14, {40, 52, 100}, {24, 30, 64});
    c.Fill(1, 7, 498, 2, {120, 130, 170});
    const Rgb marks[4] = {{90, 160, 255}, {40, 70, 120}, {255, 110, 90}, {120, 50, 40}};
    // The four plan marks are four pixels wide each, filling x 0 to 15.
    for (int i = 0; i < 4; ++i) c.Fill(i * 4, 16, 4, 16, marks[i]);
    c.Fill(16, 16, 8, 16, {255, 230, 60});
    c.Fill(24, 16, 8, 16, {255, 255, 255});
    const TextStyle label = Style(20, kWhite, {230, 230, 240});
    c.VGradient(0, 32, 64, 32, {230, 120, 60}, {170, 70, 30});
    c.Frame(0, 32, 64, 32, 2, {250, 200, 150});
    if (DrawTextCentred(c, "攻撃", 0, 32, 64, 32, label) < 0) return false;
    c.VGradient(64, 32, 64, 32, {80, 140, 240}, {40, 80, 180});
    c.Frame(64, 32, 64, 32, 2, {170, 200, 255});
    if (DrawTextCentred(c, "防御", 64, 32, 64, 32, label) < 0) return false;
    c.Fill(128, 32, 32, 32, {200, 200, 200});
    c.Fill(131, 35, 26, 26, {40, 40, 40});
    c.Fill(160, 32, 32, 32, {200, 200, 200});
    c.Fill(163, 35, 26, 26, {40, 40, 40});
    c.Ellipse(176, 48, 10, 10, kGold, true);
    // The hands, a palm with one stretched finger, outlined.
    const Rgb skin = {255, 225, 190}, line = {90, 60, 40};
    // The sheet's background is grey, so the hand cells are first cleared to the key colour to
    // make their surroundings transparent.
    c.Fill(192, 32, 64, 32, kKeyColour);
    // Each hand part is a dark rectangle with a skin rectangle two pixels inside it, which leaves
    // a two-pixel outline.
    c.Fill(198, 34, 20, 16, line);
    c.Fill(200, 36, 16, 12, skin);
    c.Fill(203, 48, 10, 14, line);
    c.Fill(205, 48, 6, 12, skin);
    c.Fill(226, 40, 16, 20, line);
    c.Fill(228, 42, 12, 16, skin);
    c.Fill(240, 43, 14, 10, line);
    c.Fill(240, 45, 12, 6, skin);
    *out = c;
    return true;
}

// The battle's digits, 16 x 32 each: row 0 holds the three cells of a miss,
// rows 1 to 3 the digits 0 to 9 of damage, critical damage and recovery.
bool BattleDigitSheet(Canvas *out)
{
    Canvas c(160, 128, kKeyColour);
    // The miss word is centred across the first three 16-pixel cells, 48 pixels wide.
    if (DrawTextCentred(c, "MISS", 0, 0, 48, 32, Style(16, {220, 220, 230}, {160, 160, 180})) < 0) return false;
    const Rgb top[3] = {{255, 255, 255}, {255, 240, 120}, {170, 255, 190}};
    const Rgb bottom[3] = {{200, 210, 230}, {250, 150, 40}, {60, 200, 100}};
    // Row r takes its two colours from index r - 1 of top and bottom.
    for (int row = 1; row <= 3; ++row)
        for (int d = 0; d < 10; ++d) {
            // A two-character array holds one digit and the terminating zero, so each digit is
            // drawn as its own string.
            const char text[2] = {static_cast<char>('0' + d), '\0'};
            if (DrawTextCentred(c, text, d * 16, row * 32, 16, 32, Style(24, top[row - 1], bottom[row - 1])) < 0)
                return false;
        }
    *out = c;
    return true;
}

// The battle's own picture over the terrain's background: a frame around
// the screen, transparent inside.
Canvas BattleFrameSheet()
{
    Canvas c(640, 480, kKeyColour);
    c.Frame(0, 0, 640, 480, 3, {200, 200, 210});
    c.Frame(3, 3, 634, 474, 1, {60, 64, 90});
    return c;
}
