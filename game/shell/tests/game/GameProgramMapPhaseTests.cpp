// The side paths of the map scene in the game program's real window, driven
// by keys from outside: the stage-start menu's "取り消し" and its map view,
// the turn menu's search and its stock view, a unit's skill lists with
// their help line, page and tabs, the skill menu's target step, and a
// computer unit's movement range shown from the allies' turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataFile.h"
#include "data/Database.h"
#include "data/ProjectPaths.h"
#include "data/System.h"
#include "data/VectorSerial.h"
#include "game/battle/Party.h"
#include "game/menus/SaveSlots.h"
#include "game/shell/MenuServices.h"
#include "game/shell/tests/game/GameProgramFixture.h"

namespace {

using namespace gameprogram;
using testsupport::kStateDeadlineMs;

// --- the screen ---------------------------------------------------------------

// One copy of the 640 x 480 client area, every 4th pixel of every 4th row
// (ScreenSample).
struct Shot {
    std::vector<uint32_t> px;
    Shot() = default;
    explicit Shot(HWND wnd) : px(ScreenSample(wnd)) {}
    uint32_t At(int x, int y) const
    {
        const size_t i = size_t(y / 4) * 160 + size_t(x / 4);
        return i < px.size() ? px[i] : 0;
    }
    // Whether the rectangle shows the same in both copies.
    bool SameIn(const Shot &other, int x, int y, int w, int h) const
    {
        for (int j = y; j < y + h; j += 4)
            for (int i = x; i < x + w; i += 4)
                if (At(i, j) != other.At(i, j)) return false;
        return true;
    }
};

// Rectangles of the screen that tell the map's windows apart.
struct Area {
    int x, y, w, h;
};
// The status window of the unit under the cursor (608 x 160 at (16, 16))
// and the rows of its name and class.
constexpr Area kStatus = {16, 16, 608, 160}, kStatusName = {18, 64, 220, 32};
// The lower right of the preparation's roster panel (208, 192; 8 x 8 cells
// of 32): map there in the placement's map step.
constexpr Area kRosterPanel = {400, 320, 64, 96};
// The help line of an entry: 24 pixels above a unit's skill window (at y
// 216 for a unit without help text), at y 24 over the stock view.
constexpr Area kSkillHelp = {16, 192, 608, 16}, kStockHelp = {16, 24, 608, 16};

bool Same(const Shot &a, const Shot &b, const Area &r) { return a.SameIn(b, r.x, r.y, r.w, r.h); }

// The map of the stage as the view shows it: the view keeps the cursor on
// screen cell (9, 7). Two enemies on the stage's row 12, at its left and
// right ends, are the landmarks that tell the view's place: the first cell
// of the rows 10 to 13 whose probe pixel (the cell's centre) is not the
// stage's chip (`chip`) is one of them, the left one when it stands in the
// window's left half (the view is never ten columns off).
struct MapView {
    static constexpr int kLandmarkRow = 12, kMapRight = 19, kCursorColumn = 9, kCursorRow = 7;
    HWND wnd;
    uint32_t chip;
    static int Probe(int cell) { return cell * 32 + 16; }
    // The map cell at the view's top left.
    bool Origin(const Shot &s, int *vx, int *vy) const
    {
        for (int r = 10; r <= 13; ++r)
            for (int c = 0; c < 20; ++c)
                if (s.At(Probe(c), Probe(r)) != chip) {
                    *vx = c <= kCursorColumn ? -c : kMapRight - c;
                    *vy = kLandmarkRow - r;
                    return true;
                }
        return false;
    }
    // The map column and row under the cursor; -100 when no landmark shows.
    int CursorColumn(const Shot &s) const
    {
        int vx = 0, vy = 0;
        return Origin(s, &vx, &vy) ? vx + kCursorColumn : -100;
    }
    int CursorColumn() const { return CursorColumn(Shot(wnd)); }
    int CursorRow(const Shot &s) const
    {
        int vx = 0, vy = 0;
        return Origin(s, &vx, &vy) ? vy + kCursorRow : -100;
    }
    int CursorRow() const { return CursorRow(Shot(wnd)); }
};

// The stage's chip at the probe point of screen cell (9, 12): on the map
// and never a landmark while the cursor stands on a column from 1 to 18.
uint32_t ChipColour(HWND wnd) { return gametest::ScreenPixel(wnd, MapView::Probe(9), MapView::Probe(12)); }

// Presses the key until the rectangle shows something else than before the
// first press.
bool PressUntilChanged(Game &game, HWND wnd, WORD vk, const Area &r, const char *what)
{
    const Shot before(wnd);
    return PressUntil(&game, wnd, vk, [&] { return !Same(Shot(wnd), before, r); }, what);
}

// Moves the map cursor with the arrow keys until it stands on map column x.
// The column is read from the screen after every press (a press held over
// a slow frame may move twice): each press waits for the column to change,
// and one too far is walked back.
bool CursorToColumn(Game &game, const MapView &view, int x)
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kStateDeadlineMs) {
        const int now = view.CursorColumn();
        if (now == x) return true;
        PressKey(view.wnd, now < x ? VK_RIGHT : VK_LEFT, 100);
        testsupport::WaitForState([&] { return view.CursorColumn() != now; }, [&] { game.AnswerErrorBoxes(); },
                                  5000);
    }
    if (view.CursorColumn() == x) return true;
    testsupport::ReportMissedState("the map cursor on column " + std::to_string(x),
                                   "column " + std::to_string(view.CursorColumn()));
    return false;
}

// --- the project ----------------------------------------------------------------

// The row of a command among the shown commands of a list; -1 when hidden.
int ShownRow(const VECTOR_CLASS<cCmd> &list, int number)
{
    for (int row = 0; row < cCmd::GetCmdCount(list); ++row)
        if (cCmd::GetCmdNum(row, list) == number) return row;
    return -1;
}

int SkillNumber(const cSkillList &list, const char *name)
{
    for (int i = 1; i < list.m_vSkill.Count(); ++i)
        if (list.m_vSkill[size_t(i)].m_strName == name) return i;
    return -1;
}

// The start group's cells: its centre, where the placement's cursor opens,
// and the cell below it.
constexpr int kStartX = 3, kStartY = 7;

// The generated project with: a second skill list "秘伝" (a copy of the
// first), both usable on the map; a 20 x 15 stage beside the world map's
// start whose start group holds (3, 7) and (3, 8), with an enemy at each
// end of row 12; manual turns; and a saved game in which the leader
// "Lead" (every value 100) holds "ヒール", "攻撃", "ファイア" in the first
// list and "射撃", "ファイア", "ヒール" in the second, a second ally
// "Second" waits in roster slot 1, and the party's stock holds two "ヒール"
// and one "ファイア".
void PrepareProject()
{
    g_nDataVersion = 261;
    VECTOR_CLASS<cSkillList> lists;
    ASSERT_TRUE(LoadVectorFile(lists, g_strPathSkill));
    ASSERT_GE(lists.size(), 1u);
    lists.resize(1);
    const int heal = SkillNumber(lists[0], "ヒール"), attack = SkillNumber(lists[0], "攻撃"),
              fire = SkillNumber(lists[0], "ファイア"), shot = SkillNumber(lists[0], "射撃");
    ASSERT_GT(heal, 0);
    ASSERT_GT(attack, 0);
    ASSERT_GT(fire, 0);
    ASSERT_GT(shot, 0);
    cSkillList second = lists[0];
    second.m_nIndex = 1;
    second.m_strName = "秘伝";
    lists.push_back(second);
    ASSERT_TRUE(SaveVectorFile(lists, g_strPathSkill));
    g_vecSkillList = lists;
    ASSERT_TRUE(LoadVectorFile(g_vecClass, g_strPathClass));
    // A placement keeps its enemy only against the enemy table in memory.
    ASSERT_TRUE(LoadVectorFile(g_vecEnemy, g_strPathEnemy));
    ASSERT_TRUE(SaveManualTurns());

    int startX = 0, startY = 0;
    ASSERT_TRUE(LoadWorldMapStart(&startX, &startY));
    cStage stage = FlatStage();
    stage.m_vecGroupPos[0].m_vecPos.push_back(POINT{kStartX, kStartY + 1});
    for (int x : {0, MapView::kMapRight}) {
        cPutEnemy enemy;
        enemy.m_nEnemy = 1;
        enemy.m_nX = x;
        enemy.m_nY = MapView::kLandmarkRow;
        stage.m_vecEnemy.push_back(enemy);
    }
    ASSERT_TRUE(SaveStageBesideTheStart(stage, "Phase"));

    cFriend &lead = NewLeadAt(startX, startY);
    for (int i = 0; i < kParamCount; ++i) lead.m_Param[i].m_nValue = lead.m_Param[i].m_nCurrent = 100;
    lead.BuildSkillSlots(true);
    lead.m_vSlotSkill.resize(2);
    const int held[2][3] = {{heal, attack, fire}, {shot, fire, heal}};
    for (int l = 0; l < 2; ++l) {
        VECTOR_CLASS<cAcqSkill> &slots = lead.m_vSlotSkill[size_t(l)];
        slots.resize(3);
        for (int i = 0; i < 3; ++i) {
            slots[size_t(i)].m_nList = l;
            slots[size_t(i)].m_nSkill = held[l][i];
            slots[size_t(i)].m_nUsesLeft = lists[size_t(l)].m_vSkill[size_t(held[l][i])].m_nUseLimit;
            slots[size_t(i)].m_bEquipped = 0;
        }
    }
    ASSERT_GT(g_vecRoster.size(), 1u);
    cFriend &other = g_vecRoster[1];
    other.m_nClass = 3;
    other.m_strName = "Second";
    for (int i = 0; i < kParamCount; ++i) other.m_Param[i].m_nValue = other.m_Param[i].m_nCurrent = 100;
    g_Party.Validate();  // the stock sized to the skill lists
    g_Party.ChangeStock(0, heal, 2);
    g_Party.ChangeStock(0, fire, 1);
    ASSERT_EQ(2, g_Party.GetStockNum(0, heal));
    ASSERT_EQ(1, g_Party.GetStockNum(0, fire));
    ASSERT_TRUE(SaveWithLead());
}

// --- the road on the map -----------------------------------------------------------

// What the placement saw: the status window's name rows of each ally, read
// while the map cursor stood on it.
struct Placed {
    Shot lead, second;
};

// From the stage-start menu: "配置", roster slot 0 onto the start group's
// centre and, with `both`, slot 1 onto the cell below; back to the menu.
::testing::AssertionResult PlaceAllies(Game &game, HWND wnd, const MenuPointer &menu, bool both, Placed *placed,
                                       const char *shot)
{
    auto fail = [](const char *what) { return ::testing::AssertionFailure() << what; };
    // The roster: the status window of the ally on its cursor (slot 0).
    if (!PressUntilChanged(game, wnd, 'Z', kStatus, "the roster (\"配置\")")) return fail("no roster");
    // Slot 0 taken: the roster panel gives way to the map.
    if (!PressUntilChanged(game, wnd, 'Z', kRosterPanel, "the map step of the placement"))
        return fail("slot 0 not taken");
    // Placed under the cursor: its status window shows.
    if (!PressUntilChanged(game, wnd, 'Z', kStatusName, "the leader placed")) return fail("the leader not placed");
    placed->lead = Shot(wnd);
    if (both) {
        if (!PressUntilChanged(game, wnd, 'X', kRosterPanel, "the roster again")) return fail("no roster again");
        if (!PressUntilChanged(game, wnd, VK_RIGHT, kStatusName, "roster slot 1 on the cursor"))
            return fail("no roster slot 1");
        if (!PressUntilChanged(game, wnd, 'Z', kRosterPanel, "the map step for slot 1")) return fail("slot 1 not taken");
        const MapView view{wnd, ChipColour(wnd)};
        if (!PressUntil(&game, wnd, VK_DOWN, [&] { return view.CursorRow() == kStartY + 1; }, "the cursor one cell lower"))
            return fail("the cursor did not go down");
        if (!PressUntilChanged(game, wnd, 'Z', kStatusName, "the second ally placed"))
            return fail("the second ally not placed");
        placed->second = Shot(wnd);
    }
    if (shot) SaveScreen(shot);
    if (!PressUntilChanged(game, wnd, 'X', kRosterPanel, "the roster closing")) return fail("no roster to close");
    if (!PressUntilChanged(game, wnd, 'X', kStatus, "the stage-start menu again")) return fail("no menu again");
    if (!menu.At(32, 192)) return fail("not back on the menu's first row");
    return ::testing::AssertionSuccess();
}

// From the stage-start menu: "攻略開始" and "開始する"; the allies' turn once
// the question has gone.
::testing::AssertionResult StartTheStage(HWND wnd, const MenuPointer &menu)
{
    const int startRow = ShownRow(g_System.m_vecPrepareCmd, 5);
    if (startRow < 0) return ::testing::AssertionFailure() << "no \"攻略開始\" shown";
    if (!menu.PressUntil(VK_DOWN, 32, 192 + 16 * startRow)) return ::testing::AssertionFailure() << "no \"攻略開始\"";
    PressUntil(nullptr, wnd, 'Z', [&] { return menu.Shows(264, 240); }, "the start question on its cancel line");
    if (!menu.PressUntil(VK_UP, 264, 224)) return ::testing::AssertionFailure() << "no \"開始する\"";
    if (!PressUntil(nullptr, wnd, 'Z', [&] { return !menu.Shows(264, 224); }, "the start question answered"))
        return ::testing::AssertionFailure() << "the stage did not start";
    return ::testing::AssertionSuccess();
}

class MapPhases : public GameProgram {
protected:
    void SetUp() override
    {
        GameProgram::SetUp();
        if (HasFatalFailure()) return;
        PrepareProject();
    }
    // The game launched and continued into the stage, the allies placed
    // (both with `both`; the placement saved as `shot` when named) and the
    // stage started: the allies' turn. `menu` reads the pointer of the
    // stage-start menu.
    ::testing::AssertionResult IntoTheAlliesTurn(Game &game, HWND *wnd, MenuPointer *menu, bool both, Placed *placed,
                                                 const char *shot)
    {
        ::testing::AssertionResult r = Launch(game, wnd);
        if (r) r = ContinueIntoStageReadBack(game, *wnd);
        if (!r) return r;
        *menu = MenuPointer(*wnd);
        r = PlaceAllies(game, *wnd, *menu, both, placed, shot);
        return r ? StartTheStage(*wnd, *menu) : r;
    }
    KeepTables keep_;
};

// The stage-start menu's "取り消し" and "マップ": the leader placed on the
// start group's centre is taken off again (its status window under the
// cursor gives way to the map as the menu showed it), so that "攻略開始"
// is refused without a leader (no start question; the menu again); the map
// view scrolls with its cursor nine columns right (the edge off the map
// leaves the window's left and shows at its right) and back to the screen
// it opened on, and button 2 returns to the menu on its row. Screenshots
// MapPhase_Start_1 .. 6.
TEST_F(MapPhases, StageStartRemovesThePlacedLeaderAndTheMapViewScrolls)
{
    if (HasFatalFailure()) return;
    Game game;
    HWND wnd = nullptr;
    ASSERT_TRUE(Launch(game, &wnd));
    ASSERT_TRUE(ContinueIntoStageReadBack(game, wnd));
    const MenuPointer menu(wnd);
    const Shot opened(wnd);
    Placed placed{Shot(wnd), Shot(wnd)};
    ASSERT_TRUE(PlaceAllies(game, wnd, menu, false, &placed, "MapPhase_Start_1_Placed"));
    const VECTOR_CLASS<cCmd> &commands = g_System.m_vecPrepareCmd;
    const int removeRow = ShownRow(commands, 2), mapRow = ShownRow(commands, 3), startRow = ShownRow(commands, 5);
    ASSERT_GE(removeRow, 0);
    ASSERT_GE(mapRow, 0);
    ASSERT_GE(startRow, 0);

    // "取り消し": the cursor on the start group's centre, on the leader.
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 32, 192 + 16 * removeRow));
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z', [&] { return Same(Shot(wnd), placed.lead, kStatusName); },
                           "the remove view with the leader's status under the cursor"));
    SaveScreen("MapPhase_Start_2_Remove");
    // Taken off: no status window; the map under it as the menu showed it.
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z', [&] { return Same(Shot(wnd), opened, kStatus); },
                           "the leader taken off (the map where its status window stood)"));
    SaveScreen("MapPhase_Start_3_Removed");
    ASSERT_TRUE(PressUntil(&game, wnd, 'X', [&] { return menu.Shows(32, 192 + 16 * removeRow); },
                           "the stage-start menu on \"取り消し\""));

    // "攻略開始" without a leader: its message instead of the question,
    // then the menu again on the same row.
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 32, 192 + 16 * startRow));
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z', [&] { return !menu.Shows(32, 192 + 16 * startRow); },
                           "the start refused (the menu gone)"));
    ASSERT_TRUE(WaitStill(&game, wnd, "the refusal standing"));
    SaveScreen("MapPhase_Start_4_NoLeader");
    EXPECT_FALSE(menu.Shows(264, 240)) << "the start question opened without a leader";
    EXPECT_FALSE(menu.Shows(264, 224)) << "the start question opened without a leader";
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z', [&] { return menu.Shows(32, 192 + 16 * startRow); },
                           "the stage-start menu after the refusal"));

    // "マップ": a free cursor from the start group's centre (column 3); the
    // left six columns of the window are off the map.
    ASSERT_TRUE(menu.PressUntil(VK_UP, 32, 192 + 16 * mapRow));
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z', [&] { return !menu.Shows(32, 192 + 16 * mapRow); }, "the map view"));
    const MapView view{wnd, ChipColour(wnd)};
    ASSERT_TRUE(WaitShown(&game, [&] { return view.CursorColumn() == kStartX; }, "the map view on column 3"));
    const Shot mapOpened(wnd);
    SaveScreen("MapPhase_Start_5_MapView");
    ASSERT_TRUE(CursorToColumn(game, view, 12));
    const Shot scrolled(wnd);
    SaveScreen("MapPhase_Start_6_Scrolled");
    // The view moved nine columns: the right landmark in sight, the left
    // one gone, the rows below the start group moved.
    EXPECT_EQ(view.CursorColumn(scrolled), 12);
    EXPECT_NE(scrolled.At(MapView::Probe(MapView::kMapRight - 3), MapView::Probe(MapView::kLandmarkRow)), view.chip);
    EXPECT_FALSE(scrolled.SameIn(mapOpened, 0, 9 * 32, 640, 6 * 32)) << "the map did not scroll";
    ASSERT_TRUE(CursorToColumn(game, view, kStartX));
    // Back where it opened: the rows below the start group as they were.
    EXPECT_TRUE(Shot(wnd).SameIn(mapOpened, 0, 9 * 32, 640, 6 * 32)) << "the map did not scroll back";
    ASSERT_TRUE(PressUntil(&game, wnd, 'X', [&] { return menu.Shows(32, 192 + 16 * mapRow); },
                           "the stage-start menu on \"マップ\""));

    ASSERT_TRUE(EndsWithExitZero(game, wnd));
}

// The turn menu's "サーチ" and "ストック": with both allies placed and the
// stage started, the leader waits; from an empty cell four columns right
// the search puts the cursor on the ally still to act (the second, below
// the leader: the view follows it down and its status window shows), not
// on the leader. The stock view lists the party's stock with the help line
// of the entry under its pointer, which changes with the pointer and comes
// back with it; button 2 returns to the turn menu on "ストック".
// Screenshots MapPhase_Turn_1 .. 6.
TEST_F(MapPhases, TurnMenuSearchJumpsToTheAllyStillToActAndTheStockShowsItsHelp)
{
    if (HasFatalFailure()) return;
    Game game;
    HWND wnd = nullptr;
    MenuPointer menu(nullptr, 0);
    Placed placed;
    ASSERT_TRUE(IntoTheAlliesTurn(game, &wnd, &menu, true, &placed, "MapPhase_Turn_1_Placed"));
    const MapView view{wnd, ChipColour(wnd)};
    // The allies' turn opens with the cursor where the placement left it,
    // on the second ally (3, 8).
    ASSERT_TRUE(WaitShown(&game, [&] { return Same(Shot(wnd), placed.second, kStatusName); },
                          "the second ally under the cursor"));
    const VECTOR_CLASS<cCmd> &turnMenu = g_System.m_vecMapSystemCmd;
    const int searchRow = ShownRow(turnMenu, 0), stockRow = ShownRow(turnMenu, 2), waitRow = CommandRow(2);
    ASSERT_GE(searchRow, 0);
    ASSERT_GE(stockRow, 0);
    ASSERT_GE(waitRow, 0);

    // The leader waits: up onto it, its command menu, "待機".
    ASSERT_TRUE(PressUntil(&game, wnd, VK_UP, [&] { return Same(Shot(wnd), placed.lead, kStatusName); },
                           "the cursor on the leader"));
    ASSERT_TRUE(PressUntilChanged(game, wnd, 'Z', kStatus, "the leader's movement range"));
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z', [&] { return menu.Shows(208, 224); }, "the leader's command menu"));
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 208, 224 + 16 * waitRow));
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z', [&] { return Same(Shot(wnd), placed.lead, kStatusName); },
                           "the leader waited (the allies' turn on it again)"));
    SaveScreen("MapPhase_Turn_2_LeaderWaited");

    // Four columns right, on grass; the turn menu and its search.
    ASSERT_TRUE(CursorToColumn(game, view, kStartX + 4));
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z', [&] { return menu.Shows(264, 192); }, "the turn menu"));
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 264, 192 + 16 * searchRow));
    SaveScreen("MapPhase_Turn_3_TurnMenu");
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z', [&] { return !menu.Shows(264, 192 + 16 * searchRow); },
                           "the search done (the turn menu gone)"));
    const bool found = WaitShown(
        &game,
        [&] {
            const Shot s(wnd);
            return view.CursorColumn(s) == kStartX && view.CursorRow(s) == kStartY + 1 && Same(s, placed.second, kStatusName);
        },
        "the cursor on the second ally (3, 8): column 3, the view one row down, its status window",
        [&] { return "column " + std::to_string(view.CursorColumn()); });
    SaveScreen("MapPhase_Turn_4_Found");
    ASSERT_TRUE(found) << "the search did not go to the ally still to act";
    EXPECT_FALSE(Same(Shot(wnd), placed.lead, kStatusName)) << "the search went to the leader, which has acted";

    // The stock view from an empty cell right of the second ally.
    ASSERT_TRUE(CursorToColumn(game, view, kStartX + 1));
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z', [&] { return menu.Shows(264, 192); }, "the turn menu again"));
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 264, 192 + 16 * stockRow));
    const Shot beforeStock(wnd);
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z', [&] { return menu.Shows(16, 64); }, "the stock list's pointer on its first row"));
    ASSERT_TRUE(WaitShown(&game, [&] { return !Same(Shot(wnd), beforeStock, kStockHelp); }, "the help line of the entry"));
    const Shot firstEntry(wnd);
    SaveScreen("MapPhase_Turn_5_Stock");
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 16, 80));
    ASSERT_TRUE(WaitShown(&game, [&] { return !Same(Shot(wnd), firstEntry, kStockHelp); },
                          "the help line of the second entry"));
    SaveScreen("MapPhase_Turn_6_StockSecond");
    ASSERT_TRUE(menu.PressUntil(VK_UP, 16, 64));
    EXPECT_TRUE(WaitShown(&game, [&] { return Same(Shot(wnd), firstEntry, kStockHelp); },
                          "the first entry's help line again"));
    ASSERT_TRUE(PressUntil(&game, wnd, 'X', [&] { return menu.Shows(264, 192 + 16 * stockRow); },
                           "the turn menu on \"ストック\""));

    ASSERT_TRUE(EndsWithExitZero(game, wnd));
}

// A unit's skill choice in the allies' turn. Button 2 on the leader opens
// its skill lists: the first list with the help line of the entry under
// the pointer (it changes with the pointer), the page "1/2" and the two
// lists' tabs; button 3 turns to the second list (its rows, the page and
// the tabs change, the pointer on its first row) and back to the same
// window. Then "スキル" from its command menu: "ヒール" opens the target
// step (the list gone, the cursor on the leader with its status), the
// cursor goes down onto the second ally (its status window, the view one
// row down), and button 2 leads back to the list on "ヒール" with the view
// on the leader, and again to the command menu on "スキル".
// Screenshots MapPhase_Skill_1 .. 7.
TEST_F(MapPhases, AllyTurnSkillListsTabsAndTheSkillTargetStep)
{
    if (HasFatalFailure()) return;
    Game game;
    HWND wnd = nullptr;
    MenuPointer menu(nullptr, 0);
    Placed placed;
    ASSERT_TRUE(IntoTheAlliesTurn(game, &wnd, &menu, true, &placed, nullptr));
    const MapView view{wnd, ChipColour(wnd)};
    ASSERT_TRUE(WaitShown(&game, [&] { return Same(Shot(wnd), placed.second, kStatusName); },
                          "the second ally under the cursor"));
    ASSERT_TRUE(PressUntil(&game, wnd, VK_UP, [&] { return Same(Shot(wnd), placed.lead, kStatusName); },
                           "the cursor on the leader"));
    const int skillRow = CommandRow(4);
    ASSERT_GE(skillRow, 0);

    // The skill window below the status window (the leader has no help
    // text): its header at y 216, ten rows (the leader's slots) from y 232,
    // the help line at y 192, and below it at y 396 the page box ("1/2", 64
    // pixels wide) and the tabs from x 84: the first list's (a cell a
    // character of its name and one more), 4 pixels apart, then "秘伝".
    const Area rows = {32, 232, 200, 48}, page = {16, 396, 64, 16}, tabs = {84, 396, 200, 16};
    ASSERT_GE(g_vecSkillList.size(), 2u);
    const int firstTab = (GetStringWidth(g_vecSkillList[0].m_strName.c_str()) + 1) * 16;
    const Area secondTab = {84 + firstTab + 4 + 4, 398, 36, 12};
    ASSERT_TRUE(PressUntil(&game, wnd, 'X', [&] { return menu.Shows(16, 232); }, "the leader's skill lists"));
    ASSERT_TRUE(WaitStill(&game, wnd, "the skill lists standing"));
    const Shot firstList(wnd);
    SaveScreen("MapPhase_Skill_1_Lists");
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 16, 248));
    EXPECT_TRUE(WaitShown(&game, [&] { return !Same(Shot(wnd), firstList, kSkillHelp); },
                          "the help line of the second entry"));
    SaveScreen("MapPhase_Skill_2_SecondEntry");
    const int secondTabDim = Brightness(wnd, secondTab.x, secondTab.y, secondTab.w, secondTab.h, 1);
    ASSERT_TRUE(PressUntilChanged(game, wnd, 'C', page, "the second list's page"));
    ASSERT_TRUE(WaitStill(&game, wnd, "the second list standing"));
    const Shot secondList(wnd);
    SaveScreen("MapPhase_Skill_3_SecondList");
    EXPECT_TRUE(menu.Shows(16, 232)) << "the pointer not on the second list's first row";
    EXPECT_FALSE(Same(secondList, firstList, rows)) << "the rows did not change with the list";
    EXPECT_FALSE(Same(secondList, firstList, tabs)) << "the tabs did not change with the list";
    EXPECT_GT(Brightness(wnd, secondTab.x, secondTab.y, secondTab.w, secondTab.h, 1), secondTabDim)
        << "the second list's tab is not lit";
    ASSERT_TRUE(PressUntil(&game, wnd, 'C',
                           [&] {
                               const Shot s(wnd);
                               return Same(s, firstList, page) && Same(s, firstList, rows) &&
                                      Same(s, firstList, tabs) && Same(s, firstList, kSkillHelp);
                           },
                           "the first list again, as it opened"));
    ASSERT_TRUE(PressUntil(&game, wnd, 'X', [&] { return Same(Shot(wnd), placed.lead, kStatusName) && !menu.Shows(16, 232); },
                           "the skill lists closed"));

    // "スキル" from the command menu; "ヒール" heads the first list.
    ASSERT_TRUE(PressUntilChanged(game, wnd, 'Z', kStatus, "the leader's movement range"));
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z', [&] { return menu.Shows(208, 224); }, "the leader's command menu"));
    ASSERT_TRUE(menu.PressUntil(VK_DOWN, 208, 224 + 16 * skillRow));
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z', [&] { return menu.Shows(16, 232); }, "the skill menu's list"));
    ASSERT_TRUE(WaitStill(&game, wnd, "the skill menu standing"));
    const Shot skillMenu(wnd);
    SaveScreen("MapPhase_Skill_4_SkillMenu");
    EXPECT_TRUE(Same(skillMenu, firstList, kSkillHelp)) << "not the help line of \"ヒール\"";
    // The target step: the list gone, the cursor on the leader itself.
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z',
                           [&] { return !menu.Shows(16, 232) && Same(Shot(wnd), placed.lead, kStatusName); },
                           "the target step on the leader"));
    EXPECT_FALSE(view.CursorRow() == kStartY + 1);
    SaveScreen("MapPhase_Skill_5_Target");
    ASSERT_TRUE(PressUntil(&game, wnd, VK_DOWN,
                           [&] {
                               const Shot s(wnd);
                               return view.CursorRow(s) == kStartY + 1 && Same(s, placed.second, kStatusName);
                           },
                           "the target cursor on the second ally"));
    SaveScreen("MapPhase_Skill_6_TargetSecond");
    // Cancelled: the list again on "ヒール", the view on the leader.
    ASSERT_TRUE(PressUntil(&game, wnd, 'X', [&] { return menu.Shows(16, 232); }, "the skill menu's list again"));
    ASSERT_TRUE(WaitStill(&game, wnd, "the skill menu standing again"));
    SaveScreen("MapPhase_Skill_7_BackToList");
    EXPECT_TRUE(Shot(wnd).SameIn(skillMenu, 0, 0, 640, 480)) << "the list is not as it was before the target step";
    ASSERT_TRUE(PressUntil(&game, wnd, 'X', [&] { return menu.Shows(208, 224 + 16 * skillRow); },
                           "the command menu on \"スキル\""));

    ASSERT_TRUE(EndsWithExitZero(game, wnd));
}

// A computer unit's range from the allies' turn. With an enemy two cells
// right of the leader, the cursor on it shows its status window; button 1
// shows its movement range instead (the cells beside it marked, no status
// window); there the arrow keys and button 1 do nothing, and button 2
// returns to the free cursor on the same cell: the enemy's status window
// again, the marks gone, the view on column 5. Screenshots
// MapPhase_Range_1 .. 3.
TEST_F(MapPhases, AllyTurnShowsAComputerUnitsRangeUntilButtonTwo)
{
    if (HasFatalFailure()) return;
    constexpr int kEnemyX = kStartX + 2;
    {
        cStage stage;
        ASSERT_TRUE(stage.Load("data\\stage\\Phase.stg2"));
        cPutEnemy enemy;
        enemy.m_nEnemy = 1;
        enemy.m_nX = kEnemyX;
        enemy.m_nY = kStartY;
        stage.m_vecEnemy.push_back(enemy);
        ASSERT_TRUE(stage.Save("data\\stage\\Phase.stg2"));
    }
    Game game;
    HWND wnd = nullptr;
    MenuPointer menu(nullptr, 0);
    Placed placed;
    ASSERT_TRUE(IntoTheAlliesTurn(game, &wnd, &menu, false, &placed, nullptr));
    const MapView view{wnd, ChipColour(wnd)};
    ASSERT_TRUE(WaitShown(&game, [&] { return Same(Shot(wnd), placed.lead, kStatusName); },
                          "the leader under the cursor"));
    // The cells left and right of the enemy (screen cells 8 and 10 of row 7).
    const Area left = {8 * 32, 7 * 32, 32, 32}, right = {10 * 32, 7 * 32, 32, 32};

    ASSERT_TRUE(CursorToColumn(game, view, kEnemyX));
    ASSERT_TRUE(WaitShown(&game, [&] { return !Same(Shot(wnd), placed.lead, kStatusName); },
                          "the enemy's status window under the cursor"));
    ASSERT_TRUE(WaitStill(&game, wnd, "the enemy under the cursor standing"));
    const Shot enemy(wnd);
    SaveScreen("MapPhase_Range_1_Enemy");

    // Its range: both neighbours marked, the status window gone.
    ASSERT_TRUE(PressUntil(&game, wnd, 'Z',
                           [&] {
                               const Shot s(wnd);
                               return !Same(s, enemy, left) && !Same(s, enemy, right) && !Same(s, enemy, kStatusName);
                           },
                           "the enemy's movement range"));
    SaveScreen("MapPhase_Range_2_Range");
    // The cursor stays and button 1 does nothing here.
    PressKey(wnd, VK_RIGHT, 100);
    PressKey(wnd, 'Z', 100);
    WaitFrames(wnd, 10);
    EXPECT_FALSE(Same(Shot(wnd), enemy, kStatusName)) << "the range closed without button 2";

    // Button 2: the free cursor on the enemy again.
    ASSERT_TRUE(PressUntil(&game, wnd, 'X',
                           [&] {
                               const Shot s(wnd);
                               return Same(s, enemy, kStatusName) && Same(s, enemy, left) && Same(s, enemy, right);
                           },
                           "the enemy's status window again, the range gone"));
    SaveScreen("MapPhase_Range_3_Back");
    EXPECT_EQ(view.CursorColumn(), kEnemyX) << "the cursor left the enemy's cell";

    ASSERT_TRUE(EndsWithExitZero(game, wnd));
}

}  // namespace
