// The shipped sample game played by keys from outside, in the real game
// program on a copy of the generated default project: from the title's
// "初めから" through the preparation menu (a purchase in its shop) and the
// world map into the sample stage, then turn by turn to its clear and the
// experience the allies gained there. The game's random source is fixed
// (QM_RANDOM_SEED), battles are fought automatically with the forecast
// shown, and a small planner in the test picks each ally's move: it knows
// the stage's terrain from the project's files, finds the units and their
// HP bars on the screen, keeps the party together at the slowest ally's
// pace, lets the enemies come while they outnumber it, fights the weakest
// enemy in reach and has the priest heal a wounded ally with "ヒール";
// once only the enemies in the fort are left it goes for them (PlanFor).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "data/Class.h"
#include "data/DataFile.h"
#include "data/Database.h"
#include "data/Land.h"
#include "data/ProjectPaths.h"
#include "data/Stage.h"
#include "data/System.h"
#include "data/VectorSerial.h"
#include "game/battle/Party.h"
#include "game/menus/SaveSlots.h"
#include "game/shell/tests/game/GameProgramFixture.h"
#include "tests/common/Watchdog.h"
#include "tools/make_default_project/SampleDatabase.h"
#include "tools/make_default_project/SampleRecovery.h"
#include "tools/make_default_project/SampleStage.h"
#include "tools/make_default_project/SampleUnitEvents.h"

namespace {

using namespace gameprogram;
using testsupport::kStateDeadlineMs;
using testsupport::Rgb;

// --- where the play's time goes ------------------------------------------------

// Seconds spent in each kind of wait, printed after every turn: the map
// cursor's trips, the waits for a still screen, the computer side (and the
// battles), the menus' presses.
struct Spent {
    double cursor = 0, still = 0, computer = 0, press = 0;
    int steps = 0;
};
Spent g_spent;
// Adds the time from its making to its end to one of the sums.
class Timed {
public:
    explicit Timed(double *sum) : sum_(sum), start_(GetTickCount()) {}
    ~Timed() { *sum_ += (GetTickCount() - start_) / 1000.0; }

private:
    double *sum_;
    DWORD start_;
};

// --- the screen as a whole ----------------------------------------------------

// The client area once, pixel by pixel (0xRRGGBB).
struct Shot {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t At(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < w && y < h ? px[size_t(y) * size_t(w) + size_t(x)] : 0;
    }
};

Shot Grab(HWND wnd)
{
    Shot s;
    s.px = ClientPixels(wnd, &s.w, &s.h);
    return s;
}

int Red(uint32_t c) { return int((c >> 16) & 0xFF); }
int Green(uint32_t c) { return int((c >> 8) & 0xFF); }
int Blue(uint32_t c) { return int(c & 0xFF); }

// The map's figures: enemies wear red (205, 55, 50), allies blue
// (60, 110, 215); water and the fort's banner come near the blue, so an
// ally is told by many pixels of exactly its colour.
bool EnemyRed(uint32_t c) { return Red(c) >= 180 && Green(c) <= 90 && Blue(c) <= 90; }
bool AllyBlue(uint32_t c)
{
    return std::abs(Red(c) - 60) <= 3 && std::abs(Green(c) - 110) <= 3 && std::abs(Blue(c) - 215) <= 3;
}

int CountInCell(const Shot &s, int col, int row, bool (*match)(uint32_t))
{
    int n = 0;
    for (int y = row * 32; y < row * 32 + 32; ++y)
        for (int x = col * 32; x < col * 32 + 32; ++x) n += match(s.At(x, y)) ? 1 : 0;
    return n;
}

constexpr int kFigurePixels = 24;

// Whether two screens are the same but for a few cells' worth of pixels:
// the blinking pictures of the map's events (a chest, a sign) never stand
// still.
bool NearlySame(const Shot &a, const Shot &b)
{
    if (a.px.size() != b.px.size() || a.px.empty()) return false;
    int differ = 0;
    for (int y = 0; y < a.h; y += 4)
        for (int x = 0; x < a.w; x += 4) differ += a.At(x, y) != b.At(x, y) ? 1 : 0;
    return differ <= 160;
}

// --- the map view ---------------------------------------------------------------
// The view keeps the cursor on screen cell (9, 7): map cell (x, y) is on
// screen cell (x - cx + 9, y - cy + 7) while the cursor stands on (cx, cy).
constexpr int kCursorCol = 9, kCursorRow = 7;

// The ground outside the map: one chip tiled from the screen's corner,
// read from a cell known to be outside (the lower part of a cell, below
// the status window's help line).
struct OffMap {
    std::vector<uint32_t> ref;
    static std::vector<uint32_t> Of(const Shot &s, int col, int row)
    {
        std::vector<uint32_t> v;
        for (int y : {12, 20, 28})
            for (int x : {4, 12, 20, 28}) v.push_back(s.At(col * 32 + x, row * 32 + y));
        return v;
    }
    bool Outside(const Shot &s, int col, int row) const { return !ref.empty() && Of(s, col, row) == ref; }
    // The cursor's map column read from where the map's left or right edge
    // stands in the cursor's row; -1 when neither edge shows.
    int Column(const Shot &s, int mapW) const
    {
        for (int j = kCursorCol - 1; j >= 0; --j)
            if (Outside(s, j, kCursorRow)) return kCursorCol - 1 - j;
        for (int j = kCursorCol + 1; j < 20; ++j)
            if (Outside(s, j, kCursorRow)) return mapW - 1 - (j - kCursorCol - 1);
        return -1;
    }
    // The cursor's map row from the map's bottom edge (or its top edge,
    // below the rows the status window may cover); -1 when unknown.
    int Row(const Shot &s, int mapH) const
    {
        for (int i = kCursorRow + 1; i < 15; ++i)
            if (Outside(s, kCursorCol, i)) return mapH - 1 - (i - kCursorRow - 1);
        if (Outside(s, kCursorCol, kCursorRow - 1)) return 0;
        return -1;
    }
};

// --- what the screen shows ---------------------------------------------------------

// The battle scene: its frame picture's light three-pixel border round the
// whole screen.
constexpr uint32_t kBattleBorder = 0xC8C8D2;
bool BattleShown(const Shot &s)
{
    return s.At(1, 1) == kBattleBorder && s.At(320, 1) == kBattleBorder && s.At(1, 240) == kBattleBorder &&
           s.At(638, 478) == kBattleBorder;
}

// The stage-end words over the map's middle: "CLEAR!" in gold, "GAME OVER"
// in pale lilac.
bool Gold(uint32_t c) { return Red(c) >= 245 && Green(c) >= 165 && Blue(c) <= 195 && Blue(c) >= 30; }
bool Lilac(uint32_t c) { return Red(c) >= 220 && Green(c) >= 220 && Blue(c) >= 240 && Red(c) < 240; }
int CountInRect(const Shot &s, int x0, int y0, int w, int h, bool (*match)(uint32_t))
{
    int n = 0;
    for (int y = y0; y < y0 + h; y += 2)
        for (int x = x0; x < x0 + w; x += 2) n += match(s.At(x, y)) ? 1 : 0;
    return n;
}
// The words' outlines: dark brown round "CLEAR!", dark plum round
// "GAME OVER".
bool ClearOutline(uint32_t c) { return c == 0x5A280A; }
bool OverOutline(uint32_t c) { return c == 0x320A1E; }
bool ClearShown(const Shot &s)
{
    return CountInRect(s, 160, 176, 320, 128, Gold) >= 300 || CountInRect(s, 160, 176, 320, 128, ClearOutline) >= 200;
}
bool GameOverShown(const Shot &s)
{
    return CountInRect(s, 160, 176, 320, 128, Lilac) >= 300 || CountInRect(s, 160, 176, 320, 128, OverOutline) >= 200;
}

// The HP bars over the map's units (the map's display switch, key D): a
// 30 x 1 line on the top row of the unit's cell from its second pixel,
// dark where empty, green above 40 % of the maximum and red at most.
constexpr int kHpBar = 30;
constexpr uint32_t kHpBack = 0x282832, kHpHigh = 0x5AE66E, kHpLow = 0xF05046;
// The filled length of the bar in screen cell (col, row), out of kHpBar;
// -1 without one. The cursor's corners cover the bar's ends in its cell:
// there the length is read up to the last filled pixel that shows.
int HpPixels(const Shot &s, int col, int row)
{
    int known = 0, length = 0;
    for (int i = 0; i < kHpBar; ++i) {
        const uint32_t c = s.At(col * 32 + 1 + i, row * 32);
        if (c == kHpHigh || c == kHpLow) {
            ++known;
            length = i + 1;
        } else if (c == kHpBack) {
            ++known;
        }
    }
    return known >= 8 ? length : -1;
}

// --- the stage as the planner knows it -------------------------------------------

struct Cell {
    int x, y;
    bool operator==(const Cell &o) const { return x == o.x && y == o.y; }
    bool operator!=(const Cell &o) const { return !(*this == o); }
};

struct Terrain {
    int w = 0, h = 0;
    std::vector<int> cost;         // move cost of each cell
    std::vector<char> impassable;  // water and walls
    std::vector<int> defence;      // 守備 added to a unit standing there
    int At(const std::vector<int> &v, Cell c) const { return v[size_t(c.y * w + c.x)]; }
    bool In(Cell c) const { return c.x >= 0 && c.y >= 0 && c.x < w && c.y < h; }
    int Index(Cell c) const { return c.y * w + c.x; }
};

// The sample stage's chips as the project generator lays them out, and the
// terrain table of the project copy.
bool LoadTerrain(Terrain *t)
{
    g_nDataVersion = 261;
    cStage stage;
    BuildSampleStage(stage);
    VECTOR_CLASS<cLand> lands;
    if (!LoadVectorFile(lands, g_strPathLand)) return false;
    t->w = stage.m_nWidth;
    t->h = stage.m_nHeight;
    for (int y = 0; y < t->h; ++y)
        for (int x = 0; x < t->w; ++x) {
            const int chip = *stage.Cell(x, y);
            const cLand &land = lands.At(chip);
            t->cost.push_back(std::max(1, land.m_nMoveCost));
            t->impassable.push_back(land.m_bImpassable ? 1 : 0);
            t->defence.push_back(land.m_nParamMod[kParamDefence]);
        }
    int walls = 0;
    for (char c : t->impassable) walls += c;
    return t->w > 0 && t->h > 0 && walls > 0;
}

constexpr int kFar = 1 << 20;
const Cell kSteps[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};

// The least move cost from `from` to every cell: walls and water are not
// entered, nor the cells of `blocked` (the other side's units).
std::vector<int> Costs(const Terrain &t, Cell from, const std::vector<Cell> &blocked)
{
    std::vector<int> d(size_t(t.w * t.h), kFar);
    std::vector<char> stop(size_t(t.w * t.h), 0);
    for (const Cell &b : blocked)
        if (t.In(b)) stop[size_t(t.Index(b))] = 1;
    using Item = std::pair<int, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    d[size_t(t.Index(from))] = 0;
    open.push({0, t.Index(from)});
    while (!open.empty()) {
        const Item top = open.top();
        open.pop();
        if (top.first > d[size_t(top.second)]) continue;
        const Cell c{top.second % t.w, top.second / t.w};
        for (const Cell &s : kSteps) {
            const Cell n{c.x + s.x, c.y + s.y};
            if (!t.In(n)) continue;
            const int i = t.Index(n);
            if (t.impassable[size_t(i)] || stop[size_t(i)]) continue;
            const int nd = top.first + t.cost[size_t(i)];
            if (nd < d[size_t(i)]) {
                d[size_t(i)] = nd;
                open.push({nd, i});
            }
        }
    }
    return d;
}

int Distance(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

enum class Role { Leader, Fighter, Healer };

struct Ally {
    const char *name;
    Cell at;
    int move;
    Role role;
    bool alive = true;
    int hp = kHpBar;  // pixels of its HP bar
    int heals = 0;    // uses of "ヒール" left
    // The name and class lines of its status window, once seen.
    std::vector<uint32_t> nameLines = {};
};

// An enemy as the planner follows it from turn to turn: where it stands and
// how many battles it has been in (the more, the weaker it is).
struct Foe {
    Cell at;
    int fights = 0;
    int hp = kHpBar;  // pixels of its HP bar
};

// The enemies of a new look at the map matched to those of the last one:
// each keeps the fights of the nearest one it was (enemies move at most a
// few cells a turn).
std::vector<Foe> Follow(const std::vector<Foe> &before, const std::vector<Foe> &now)
{
    std::vector<Foe> foes;
    std::vector<char> taken(before.size(), 0);
    for (const Foe &seen : now) {
        const Cell c = seen.at;
        Foe f = seen;
        int best = 8;
        size_t which = before.size();
        for (size_t i = 0; i < before.size(); ++i)
            if (!taken[i] && Distance(before[i].at, c) < best) {
                best = Distance(before[i].at, c);
                which = i;
            }
        if (which < before.size()) {
            taken[which] = 1;
            f.fights = before[which].fights;
        }
        foes.push_back(f);
    }
    return foes;
}

// One ally's plan for its turn: where it goes and the enemy it fights
// from there (none: it waits).
struct Plan {
    Cell to;
    bool fights = false;
    Cell foe{0, 0};
    // "ヒール" from there on the ally beside.
    bool heals = false;
    Cell patient{0, 0};
};

// How far an enemy may come on its turn: the fastest enemy class's move
// (the planner does not tell the enemies apart).
constexpr int kFoeMove = 5;

// How many enemies could strike each cell on their next turn: the cells
// each can reach (the allies stand in its way) and those beside them.
std::vector<int> Threats(const Terrain &t, const std::vector<Foe> &foes, const std::vector<Ally> &allies,
                         const Foe *leaving)
{
    std::vector<Cell> block;
    for (const Ally &a : allies)
        if (a.alive) block.push_back(a.at);
    std::vector<int> threat(size_t(t.w * t.h), 0);
    for (const Foe &f : foes) {
        if (&f == leaving) continue;
        const std::vector<int> d = Costs(t, f.at, block);
        std::vector<char> hit(size_t(t.w * t.h), 0);
        for (int y = 0; y < t.h; ++y)
            for (int x = 0; x < t.w; ++x) {
                const Cell c{x, y};
                if (t.At(d, c) > kFoeMove) continue;
                hit[size_t(t.Index(c))] = 1;
                for (const Cell &s : kSteps) {
                    const Cell n{x + s.x, y + s.y};
                    if (t.In(n)) hit[size_t(t.Index(n))] = 1;
                }
            }
        for (size_t i = 0; i < hit.size(); ++i) threat[i] += hit[i];
    }
    return threat;
}

// The planner's rules, one ally at a time (the leader first, the healer
// last), with the HP bars of the map:
//  - a fight when an enemy is in reach: the weakest one (the shortest HP
//    bar, then the least cover), from the cell the fewest other enemies can
//    strike; a sound ally takes on an enemy when at most one other can
//    answer there and it stands outside the fort (or it is nearly down),
//    a wounded one (half its
//    bar or less) and the healer only an enemy nearly down with none other
//    near;
//  - a wounded ally draws back out of the enemies' reach, beside the healer;
//    the healer, while it has uses of "ヒール" left, heals the most wounded
//    one (the leader first) from a cell beside it with no enemy next to it;
//  - otherwise the party closes in as one on the enemy nearest the leader:
//    no ally ends nearer to it than the slowest can come, nor more than two
//    cells from the leader; while the enemies outnumber the party it stays
//    out of their reach and lets them come; the healer keeps a step behind;
//    once only enemies in the fort are left, it goes in for them.
// The leader's fall loses the stage: it counts as wounded a little sooner.
Plan PlanFor(const Terrain &t, const Ally &ally, const std::vector<Ally> &allies, const std::vector<Foe> &foes)
{
    Plan plan{ally.at};
    if (foes.empty()) return plan;
    std::vector<Cell> foeCells;
    for (const Foe &f : foes) foeCells.push_back(f.at);
    auto occupied = [&](Cell c) {
        for (const Ally &a : allies)
            if (a.alive && &a != &ally && a.at == c) return true;
        for (const Cell &e : foeCells)
            if (e == c) return true;
        return false;
    };
    auto reachOf = [&](const Ally &a) { return Costs(t, a.at, foeCells); };
    const std::vector<int> reach = reachOf(ally);
    auto canStop = [&](const Ally &a, const std::vector<int> &r, Cell c) {
        return t.In(c) && t.At(r, c) <= a.move && (c == a.at || !occupied(c));
    };
    auto woundedAlly = [](const Ally &a) { return a.hp * 100 <= kHpBar * (a.role == Role::Leader ? 60 : 50); };
    const bool wounded = woundedAlly(ally);
    const bool careful = wounded || ally.role == Role::Healer;
    const std::vector<int> threat = Threats(t, foes, allies, nullptr);
    // Only enemies holding the fort are left: the party goes for them (they
    // come out once it is near).
    bool onlyFort = true;
    for (const Foe &f : foes) onlyFort = onlyFort && t.At(t.defence, f.at) >= 4;

    // A heal.
    if (ally.role == Role::Healer && ally.heals > 0) {
        const Ally *patient = nullptr;
        for (const Ally &a : allies) {
            if (!a.alive || &a == &ally || !woundedAlly(a)) continue;
            if (!patient || a.role == Role::Leader ||
                (patient->role != Role::Leader && a.hp < patient->hp))
                patient = &a;
        }
        int bestCost = kFar;
        for (const Cell &s : kSteps) {
            if (!patient) break;
            const Cell c{patient->at.x + s.x, patient->at.y + s.y};
            if (!canStop(ally, reach, c)) continue;
            bool foeBeside = false;
            for (const Cell &n : kSteps)
                for (const Cell &e : foeCells) foeBeside = foeBeside || e == Cell{c.x + n.x, c.y + n.y};
            if (foeBeside) continue;
            const int cost = t.At(threat, c) * 100 + t.At(reach, c);
            if (cost < bestCost) {
                bestCost = cost;
                plan.to = c;
                plan.heals = true;
                plan.patient = patient->at;
            }
        }
        if (plan.heals) return plan;
    }

    // A fight.
    int bestScore = -kFar;
    for (const Foe &f : foes) {
        const std::vector<int> others = Threats(t, foes, allies, &f);
        for (const Cell &s : kSteps) {
            const Cell c{f.at.x + s.x, f.at.y + s.y};
            if (!canStop(ally, reach, c)) continue;
            const int answer = t.At(others, c);
            const bool nearlyDown = f.hp * 100 <= kHpBar * 35;
            // An enemy in the fort (守備+4) is left until it comes out, or
            // until no other is left.
            const bool dug = t.At(t.defence, f.at) >= 4 && !onlyFort;
            const bool dares = careful ? nearlyDown && answer == 0 : (answer <= 1 && !dug) || nearlyDown;
            if (!dares) continue;
            const int score = (kHpBar - f.hp) * 40 - t.At(t.defence, f.at) * 50 - answer * 100 +
                              t.At(t.defence, c) * 10 - t.At(reach, c);
            if (score > bestScore) {
                bestScore = score;
                plan.to = c;
                plan.fights = true;
                plan.foe = f.at;
            }
        }
    }
    if (plan.fights) return plan;

    // Closing in: the enemy nearest the leader (or this ally when the
    // leader is gone) is the party's goal.
    const Ally *leader = nullptr;
    int alive = 0;
    for (const Ally &a : allies)
        if (a.alive) {
            ++alive;
            if (a.role == Role::Leader) leader = &a;
        }
    const Ally &lead = leader ? *leader : ally;
    if (wounded) {
        // Out of reach, beside the healer (or the leader).
        const Ally *healer = nullptr;
        for (const Ally &a : allies)
            if (a.alive && a.role == Role::Healer && &a != &ally) healer = &a;
        const Ally *beside = healer ? healer : (&lead != &ally ? &lead : nullptr);
        int bestCost = kFar;
        for (int y = 0; y < t.h; ++y)
            for (int x = 0; x < t.w; ++x) {
                const Cell c{x, y};
                if (!canStop(ally, reach, c)) continue;
                const int cost = t.At(threat, c) * 100 + (beside ? Distance(c, beside->at) * 5 : 0) - t.At(t.defence, c) * 2;
                if (cost < bestCost) {
                    bestCost = cost;
                    plan.to = c;
                }
            }
        return plan;
    }
    const std::vector<int> fromLead = Costs(t, lead.at, {});
    const Foe *goal = &foes[0];
    for (const Foe &f : foes)
        if (t.At(fromLead, f.at) < t.At(fromLead, goal->at)) goal = &f;
    const std::vector<int> toGoal = Costs(t, goal->at, {});
    const bool wary = int(foes.size()) > alive;
    // The pace: the nearest to the goal the slowest ally can come (out of
    // the enemies' reach while wary).
    int front = 0;
    for (const Ally &a : allies) {
        if (!a.alive) continue;
        const std::vector<int> r = &a == &ally ? reach : reachOf(a);
        int best = kFar;
        for (int y = 0; y < t.h; ++y)
            for (int x = 0; x < t.w; ++x) {
                const Cell c{x, y};
                if (!canStop(a, r, c) || (wary && t.At(threat, c) > 0)) continue;
                best = std::min(best, t.At(toGoal, c));
            }
        if (best < kFar) front = std::max(front, best);
    }
    if (ally.role == Role::Healer) front += 1;
    int bestCost = kFar;
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) {
            const Cell c{x, y};
            if (!canStop(ally, reach, c)) continue;
            const int d = t.At(toGoal, c);
            if (d >= kFar) continue;
            int cost = (d < front ? 30 : 10) * std::abs(d - front) + t.At(threat, c) * (wary ? 200 : onlyFort ? 0 : 25) -
                       t.At(t.defence, c) * 2;
            if (&lead != &ally && Distance(c, lead.at) > 2) cost += 40 * (Distance(c, lead.at) - 2);
            // The leader goes no more than two cells ahead of the nearest
            // other ally.
            if (&lead == &ally) {
                int nearest = kFar;
                for (const Ally &a : allies)
                    if (a.alive && &a != &ally) nearest = std::min(nearest, Distance(c, a.at));
                if (nearest < kFar && nearest > 2) cost += 40 * (nearest - 2);
            }
            if (cost < bestCost) {
                bestCost = cost;
                plan.to = c;
            }
        }
    return plan;
}

// Presses the key until the screen shows the state: each press is waited
// for by a change of the screen but for `ignore` (a part that moves by
// itself), and the screen comes to rest (but for it) before the next.
bool PressUntilIgnoring(Game &game, HWND wnd, WORD vk, const std::function<bool()> &shows, const RECT &ignore,
                        const char *what)
{
    const DWORD start = GetTickCount();
    for (int presses = 0; GetTickCount() - start < kStateDeadlineMs; ++presses) {
        if (shows()) return true;
        const std::vector<uint32_t> before = ScreenSample(wnd, ignore);
        PressKey(wnd, vk);
        const bool answered =
            WaitAnswer(&game, wnd, [&] { return shows() || ScreenSample(wnd, ignore) != before; }, presses);
        if (answered && !shows() && !WaitStill(&game, wnd, what, ignore)) return false;
    }
    if (shows()) return true;
    testsupport::ReportMissedState(what, "the screen without it after each press");
    return false;
}

// --- the player at the keys -------------------------------------------------------

class Player {
public:
    Player(Game &game, HWND wnd) : game_(game), wnd_(wnd), menu_(wnd, kListPointer) {}

    Cell cursor{0, 0};
    OffMap outside;
    int mapW = 20, mapH = 15;
    // Whether the screen shows the cursor on `at` by the map's edges (when
    // an edge shows; true otherwise).
    bool EdgesAgree(const Shot &s, Cell at) const
    {
        const int col = outside.Column(s, mapW), row = outside.Row(s, mapH);
        return (col < 0 || col == at.x) && (row < 0 || row == at.y);
    }
    bool EdgesShow(const Shot &s, Cell at) const
    {
        const int col = outside.Column(s, mapW), row = outside.Row(s, mapH);
        const bool colKnown = col >= 0, rowKnown = row >= 0;
        return (colKnown || rowKnown) && (!colKnown || col == at.x) && (!rowKnown || row == at.y);
    }

    // The map cursor's cell as the game publishes it after each frame shown.
    bool Published(Cell *at) const
    {
        PlayState st = {};
        if (!ReadPlayState(wnd_, &st)) return false;
        *at = Cell{int(st.cursorColumn), int(st.cursorRow)};
        return true;
    }

    // One press of the arrow key that moves the map cursor by (dx, dy): the
    // cell the game publishes is waited for, and the key pressed again when
    // the game has shown 30 frames without the step (a press the phase did
    // not take).
    bool Step(int dx, int dy)
    {
        ++g_spent.steps;
        const WORD vk = dx < 0 ? VK_LEFT : dx > 0 ? VK_RIGHT : dy < 0 ? VK_UP : VK_DOWN;
        const Cell next{cursor.x + dx, cursor.y + dy};
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < kStateDeadlineMs) {
            // The press alone: held until the game has read it down once.
            TapKey(wnd_, vk);
            if (WaitPlayStateFrames(
                    game_, wnd_, [&](const PlayState &st) { return st.cursorColumn == next.x && st.cursorRow == next.y; },
                    30)) {
                cursor = next;
                return true;
            }
        }
        testsupport::ReportMissedState("the map cursor one cell further", "no such step after each press");
        return false;
    }

    // The cursor to the cell, one step a press from where the game has it;
    // then the screen shows the view there (the map's edges, where they
    // show, agree).
    bool CursorTo(Cell to)
    {
        const Timed timed(&g_spent.cursor);
        if (!Published(&cursor)) {
            testsupport::ReportMissedState("the map cursor's cell", "no state published");
            return false;
        }
        while (cursor.x != to.x)
            if (!Step(to.x < cursor.x ? -1 : 1, 0)) return false;
        while (cursor.y != to.y)
            if (!Step(0, to.y < cursor.y ? -1 : 1)) return false;
        // Two frames shown since: the screen has the last.
        PlayState st = {};
        ReadPlayState(wnd_, &st);
        const LONG there = st.frames;
        if (!WaitPlayState(game_, wnd_, [&](const PlayState &now) { return now.frames - there >= 2; },
                           "two frames shown with the cursor there"))
            return false;
        return WaitShown(&game_, [&] { return EdgesAgree(Grab(wnd_), to); }, "the view on the cursor's cell");
    }

    // The map's menu pointer at (x, y).
    bool PointerAt(int x, int y) const { return menu_.Shows(x, y); }
    bool WaitPointer(int x, int y) const { return menu_.At(x, y); }
    bool PointerTo(WORD vk, int x, int y) const { return menu_.PressUntil(vk, x, y); }
    // The row of the pointer in the skill windows' column (x 16), -1 when
    // there is none.
    int SkillPointerY() const
    {
        const Shot s = Grab(wnd_);
        for (int y = 120; y < 470; ++y)
            if (s.At(16 + 4, y + 8) == kListPointer) return y;
        return -1;
    }

    // The status window of the unit under the cursor (608 x 160 at (16,
    // 16)): two points of its empty right part, read once it shows.
    uint32_t statusA = 0, statusB = 0;
    void LearnStatus()
    {
        const Shot s = Grab(wnd_);
        statusA = s.At(600, 40);
        statusB = s.At(600, 150);
        leaderName = NameLines(s);
        panel = s.At(440, 420);
    }
    // The roster panel (256 x 256 at (208, 192)) by a point of its empty
    // lower part.
    uint32_t panel = 0;
    bool RosterShown() const { return gametest::ScreenPixel(wnd_, 440, 420) == panel; }
    bool StatusShown(const Shot &s) const { return s.At(600, 40) == statusA && s.At(600, 150) == statusB; }
    // The name and class lines of the status window.
    static std::vector<uint32_t> NameLines(const Shot &s)
    {
        std::vector<uint32_t> v;
        for (int y = 56; y < 92; y += 2)
            for (int x = 16; x < 120; x += 2) v.push_back(s.At(x, y));
        return v;
    }
    std::vector<uint32_t> leaderName;
    bool StatusShown() const { return StatusShown(Grab(wnd_)); }

    // Presses the key until the condition holds: after each press the
    // condition is waited for. The key is pressed again only when the game
    // has shown 30 frames with its published scene, phase, step and cursor
    // as before the press (a press not taken); once they moved, the
    // condition is waited for up to the state deadline.
    bool PressFor(WORD vk, const std::function<bool()> &done, const char *what)
    {
        const Timed timed(&g_spent.press);
        const DWORD start = GetTickCount();
        auto same = [](const PlayState &a, const PlayState &b) {
            return a.scene == b.scene && a.phase == b.phase && a.step == b.step && a.cursorColumn == b.cursorColumn &&
                   a.cursorRow == b.cursorRow;
        };
        while (GetTickCount() - start < kStateDeadlineMs) {
            if (done()) return true;
            PlayState before = {};
            if (!ReadPlayState(wnd_, &before)) break;
            TapKey(wnd_, vk);
            bool taken = false;
            int polls = 0;
            testsupport::WaitForState(
                [&] {
                    if (done()) return true;
                    PlayState now = {};
                    ReadPlayState(wnd_, &now);
                    taken = taken || !same(now, before);
                    return !taken && now.frames - before.frames >= 30;
                },
                [&] {
                    if (++polls % 8 == 0) game_.AnswerErrorBoxes();
                },
                kStateDeadlineMs - std::min(kStateDeadlineMs, GetTickCount() - start), 20);
            if (taken) break;
        }
        if (done()) return true;
        PlayState st = {};
        ReadPlayState(wnd_, &st);
        testsupport::ReportMissedState(what, "not after pressing key " + std::to_string(vk) + " (" + PlayStateText(st) + ")");
        return false;
    }

    // After an ally's action: until the game stands in a state that waits
    // for the player (the next ally's choice, the set skill's list) or the
    // allies' side has ended.
    bool Settled(const char *what)
    {
        const Timed timed(&g_spent.still);
        return WaitPlayState(
            game_, wnd_,
            [](const PlayState &st) {
                return st.scene != kSceneMap || !st.friendTurn || MapAwaitsUnitChoice(st) || MapAsksSetSkill(st);
            },
            what);
    }

    // Waits until the screen has stayed nearly the same (NearlySame) for
    // half a second.
    bool Still(const char *what)
    {
        const Timed timed(&g_spent.still);
        Shot last = Grab(wnd_);
        DWORD since = GetTickCount();
        return WaitShown(
            &game_,
            [&] {
                Shot now = Grab(wnd_);
                if (!NearlySame(now, last)) {
                    last = std::move(now);
                    since = GetTickCount();
                    return false;
                }
                return GetTickCount() - since >= 500;
            },
            what, [] { return std::string("the screen still changing"); });
    }

    Game &game_;
    HWND wnd_;
    MenuPointer menu_;
};


// --- what a new game meets beside the stage ------------------------------------

// The pixels of a screen rectangle, one copy of the screen.
std::vector<uint32_t> Region(HWND wnd, int x0, int y0, int w, int h)
{
    const Shot s = Grab(wnd);
    std::vector<uint32_t> v;
    for (int y = y0; y < y0 + h; y += 2)
        for (int x = x0; x < x0 + w; x += 2) v.push_back(s.At(x, y));
    return v;
}

// The world map's generated picture and chips: few black pixels (the view
// follows the party, so a strip beyond the map's edge may show black).
bool WorldMapPainted(HWND wnd)
{
    const Shot s = Grab(wnd);
    int black = 0, all = 0;
    for (int y = 0; y < s.h; y += 8)
        for (int x = 0; x < s.w; x += 8, ++all) black += s.At(x, y) == 0 ? 1 : 0;
    return all > 0 && black * 4 < all && s.At(600, 100) != kReadyChip;
}

// The shop from the preparation menu: "ショップ" (row 2), "買う", the first
// good ("ヒール") with a count of 1, bought: the count window closes and
// the money line under the goods changes (1000G to 900G); out again.
// Screenshot Sample_Shop. A shop that reckons with a variable holding 0
// keeps the count at 0 and refuses.
::testing::AssertionResult BuyInTheShop(HWND wnd, const ReadyMenu &ready)
{
    // Three goods: the money line at y 64 + 56 + 16 x 3, the count window
    // from y 64 + 96 + 16 x 3, both from x 240.
    constexpr int kGoods = 3, kLineY = 64 + 56 + 16 * kGoods, kBoxY = 64 + 96 + 16 * kGoods;
    const int cmdX = 320 - cCmd::GetWindowWidth(g_System.m_vecShopCmd, 16) / 2;
    if (!ready.Row(2, VK_DOWN)) return ::testing::AssertionFailure() << "no \"ショップ\" row";
    if (!ready.Step('Z', ready.To(cmdX, 272))) return ::testing::AssertionFailure() << "no shop commands";
    if (!ready.Step('Z', ready.Gone(cmdX, 272))) return ::testing::AssertionFailure() << "no goods after \"買う\"";
    WaitFrames(wnd, 30);
    const std::vector<uint32_t> money = Region(wnd, 240, kLineY, 160, 16), noBox = Region(wnd, 240, kBoxY + 4, 200, 44);
    if (!ready.Step('Z', [&] { return Region(wnd, 240, kBoxY + 4, 200, 44) != noBox; }))
        return ::testing::AssertionFailure() << "no count window on the first good";
    WaitFrames(wnd, 30);
    if (!ready.Step('Z', [&] { return Region(wnd, 240, kBoxY + 4, 200, 44) == noBox; }))
        return ::testing::AssertionFailure() << "the purchase refused (the count window stays)";
    WaitFrames(wnd, 30);
    SaveScreen("Sample_Shop");
    if (Region(wnd, 240, kLineY, 160, 16) == money) return ::testing::AssertionFailure() << "the money line unchanged";
    if (!ready.Step('X', ready.To(cmdX, 272))) return ::testing::AssertionFailure() << "not back at the shop commands";
    if (!ready.Step('X', ready.To(ReadyMenu::kX, ReadyMenu::kY + 32)))
        return ::testing::AssertionFailure() << "not back in the preparation menu";
    return ::testing::AssertionSuccess();
}

// From the preparation scene to the world map, which shows the sample's
// picture and chips. Screenshot Sample_WorldMap.
::testing::AssertionResult ShowTheWorldMap(Game &game, HWND wnd, const char *shot)
{
    if (!PressUntil(&game, wnd, 'X', [&] { return gametest::ScreenPixel(wnd, 600, 100) != kReadyChip; },
                    "the preparation scene left"))
        return ::testing::AssertionFailure() << "the preparation scene stays";
    // The fade-out, a black moment and the fade-in: painted and at rest.
    for (int i = 0; i < 2; ++i) {
        if (!WaitStill(&game, wnd, "the world map standing still", kWorldMarker))
            return ::testing::AssertionFailure() << "the world map did not come to rest";
        if (!WaitShown(&game, [&] { return WorldMapPainted(wnd); }, "the world map's picture"))
            return ::testing::AssertionFailure() << "the world map is black";
    }
    if (shot) SaveScreen(shot);
    return ::testing::AssertionSuccess();
}

// After the clear: on to the world map, back to the preparation scene, the
// status of the roster's first ally (the leader; screenshot
// Sample_Experience), then slot 1 saved and read back here: the allies that
// fought have gained experience (a level, or points toward one).
::testing::AssertionResult ExperienceAfterTheClear(Game &game, HWND wnd)
{
    if (!PressUntil(&game, wnd, 'Z', [&] { return WorldMapPainted(wnd); }, "the world map after the clear"))
        return ::testing::AssertionFailure() << "no world map after the clear";
    if (!WaitStill(&game, wnd, "the world map standing still", kWorldMarker))
        return ::testing::AssertionFailure() << "the world map did not come to rest";
    if (!PressUntil(&game, wnd, 'X', [&] { return gametest::ScreenPixel(wnd, 600, 100) == kReadyChip; },
                    "the preparation scene"))
        return ::testing::AssertionFailure() << "no preparation scene";
    ReadyMenu menu(wnd);
    if (!menu.Find()) return ::testing::AssertionFailure() << "no preparation menu";
    const std::vector<uint32_t> noStatus = Region(wnd, 16, 16, 608, 160);
    if (!menu.Step('Z', [&] { return Region(wnd, 16, 16, 608, 160) != noStatus; }))
        return ::testing::AssertionFailure() << "no status after \"ステータス\"";
    WaitFrames(wnd, 30);
    SaveScreen("Sample_Experience");
    if (!menu.Step('X', menu.To(ReadyMenu::kX, ReadyMenu::kY))) return ::testing::AssertionFailure() << "no menu";
    if (!menu.Row(7, VK_DOWN) || !menu.SaveToSlotOne()) return ::testing::AssertionFailure() << "not saved";
    if (!menu.WaitFor([] { return GetFileAttributesA("user_data\\SaveData01.dat") != INVALID_FILE_ATTRIBUTES; }))
        return ::testing::AssertionFailure() << "slot 1 not written";
    if (::testing::AssertionResult end = EndsWithExitZero(game, wnd); !end) return end;
    if (!g_Database.LoadResources() || !LoadGame(0)) return ::testing::AssertionFailure() << "slot 1 unreadable";
    std::string seen;
    bool leaderGrew = false;
    for (const cFriend &f : g_vecRoster) {
        if (f.m_nClass == 0) continue;
        seen += " " + f.m_strName + " LV " + std::to_string(f.m_nLevel) + " EX " + std::to_string(f.m_nExp);
        if (f.m_nLevel > 1 || f.m_nExp > 0) leaderGrew = leaderGrew || f.m_strName == "アルス";
    }
    std::printf("after the clear:%s\n", seen.c_str());
    if (!leaderGrew) return ::testing::AssertionFailure() << "the leader gained no experience:" << seen;
    return ::testing::AssertionSuccess();
}

}  // namespace

// Title -> "初めから" -> the preparation menu, a "ヒール" bought in the shop ->
// the world map with its picture -> the sample stage's entrance -> the
// stage, its cursor on the allies' start cells, the allies placed and the
// stage started; then turn by turn until "CLEAR!"; then the leader's
// status in the preparation scene, saved and read back with the experience
// of the fights. Screenshots Sample_1_Title .. Sample_6_Clear (and
// Sample_Shop, Sample_WorldMap, Sample_StageStart, Sample_Experience;
// Sample_HealTarget, the first heal's target step; SampleScan_NN, the map
// the planner reads on turn NN). With the fixed seed
// the party beats the first group and the swordsman drawn out of the fort
// by turn 9, then the armoured guard, who holds the fort, on turn 10.
TEST_F(GameProgram, SampleStagePlayedFromTheTitleToItsClear)
{
    // Automatic battles with the forecast, and the allies' turn ending by
    // itself once every ally has acted.
    g_System.m_nBattleMode = 1;
    g_System.m_bShowForecast = 1;
    g_System.m_bAutoTurnEnd = 1;
    g_System.m_bReactAfterKill = 0;
    ASSERT_TRUE(g_System.Save(g_strPathSystem));
    // The project's own world map, with its picture (the fixture's is black).
    ASSERT_TRUE(CopyFileA((WinePath(QM_DEFAULT_PROJECT_DIR) + "\\" + g_strPathWorldMap).c_str(), g_strPathWorldMap, FALSE));
    Terrain terrain;
    ASSERT_TRUE(LoadTerrain(&terrain)) << "no sample stage in the project";
    VECTOR_CLASS<cClass> classes;
    ASSERT_TRUE(LoadVectorFile(classes, g_strPathClass));

    SetEnvironmentVariableA("QM_RANDOM_SEED", "20261215");
    Game game;
    HWND wnd = nullptr;
    const ::testing::AssertionResult launched = Launch(game, &wnd);
    SetEnvironmentVariableA("QM_RANDOM_SEED", nullptr);
    ASSERT_TRUE(launched);
    // The play waits for the states the game publishes.
    PlayState published = {};
    ASSERT_TRUE(ReadPlayState(wnd, &published)) << "no state published (a game built without its test seams)";

    // The title.
    ASSERT_TRUE(WaitPixel(game, wnd, 320, 240, kTitleCentre)) << "no title";
    ASSERT_TRUE(WaitStill(&game, wnd, "the title standing still"));
    SaveScreen("Sample_1_Title");
    // "初めから": the preparation scene and its menu.
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z', [&] { return gametest::ScreenPixel(wnd, 600, 100) == kReadyChip; },
                           "the preparation scene's chips"));
    ReadyMenu ready(wnd);
    ASSERT_TRUE(ready.Find()) << "no preparation menu";
    SaveScreen("Sample_2_Preparation");
    ASSERT_TRUE(BuyInTheShop(wnd, ready));
    ASSERT_TRUE(ShowTheWorldMap(game, wnd, "Sample_WorldMap"));

    // The sample stage's entrance two cells left of the start: one step, and
    // the next asks at once (on "やっぱりやめる").
    ASSERT_TRUE(PressUntilIgnoring(game, wnd, VK_LEFT, [&] { return EntranceQuestionOn(wnd, 1); }, kWorldMarker,
                                   "the entrance's question"));
    ASSERT_TRUE(PressUntil(&game, wnd, VK_UP, [&] { return EntranceQuestionOn(wnd, 0); },
                           "the question's pointer on \"ステージに挑む\""));
    ASSERT_TRUE(PressTaken(&game, wnd, 'Z', "the fade-out towards the stage", kWorldMarker));

    // The stage: its opening shows the enemy camp, then the stage-start menu.
    ASSERT_TRUE(WaitShown(
        &game, [&] { return gametest::ScreenPixel(wnd, 8, 8) != 0 && gametest::ScreenPixel(wnd, 632, 472) != 0; },
        "the stage's map over the whole window"))
        << testsupport::ReadAll("Report_Game.txt");
    Player player(game, wnd);
    ASSERT_TRUE(player.WaitPointer(32, 192)) << "no stage-start menu";
    // The opening showed the enemy camp and brought the cursor back to the
    // allies' start cells: a cell of the top left is outside the map.
    player.cursor = Cell{kSampleStartX, kSampleStartY};
    player.mapW = terrain.w;
    player.mapH = terrain.h;
    {
        const Shot s = Grab(wnd);
        SaveScreen("Sample_StageStart");
        player.outside.ref = OffMap::Of(s, 0, 2);
        // The map's left edge after screen column 5, its bottom edge below
        // screen row 10 (right of the party panel).
        ASSERT_TRUE(player.outside.Outside(s, 5, 2) && !player.outside.Outside(s, 6, 2) &&
                    player.outside.Outside(s, 17, 11) && !player.outside.Outside(s, 17, 10))
            << "the view is not on the allies' start cells";
    }

    // "配置": the leader (roster slot 0) on the start group's cell below its
    // centre, the archer (slot 1) right of the centre.
    std::vector<Ally> allies = {
        {"アルス", Cell{3, 12}, classes.At(kSampleClassFighter).m_nMove, Role::Leader},
        {"リオナ", Cell{4, 11}, classes.At(kSampleClassArcher).m_nMove, Role::Fighter},
        {"セシル", Cell{kSampleGuestX, kSampleGuestY}, classes.At(kSampleClassHealer).m_nMove, Role::Healer, true,
         kHpBar, kSampleHealUses},
    };
    {
        // The roster with the status window of its first ally over the map.
        const uint32_t a = gametest::ScreenPixel(wnd, 600, 40), b = gametest::ScreenPixel(wnd, 600, 150);
        ASSERT_TRUE(player.PressFor(
            'Z', [&] { return gametest::ScreenPixel(wnd, 600, 40) != a && gametest::ScreenPixel(wnd, 600, 150) != b; },
            "the placement (\"配置\")"));
    }
    ASSERT_TRUE(player.Still("the roster"));
    player.LearnStatus();
    // Each press until the state it leads to shows: the roster's cursor on
    // the slot (the status window names its ally), the map's cursor (the
    // roster panel gone), the ally on the cell (its status window), the
    // roster again.
    for (int slot : {1, 0}) {
        auto onLeader = [&] { return Player::NameLines(Grab(wnd)) == player.leaderName; };
        if (slot == 1) ASSERT_TRUE(player.PressFor(VK_RIGHT, [&] { return !onLeader(); }, "roster slot 1"));
        else ASSERT_TRUE(player.PressFor(VK_LEFT, onLeader, "roster slot 0"));
        ASSERT_TRUE(player.PressFor('Z', [&] { return !player.RosterShown(); }, "the roster slot taken"));
        ASSERT_TRUE(player.CursorTo(allies[size_t(slot)].at));
        ASSERT_TRUE(player.PressFor('Z', [&] { return player.StatusShown(); }, "the ally placed"));
        ASSERT_TRUE(player.PressFor('X', [&] { return player.RosterShown(); }, "back to the roster"));
    }
    ASSERT_TRUE(player.PressFor('X', [&] { return !player.StatusShown(); }, "the stage-start menu again"));
    ASSERT_TRUE(player.WaitPointer(32, 192)) << "not back in the stage-start menu";
    ASSERT_TRUE(player.PointerTo(VK_DOWN, 32, 192 + 16 * 5)) << "no \"攻略開始\"";
    PressKey(wnd, 'Z');
    ASSERT_TRUE(player.WaitPointer(264, 240)) << "no start question on its cancel line";
    ASSERT_TRUE(player.PointerTo(VK_UP, 264, 224)) << "no \"開始する\"";
    ASSERT_TRUE(PressTaken(&game, wnd, 'Z', "the stage started"));
    // The allies' first turn: the cursor where the leader was placed.
    ASSERT_TRUE(WaitPlayState(game, wnd, MapAwaitsUnitChoice, "the allies' first turn"));
    player.cursor = allies[0].at;
    // The HP bars on (key D switches them): the leader's under the cursor.
    {
        bool bars = false;
        const DWORD start = GetTickCount();
        while (!bars && GetTickCount() - start < kStateDeadlineMs) {
            TapKey(wnd, 'D');
            WaitFrames(wnd, 20);
            bars = HpPixels(Grab(wnd), kCursorCol, kCursorRow) > 0;
        }
        ASSERT_TRUE(bars) << "no HP bar over the leader";
    }

    // What the planner sees: the enemies on the map, the allies still
    // standing. The view shows the whole map with the cursor on (9, 7); a
    // unit there covers the rows above with its status window (and the
    // help line under it), which the view from (9, 0) shows instead.
    int turn = 1;
    auto scan = [&](std::vector<Foe> *enemies) {
        enemies->clear();
        if (!player.CursorTo(Cell{kCursorCol, kCursorRow})) return false;
        Shot s = Grab(wnd);
        if (turn == 1 && enemies->empty()) SaveScreen("Sample_3_MapWithUnits");
        char name[32];
        std::snprintf(name, sizeof name, "SampleScan_%02d", turn);
        SaveScreen(name);
        // Rows [from, to) of the map on screen rows shifted by `down`.
        auto look = [&](int from, int to, int down) {
            for (int row = from; row < to; ++row)
                for (int col = 0; col < 20; ++col)
                    if (CountInCell(s, col, row + down, EnemyRed) >= kFigurePixels)
                        enemies->push_back(Foe{Cell{col, row}, 0, std::max(0, HpPixels(s, col, row + down))});
            for (Ally &a : allies)
                if (a.alive && a.at.y >= from && a.at.y < to) {
                    a.alive = CountInCell(s, a.at.x, a.at.y + down, AllyBlue) >= kFigurePixels;
                    a.hp = std::max(0, HpPixels(s, a.at.x, a.at.y + down));
                }
        };
        const bool covered = player.StatusShown(s);
        look(covered ? 7 : 0, 15, 0);
        if (covered) {
            if (!player.CursorTo(Cell{kCursorCol, 0})) return false;
            s = Grab(wnd);
            std::snprintf(name, sizeof name, "SampleScan_%02d_top", turn);
            SaveScreen(name);
            look(0, 7, 7);
        }
        std::string seen = "turn " + std::to_string(turn) + ": enemies";
        for (const Foe &e : *enemies)
            seen += " (" + std::to_string(e.at.x) + "," + std::to_string(e.at.y) + ") hp " + std::to_string(e.hp);
        seen += "; allies";
        for (const Ally &a : allies)
            seen += std::string(" ") + a.name + (a.alive ? "" : "(fallen)") + " (" + std::to_string(a.at.x) + "," +
                    std::to_string(a.at.y) + ") hp " + std::to_string(a.hp);
        std::printf("%s\n", seen.c_str());
        return true;
    };

    // Until the allies may act again, by the state the game publishes: the
    // reports of the battles (the computer side's and the ally's) are paged
    // on with Z while they wait for it; the allies' turn is the map's
    // choice of a unit (phase 9, step 1) on the allies' side with no event
    // running. Ends on a stage end too, each shown on the screen.
    enum class Now { Ours, Clear, GameOver, Lost };
    // `under`: the name lines of the status window the allies' turn opens
    // with (the leader's, under the cursor), read from the screen.
    auto waitOurs = [&](const char *what, const std::vector<uint32_t> *under) {
        // The whole computer side may fight several battles: each of its
        // steps (a change of the scene or phase) comes within the state
        // deadline.
        const Timed timed(&g_spent.computer);
        PlayState last = {};
        DWORD since = GetTickCount();
        int polls = 0;
        for (;;) {
            PlayState st = {};
            if (!ReadPlayState(wnd, &st)) break;
            if (st.scene != last.scene || st.phase != last.phase || st.step != last.step) {
                last = st;
                since = GetTickCount();
            }
            if (GetTickCount() - since > kStateDeadlineMs) {
                SaveScreen("Sample_NoTurn");
                testsupport::ReportMissedState(what, PlayStateText(st));
                return Now::Lost;
            }
            if (StageClearBegun(st)) {
                if (!WaitShown(&game, [&] { return ClearShown(Grab(wnd)); }, "\"CLEAR!\" on the map")) return Now::Lost;
                return Now::Clear;
            }
            if (GameOverBegun(st)) {
                if (!WaitShown(&game, [&] { return GameOverShown(Grab(wnd)); }, "\"GAME OVER\" on the map"))
                    return Now::Lost;
                return Now::GameOver;
            }
            if (BattleReportWaits(st)) {
                // The battle's report waits: one line a press.
                TapKey(wnd, 'Z');
                WaitFrames(wnd, 2);
                continue;
            }
            if (MapAwaitsUnitChoice(st)) {
                player.cursor = Cell{int(st.cursorColumn), int(st.cursorRow)};
                // Two frames shown since: the screen has the last.
                if (!WaitPlayState(game, wnd, [&](const PlayState &now) { return now.frames - st.frames >= 2; },
                                   "two frames of the allies' turn shown"))
                    return Now::Lost;
                // The screen: the map with the status window of the unit
                // under the cursor (the leader's when the turn opens).
                const bool shown = WaitShown(
                    &game,
                    [&] {
                        const Shot s = Grab(wnd);
                        return under && !under->empty() ? player.StatusShown(s) && Player::NameLines(s) == *under
                                                        : !BattleShown(s);
                    },
                    what);
                if (!shown) SaveScreen("Sample_NoTurn");
                return shown ? Now::Ours : Now::Lost;
            }
            if (++polls % 8 == 0) game.AnswerErrorBoxes();
            Sleep(10);
        }
        testsupport::ReportMissedState(what, "no state published");
        return Now::Lost;
    };

    bool forecastShot = false, battleShot = false, healShot = false;
    // The row of "スキル" in the command menu of a unit with no enemy beside.
    const int skillRow = CommandRow(4);
    ASSERT_GE(skillRow, 0);
    // One ally's action by the plan: chosen, moved, then "闘う" against the
    // foe with the forecast on the screen, or "待機".
    auto act = [&](Ally &ally, const Plan &plan) -> bool {
        std::printf("  %s (%d,%d) -> (%d,%d)%s\n", ally.name, ally.at.x, ally.at.y, plan.to.x, plan.to.y,
                    plan.fights  ? (" fights (" + std::to_string(plan.foe.x) + "," + std::to_string(plan.foe.y) + ")").c_str()
                    : plan.heals ? (" heals (" + std::to_string(plan.patient.x) + "," + std::to_string(plan.patient.y) + ")").c_str()
                                 : " waits");
        if (!player.CursorTo(ally.at)) return false;
        if (!WaitShown(&game, [&] { return player.StatusShown(); }, "the ally's status window under the cursor"))
            return false;
        ally.nameLines = Player::NameLines(Grab(wnd));
        if (!player.PressFor('Z', [&] { return !player.StatusShown(); }, "the ally chosen (its move range)"))
            return false;
        if (!player.CursorTo(plan.to)) return false;
        if (!player.PressFor('Z', [&] { return player.PointerAt(208, 224); }, "the command menu")) return false;
        ally.at = plan.to;
        if (plan.heals) {
            // "スキル" (its row without an enemy beside); in the list the
            // pointer goes to the one row whose name (right of the icons) is
            // written light, "ヒール" (the set
            // skill "攻撃" is greyed out on the map, and the pointer may
            // stand on an empty row); the target step on the healer: one
            // step onto the patient, and Z.
            if (!player.PointerTo(VK_DOWN, 208, 224 + 16 * skillRow)) return false;
            if (!player.PressFor('Z', [&] { return player.SkillPointerY() >= 0; }, "the skill list")) return false;
            auto onWhiteRow = [&] {
                const int y = player.SkillPointerY();
                if (y < 0) return false;
                const Shot s = Grab(wnd);
                int white = 0;
                // Lines of the row's letters only: the window's rule above
                // the first row is white from end to end.
                for (int yy = y + 4; yy < y + 18; ++yy) {
                    int line = 0;
                    for (int x = 64; x < 160; ++x) {
                        const uint32_t c = s.At(x, yy);
                        line += Red(c) >= 120 && Green(c) >= 120 ? 1 : 0;
                    }
                    white += line < 60 ? line : 0;
                }
                return white >= 15;
            };
            for (WORD vk : {VK_UP, VK_UP, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN}) {
                if (onWhiteRow()) break;
                // Held until the game has read it and 30 of its frames
                // after: the pointer has moved, or stands at the list's end.
                PressKey(wnd, vk);
            }
            if (!onWhiteRow()) {
                testsupport::ReportMissedState("\"ヒール\" in the skill list", "no light row under the pointer");
                return false;
            }
            if (!player.PressFor('Z', [&] { return player.SkillPointerY() < 0; }, "\"ヒール\" taken")) return false;
            WaitFrames(wnd, 10);
            const int dx = plan.patient.x - plan.to.x, dy = plan.patient.y - plan.to.y;
            PressKey(wnd, dx < 0 ? VK_LEFT : dx > 0 ? VK_RIGHT : dy < 0 ? VK_UP : VK_DOWN);
            WaitFrames(wnd, 10);
            if (!healShot) {
                healShot = true;
                SaveScreen("Sample_HealTarget");
            }
            PressKey(wnd, 'Z');
            --ally.heals;
            return player.Settled("after the heal");
        }
        if (!plan.fights) {
            // "待機" heads the menu without a foe beside; in automatic battle
            // the set skill is asked first.
            if (!player.PressFor('Z', [&] { return !player.PointerAt(208, 224); }, "\"待機\" taken")) return false;
            if (!player.Settled("after \"待機\"")) return false;
            PlayState st = {};
            if (!ReadPlayState(wnd, &st) || !MapAsksSetSkill(st)) return true;
            if (!WaitShown(&game, [&] { return player.SkillPointerY() >= 0; }, "the set skill's list")) return false;
            if (!player.PressFor('Z', [&] { return player.SkillPointerY() < 0; }, "the set skill taken")) return false;
            return player.Settled("after the set skill");
        }
        // "闘う": the skill list on the set skill, then the target step on the
        // ally itself.
        if (!player.PressFor('Z', [&] { return player.SkillPointerY() >= 0; }, "the skill list")) return false;
        if (!player.PressFor('Z', [&] { return player.SkillPointerY() < 0; }, "the set skill taken")) return false;
        // The target step's range blinks and never stands still: the press
        // that took the skill has already waited for the game's frames.
        WaitFrames(wnd, 10);
        const int dx = plan.foe.x - plan.to.x, dy = plan.foe.y - plan.to.y;
        const WORD vk = dx < 0 ? VK_LEFT : dx > 0 ? VK_RIGHT : dy < 0 ? VK_UP : VK_DOWN;
        const uint32_t low = gametest::ScreenPixel(wnd, 100, 330);
        if (!player.PressFor(vk, [&] { return gametest::ScreenPixel(wnd, 100, 330) != low; }, "the forecast")) return false;
        if (!forecastShot) {
            forecastShot = true;
            // The target's range keeps blinking under the forecast: its
            // windows are given a few of the game's frames to settle.
            WaitFrames(wnd, 20);
            SaveScreen("Sample_4_Forecast");
            std::printf("forecast: %s %s %s\n", Rgb(gametest::ScreenPixel(wnd, 100, 330)).c_str(),
                        Rgb(gametest::ScreenPixel(wnd, 10, 310)).c_str(), Rgb(gametest::ScreenPixel(wnd, 330, 310)).c_str());
        }
        if (!player.PressFor('Z', [&] { return BattleShown(Grab(wnd)); }, "the battle")) return false;
        if (!battleShot) {
            battleShot = true;
            WaitShown(&game, [&] { return BattleShown(Grab(wnd)); }, "the battle faded in");
            SaveScreen("Sample_5_Battle");
        }
        return true;
    };

    bool cleared = false;
    // The sample is meant to be won in a few turns: the first group
    // beaten, then the two holding the fort.
    constexpr int kTurns = 18;
    std::vector<Foe> foes;
    const DWORD playStart = GetTickCount();
    for (; turn <= kTurns && !cleared; ++turn) {
        std::printf("time: %.0f s in the play; cursor %.0f s (%d steps), still %.0f s, computer side %.0f s, "
                    "presses %.0f s\n",
                    (GetTickCount() - playStart) / 1000.0, g_spent.cursor, g_spent.steps, g_spent.still,
                    g_spent.computer, g_spent.press);
        // The whole play runs past the stuck-test limit; each turn is progress.
        testsupport::WatchdogProgress();
        std::vector<Foe> enemies;
        ASSERT_TRUE(scan(&enemies)) << "turn " << turn;
        foes = Follow(foes, enemies);
        for (size_t i = 0; i < allies.size(); ++i) {
            Ally &a = allies[i];
            if (!a.alive) continue;
            const Plan plan = PlanFor(terrain, a, allies, foes);
            ASSERT_TRUE(act(a, plan)) << a.name << " on turn " << turn;
            bool last = true;
            for (size_t j = i + 1; j < allies.size(); ++j) last = last && !allies[j].alive;
            if (!plan.fights && !last) continue;
            // After a battle, or once the last ally acted: the battle, the
            // computer side, and the allies' turn again (the cursor on the
            // leader) or the stage's end.
            // After the ally's battle the cursor is back on the ally (while it
            // stands); after the computer side, on the leader.
            player.cursor = last ? allies[0].at : a.at;
            const Now now = last ? waitOurs("the allies' next turn", &allies[0].nameLines)
                                 : waitOurs("the map after the battle", nullptr);
            if (now == Now::Clear) {
                cleared = true;
                break;
            }
            ASSERT_NE(now, Now::GameOver) << "game over on turn " << turn;
            ASSERT_EQ(now, Now::Ours) << "turn " << turn;
            if (!last) {
                Shot s = Grab(wnd);
                // The status window under the cursor names the ally while it
                // stands (an ally that has acted is drawn dimmed).
                if (!(player.StatusShown(s) && Player::NameLines(s) == a.nameLines)) {
                    // The ally fell: the view stayed on its foe.
                    a.alive = false;
                    player.cursor = plan.foe;
                }
                const int col = plan.foe.x - player.cursor.x + kCursorCol, row = plan.foe.y - player.cursor.y + kCursorRow;
                const bool beaten = CountInCell(s, col, row, EnemyRed) < kFigurePixels;
                if (a.alive) a.hp = std::max(0, HpPixels(s, kCursorCol, kCursorRow));
                for (size_t k = 0; k < foes.size(); ++k)
                    if (foes[k].at == plan.foe) {
                        ++foes[k].fights;
                        foes[k].hp = std::max(0, HpPixels(s, col, row));
                        if (beaten) foes.erase(foes.begin() + std::ptrdiff_t(k));
                        break;
                    }
            }
            if (last) break;
        }
    }
    std::printf("time: %.0f s in the play to its end; cursor %.0f s (%d steps), still %.0f s, computer side %.0f s, "
                "presses %.0f s\n",
                (GetTickCount() - playStart) / 1000.0, g_spent.cursor, g_spent.steps, g_spent.still, g_spent.computer,
                g_spent.press);
    ASSERT_TRUE(cleared) << "no clear by turn " << kTurns;
    ASSERT_TRUE(player.Still("the clear's picture at rest"));
    SaveScreen("Sample_6_Clear");
    ASSERT_TRUE(ExperienceAfterTheClear(game, wnd));
}
