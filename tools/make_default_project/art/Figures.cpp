/*
 * Draws the sample project's people and map pictures onto Canvas objects: class figures seen from
 * the side for the battle sheets, seen from the front for the map chips, plus event pictures,
 * world-map sites and the party marker. Every drawing goes through a Pen that offsets design
 * coordinates to a cell origin, so each routine is written in local pixels. DrawSideFigure reads a
 * Pose from kPoses by frame index and hands the weapon to DrawWeaponSide, painting back to front
 * so later shapes cover earlier ones. The sheet builders loop over cells, pick a figure and
 * colours from a graphic number through LookFigure and LookColours, and outline each cell.
 */
#include "tools/make_default_project/art/Figures.h"

#include <cmath>

#include "tools/make_default_project/SampleLooks.h"

namespace {

constexpr double kPi = 3.14159265358979;

// The shared palette for every figure; darker or brighter variants are made at the call site with
// Shade.
const Rgb kSkin = {240, 200, 160};
const Rgb kSkinShade = {200, 150, 115};
const Rgb kHair = {110, 70, 40};
const Rgb kMetal = {190, 196, 210};
const Rgb kMetalDark = {110, 116, 132};
const Rgb kWood = {140, 95, 50};
const Rgb kGold = {240, 200, 70};
const Rgb kCloth = {236, 232, 220};
const Rgb kBoot = {70, 50, 40};
const Rgb kEye = {30, 24, 40};

// Front views only: a person without arms to bear.
constexpr int kFigureVillager = kFigureCount;

// A drawing frame: design coordinates of a `design`-pixel cell placed at
// (ox, oy) and scaled to `size` pixels.
struct Pen {
    Canvas &c;
    int ox, oy;
    // Scale from design pixels to canvas pixels; every Pen in this file is built with 1.0, so the
    // shapes keep their design sizes.
    double s;
    // Translates then scales, so a design point (x, y) lands at (ox + x*s, oy + y*s).
    double X(double x) const { return ox + x * s; }
    double Y(double y) const { return oy + y * s; }
    void Ellipse(double x, double y, double rx, double ry, Rgb col) const { c.Ellipse(X(x), Y(y), rx * s, ry * s, col, true); }
    void Line(double x0, double y0, double x1, double y1, double w, Rgb col) const
    {
        // The width is scaled too but kept at least one pixel, so thin details such as strings do
        // not vanish at small scales.
        c.Line(X(x0), Y(y0), X(x1), Y(y1), std::max(1.0, w * s), col, true);
    }
    void Poly(std::vector<Point> pts, Rgb col) const
    {
        // The points are taken by value, so moving them into canvas space leaves the caller's list
        // alone.
        for (Point &p : pts) p = {X(p.x), Y(p.y)};
        c.Polygon(pts, col, true);
    }
};

// Side-view pose: body offset, feet, the weapon's angle (0 points ahead,
// i.e. left; positive turns upward) and a lean.
struct Pose {
    // Shift of the whole upper body from the standing position; dy moves it down, as in breathing
    // or kneeling.
    double dx, dy;
    // Horizontal foot offsets from the body line; the front foot is the negative, leftward one.
    double frontFoot, backFoot;
    // In degrees, turned into a direction by DrawWeaponSide.
    double weapon;
    // Moves the shoulders, head and arm sideways while the hips and hem stay put.
    double lean;
    bool kneel;
};

// Indexed by frame, so the rows must stay in the order of the BattleFrame enum, stand first and
// down last.
const Pose kPoses[kBattleFrameCount] = {
    {0, 0, -4, 4, -60, 0, false},   // stand
    {0, 1, -4, 4, -55, 0, false},   // breathe
    {-1, 0, -8, 6, -50, 1, false},  // step
    {-1, -1, -1, 1, -65, 1, false}, // step
    {2, 0, -5, 5, 120, -2, false},  // wind-up
    {-5, 1, -10, 7, -15, 3, false}, // strike
    {4, 0, -2, 6, 200, -4, false},  // hurt
    {1, 6, -6, 6, -80, 0, true},    // down on one knee
};

// Draws the weapon held at (hx, hy): angle gives the direction (ux, uy), and each class lays its
// parts along it. Example: the stand pose's -60 degrees gives ux = -0.5, uy = 0.866, pointing left
// and down on screen, because y grows downwards.
void DrawWeaponSide(const Pen &p, int figure, double hx, double hy, double angle, bool active)
{
    const double a = angle * kPi / 180;
    const double ux = -std::cos(a), uy = -std::sin(a);
    switch (figure) {
    case kFigureFighter:
        p.Line(hx - ux * 2, hy - uy * 2, hx + ux * 2.5, hy + uy * 2.5, 2.2, kWood);
        // The crossguard runs across the blade through the point 2.5 along it, using the
        // perpendicular (-uy, ux) with three pixels each way.
        p.Line(hx + ux * 2.5 - uy * 3, hy + uy * 2.5 + ux * 3, hx + ux * 2.5 + uy * 3, hy + uy * 2.5 - ux * 3, 1.6, kGold);
        p.Line(hx + ux * 3, hy + uy * 3, hx + ux * 18, hy + uy * 18, 2.6, kMetal);
        p.Line(hx + ux * 4, hy + uy * 4, hx + ux * 16, hy + uy * 16, 0.8, Shade(kMetal, 1.2));
        break;
    case kFigureArcher: {
        // The bow stands upright in front of the hand; drawn back while active.
        const double pull = active ? 6 : 1;
        std::vector<Point> arc;
        for (int i = 0; i <= 8; ++i) {
            // Nine points with t from -1.1 to 1.1 radians trace a bow 22 pixels tall bulging left
            // of the hand; the angle is ignored, so the bow always stands upright.
            const double t = (i / 8.0 - 0.5) * 2.2;
            arc.push_back({hx - 3 - std::cos(t) * 4, hy + std::sin(t) * 11});
        }
        for (size_t i = 1; i < arc.size(); ++i) p.Line(arc[i - 1].x, arc[i - 1].y, arc[i].x, arc[i].y, 2, kWood);
        // Both string ends meet at the nocking point, which moves from one to six pixels behind
        // the hand when drawn.
        p.Line(arc.front().x, arc.front().y, hx + pull, hy, 0.7, kCloth);
        p.Line(arc.back().x, arc.back().y, hx + pull, hy, 0.7, kCloth);
        // The arrow is drawn only while the bow is pulled, from the string to 14 pixels ahead of
        // the hand.
        if (active) p.Line(hx + pull, hy, hx - 14, hy, 1, kMetalDark);
        break;
    }
    case kFigureHealer:
        // The staff runs from above the hand to below it; only the horizontal part of the angle
        // tilts its top.
        p.Line(hx + ux * 10 - uy * 0, hy - 12, hx, hy + 10, 1.8, kWood);
        // The orb grows and changes hue in the wind-up and strike frames.
        p.Ellipse(hx + ux * 10, hy - 13, active ? 3.5 : 2.6, active ? 3.5 : 2.6, active ? Rgb{150, 255, 230} : Rgb{120, 220, 240});
        break;
    default:  // heavy: a lance held level or lowered, then the shield
        // The shaft starts six pixels behind the hand and runs twenty ahead, where a
        // three-pixel-wide triangular head adds six more.
        p.Line(hx - ux * 6, hy - uy * 6, hx + ux * 20, hy + uy * 20, 2, kWood);
        p.Poly({{hx + ux * 20, hy + uy * 20 - 1.5}, {hx + ux * 26, hy + uy * 26}, {hx + ux * 20, hy + uy * 20 + 1.5}}, kMetal);
        break;
    }
}

// Paints one side-view figure into the 48-pixel cell at (ox, oy) for the given frame. Order
// matters: shadow, back arm, legs, body, head, eyes, shield, front arm, weapon and finally the
// hand, so that the hand stays on top of the grip.
void DrawSideFigure(Canvas &c, int ox, int oy, int figure, const TeamColours &team, int frame)
{
    const Pose &q = kPoses[frame];
    const Pen p{c, ox, oy, 1.0};
    // The body line sits at x 24 in the cell before the pose's shift.
    const double bx = 24 + q.dx, by = q.dy;  // body centre line and drop
    // The feet stay on row 45 whatever the pose, so a pose with positive dy bends the body down
    // instead of lifting the figure off the ground.
    const double hipY = 32 + by, footY = 45;
    const bool robe = figure == kFigureHealer, heavy = figure == kFigureHeavy;
    // Only these two frames show the drawn bow, the lit orb and the raised staff hand.
    const bool active = frame == kFrameWindUp || frame == kFrameStrike;

    c.Ellipse(ox + bx, oy + 45.5, 10, 2, {60, 60, 70}, true);  // shadow
    // The back arm, then the legs.
    p.Line(bx + 3, 21 + by, bx + 6, 29 + by, 3, Shade(robe ? kCloth : team.main, 0.7));
    if (!robe) {
        // Kneeling lifts the back foot slightly; the front leg is then drawn as a thigh to hipY +
        // 4 and a separate shin straight down.
        const double knee = q.kneel ? 4 : 0;
        p.Line(bx + 2, hipY, bx + q.backFoot, footY - knee * 0.3, heavy ? 4.5 : 3.6, Shade(team.dark, 0.8));
        // Without a kneel the front leg reaches footY; with one it ends at the knee four pixels
        // below the hip and four further left.
        p.Line(bx - 1, hipY, bx + q.frontFoot + (q.kneel ? -4 : 0), q.kneel ? hipY + 4 : footY, heavy ? 4.5 : 3.6, team.dark);
        if (q.kneel) p.Line(bx + q.frontFoot - 4, hipY + 4, bx + q.frontFoot - 4, footY, 3.6, team.dark);
        p.Ellipse(bx + q.backFoot - 1, footY - 0.5, 3, 1.6, kBoot);
        p.Ellipse(bx + q.frontFoot - (q.kneel ? 5 : 1), footY - 0.5, 3, 1.6, kBoot);
    }
    // The body.
    const double lean = q.lean;
    if (robe) {
        // The robe's top follows the lean while its hem stays fixed at footY, so leaning skews the
        // robe rather than moving it.
        p.Poly({{bx - 5 + lean, 19 + by}, {bx + 5 + lean, 19 + by}, {bx + 10, footY}, {bx - 10, footY}}, kCloth);
        p.Poly({{bx - 9, footY - 4}, {bx + 9, footY - 4}, {bx + 10, footY}, {bx - 10, footY}}, team.main);
        p.Line(bx - 4 + lean, 27 + by, bx + 5 + lean * 0.5, 27 + by, 2.2, team.main);
        p.Line(bx - 1 + lean, 20 + by, bx - 2, footY - 4, 1.2, team.trim);
    } else {
        // The heavy class gets a wider torso, which is then covered with armour and a tabard of
        // the side's colour.
        const double w = heavy ? 7.5 : 5.5;
        p.Poly({{bx - w + lean, 19 + by}, {bx + w + lean, 19 + by}, {bx + w - 1, hipY + 1}, {bx - w + 1, hipY + 1}},
               heavy ? kMetal : team.main);
        if (heavy) {
            p.Poly({{bx - w + 1 + lean, 22 + by}, {bx + w - 1 + lean, 22 + by}, {bx + w - 2, hipY - 2}, {bx - w + 2, hipY - 2}}, team.main);
            p.Ellipse(bx + lean, 20 + by, 5, 3, kMetalDark);
        }
        // Archers get a wooden belt; the others use the trim colour.
        p.Line(bx - w + 1, hipY - 1, bx + w - 1, hipY - 1, 2, figure == kFigureArcher ? kWood : team.trim);
        if (figure == kFigureArcher) {  // quiver on the back
            p.Line(bx + 5 + lean, 18 + by, bx + 8, 30 + by, 3.2, kWood);
            p.Line(bx + 6 + lean, 15 + by, bx + 6.5 + lean, 18 + by, 1, kCloth);
        }
    }
    // The head.
    const double hx = bx + lean - 0.5, hy = 12 + by;
    // The head is placed after lean, so it moves with the shoulders.
    p.Ellipse(hx, hy, 6, 6.2, kSkin);
    switch (figure) {
    case kFigureFighter:
        p.Ellipse(hx + 1.5, hy - 2.5, 6.2, 4.5, kHair);
        p.Line(hx - 5.5, hy - 2, hx + 6, hy - 2, 1.8, team.trim);
        break;
    case kFigureArcher:
        p.Poly({{hx - 5, hy - 2}, {hx - 1, hy - 8}, {hx + 6, hy - 6}, {hx + 8, hy + 4}, {hx + 5, hy + 6}, {hx + 2, hy - 2}},
               Shade(team.dark, 1.15));
        break;
    case kFigureHealer:
        p.Poly({{hx - 5.5, hy - 1}, {hx - 2, hy - 8}, {hx + 5, hy - 7}, {hx + 7.5, hy + 5}, {hx + 4, hy + 7}, {hx + 2, hy - 1}},
               kCloth);
        p.Line(hx - 5, hy - 1, hx - 1.5, hy - 7.5, 1.2, team.main);
        break;
    default:
        p.Ellipse(hx + 0.5, hy - 0.5, 6.6, 6.8, kMetal);
        p.Line(hx - 6, hy, hx - 1, hy, 1.4, kMetalDark);  // visor slit
        p.Poly({{hx, hy - 6}, {hx + 4, hy - 10}, {hx + 9, hy - 8}, {hx + 4, hy - 5}}, team.main);  // plume
        break;
    }
    // The heavy class has a visor and no visible eye; the hurt frame closes the eye into a short
    // line.
    if (figure != kFigureHeavy) {
        const bool shut = frame == kFrameHurt;
        if (shut) p.Line(hx - 4.5, hy + 0.5, hx - 2.5, hy + 0.5, 0.9, kEye);
        else p.Ellipse(hx - 3.5, hy + 0.3, 0.9, 1.3, kEye);
    }
    // The front arm and the weapon.
    const double a = q.weapon * kPi / 180;
    // By default the hand sits six pixels from the shoulder along the weapon direction, so the arm
    // turns with the weapon; archers and healers override it below.
    double handX = bx - 2 + lean - std::cos(a) * 6, handY = 22 + by - std::sin(a) * 6;
    if (figure == kFigureArcher) handX = bx - 8, handY = 22 + by;
    // The healer's hand rises five pixels in the active frames.
    if (figure == kFigureHealer) handX = bx - 7 + lean, handY = 25 + by - (active ? 5 : 0);
    if (heavy) {
        // The shield, carried in front, with the side's emblem.
        const double sx = bx - 8 + lean + (frame == kFrameStrike ? -2 : 0), sy = 24 + by;
        // The shield comes before the front arm so the arm covers its edge; in the strike frame it
        // moves two pixels further forward.
        p.Poly({{sx - 4, sy - 9}, {sx + 3, sy - 9}, {sx + 3, sy + 5}, {sx - 0.5, sy + 10}, {sx - 4, sy + 5}}, team.main);
        p.Line(sx - 0.5, sy - 6, sx - 0.5, sy + 6, 1.4, team.trim);
        p.Line(sx - 3, sy - 2, sx + 2, sy - 2, 1.4, team.trim);
    }
    p.Line(bx - 1 + lean, 21 + by, handX, handY, 3, robe ? kCloth : heavy ? kMetal : team.main);
    DrawWeaponSide(p, figure, handX, handY, q.weapon, active);
    // The hand dot is last so it sits over both the arm end and the weapon's grip.
    p.Ellipse(handX, handY, 1.7, 1.7, heavy ? kMetalDark : kSkinShade);
}

// Front view on a 32-pixel map chip: a ring of the side's colour under the
// feet, the class told by outline (sword, bow, robe and staff, armour and
// shield).
void DrawFrontFigure(Canvas &c, int ox, int oy, int figure, const TeamColours &team, int bob)
{
    // The bob moves everything drawn through the pen but not the ground ring, which uses the
    // canvas directly, so the body bounces over a still ring.
    const Pen p{c, ox, oy + bob, 1.0};
    const bool robe = figure == kFigureHealer, heavy = figure == kFigureHeavy;
    // Two ellipses, trim under a darker centre, give a ring of the side's colour.
    c.Ellipse(ox + 16, oy + 28.5, 12, 3.2, team.trim, true);
    c.Ellipse(ox + 16, oy + 28.5, 9, 2, Shade(team.dark, 0.8), true);
    if (robe) {
        p.Poly({{12, 13}, {20, 13}, {24, 28}, {8, 28}}, kCloth);
        p.Poly({{9, 25}, {23, 25}, {24, 28}, {8, 28}}, team.main);
        p.Line(16, 14, 16, 25, 1.5, team.main);
    } else {
        p.Line(13.5, 20, 13, 27, heavy ? 4 : 3.2, team.dark);
        p.Line(18.5, 20, 19, 27, heavy ? 4 : 3.2, team.dark);
        p.Poly({{heavy ? 9.5 : 11, 13}, {heavy ? 22.5 : 21, 13}, {20.5, 21}, {11.5, 21}}, heavy ? kMetal : team.main);
        if (heavy) p.Poly({{12, 15}, {20, 15}, {19.5, 20}, {12.5, 20}}, team.main);
        p.Line(11.5, 20.5, 20.5, 20.5, 1.6, figure == kFigureArcher ? kWood : team.trim);
    }
    // Head.
    p.Ellipse(16, 8.5, 5, 5, kSkin);
    switch (figure) {
    case kFigureFighter:
    case kFigureVillager:
        // Villagers share the fighter's hair but get no headband.
        p.Ellipse(16, 5.5, 5.2, 3, kHair);
        if (figure == kFigureFighter) p.Line(11, 6.5, 21, 6.5, 1.5, team.trim);
        break;
    case kFigureArcher:
        p.Poly({{10.5, 9}, {12, 3}, {16, 1.5}, {20, 3}, {21.5, 9}, {19.5, 5.5}, {12.5, 5.5}}, Shade(team.dark, 1.15));
        break;
    case kFigureHealer:
        p.Poly({{10.5, 12}, {11.5, 3.5}, {16, 1.5}, {20.5, 3.5}, {21.5, 12}, {19.5, 6}, {12.5, 6}}, kCloth);
        break;
    default:
        p.Ellipse(16, 8, 5.6, 5.6, kMetal);
        p.Line(12, 8.5, 20, 8.5, 1.3, kMetalDark);
        p.Poly({{14.5, 3}, {17.5, 3}, {16, -1}}, team.main);
        break;
    }
    if (figure != kFigureHeavy) {
        p.Ellipse(14, 9, 0.8, 1.1, kEye);
        p.Ellipse(18, 9, 0.8, 1.1, kEye);
    }
    // Arms and what they carry.
    switch (figure) {
    case kFigureFighter:
        p.Line(11, 14, 8.5, 20, 2.4, team.main);
        p.Line(21, 14, 23.5, 20, 2.4, team.main);
        p.Line(24, 20, 26.5, 7, 2.2, kMetal);
        p.Line(22, 19.5, 26, 20.5, 1.4, kGold);
        break;
    case kFigureArcher:
        p.Line(11, 14, 7.5, 19, 2.4, team.main);
        p.Line(21, 14, 23.5, 20, 2.4, team.main);
        // Six segments from -1.2 to 1.2 radians make a bow eighteen pixels tall, held out on the
        // left.
        for (int i = 0; i < 6; ++i) {
            const double t0 = (i / 6.0 - 0.5) * 2.4, t1 = ((i + 1) / 6.0 - 0.5) * 2.4;
            p.Line(7 - std::cos(t0) * 3, 18 + std::sin(t0) * 9, 7 - std::cos(t1) * 3, 18 + std::sin(t1) * 9, 1.6, kWood);
        }
        p.Line(7, 9, 7, 27, 0.6, kCloth);
        break;
    case kFigureHealer:
        p.Line(11.5, 14, 9, 20, 2.2, kCloth);
        p.Line(20.5, 14, 23, 19, 2.2, kCloth);
        p.Line(24.5, 4, 24.5, 27, 1.5, kWood);
        p.Ellipse(24.5, 4, 2.3, 2.3, {120, 220, 240});
        break;
    case kFigureVillager:
        p.Line(11, 14, 9, 20, 2.4, team.main);
        p.Line(21, 14, 23, 20, 2.4, team.main);
        p.Ellipse(9, 20.5, 1.4, 1.4, kSkinShade);
        p.Ellipse(23, 20.5, 1.4, 1.4, kSkinShade);
        break;
    default:
        // The heavy class carries a lance in its right arm and a shield with a cross of trim on
        // its left.
        p.Line(22, 14, 24, 20, 2.8, kMetal);
        p.Line(25, 2, 25, 27, 1.6, kWood);
        p.Poly({{23.5, 3}, {25, -1}, {26.5, 3}}, kMetal);
        p.Poly({{6, 12}, {13, 12}, {13, 22}, {9.5, 26}, {6, 22}}, team.main);
        p.Line(9.5, 14, 9.5, 23, 1.2, team.trim);
        p.Line(7, 17, 12, 17, 1.2, team.trim);
        break;
    }
}

// Event pictures.
void DrawEventGraphic(Canvas &c, int x, int y, int graphic, int frame)
{
    // Draws event graphic number graphic into the 32-pixel cell at (x, y); frame is 0 or 1 and
    // picks the blink state.
    const Pen p{c, x, y, 1.0};
    switch (graphic) {
    case kEventGraphicChest:
    case kEventGraphicOpenChest: {
        // An open chest shows a dark inside and a raised lid, with a glow in frame 1; a closed one
        // shows a sparkle in frame 1 instead.
        const bool open = graphic == kEventGraphicOpenChest;
        c.Ellipse(x + 16, y + 27, 12, 2.5, {60, 60, 70}, true);
        p.Poly({{5, 15}, {27, 15}, {27, 27}, {5, 27}}, {150, 90, 40});
        if (open) {
            p.Poly({{6, 16}, {26, 16}, {26, 19}, {6, 19}}, {60, 40, 30});
            p.Poly({{5, 7}, {27, 7}, {27, 15}, {5, 15}}, {170, 110, 50});
            if (frame) p.Ellipse(16, 13, 4, 3, {255, 230, 120});
        } else {
            p.Poly({{5, 10}, {8, 7}, {24, 7}, {27, 10}, {27, 16}, {5, 16}}, {175, 110, 50});
            p.Line(5, 16, 27, 16, 1.5, kGold);
            p.Poly({{14, 14}, {18, 14}, {18, 19}, {14, 19}}, kGold);
        }
        p.Line(9, 8, 9, 27, 1.5, kGold);
        p.Line(23, 8, 23, 27, 1.5, kGold);
        if (frame && !open) {
            p.Line(24, 3, 24, 9, 1, {255, 255, 220});
            p.Line(21, 6, 27, 6, 1, {255, 255, 220});
        }
        break;
    }
    case kEventGraphicSign:
        c.Ellipse(x + 16, y + 28, 8, 2, {60, 60, 70}, true);
        p.Line(16, 12, 16, 28, 3, kWood);
        p.Poly({{4, 4}, {28, 4}, {28, 15}, {4, 15}}, {200, 160, 100});
        for (int i = 0; i < 3; ++i) p.Line(8, 7.5 + i * 3, 24 - i * 3, 7.5 + i * 3, 1, {110, 70, 40});
        if (frame) p.Line(4, 4, 28, 4, 1, {240, 210, 150});
        break;
    case kEventGraphicVillager: {
        // Village colours are fixed here, and the frame number is passed as the bob, so the
        // villager moves down one pixel in frame 1.
        const TeamColours village = {{90, 150, 80}, {70, 90, 60}, {230, 200, 110}};
        DrawFrontFigure(c, x, y, kFigureVillager, village, frame);
        break;
    }
    case kEventGraphicHouse:
        c.Ellipse(x + 16, y + 28, 13, 2, {60, 60, 70}, true);
        p.Poly({{5, 14}, {27, 14}, {27, 28}, {5, 28}}, {220, 200, 160});
        p.Poly({{2, 15}, {16, 3}, {30, 15}}, {170, 60, 50});
        p.Poly({{13, 19}, {19, 19}, {19, 28}, {13, 28}}, kWood);
        p.Poly({{7, 17}, {11, 17}, {11, 21}, {7, 21}}, frame ? Rgb{255, 230, 140} : Rgb{120, 160, 210});
        break;
    case kEventGraphicFlag: {
        p.Line(9, 4, 9, 28, 1.8, kWood);
        const double wave = frame ? 2 : -2;
        p.Poly({{10, 4}, {26, 6 + wave}, {25, 12 + wave}, {10, 14}}, {220, 60, 60});
        c.Ellipse(x + 9, y + 28, 5, 1.6, {60, 60, 70}, true);
        break;
    }
    case kEventGraphicCrystal:
        c.Ellipse(x + 16, y + 28, 7, 2, {60, 60, 70}, true);
        p.Poly({{16, 3}, {23, 14}, {16, 27}, {9, 14}}, frame ? Rgb{170, 240, 255} : Rgb{120, 200, 240});
        p.Poly({{16, 3}, {19, 14}, {16, 27}, {13, 14}}, frame ? Rgb{230, 255, 255} : Rgb{180, 230, 255});
        break;
    default:
        // An unknown graphic number draws nothing and skips the outline, leaving the cell in the
        // key colour.
        return;
    }
    c.Outline(x, y, 32, 32, kLineColour);
}

// World-map events: a town, a field stage, a castle, a cave; the cleared
// column adds a blue pennant.
void DrawWorldEvent(Canvas &c, int x, int y, int graphic, bool cleared)
{
    const Pen p{c, x, y, 1.0};
    // Only the number modulo 4 picks the picture, so the sixteen rows of the sheet repeat the four
    // sites four times.
    switch (graphic % 4) {
    case kWorldEventTown:
        p.Poly({{4, 16}, {14, 16}, {14, 28}, {4, 28}}, {225, 205, 165});
        p.Poly({{2, 17}, {9, 9}, {16, 17}}, {180, 70, 55});
        p.Poly({{16, 13}, {28, 13}, {28, 28}, {16, 28}}, {215, 195, 155});
        p.Poly({{14, 14}, {22, 5}, {30, 14}}, {160, 60, 50});
        p.Poly({{20, 21}, {24, 21}, {24, 28}, {20, 28}}, kWood);
        break;
    case kWorldEventField:
        p.Line(7, 26, 25, 6, 2.5, kMetal);
        p.Line(25, 26, 7, 6, 2.5, kMetal);
        p.Line(5, 22, 11, 28, 2, kGold);
        p.Line(27, 22, 21, 28, 2, kGold);
        break;
    case kWorldEventCastle:
        p.Poly({{5, 12}, {27, 12}, {27, 28}, {5, 28}}, {180, 180, 190});
        for (int i = 0; i < 4; ++i) p.Poly({{5.0 + i * 6, 8}, {9.0 + i * 6, 8}, {9.0 + i * 6, 12}, {5.0 + i * 6, 12}}, {180, 180, 190});
        p.Poly({{13, 19}, {19, 19}, {19, 28}, {13, 28}}, {70, 60, 60});
        break;
    default:
        p.Poly({{3, 28}, {9, 12}, {16, 6}, {24, 11}, {29, 28}}, {130, 120, 110});
        p.Ellipse(16, 23, 6, 6, {40, 34, 40});
        break;
    }
    // The pennant goes on top of the site picture and is the only difference between the two
    // columns.
    if (cleared) {
        p.Line(26, 2, 26, 16, 1.5, kWood);
        p.Poly({{27, 2}, {31, 4.5}, {27, 7}}, {80, 140, 255});
    }
    c.Outline(x, y, 32, 32, kLineColour);
}

// Colour families as main, dark and trim; the first two are the ally and enemy colours and the
// rest are cycled through by LookColours.
const TeamColours kFamilies[] = {
    {{60, 110, 215}, {40, 60, 120}, {150, 200, 255}},   // blue: allies
    {{205, 55, 50}, {110, 35, 40}, {255, 170, 90}},     // red: enemies
    {{60, 160, 80}, {40, 85, 50}, {200, 240, 140}},     // green
    {{140, 80, 190}, {75, 45, 110}, {220, 180, 255}},   // purple
    {{220, 140, 40}, {120, 80, 30}, {255, 230, 120}},   // orange
    {{50, 160, 170}, {30, 80, 90}, {170, 240, 240}},    // teal
    {{140, 140, 150}, {70, 70, 80}, {230, 230, 240}},   // grey
    {{200, 90, 150}, {100, 40, 80}, {255, 190, 220}},   // pink
};
// Counted from the table, so adding a family widens the cycle in LookColours on its own.
constexpr int kFamilyCount = sizeof kFamilies / sizeof kFamilies[0];

}  // namespace

TeamColours AllyColours() { return kFamilies[0]; }
TeamColours EnemyColours() { return kFamilies[1]; }

TeamColours LookColours(int graphic)
{
    // Graphics below the first ally look are drawn in the grey family.
    if (graphic < kFirstAllyLook) return kFamilies[6];
    // Each run of kFigureCount graphics shares one family, cycling after kFamilyCount runs.
    // Example: graphic kFirstAllyLook + kFigureCount + 2 is the family 1 (red) colours, and
    // LookFigure gives it figure 2.
    return kFamilies[((graphic - kFirstAllyLook) / kFigureCount) % kFamilyCount];
}

// Below the first ally look every graphic is a fighter; above it the figure cycles with period
// kFigureCount.
int LookFigure(int graphic) { return graphic < kFirstAllyLook ? kFigureFighter : (graphic - kFirstAllyLook) % kFigureCount; }

Canvas CharacterSheet(int sheet)
{
    // One column per battle frame and one row per strip, all on the key colour so the empty parts
    // stay transparent.
    Canvas c(kBattleFrameCount * kBattleCell, kCharacterRows * kBattleCell, kKeyColour);
    for (int row = 0; row < kCharacterRows; ++row) {
        // Sheets are numbered from 1, so sheet 1 holds graphics 0 to 19 and sheet 3 row 5 is
        // graphic 45.
        const int graphic = (sheet - 1) * kCharacterRows + row;
        for (int f = 0; f < kBattleFrameCount; ++f) {
            const int x = f * kBattleCell, y = row * kBattleCell;
            DrawSideFigure(c, x, y, LookFigure(graphic), LookColours(graphic), f);
            c.Outline(x, y, kBattleCell, kBattleCell, kLineColour);
        }
    }
    return c;
}

Canvas MapCharaSheet()
{
    // Eight pairs of 32-pixel columns by twenty rows: 512 x 640 pixels holding graphics 0 to 159.
    Canvas c(8 * 64, 20 * 32, kKeyColour);
    for (int pair = 0; pair < 8; ++pair)
        for (int row = 0; row < 20; ++row) {
            const int graphic = pair * 20 + row;
            for (int side = 0; side < 2; ++side) {
                const int x = pair * 64 + side * 32, y = row * 32;
                // Only the figure comes from the graphic; the colours are always the ally ones on
                // the left of a pair and the enemy ones on the right.
                DrawFrontFigure(c, x, y, LookFigure(graphic), side ? EnemyColours() : AllyColours(), 0);
                c.Outline(x, y, 32, 32, kLineColour);
            }
        }
    return c;
}

Canvas EventSheet()
{
    // Sixteen pairs of columns and 32 rows give room for 512 graphics. Example: graphic 33 goes to
    // row 1 of pair 1, frame 0 at x 64 and frame 1 at x 96.
    Canvas c(16 * 64, 32 * 32, kKeyColour);
    for (int g = 0; g < kEventGraphicCount; ++g)
        for (int f = 0; f < 2; ++f) DrawEventGraphic(c, (g / 32) * 64 + f * 32, (g % 32) * 32, g, f);
    return c;
}

Canvas WorldEventSheet()
{
    Canvas c(64, 16 * 32, kKeyColour);
    // Column 0 holds the open site and column 1 the cleared one, one row per graphic number.
    for (int g = 0; g < 16; ++g)
        for (int col = 0; col < 2; ++col) DrawWorldEvent(c, col * 32, g * 32, g, col == 1);
    return c;
}

void DrawWorldMarker(Canvas &c, int x, int y, int facing, int step)
{
    const TeamColours team = AllyColours();
    // Facings 2 and 3 are the sideways views; 0 and 1 use the front figure.
    if (facing >= 2) {
        // Sideways: the battle figure's walking frames, shrunk to the cell.
        Canvas side(kBattleCell, kBattleCell, kKeyColour);
        // The full-size walking frame is drawn onto its own 48-pixel canvas first, so it can be
        // scaled into the 32-pixel cell below.
        DrawSideFigure(side, 0, 0, kFigureFighter, team, step ? kFrameStepA : kFrameStepB);
        for (int j = 0; j < 32; ++j)
            for (int i = 0; i < 32; ++i) {
                // Each target pixel samples the source at 3/2 of its position, with integer
                // division; i = 31 reads column 46. Facing 3 reads the columns backwards,
                // mirroring the left-facing figure to face right.
                const int sx = (facing == 3 ? 31 - i : i) * 3 / 2, sy = j * 3 / 2;
                const Rgb &px = side.At(sx, sy);
                // Key-coloured source pixels are skipped, so whatever is under the marker shows
                // through.
                if (px != kKeyColour) c.Set(x + i, y + j, px);
            }
    } else {
        DrawFrontFigure(c, x, y, kFigureFighter, team, step);
        // The back view is the front figure with a hair ellipse covering the face, moved by the
        // same step as the bob.
        if (facing == 1) {
            // From behind: hair over the face.
            c.Ellipse(x + 16, y + 8.5 + step, 5.2, 5.2, kHair, true);
        }
    }
    // The outline is drawn after both views, around the whole 32-pixel cell.
    c.Outline(x, y, 32, 32, kLineColour);
}
