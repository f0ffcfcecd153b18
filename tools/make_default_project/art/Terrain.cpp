/*
 * Paints the ground art. Each terrain kind has a painter that fills one 32 x 32 chip at a given
 * top-left corner using fills, grain, strokes and polygons on the Canvas, and DrawChip picks the
 * painter by kind number. MapChipSheet lays out 256 chips in an 8-wide grid, repeating the sixteen
 * kinds and tinting later blocks by season. WorldChipSheet draws the meadow and fifteen reordered
 * kinds on the key colour. The two 640 x 480 backgrounds are painted directly; the battle one
 * takes its ground colour, clouds and scenery from the chip number.
 */
#include "tools/make_default_project/art/Terrain.h"

#include <cmath>

#include "tools/make_default_project/SampleLooks.h"

namespace {

// Every chip painter fills a square of this size from the corner it is given, and the sheet
// layouts step by it too.
constexpr int kChip = 32;
const Rgb kGrass = {96, 168, 72};
const Rgb kGrassDark = {70, 132, 56};
const Rgb kEarth = {150, 120, 80};
const Rgb kRock = {140, 134, 128};
const Rgb kWater = {52, 110, 200};
const Rgb kSand = {222, 200, 140};
const Rgb kStone = {150, 150, 156};

// Grass base plus seven blades. Each blade is a dark stroke leaning left and a lighter one leaning
// right, placed by Hash01 over the seed and blade index, so different seeds scatter the blades
// differently.
void GrassGround(Canvas &c, int x, int y, unsigned seed)
{
    c.Fill(x, y, kChip, kChip, kGrass);
    c.Grain(x, y, kChip, kChip, 0.08, seed);
    for (int k = 0; k < 7; ++k) {
        const double bx = x + 2 + Hash01(seed, k, 1) * 27, by = y + 4 + Hash01(seed, k, 2) * 25;
        c.Line(bx, by, bx - 1, by - 3, 1, kGrassDark);
        c.Line(bx + 1.5, by, bx + 2.5, by - 3, 1, Shade(kGrass, 1.15));
    }
}

// Two overlapping peaks on grass. Each is a lit triangle with a darker right-face triangle over it
// and a four-point snow cap at its tip; the right peak is drawn second, so it covers the left
// one's base.
void Mountain(Canvas &c, int x, int y)
{
    GrassGround(c, x, y, 2);
    c.Polygon({{x + 1.0, y + 30.0}, {x + 13.0, y + 5.0}, {x + 25.0, y + 30.0}}, kRock);
    c.Polygon({{x + 13.0, y + 5.0}, {x + 25.0, y + 30.0}, {x + 17.0, y + 30.0}}, Shade(kRock, 0.75));
    c.Polygon({{x + 12.0, y + 31.0}, {x + 22.0, y + 14.0}, {x + 32.0, y + 31.0}}, Shade(kRock, 1.08));
    c.Polygon({{x + 22.0, y + 14.0}, {x + 32.0, y + 31.0}, {x + 26.0, y + 31.0}}, Shade(kRock, 0.8));
    c.Polygon({{x + 13.0, y + 5.0}, {x + 16.5, y + 12.0}, {x + 13.0, y + 10.0}, {x + 9.5, y + 12.0}}, {245, 245, 250});
    c.Polygon({{x + 22.0, y + 14.0}, {x + 24.5, y + 19.0}, {x + 22.0, y + 18.0}, {x + 19.5, y + 19.0}}, {245, 245, 250});
}

// Tree with its crown centred at (x, y) and radius r. The trunk goes first so the crown covers its
// top, then a smaller, lighter ellipse up and left is the highlight. The forest battle background
// reuses it at radius 28.
void Tree(Canvas &c, double x, double y, double r)
{
    c.Line(x, y, x, y + r * 1.3, r * 0.45, {110, 75, 40});
    c.Ellipse(x, y, r, r * 0.95, {40, 110, 50});
    c.Ellipse(x - r * 0.25, y - r * 0.3, r * 0.55, r * 0.5, {70, 150, 70});
}

void Forest(Canvas &c, int x, int y)
{
    GrassGround(c, x, y, 3);
    c.Fill(x, y, kChip, kChip, kGrassDark);
    c.Grain(x, y, kChip, kChip, 0.1, 3);
    // The lower middle tree is drawn last and slightly larger, so it overlaps the two upper ones.
    Tree(c, x + 9, y + 9, 7);
    Tree(c, x + 24, y + 11, 7);
    Tree(c, x + 15, y + 21, 8);
}

// Water gradient, lighter at the top, with four wave carets on rows 5, 13, 21 and 29 that
// alternate between left offsets 3 and 14. Each caret is two 5-pixel strokes, one rising and one
// falling.
void Water(Canvas &c, int x, int y, Rgb base)
{
    c.VGradient(x, y, kChip, kChip, Shade(base, 1.1), Shade(base, 0.9));
    for (int k = 0; k < 4; ++k) {
        const double wy = y + 5 + k * 8, wx = x + (k % 2 ? 14 : 3);
        c.Line(wx, wy, wx + 5, wy - 1.5, 1.2, Shade(base, 1.45));
        c.Line(wx + 5, wy - 1.5, wx + 10, wy, 1.2, Shade(base, 1.45));
    }
}

void Road(Canvas &c, int x, int y)
{
    c.Fill(x, y, kChip, kChip, kEarth);
    c.Grain(x, y, kChip, kChip, 0.08, 5);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            // Pebbles on an 8-pixel grid where odd rows shift 4 pixels right: row 0 starts at x +
            // 2 and row 1 at x + 6, giving a staggered pattern. Each pebble's shade is varied by a
            // hash of its grid position.
            const double sx = x + 4 + i * 8 + (j % 2) * 4 - 2, sy = y + 4 + j * 8;
            c.Ellipse(sx, sy, 3.2, 2.6, Shade(kSand, 0.9 + 0.15 * Hash01(i, j, 5)));
        }
}

// Running-bond bricks on a mortar fill, four rows of 16 x 8 cells, with odd rows offset by half a
// brick.
void Bricks(Canvas &c, int x, int y, Rgb stone)
{
    const Rgb mortar = Shade(stone, 0.6);
    c.Fill(x, y, kChip, kChip, mortar);
    for (int row = 0; row < 4; ++row)
        for (int k = -1; k < 3; ++k) {
            const int bx = x + k * 16 + (row % 2) * 8, by = y + row * 8;
            // A 14 x 6 interior inside each 16 x 8 cell leaves one-pixel mortar lines on all
            // sides. Only the horizontal position needs clipping, since rows reach at most y + 30.
            for (int j = 1; j < 7; ++j)
                for (int i = 1; i < 15; ++i) {
                    const int px = bx + i;
                    if (px < x || px >= x + kChip) continue;
                    // The top interior row is lightened by 1.15 and the bottom one darkened by
                    // 0.85 to make a bevel, times a per-brick factor hashed from k + 5 and the
                    // row.
                    c.Set(px, by + j, Shade(stone, (j == 1 ? 1.15 : j == 6 ? 0.85 : 1.0) * (0.93 + 0.14 * Hash01(k + 5, row, 6))));
                }
        }
}

void Fort(Canvas &c, int x, int y)
{
    // Stone ground framed into 8-pixel blocks, with a tower standing on it.
    c.Fill(x, y, kChip, kChip, Shade(kStone, 0.85));
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) c.Frame(x + i * 8, y + j * 8, 8, 8, 1, Shade(kStone, 0.7));
    // A tower with battlements and the fort's banner.
    c.Fill(x + 8, y + 10, 16, 20, kStone);
    // Three 4 x 5 merlons at offsets 8, 14 and 20 with 2-pixel gaps, overlapping the tower's top
    // edge at y + 10 by one row.
    for (int k = 0; k < 3; ++k) c.Fill(x + 8 + k * 6, y + 6, 4, 5, kStone);
    c.Frame(x + 8, y + 10, 16, 20, 1, Shade(kStone, 0.6));
    c.Fill(x + 13, y + 20, 6, 10, {70, 60, 60});
    // The flag pole runs from the top of the chip down to the battlements, with a blue triangular
    // banner to its right.
    c.Line(x + 16, y + 1, x + 16, y + 7, 1, {110, 75, 40});
    c.Polygon({{x + 16.5, y + 1.0}, {x + 24.0, y + 3.0}, {x + 16.5, y + 5.5}}, {60, 110, 215});
}

// Used for both the sand chip and the pale chip. Three short ripple strokes step 10 right and 9
// down across the chip.
void Sand(Canvas &c, int x, int y, Rgb base, unsigned seed)
{
    c.Fill(x, y, kChip, kChip, base);
    c.Grain(x, y, kChip, kChip, 0.07, seed);
    for (int k = 0; k < 3; ++k) c.Line(x + 3 + k * 10, y + 8 + k * 9, x + 9 + k * 10, y + 7 + k * 9, 1, Shade(base, 0.85));
}

void Swamp(Canvas &c, int x, int y)
{
    c.Fill(x, y, kChip, kChip, {90, 110, 70});
    c.Grain(x, y, kChip, kChip, 0.08, 10);
    c.Ellipse(x + 11, y + 12, 8, 5, {70, 100, 110});
    c.Ellipse(x + 22, y + 23, 7, 4, {70, 100, 110});
    c.Line(x + 5, y + 27, x + 4, y + 20, 1, {60, 90, 40});
    c.Line(x + 27, y + 10, x + 28, y + 4, 1, {60, 90, 40});
}

void Bridge(Canvas &c, int x, int y)
{
    // The deck covers rows 6 .. 25 of a full water chip, so water shows at rows 0 .. 5 and 26 ..
    // 31. Plank seams fall every 6 pixels, and 2-pixel rails sit at the deck's top and bottom
    // edges.
    Water(c, x, y, kWater);
    c.Fill(x, y + 6, kChip, 20, {170, 120, 70});
    for (int i = 0; i < kChip; i += 6) c.Fill(x + i, y + 6, 1, 20, {120, 80, 45});
    c.Fill(x, y + 6, kChip, 2, {110, 75, 40});
    c.Fill(x, y + 24, kChip, 2, {110, 75, 40});
}

void House(Canvas &c, int x, int y)
{
    GrassGround(c, x, y, 12);
    c.Fill(x + 5, y + 14, 22, 15, {225, 205, 165});
    c.Polygon({{x + 2.0, y + 15.0}, {x + 16.0, y + 3.0}, {x + 30.0, y + 15.0}}, {180, 70, 55});
    c.Fill(x + 13, y + 20, 6, 9, {120, 80, 45});
    c.Fill(x + 7, y + 17, 4, 4, {120, 160, 210});
}

void Lava(Canvas &c, int x, int y)
{
    c.VGradient(x, y, kChip, kChip, {230, 90, 30}, {180, 40, 20});
    c.Grain(x, y, kChip, kChip, 0.15, 14);
    c.Ellipse(x + 10, y + 10, 4, 3, {255, 200, 80});
    c.Ellipse(x + 23, y + 21, 5, 3, {255, 200, 80});
}

void Floor(Canvas &c, int x, int y)
{
    // Four 16-pixel tiles with framed edges.
    c.Fill(x, y, kChip, kChip, {170, 150, 120});
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) c.Frame(x + i * 16, y + j * 16, 16, 16, 1, {130, 110, 85});
}

void Earth(Canvas &c, int x, int y)
{
    c.Fill(x, y, kChip, kChip, {130, 140, 80});
    c.Grain(x, y, kChip, kChip, 0.1, 20);
}

// The world map's open meadow: the background picture's green with a few
// tufts and flowers, lighter than the grass chip and without its blades.
void Meadow(Canvas &c, int x, int y)
{
    const Rgb meadow = {104, 170, 82};
    c.Fill(x, y, kChip, kChip, meadow);
    c.Grain(x, y, kChip, kChip, 0.05, 60);
    for (int k = 0; k < 4; ++k) {
        const double tx = x + 4 + Hash01(k, 1, 61) * 24, ty = y + 6 + Hash01(k, 2, 61) * 22;
        c.Ellipse(tx, ty, 4, 2, Shade(meadow, 0.88));
    }
    c.Ellipse(x + 9, y + 22, 1.3, 1.3, {245, 240, 200});
    c.Ellipse(x + 24, y + 9, 1.3, 1.3, {240, 220, 90});
}

// One of the sixteen kinds of ground.
void DrawChip(Canvas &c, int x, int y, int kind)
{
    // Kinds with named constants come from SampleLooks.h; the rest are numbered here. Kind 15 and
    // any value not listed fall through to the floor tile.
    switch (kind) {
    case 0: Earth(c, x, y); break;
    case kChipGrass: GrassGround(c, x, y, 1); break;
    case kChipMountain: Mountain(c, x, y); break;
    case kChipForest: Forest(c, x, y); break;
    case kChipWater: Water(c, x, y, kWater); break;
    case kChipRoad: Road(c, x, y); break;
    case kChipWall: Bricks(c, x, y, kStone); break;
    case kChipFort: Fort(c, x, y); break;
    case 8: Sand(c, x, y, kSand, 8); break;
    // Kind 9 reuses the sand painter with a pale blue-white base.
    case 9: Sand(c, x, y, {236, 240, 248}, 9); break;
    case 10: Swamp(c, x, y); break;
    case 11: Bridge(c, x, y); break;
    case 12: House(c, x, y); break;
    // Kind 13 is the water painter with a darker blue base.
    case 13: Water(c, x, y, {30, 60, 150}); break;
    case 14: Lava(c, x, y); break;
    default: Floor(c, x, y); break;
    }
}

// Seasons of the chips past the first sixteen: autumn, winter, dusk, as they are.
const Rgb kSeasonTint[4] = {{210, 130, 50}, {235, 240, 250}, {70, 50, 110}, {0, 0, 0}};
// The fourth amount is 0, so every fourth block of sixteen after the first is left untinted.
const double kSeasonAmount[4] = {0.3, 0.45, 0.35, 0};

}  // namespace

Canvas MapChipSheet()
{
    Canvas c(8 * kChip, 32 * kChip, kEarth);
    for (int n = 0; n < 256; ++n) {
        // Eight chips per row, so each run of sixteen kinds fills two rows. For example, chip 37
        // lands at (160, 128) and shows kind 5.
        const int x = (n % 8) * kChip, y = (n / 8) * kChip;
        DrawChip(c, x, y, n % 16);
        // Blocks after the first cycle through the seasons: chips 16..31 get season 0, 32..47
        // season 1, 64..79 season 3 (no tint), and 80..95 season 0 again. For n < 16 this comes
        // out as -1, so the n >= 16 test must stay ahead of the array read.
        const int season = (n / 16 - 1) % 4;
        if (n >= 16 && kSeasonAmount[season] > 0) c.Tint(x, y, kChip, kChip, kSeasonTint[season], kSeasonAmount[season]);
    }
    return c;
}

Canvas WorldChipSheet()
{
    Canvas c(8 * kChip, 32 * kChip, kKeyColour);
    // Chip 0, the open meadow most of the land is made of, in the colours
    // of the world map's background picture.
    Meadow(c, 0, 0);
    // Only cells 1..15 are drawn here. Cells 16..255 keep the key colour, and kKinds[0] is never
    // read because cell 0 is the meadow.
    for (int n = 1; n < 16; ++n) {
        const int x = (n % 8) * kChip, y = (n / 8) * kChip;
        // World chips in the order of the old fixed set: sea, mountains,
        // deep water, peaks, lava are not passable; then the rest.
        static const int kKinds[16] = {0, 13, kChipMountain, kChipWater, 9, 14, kChipForest, kChipGrass,
                                       kChipRoad, 11, 8, 12, kChipFort, 10, kChipWall, 15};
        // Cell n lands at column n % 8 and row n / 8; for example, cell 9 sits at (32, 32) and
        // shows kind 11, the bridge.
        DrawChip(c, x, y, kKinds[n]);
    }
    return c;
}

Canvas WorldBackPicture()
{
    Canvas c(640, 480, kGrass);
    c.VGradient(0, 0, 640, 480, {120, 185, 90}, {80, 150, 70});
    c.Grain(0, 0, 640, 480, 0.05, 40);
    // Sixty soft grass patches whose position, size and shade are all hashed from the patch index.
    for (int k = 0; k < 60; ++k) {
        const double x = Hash01(k, 1, 41) * 640, y = Hash01(k, 2, 41) * 480;
        c.Ellipse(x, y, 10 + Hash01(k, 3, 41) * 30, 5 + Hash01(k, 4, 41) * 12, Shade(kGrass, 0.9 + 0.2 * Hash01(k, 5, 41)));
    }
    return c;
}

Canvas BattleBackPicture(int chip)
{
    Canvas c(640, 480, kGrass);
    const int horizon = 200;
    c.VGradient(0, 0, 640, horizon, {90, 140, 220}, {200, 225, 245});
    for (int k = 0; k < 5; ++k) {
        // Cloud positions hash the chip number, so each terrain gets its own cloud layout. The
        // second ellipse puffs out the top right of each cloud.
        const double cx = 60 + k * 130 + Hash01(k, chip, 50) * 40, cy = 40 + Hash01(k, chip, 51) * 70;
        c.Ellipse(cx, cy, 40, 12, {245, 248, 252});
        c.Ellipse(cx + 20, cy - 8, 24, 12, {245, 248, 252});
    }
    Rgb ground = kGrass;
    // Ground colour by terrain; any chip not listed keeps grass.
    switch (chip) {
    case kChipMountain: ground = {150, 140, 120}; break;
    case kChipForest: ground = kGrassDark; break;
    case kChipWater: ground = kSand; break;
    case kChipRoad: ground = kEarth; break;
    case kChipWall:
    case kChipFort: ground = kStone; break;
    default: break;
    }
    // Distant hills, then the ground the fighters stand on.
    for (int x = 0; x < 640; ++x) {
        // The hill profile is two sines, one phase-shifted by the chip, so heights run from 2 to
        // 46 pixels. At x = 0 for chip 1, 24 + 14 sin 1 is about 35.8, which gives a 35-pixel
        // column from y 165 to 199.
        const double h = 24 + 14 * std::sin(x / 70.0 + chip) + 8 * std::sin(x / 23.0);
        c.Fill(x, horizon - int(h), 1, int(h), {110, 150, 130});
    }
    // The ground is darker at the horizon and lighter toward the bottom. The grain value 52 + chip
    // differs per terrain.
    c.VGradient(0, horizon, 640, 480 - horizon, Shade(ground, 0.9), Shade(ground, 1.15));
    c.Grain(0, horizon, 640, 480 - horizon, 0.05, 52 + chip);
    switch (chip) {
    case kChipMountain:
        for (int k = 0; k < 4; ++k) {
            // Four large mountains, 170 pixels apart, with bases just below the horizon so they
            // cover the hills. Alternate ones are slightly lighter, and each has a 40-pixel snow
            // triangle at its peak.
            const double px = 40 + k * 170, top = 40 + Hash01(k, 0, 53) * 40;
            c.Polygon({{px - 110, horizon + 2.0}, {px, top}, {px + 110, horizon + 2.0}}, Shade(kRock, 0.9 + 0.1 * (k % 2)));
            c.Polygon({{px - 22, top + 40}, {px, top}, {px + 22, top + 40}}, {245, 245, 250});
        }
        break;
    case kChipForest:
        // Fourteen trees 46 pixels apart with a small hashed jitter, crowns centred 30 pixels
        // above the horizon so their trunks reach just below it.
        for (int k = 0; k < 14; ++k) Tree(c, 20 + k * 46 + Hash01(k, 0, 54) * 10, horizon - 30, 28);
        break;
    case kChipWater:
        // A 60-pixel band of water below the horizon, lighter further down, crossed by wave
        // strokes in three staggered rows.
        c.VGradient(0, horizon, 640, 60, {70, 130, 210}, {110, 170, 230});
        for (int k = 0; k < 12; ++k) c.Line(20 + k * 55, horizon + 20 + (k % 3) * 12, 60 + k * 55, horizon + 18 + (k % 3) * 12, 2, {200, 225, 250});
        break;
    case kChipRoad:
        // The road trapezoid widens from 60 pixels at the horizon to 480 at the bottom, giving
        // perspective toward the centre.
        c.Polygon({{290.0, double(horizon)}, {350.0, double(horizon)}, {560.0, 480.0}, {80.0, 480.0}}, Shade(kSand, 0.9));
        break;
    case kChipWall:
    case kChipFort:
        // Wall rows are 20 pixels tall, running from y 60 down to the horizon. Rows where by / 20
        // is odd start at 0 and the others at -30 (y 60 starts at 0, y 80 at -30), so the 60-pixel
        // bricks stagger by half a brick.
        for (int by = 60; by < horizon; by += 20)
            for (int bx = (by / 20 % 2) * 30 - 30; bx < 640; bx += 60) {
                c.Fill(bx + 1, by + 1, 58, 18, Shade(kStone, 0.95 + 0.1 * Hash01(bx + 40, by, 55)));
                c.Frame(bx, by, 60, 20, 1, Shade(kStone, 0.6));
            }
        if (chip == kChipFort)
            for (int bx = 0; bx < 640; bx += 60) c.Fill(bx + 10, 40, 40, 20, kStone);
        break;
    default:
        // Other terrains get 80 grass-blade pairs at hashed positions starting 10 pixels below the
        // horizon.
        for (int k = 0; k < 80; ++k) {
            const double x = Hash01(k, 1, 56) * 640, y = horizon + 10 + Hash01(k, 2, 56) * 260;
            c.Line(x, y, x - 2, y - 6, 1.5, kGrassDark);
            c.Line(x + 3, y, x + 4, y - 6, 1.5, Shade(kGrass, 1.2));
        }
        break;
    }
    return c;
}

// Seven file names in the order grass, mountain, forest, water, road, wall, fort; each "\\" is one
// backslash in the stored path.
const char *const kBattleBackFiles[kBattleBackCount] = {
    "image\\back\\Back_Grass.png", "image\\back\\Back_Mountain.png", "image\\back\\Back_Forest.png",
    "image\\back\\Back_Water.png", "image\\back\\Back_Road.png",     "image\\back\\Back_Wall.png",
    "image\\back\\Back_Fort.png",
};
