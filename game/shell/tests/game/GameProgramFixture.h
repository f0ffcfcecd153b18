#pragma once
// The road of the game-program tests: the game program itself under Xvfb,
// started on a copy of the generated default project, its boxes answered
// and its keys pressed from outside the process, its screens read back as
// pixels of the desktop.
//  - Game: one started game process, its windows, error boxes and exit
//  - GameProgram: the test fixture (the project copied into a fresh folder
//    with its situation music off, its world map black (no picture, no chips),
//    a stage entrance beside the world map's start, a saved leader)
//  - keys, pixels and screenshots: PressKey, WaitPixel, PressUntil,
//    PressUntilPixel, SaveScreen. Every wait for a state runs to the one
//    deadline of tests/common/StateWait.h and, when it runs out, says what it
//    waited for and what it saw, with a screenshot of the moment.
//  - the road: from the title to the preparation scene, to the world map,
//    into the stage beside the start, the leader placed and the stage
//    started; the map's menu pointer and the preparation menu's arrow
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/Class.h"
#include "data/Enemy.h"
#include "data/Event.h"
#include "data/Friend.h"
#include "data/SkillList.h"
#include "data/Stage.h"
#include "data/tests/TestSupport.h"
#include "game/shell/PlayState.h"
#include "game/shell/tests/game/GameFixture.h"
#include "tests/common/StateWait.h"

namespace gameprogram {

using gametest::WinePath;

// The visible window of a process with this class and title (either may be
// null: any).
HWND FindProcessWindow(DWORD pid, const char *className, const char *title);

// One started game program.
class Game {
public:
    Game() = default;
    Game(const Game &) = delete;
    Game &operator=(const Game &) = delete;
    ~Game();
    bool Start(int show);
    DWORD Pid() const { return pi_.dwProcessId; }
    bool Running() const;
    // Waits for the exit, pumping this thread's messages (a stand-in editor
    // window receives the game's notifications meanwhile). The wait runs to
    // the state deadline at least (ms can only lengthen it).
    bool WaitExit(DWORD ms, DWORD *code);
    // Waits for a window of the process, answering error boxes ("エラー",
    // e.g. the missing outside Ogg library) with OK on the way; the wait
    // runs to the state deadline at least.
    HWND WaitWindow(const char *className, const char *title, DWORD ms = testsupport::kStateDeadlineMs);
    void AnswerErrorBoxes();
    // The texts of the error boxes answered, one a line.
    std::string ErrorBoxes() const;
    std::vector<std::string> errorTexts;

private:
    PROCESS_INFORMATION pi_ = {};
};

// Posts the message to the game's window (WM_CLOSE, or Esc as a key) and
// waits for the game to end with exit code 0.
::testing::AssertionResult EndsWithExitZero(Game &game, HWND wnd, UINT msg = WM_CLOSE);
// Esc as the window's key: at the title it ends the game at once.
constexpr UINT kEscKey = WM_KEYDOWN;

// --- keys, pixels and screenshots -----------------------------------------

// Presses and releases one key: held until the game has read it down in
// three of its frames, let go until it has read it up, then 30 more of its
// frames for the scene to answer (the game's published key reads,
// game/shell/KeyReads.h; without them, holdMs and half a second).
void PressKey(HWND wnd, WORD vk, DWORD holdMs = 250);
// The press alone: held until the game has read it down once, let go until
// it has read it up; the caller looks at the screen at once.
void TapKey(HWND wnd, WORD vk);
// Waits until the game has run this many more frames (its key polls): a
// pause that lasts as long on a slow machine as on a quick one, counted in
// what the game did rather than in time. Ends early when a box of the
// game's shows, or the window is gone.
void WaitFrames(HWND wnd, int frames);
// The game's state as it published it after its last frame shown
// (game/shell/PlayState.h), read whole; false for a game built without it.
// Once the game has ended (or its block stays half-written for the state
// deadline) the copy last read is given back.
bool ReadPlayState(HWND wnd, PlayState *state);
// Waits until the published state satisfies `holds`, answering error
// boxes, up to the state deadline; a miss is reported as `what`, with the
// state seen.
bool WaitPlayState(Game &game, HWND wnd, const std::function<bool(const PlayState &)> &holds, const char *what);
// Waits until the published state satisfies `holds` or the game has shown
// `frames` more frames (a press it did not take); whether it holds.
bool WaitPlayStateFrames(Game &game, HWND wnd, const std::function<bool(const PlayState &)> &holds, int frames);
// What the published state says, by the game's own scene and phase numbers:
// the map waits for the allies' choice of a unit (its cursor free, no event
// running); the map asks an ally's set skill after "待機" (automatic
// battles); the stage's clear or game over has begun; a battle's report
// waits for the decide key.
bool MapAwaitsUnitChoice(const PlayState &state);
bool MapAsksSetSkill(const PlayState &state);
bool StageClearBegun(const PlayState &state);
bool GameOverBegun(const PlayState &state);
bool BattleReportWaits(const PlayState &state);
// After a press: waits until `answered` holds, or the game has shown
// 60 << min(presses, 3) frames without it (a press the scene did not take,
// to be pressed again; 3 s << presses for a game that publishes no
// frames); whether it holds.
bool WaitAnswer(Game *game, HWND wnd, const std::function<bool()> &answered, int presses);
// The published state as text: scene, phase, step, side, cursor, event.
std::string PlayStateText(const PlayState &state);
// Waits until the pixel at a client point has the colour (0xRRGGBB), up to
// the state deadline (`tenths` is no longer used: every wait has the one
// deadline).
bool WaitPixel(Game &game, HWND wnd, int x, int y, uint32_t rgb, int tenths = 0);
// Waits until the condition holds, answering error boxes meanwhile; a miss
// is reported as `what` (the state waited for) and `seen` (what there was
// instead, asked when the wait has run out).
bool WaitShown(Game *game, const std::function<bool()> &shows, const char *what,
               const std::function<std::string()> &seen = nullptr);
// The client area sampled every 4 pixels (one copy of the screen): two
// samples differ when the screen changed. Samples inside `ignore` (a part
// that moves by itself, such as the world map's marker) count as black.
std::vector<uint32_t> ScreenSample(HWND wnd, const RECT &ignore = RECT{});
// Every pixel of the client area as 0xRRGGBB, row by row (one copy of the
// screen), with its size.
std::vector<uint32_t> ClientPixels(HWND wnd, int *width, int *height);
// Waits until the screen (but for `ignore`) has stayed the same for half a
// second: a fade or a scroll has ended.
bool WaitStill(Game *game, HWND wnd, const char *what, const RECT &ignore = RECT{});
// Presses the key until the screen shows the state: after each press the
// key is pressed again only when the screen did not change in answer (a
// press the scene has not taken) or, once it changed, when it has come to
// rest without showing the state (one step of several). Up to the state
// deadline; a miss is reported.
bool PressUntil(Game *game, HWND wnd, WORD vk, const std::function<bool()> &shows, const char *what);
// Presses the key until the screen (but for `ignore`) changes in answer:
// the scene took it.
bool PressTaken(Game *game, HWND wnd, WORD vk, const char *what, const RECT &ignore = RECT{});
// Presses the key until the pixel (x, y) shows rgb, pressing again only
// while the screen before still shows its mark (mx, my, mrgb): a press
// the scene did not take yet.
bool PressUntilPixel(Game &game, HWND wnd, WORD vk, int mx, int my, uint32_t mrgb, int x, int y, uint32_t rgb);
// The whole screen as "<screens>/<name>.png".
void SaveScreen(const char *name);
// The summed brightness of a w x h screen rectangle at (x, y), sampled
// every `step` pixels.
int Brightness(HWND wnd, int x, int y, int w, int h, int step);
// The summed brightness of a 32 x 32 screen cell, sampled every 4 pixels.
int CellBrightness(HWND wnd, int column, int row);

// --- the road ---------------------------------------------------------------

// The world map's marker cell: its steps never stop, so that waits for the
// world map to stand still leave it out.
constexpr RECT kWorldMarker = {288, 224, 320, 256};

// The title's picture: the default project's dawn sky at the window's
// centre (below the title's words, above the hills).
constexpr uint32_t kTitleCentre = 0x834C63;
// The default project's pale gold list pointer (inside its arrow; the load
// list's and the map's are the same picture) and the preparation scene's
// ground: a pixel of map chip 0 tiled over the screen.
constexpr uint32_t kListPointer = 0xFFE878, kReadyChip = 0x818B50;

// From the title through "続きから" and the newest slot to the preparation
// scene. Each screen is waited for by a pixel of its own: the title's
// centre, the load list's pointer on the first row, the preparation
// scene's chips. loadListShot: a screenshot of the load list.
::testing::AssertionResult ContinueToReady(Game &game, HWND wnd, const char *loadListShot = nullptr);
// From the preparation scene to the world map (its black).
::testing::AssertionResult ReadyToWorldMap(Game &game, HWND wnd);
// Whether the world map shows the entrance's question with its pointer on
// the row (0 "ステージに挑む", 1 "やっぱりやめる").
bool EntranceQuestionOn(HWND wnd, int row);
// From the world map's start onto the entrance right of it and
// "ステージに挑む" (the question opens at once on "やっぱりやめる").
void EnterTheStageRightOfTheStart(HWND wnd);
// The whole road from the title into the stage whose entrance is right of
// the start: succeeds once the stage's map covers the window (the game's
// report otherwise).
::testing::AssertionResult ContinueIntoStage(Game &game, HWND wnd);

// The map's 16 x 16 menu pointer, its colour read where it first stands
// (the stage-start menu's first row, (32, 192)).
struct MenuPointer {
    HWND wnd;
    uint32_t colour;
    explicit MenuPointer(HWND w) : wnd(w), colour(gametest::ScreenPixel(w, 36, 200)) {}
    MenuPointer(HWND w, uint32_t c) : wnd(w), colour(c) {}
    bool Shows(int x, int y) const { return gametest::ScreenPixel(wnd, x + 4, y + 8) == colour; }
    // Waits for the pointer at (x, y), up to the state deadline.
    bool At(int x, int y) const;
    // Presses the key until the pointer stands at (x, y).
    bool PressUntil(WORD vk, int x, int y) const;
};

// In the stage-start menu: "配置", roster slot 0 on the cursor's cell (the
// start group's centre), back to the menu, "攻略開始" and "開始する".
// Screenshots: placedShot once placed, questionShot at the start question.
::testing::AssertionResult PlaceLeaderAndStart(HWND wnd, const MenuPointer &menu, const char *placedShot = nullptr,
                                               const char *questionShot = nullptr);
// With the cursor on an empty cell: the turn menu, "ターン終了", and the
// question's "終了する" line (not yet decided).
::testing::AssertionResult OpenTurnEndQuestion(HWND wnd, const MenuPointer &menu);

// The preparation scene's menu (x 64, y 192, 16-pixel rows) and its arrow
// (16 x 16 at the cursor), which tells where the scene is: a key is pressed
// again until the arrow stands where it should, since the slow software
// frames of the preparation screen can miss a short press.
class ReadyMenu {
public:
    static constexpr int kX = 64, kY = 192;
    explicit ReadyMenu(HWND wnd) : wnd_(wnd) {}
    // Waits for the arrow on the first row and reads its colour once the
    // fade-in has ended.
    bool Find();
    bool ArrowAt(int x, int y) const { return gametest::ScreenPixel(wnd_, x + 8, y + 8) == arrow_; }
    std::function<bool()> To(int x, int y) const
    {
        return [this, x, y] { return ArrowAt(x, y); };
    }
    std::function<bool()> Gone(int x, int y) const
    {
        return [this, x, y] { return !ArrowAt(x, y); };
    }
    // Waits for the condition, up to the state deadline.
    bool WaitFor(const std::function<bool()> &done) const;
    // Presses the key until the condition holds (PressUntil).
    bool Step(WORD vk, const std::function<bool()> &done) const;
    // Presses the key until the arrow stands on the menu's row.
    bool Row(int row, WORD vk) const;
    // From the menu's "セーブ" row (7): slot 1's question answered
    // "セーブする" (the save itself is the caller's to wait for).
    bool SaveToSlotOne(const char *questionShot = nullptr) const;

private:
    HWND wnd_;
    uint32_t arrow_ = 0;
};

// --- the project ------------------------------------------------------------

// The class, skill, enemy and ally tables in memory, put back after the test.
struct KeepTables {
    VECTOR_CLASS<cClass> classes = g_vecClass;
    VECTOR_CLASS<cSkillList> lists = g_vecSkillList;
    VECTOR_CLASS<cEnemy> enemies = g_vecEnemy;
    VECTOR_CLASS<cFriend> friends = g_vecFriend;
    ~KeepTables()
    {
        g_vecFriend = friends;
        g_vecClass = classes;
        g_vecSkillList = lists;
        g_vecEnemy = enemies;
    }
};

// The default project's "ヒール" in skill list 0.
constexpr int kHeal = 2;

// Appends "Strike" (hit 100, 400 damage, stats ignored) and "Miss" (the same
// at hit 0) to the list; the number of "Strike" ("Miss" follows it).
int AddStrikeAndMiss(cSkillList &list);
// A 20 x 15 stage of terrain 1 with the allies' start group 0 of one cell,
// (3, 7).
cStage FlatStage();
// A page that puts the HP of the units it finds at 5: at the start of every
// allies' turn for the allies (subject 1), of every enemies' turn for the
// enemies of enemy group 1 (subject 2).
cEvent WoundingEvent(int subject);
// The project's data version set and its world map's start cell read (the
// map in memory is reset).
bool LoadWorldMapStart(int *x, int *y);
// The stage saved as "data\\stage\\<name>.stg2" and an entrance to it put on
// the project's world map one cell right of its start (the map in memory is
// reset).
bool SaveStageBesideTheStart(cStage &stage, const char *name);
// Slot 0 (the newest): one ally "Lead" of class 1 leading a party on the
// world map's cell (x, y); the roster and party in memory are reset.
bool SaveLeadAt(int x, int y);
// Every allies' turn lasts until the turn menu ends it, and battles are
// fought by hand (the settings saved).
bool SaveManualTurns();
// A stage start event (trigger 21) of one page whose actions are given as
// {kind, integers...}.
cEvent StartEvent(std::initializer_list<std::vector<int>> actions);
// The roster and party reset for a new game, the party on the world map's
// cell (x, y), and ally 0 "Lead" of class 1: the leader to be, for the
// caller to equip before SaveWithLead.
cFriend &NewLeadAt(int x, int y);
// Slot 0 (the newest) with ally 0 leading; the roster and party in memory
// are reset afterwards.
bool SaveWithLead();
// The row of an action command in the command menu of a unit with no enemy
// beside it (the special command and "闘う" are gone); -1 when absent.
int CommandRow(int command);

// Starts the game and waits for its window with the title.
::testing::AssertionResult LaunchGame(Game &game, HWND *wnd, const std::string &title, int show = SW_SHOWNORMAL);

class GameProgram : public ::testing::Test {
protected:
    void SetUp() override;
    // Starts the game and waits for its window with the game's title.
    ::testing::AssertionResult Launch(Game &game, HWND *wnd, int show = SW_SHOWNORMAL)
    {
        return LaunchGame(game, wnd, title_, show);
    }

    testsupport::TempFolder folder_;
    std::string title_;
};

// --- the road, each step read back -------------------------------------------

// From the still title's first row to "続きから": the title's menu stands
// at (192, 320), one 32-pixel row a command, its pointer left of the
// words. The row the pointer is on is read from the screen (the pointer's
// place beside each row against the title as it stood with the pointer on
// the first), so that a press taken twice on a slow machine is walked back
// instead of opening the next command.
bool TitlePointerOnContinue(Game &game, HWND wnd);
// ContinueIntoStage with the title's step taken by TitlePointerOnContinue.
::testing::AssertionResult ContinueIntoStageReadBack(Game &game, HWND wnd);

}  // namespace gameprogram
