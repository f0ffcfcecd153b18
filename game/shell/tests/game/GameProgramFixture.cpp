#include "game/shell/tests/game/GameProgramFixture.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "data/Database.h"
#include "data/EventActionType.h"
#include "data/ProjectPaths.h"
#include "data/System.h"
#include "data/WorldMap.h"
#include "game/battle/BattleScene.h"
#include "game/battle/Party.h"
#include "game/map/MapScene.h"
#include "game/menus/SaveSlots.h"
#include "game/shell/KeyReads.h"

namespace gameprogram {

using testsupport::kStateDeadlineMs;
using testsupport::ReportMissedState;
using testsupport::Rgb;

namespace {

struct FoundWindow {
    DWORD pid;
    const char *className;
    const char *title;
    HWND found;
};

BOOL CALLBACK MatchWindow(HWND hWnd, LPARAM lParam)
{
    FoundWindow &want = *reinterpret_cast<FoundWindow *>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    if (pid != want.pid || !IsWindowVisible(hWnd)) return TRUE;
    char text[256] = {}, cls[256] = {};
    GetWindowTextA(hWnd, text, sizeof text);
    GetClassNameA(hWnd, cls, sizeof cls);
    if (want.className && lstrcmpA(cls, want.className) != 0) return TRUE;
    if (want.title && lstrcmpA(text, want.title) != 0) return TRUE;
    want.found = hWnd;
    return FALSE;
}

}  // namespace

HWND FindProcessWindow(DWORD pid, const char *className, const char *title)
{
    FoundWindow want = {pid, className, title, nullptr};
    EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&want));
    return want.found;
}

// --- Game -------------------------------------------------------------------

bool Game::Start(int show)
{
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = WORD(show);
    std::string command = "\"" + WinePath(QM_GAME_EXE) + "\"";
    if (CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi_)) return true;
    // Said with its reason: a start that fails is rare and has no screen.
    const DWORD error = GetLastError();
    std::fprintf(stderr, "the game program did not start: %s (error %lu)\n", command.c_str(),
                 static_cast<unsigned long>(error));
    return false;
}

Game::~Game()
{
    if (pi_.hProcess) {
        if (Running()) TerminateProcess(pi_.hProcess, 1);
        WaitForSingleObject(pi_.hProcess, 5000);
        CloseHandle(pi_.hProcess);
        CloseHandle(pi_.hThread);
    }
}

bool Game::Running() const
{
    return WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT;
}

bool Game::WaitExit(DWORD ms, DWORD *code)
{
    const DWORD start = GetTickCount(), deadline = std::max(ms, kStateDeadlineMs);
    while (GetTickCount() - start < deadline) {
        AnswerErrorBoxes();
        gametest::Pump();
        if (MsgWaitForMultipleObjects(1, &pi_.hProcess, FALSE, 20, QS_ALLINPUT) == WAIT_OBJECT_0) {
            gametest::Pump();
            GetExitCodeProcess(pi_.hProcess, code);
            return true;
        }
    }
    ReportMissedState("the game's exit",
                      "the game still running" + (errorTexts.empty() ? "" : ", boxes:\n" + ErrorBoxes()));
    return false;
}

HWND Game::WaitWindow(const char *className, const char *title, DWORD ms)
{
    HWND found = nullptr;
    const bool shown = testsupport::WaitForState(
        [&] {
            found = FindProcessWindow(Pid(), className, title);
            return found != nullptr || !Running();
        },
        [&] {
            gametest::Pump();
            AnswerErrorBoxes();
        },
        std::max(ms, kStateDeadlineMs), 20);
    if (found) return found;
    const std::string wanted =
        std::string("a window [") + (className ? className : "any class") + "] [" + (title ? title : "any title") + "]";
    ReportMissedState(wanted, (shown ? "the game ended" : "no such window") +
                                  (errorTexts.empty() ? std::string() : ", boxes:\n" + ErrorBoxes()));
    return nullptr;
}

void Game::AnswerErrorBoxes()
{
    if (HWND box = FindProcessWindow(Pid(), "#32770", "エラー")) {
        char text[512] = {};
        GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
        errorTexts.push_back(text);
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        // The box is gone before the next one is looked for.
        testsupport::WaitForState([&] { return !IsWindow(box) || !IsWindowVisible(box); }, nullptr, kStateDeadlineMs,
                                  20);
    }
}

std::string Game::ErrorBoxes() const
{
    std::string boxes;
    for (const std::string &text : errorTexts) boxes += text + "\n";
    return boxes;
}

::testing::AssertionResult EndsWithExitZero(Game &game, HWND wnd, UINT msg)
{
    PostMessageA(wnd, msg, msg == WM_KEYDOWN ? VK_ESCAPE : 0, 0);
    DWORD code = 99;
    if (!game.WaitExit(30000, &code)) return ::testing::AssertionFailure() << "the game did not end";
    if (code != 0) return ::testing::AssertionFailure() << "the game ended with exit code " << code;
    return ::testing::AssertionSuccess();
}

// --- keys, pixels and screenshots -----------------------------------------

namespace {

// A block a test build of the game publishes in shared memory, named after
// its process; null for a game built without it. Each game's block is opened
// once and kept open for the test program's life (a block is small): looked
// up by the game's process, since a window handle can come back for a later
// game's window. A window that is gone still finds the block of the process
// it belonged to, so its last state stays readable once the game has ended.
template <class Block, void (*NameOf)(DWORD, char (&)[32])>
const Block *GameBlock(HWND wnd)
{
    static std::map<DWORD, const Block *> views;
    static std::map<HWND, DWORD> processOf;  // each window's process as last seen
    DWORD pid = 0;
    GetWindowThreadProcessId(wnd, &pid);
    if (pid) {
        processOf[wnd] = pid;
    } else {
        const auto seen = processOf.find(wnd);
        if (seen == processOf.end()) return nullptr;
        pid = seen->second;
    }
    const auto known = views.find(pid);
    if (known != views.end() && known->second) return known->second;
    char name[32];
    NameOf(pid, name);
    const Block *view = nullptr;
    if (const HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, name))
        view = static_cast<const Block *>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(Block)));
    // Not kept when missing: the game may not have published it yet.
    if (view) views[pid] = view;
    return view;
}

// The key reads the game publishes (game/shell/KeyReads.h).
const KeyReads *GameKeyReads(HWND wnd)
{
    return GameBlock<KeyReads, KeyReadsName>(wnd);
}

// The game's frames as its key reads count them: each frame's poll reads
// every key of the scheme once.
LONG KeyPolls(const KeyReads &reads)
{
    LONG most = 0;
    for (const volatile LONG &n : reads.reads) {
        const LONG v = n;
        if (v > most) most = v;
    }
    return most;
}

// Waits until `count` says the game has read enough, a box of the game's
// shows (its loop reads no keys), the window is gone, or the deadline has
// passed.
void WaitReads(HWND wnd, const std::function<bool()> &count)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(wnd, &pid);
    const DWORD start = GetTickCount();
    for (int n = 0; !count() && IsWindow(wnd) && GetTickCount() - start < kStateDeadlineMs; ++n) {
        if (n % 20 == 19 && FindProcessWindow(pid, "#32770", nullptr)) return;
        Sleep(5);
    }
}

void SendKey(WORD vk, bool up)
{
    INPUT in[1] = {};
    in[0].type = INPUT_KEYBOARD;
    in[0].ki.wVk = vk;
    if (up) in[0].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, in, sizeof(INPUT));
}

}  // namespace

namespace {

// Holds the key until the game has read it down `downReads` times, then lets
// go until it has read it up; false for a game without the published reads.
bool HeldUntilRead(HWND wnd, WORD vk, LONG downReads)
{
    if (GetForegroundWindow() != wnd) SetForegroundWindow(wnd);
    const KeyReads *reads = GameKeyReads(wnd);
    if (!reads) return false;
    const int k = vk & 0xFF;
    auto ups = [reads, k] { return reads->reads[k] - reads->down[k]; };
    const LONG down = reads->down[k];
    // A key the game goes on reading up for ten polls while it is held is
    // let go and pressed again: after a box its game thread showed, the
    // thread's view of the keyboard can miss a press until the next one.
    const DWORD start = GetTickCount();
    for (;;) {
        const LONG upBefore = ups();
        SendKey(vk, false);
        auto read = [&] { return reads->down[k] - down >= downReads; };
        auto missed = [&] { return reads->down[k] == down && ups() - upBefore >= 10; };
        WaitReads(wnd, [&] { return read() || missed(); });
        if (!missed() || GetTickCount() - start >= kStateDeadlineMs) break;
        SendKey(vk, true);
        WaitFrames(wnd, 2);
    }
    const LONG up = ups();
    SendKey(vk, true);
    WaitReads(wnd, [&] { return ups() - up >= 1; });
    return true;
}

}  // namespace

void PressKey(HWND wnd, WORD vk, DWORD holdMs)
{
    // Held for three of the game's polls (a press, well short of the key
    // repeat's delay), then 30 more of its frames for the scene to answer.
    if (HeldUntilRead(wnd, vk, 3)) {
        WaitFrames(wnd, 30);
        return;
    }
    // A game without the published reads: held and left for fixed times.
    SendKey(vk, false);
    Sleep(holdMs);
    SendKey(vk, true);
    Sleep(500);
}

void TapKey(HWND wnd, WORD vk)
{
    if (HeldUntilRead(wnd, vk, 1)) return;
    SendKey(vk, false);
    Sleep(60);
    SendKey(vk, true);
}

void WaitFrames(HWND wnd, int frames)
{
    const KeyReads *reads = GameKeyReads(wnd);
    if (!reads) {
        Sleep(static_cast<DWORD>(frames) * 17);
        return;
    }
    const LONG polls = KeyPolls(*reads);
    WaitReads(wnd, [&] { return KeyPolls(*reads) - polls >= frames; });
}

namespace {

// The state the game publishes (game/shell/PlayState.h).
const PlayState *GamePlayState(HWND wnd)
{
    return GameBlock<PlayState, PlayStateName>(wnd);
}

}  // namespace

bool ReadPlayState(HWND wnd, PlayState *state)
{
    const PlayState *shared = GamePlayState(wnd);
    if (!shared) return false;
    // A block whose frame stays half-written (the game ended in the middle
    // of writing it, or stopped there) is given up with the copy last read.
    const DWORD start = GetTickCount();
    for (;;) {
        const LONG frames = shared->frames;
        MemoryBarrier();
        state->frames = frames;
        state->scene = shared->scene;
        state->phase = shared->phase;
        state->step = shared->step;
        state->friendTurn = shared->friendTurn;
        state->cursorColumn = shared->cursorColumn;
        state->cursorRow = shared->cursorRow;
        state->event = shared->event;
        MemoryBarrier();
        // No frame's writing began meanwhile: the copy is one frame's.
        state->begun = shared->begun;
        if (state->begun == frames) return true;
        if (!IsWindow(wnd) || GetTickCount() - start >= kStateDeadlineMs) return true;
        Sleep(0);
    }
}

std::string PlayStateText(const PlayState &s)
{
    char text[160];
    std::snprintf(text, sizeof text, "scene %ld, phase %ld, step %ld, %s side, cursor (%ld, %ld)%s, frame %ld",
                  long(s.scene), long(s.phase), long(s.step), s.friendTurn ? "allies'" : "other", long(s.cursorColumn),
                  long(s.cursorRow), s.event ? ", an event running" : "", long(s.frames));
    return text;
}

bool MapAwaitsUnitChoice(const PlayState &s)
{
    return s.scene == kSceneMap && s.phase == kMapPhaseFriendTurn && s.step == 1 && s.friendTurn && !s.event;
}

bool MapAsksSetSkill(const PlayState &s)
{
    return s.scene == kSceneMap && s.phase == kMapPhaseWaitEnd && s.step == 1 && !s.event;
}

bool StageClearBegun(const PlayState &s) { return s.scene == kSceneMap && s.phase == kMapPhaseStageClear; }

bool GameOverBegun(const PlayState &s) { return s.scene == kSceneMap && s.phase == kMapPhaseGameOver; }

bool BattleReportWaits(const PlayState &s) { return s.scene == kSceneBattle && s.phase == cBattleScene::kPhaseEnd; }

// What the game is doing, for a wait that ran out: its published state,
// the frames it shows in a second, whether its window is in front and its
// key polls.
std::string GameSeen(HWND wnd)
{
    PlayState a = {}, b = {};
    if (!ReadPlayState(wnd, &a)) return "no state published";
    // Only after a wait has already failed: the game's frame rate is counted
    // over one second of the clock, so the report can say whether it still
    // draws. Nothing waits on this.
    Sleep(1000);
    ReadPlayState(wnd, &b);
    std::string seen = PlayStateText(b) + ", " + std::to_string(b.frames - a.frames) + " frames in a second";
    seen += GetForegroundWindow() == wnd ? ", the game in front" : ", another window in front";
    DWORD_PTR result = 0;
    seen += SendMessageTimeoutA(wnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &result) ? ", its window's thread answers"
                                                                                      : ", its window's thread silent";
    if (const KeyReads *reads = GameKeyReads(wnd)) seen += ", key polls " + std::to_string(KeyPolls(*reads));
    return seen;
}

bool WaitPlayState(Game &game, HWND wnd, const std::function<bool(const PlayState &)> &holds, const char *what)
{
    PlayState state = {};
    if (!ReadPlayState(wnd, &state)) {
        ReportMissedState(what, "no state published (a game built without its test seams)");
        return false;
    }
    // The shared block is cheap to read: polled often, the boxes looked
    // for now and then.
    int polls = 0;
    if (testsupport::WaitForState([&] { return ReadPlayState(wnd, &state) && holds(state); },
                                  [&] {
                                      if (++polls % 8 == 0) game.AnswerErrorBoxes();
                                  },
                                  kStateDeadlineMs, 10))
        return true;
    ReportMissedState(what, GameSeen(wnd) + (game.errorTexts.empty() ? "" : ", boxes:\n" + game.ErrorBoxes()));
    return false;
}

bool WaitPlayStateFrames(Game &game, HWND wnd, const std::function<bool(const PlayState &)> &holds, int frames)
{
    PlayState state = {};
    if (!ReadPlayState(wnd, &state)) return false;
    const LONG from = state.frames;
    bool held = false;
    int polls = 0;
    testsupport::WaitForState(
        [&] {
            if (!ReadPlayState(wnd, &state)) return true;
            held = holds(state);
            return held || state.frames - from >= frames || !IsWindow(wnd);
        },
        [&] {
            if (++polls % 8 == 0) game.AnswerErrorBoxes();
        },
        kStateDeadlineMs, 10);
    return held;
}

namespace
{

std::string PixelWanted(int x, int y, uint32_t rgb)
{
    return "the colour " + Rgb(rgb) + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// How long the screen stays the same to count as still.
constexpr DWORD kStillMs = 500;

}  // namespace

bool WaitAnswer(Game *game, HWND wnd, const std::function<bool()> &answered, int presses)
{
    // Counted in the game's frames: as many on a slow machine as on a quick
    // one, and growing with each press.
    const int frames = 60 << std::min(presses, 3);
    PlayState state = {};
    const bool counted = ReadPlayState(wnd, &state);
    const LONG from = state.frames;
    int polls = 0;
    return testsupport::WaitForState(
               [&] {
                   if (answered()) return true;
                   if (counted) {
                       ReadPlayState(wnd, &state);
                       if (state.frames - from >= frames || !IsWindow(wnd)) return true;
                   }
                   return false;
               },
               [&] {
                   if (game && ++polls % 4 == 0) game->AnswerErrorBoxes();
               },
               counted ? kStateDeadlineMs : std::min<DWORD>(3000u << std::min(presses, 4), kStateDeadlineMs)) &&
           answered();
}

bool WaitShown(Game *game, const std::function<bool()> &shows, const char *what,
               const std::function<std::string()> &seen)
{
    int polls = 0;
    if (testsupport::WaitForState(shows, [&] {
            if (game) game->AnswerErrorBoxes();
            // Now and then the window is brought to the front again.
            if (++polls % 20 == 0) gametest::Pump();
        }))
        return true;
    std::string instead = seen ? seen() : std::string("something else");
    if (game && !game->errorTexts.empty()) instead += ", boxes:\n" + game->ErrorBoxes();
    ReportMissedState(what, instead);
    return false;
}

bool WaitPixel(Game &game, HWND wnd, int x, int y, uint32_t rgb, int)
{
    int polls = 0;
    const std::string wanted = PixelWanted(x, y, rgb);
    return WaitShown(
        &game,
        [&] {
            if (++polls % 20 == 0) SetForegroundWindow(wnd);
            return gametest::ScreenPixel(wnd, x, y) == rgb;
        },
        wanted.c_str(), [&] { return Rgb(gametest::ScreenPixel(wnd, x, y)); });
}

std::vector<uint32_t> ClientPixels(HWND wnd, int *width, int *height)
{
    RECT client = {};
    GetClientRect(wnd, &client);
    POINT origin = {0, 0};
    ClientToScreen(wnd, &origin);
    const int w = client.right, h = client.bottom;
    *width = w;
    *height = h;
    std::vector<uint32_t> pixels;
    if (w <= 0 || h <= 0) return pixels;
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bmp && bits) {
        HGDIOBJ old = SelectObject(mem, bmp);
        BitBlt(mem, 0, 0, w, h, screen, origin.x, origin.y, SRCCOPY);
        GdiFlush();
        const uint32_t *px = static_cast<const uint32_t *>(bits);
        pixels.assign(px, px + size_t(w) * size_t(h));
        for (uint32_t &c : pixels) c &= 0xFFFFFFu;
        SelectObject(mem, old);
    }
    if (bmp) DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    if (pixels.empty()) *width = *height = 0;
    return pixels;
}

std::vector<uint32_t> ScreenSample(HWND wnd, const RECT &ignore)
{
    int w = 0, h = 0;
    const std::vector<uint32_t> px = ClientPixels(wnd, &w, &h);
    std::vector<uint32_t> sample;
    if (px.empty()) return sample;
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4) {
            const bool ignored = x >= ignore.left && x < ignore.right && y >= ignore.top && y < ignore.bottom;
            sample.push_back(ignored ? 0 : px[size_t(y) * size_t(w) + size_t(x)]);
        }
    return sample;
}

namespace
{

// One press, then a wait for its answer: the screen changed or the state
// shown; false when neither came before it is time to press again.
bool PressAnswered(Game *game, HWND wnd, WORD vk, int presses, const std::function<bool()> &shows,
                   const RECT &ignore = RECT{})
{
    const std::vector<uint32_t> before = ScreenSample(wnd, ignore);
    PressKey(wnd, vk);
    return WaitAnswer(game, wnd, [&] { return (shows && shows()) || ScreenSample(wnd, ignore) != before; }, presses);
}

std::string Unchanged(WORD vk)
{
    return "the screen unchanged after each press of key " + std::to_string(vk);
}

}  // namespace

bool WaitStill(Game *game, HWND wnd, const char *what, const RECT &ignore)
{
    std::vector<uint32_t> last = ScreenSample(wnd, ignore);
    DWORD stillSince = GetTickCount();
    return WaitShown(
        game,
        [&] {
            std::vector<uint32_t> now = ScreenSample(wnd, ignore);
            if (now != last) {
                last = std::move(now);
                stillSince = GetTickCount();
                return false;
            }
            return GetTickCount() - stillSince >= kStillMs;
        },
        what, [] { return std::string("the screen still changing"); });
}

bool PressUntil(Game *game, HWND wnd, WORD vk, const std::function<bool()> &shows, const char *what)
{
    const DWORD start = GetTickCount();
    for (int presses = 0; GetTickCount() - start < kStateDeadlineMs; ++presses) {
        if (shows()) return true;
        if (!PressAnswered(game, wnd, vk, presses, shows)) continue;
        // Taken: the scene is on its way. The next press waits until the
        // screen has come to rest without showing the state (a step of
        // several, a message to page on).
        std::vector<uint32_t> last = ScreenSample(wnd);
        DWORD since = GetTickCount();
        testsupport::WaitForState(
            [&] {
                if (shows()) return true;
                std::vector<uint32_t> now = ScreenSample(wnd);
                if (now != last) {
                    last = std::move(now);
                    since = GetTickCount();
                }
                return GetTickCount() - since >= kStillMs;
            },
            [&] {
                if (game) game->AnswerErrorBoxes();
            },
            kStateDeadlineMs - std::min(kStateDeadlineMs, GetTickCount() - start));
    }
    if (shows()) return true;
    ReportMissedState(what, Unchanged(vk));
    return false;
}

bool PressTaken(Game *game, HWND wnd, WORD vk, const char *what, const RECT &ignore)
{
    const DWORD start = GetTickCount();
    for (int presses = 0; GetTickCount() - start < kStateDeadlineMs; ++presses)
        if (PressAnswered(game, wnd, vk, presses, nullptr, ignore)) return true;
    ReportMissedState(what, Unchanged(vk));
    return false;
}

bool PressUntilPixel(Game &game, HWND wnd, WORD vk, int mx, int my, uint32_t mrgb, int x, int y, uint32_t rgb)
{
    const DWORD start = GetTickCount();
    const std::string wanted = PixelWanted(x, y, rgb);
    auto target = [&] { return gametest::ScreenPixel(wnd, x, y) == rgb; };
    auto markGone = [&] { return gametest::ScreenPixel(wnd, mx, my) != mrgb; };
    for (int presses = 0; GetTickCount() - start < kStateDeadlineMs; ++presses) {
        if (target()) return true;
        PressKey(wnd, vk);
        WaitAnswer(&game, wnd, [&] { return target() || markGone(); }, presses);
        // The mark gone: the scene took the press and is on its way.
        if (target() || markGone()) return WaitPixel(game, wnd, x, y, rgb);
    }
    if (target()) return true;
    ReportMissedState(wanted, "the mark " + PixelWanted(mx, my, mrgb) + " still there after each press");
    return false;
}

void SaveScreen(const char *name)
{
    CreateDirectoryA(WinePath(QM_SCREENS_DIR).c_str(), nullptr);
    gametest::SaveScreenPng(WinePath(QM_SCREENS_DIR) + "\\" + name + ".png");
}

int Brightness(HWND wnd, int x, int y, int w, int h, int step)
{
    int sum = 0;
    for (int j = y; j < y + h; j += step)
        for (int i = x; i < x + w; i += step) {
            const uint32_t c = gametest::ScreenPixel(wnd, i, j);
            sum += int((c >> 16) & 0xFF) + int((c >> 8) & 0xFF) + int(c & 0xFF);
        }
    return sum;
}

int CellBrightness(HWND wnd, int column, int row)
{
    return Brightness(wnd, column * 32 + 2, row * 32 + 2, 30, 30, 4);
}

// --- the road ---------------------------------------------------------------

namespace {
// The menu pointer (the load list's, the map's) is the same picture.
bool StageStartMenuShown(HWND wnd)
{
    return gametest::ScreenPixel(wnd, 32 + 4, 192 + 8) == kListPointer;
}
}  // namespace

::testing::AssertionResult ContinueToReady(Game &game, HWND wnd, const char *loadListShot)
{
    if (!WaitPixel(game, wnd, 320, 240, kTitleCentre)) return ::testing::AssertionFailure() << "no title";
    // The title's pointer comes once the fade-in has ended; from then on the
    // title stands still, so that a press shows as a change.
    if (!WaitStill(&game, wnd, "the title standing still")) return ::testing::AssertionFailure() << "no still title";
    if (!PressTaken(&game, wnd, VK_DOWN, "the title's pointer on \"続きから\""))
        return ::testing::AssertionFailure() << "the title's pointer did not move";
    if (!PressUntil(
            &game, wnd, 'Z', [&] { return gametest::ScreenPixel(wnd, 12, 56) == kListPointer; },
            "the load list's pointer"))  // "続きから"
        return ::testing::AssertionFailure() << "no load list";
    if (loadListShot) SaveScreen(loadListShot);
    if (!PressUntilPixel(game, wnd, 'Z', 12, 56, kListPointer, 600, 100, kReadyChip))  // the newest slot
        return ::testing::AssertionFailure() << "no preparation scene";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ReadyToWorldMap(Game &game, HWND wnd)
{
    if (!PressUntilPixel(game, wnd, 'X', 600, 100, kReadyChip, 600, 100, 0))
        return ::testing::AssertionFailure() << "no world map";
    // The fade-in ends: everything but the marker, whose steps never stop,
    // stands still.
    if (!WaitStill(&game, wnd, "the world map standing still (the fade-in over)", kWorldMarker))
        return ::testing::AssertionFailure() << "the world map did not fade in";
    return ::testing::AssertionSuccess();
}

bool EntranceQuestionOn(HWND wnd, int row)
{
    // The question's pointer stands left of its text, centred on x 320;
    // its rows are 16 pixels from y 288.
    const int y = 288 + 16 * row + 8;
    for (int x = 96; x < 320; x += 2)
        if (gametest::ScreenPixel(wnd, x, y) == kListPointer) return true;
    return false;
}

void EnterTheStageRightOfTheStart(HWND wnd)
{
    // The entrance asks at once, on "やっぱりやめる".
    PressUntil(nullptr, wnd, VK_RIGHT, [&] { return EntranceQuestionOn(wnd, 1); }, "the entrance's question");
    PressUntil(nullptr, wnd, VK_UP, [&] { return EntranceQuestionOn(wnd, 0); },
               "the question's pointer on \"ステージに挑む\"");
    PressTaken(nullptr, wnd, 'Z', "the fade-out towards the stage", kWorldMarker);  // "ステージに挑む"
}

namespace {

// From the preparation scene through the world map into the stage right of
// its start, up to the stage-start menu over the map.
::testing::AssertionResult ReadyIntoStage(Game &game, HWND wnd)
{
    if (::testing::AssertionResult world = ReadyToWorldMap(game, wnd); !world) return world;
    EnterTheStageRightOfTheStart(wnd);
    const bool map = WaitShown(
        &game, [&] { return gametest::ScreenPixel(wnd, 8, 8) != 0 && gametest::ScreenPixel(wnd, 632, 472) != 0; },
        "the stage's map over the whole window",
        [&] {
            return "corners " + Rgb(gametest::ScreenPixel(wnd, 8, 8)) + " and " +
                   Rgb(gametest::ScreenPixel(wnd, 632, 472));
        });
    if (!map) return ::testing::AssertionFailure() << testsupport::ReadAll("Report_Game.txt");
    // The stage-start menu opens over the map: its pointer on the first row.
    if (!WaitShown(
            &game, [&] { return StageStartMenuShown(wnd); }, "the stage-start menu's pointer"))
        return ::testing::AssertionFailure() << "no stage-start menu";
    return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult ContinueIntoStage(Game &game, HWND wnd)
{
    if (::testing::AssertionResult ready = ContinueToReady(game, wnd); !ready) return ready;
    return ReadyIntoStage(game, wnd);
}

bool MenuPointer::At(int x, int y) const
{
    const std::string what = "the menu pointer at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return WaitShown(
        nullptr, [&] { return Shows(x, y); }, what.c_str(),
        [&] { return Rgb(gametest::ScreenPixel(wnd, x + 4, y + 8)) + " there; " + GameSeen(wnd); });
}

bool MenuPointer::PressUntil(WORD vk, int x, int y) const
{
    // One row a press: pressed again once the screen has answered the last.
    const std::string what = "the menu pointer at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    const DWORD start = GetTickCount();
    for (int presses = 0; GetTickCount() - start < kStateDeadlineMs; ++presses) {
        if (Shows(x, y)) return true;
        PressAnswered(nullptr, wnd, vk, presses, [&] { return Shows(x, y); });
    }
    return At(x, y);
}

::testing::AssertionResult PlaceLeaderAndStart(HWND wnd, const MenuPointer &menu, const char *placedShot,
                                               const char *questionShot)
{
    // Each press until the screen answers it.
    PressTaken(nullptr, wnd, 'Z', "the placement (\"配置\")");
    PressTaken(nullptr, wnd, 'Z', "roster slot 0 taken");
    PressTaken(nullptr, wnd, 'Z', "the leader placed on the cursor's cell");  // the start group's centre
    if (placedShot) SaveScreen(placedShot);
    PressTaken(nullptr, wnd, 'X', "the roster closed");
    PressTaken(nullptr, wnd, 'X', "the stage-start menu again");
    if (!menu.At(32, 192)) return ::testing::AssertionFailure() << "not back in the stage-start menu";
    if (!menu.PressUntil(VK_DOWN, 32, 192 + 16 * 5)) return ::testing::AssertionFailure() << "no \"攻略開始\"";
    PressKey(wnd, 'Z');
    if (questionShot) SaveScreen(questionShot);
    // "開始する" / "やっぱりやめる" at x 320 - 8 x 7, opening on the second line.
    if (!menu.At(264, 240)) return ::testing::AssertionFailure() << "no start question on its cancel line";
    if (!menu.PressUntil(VK_UP, 264, 224)) return ::testing::AssertionFailure() << "no \"開始する\"";
    PressKey(wnd, 'Z');  // "開始する"
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult OpenTurnEndQuestion(HWND wnd, const MenuPointer &menu)
{
    PressKey(wnd, 'Z');  // the turn menu on the empty cell
    if (!menu.At(264, 192)) return ::testing::AssertionFailure() << "no turn menu";
    if (!menu.PressUntil(VK_DOWN, 264, 192 + 16 * 3)) return ::testing::AssertionFailure() << "no \"ターン終了\"";
    PressKey(wnd, 'Z');
    if (!menu.At(264, 240)) return ::testing::AssertionFailure() << "no turn-end question on its cancel line";
    if (!menu.PressUntil(VK_UP, 264, 224)) return ::testing::AssertionFailure() << "no \"終了する\"";
    return ::testing::AssertionSuccess();
}

bool ReadyMenu::Find()
{
    // The arrow on the first row: its pixel differs from the row below's.
    auto pixel = [this] { return gametest::ScreenPixel(wnd_, kX + 8, kY + 8); };
    if (!WaitShown(
            nullptr, [&] { return pixel() != gametest::ScreenPixel(wnd_, kX + 8, kY + 8 + 16); },
            "the preparation menu's arrow on its first row"))
        return false;
    // The fade-in ends: the arrow's colour stays the same for a second.
    uint32_t last = pixel();
    DWORD since = GetTickCount();
    WaitShown(
        nullptr,
        [&] {
            const uint32_t p = pixel();
            if (p != last) {
                last = p;
                since = GetTickCount();
            }
            return GetTickCount() - since >= 1000;
        },
        "the arrow's colour steady (the fade-in over)");
    arrow_ = last;
    return arrow_ != 0;
}

bool ReadyMenu::WaitFor(const std::function<bool()> &done) const
{
    return WaitShown(nullptr, done, "the preparation menu's state",
                     [this] { return "the arrow's pixel " + Rgb(gametest::ScreenPixel(wnd_, kX + 8, kY + 8)); });
}

bool ReadyMenu::Step(WORD vk, const std::function<bool()> &done) const
{
    return PressUntil(nullptr, wnd_, vk, done, "the preparation menu's arrow where the key takes it");
}

bool ReadyMenu::Row(int row, WORD vk) const
{
    for (int i = 0; i < 20 && !ArrowAt(kX, kY + 16 * row); ++i) PressKey(wnd_, vk);
    return ArrowAt(kX, kY + 16 * row);
}

bool ReadyMenu::SaveToSlotOne(const char *questionShot) const
{
    if (!Step('Z', To(8, 48))) return false;  // "セーブ": opens on the last slot (1)
    if (!Step('Z', To(272, 416))) return false;
    if (!Step(VK_UP, To(272, 400))) return false;
    if (questionShot) SaveScreen(questionShot);
    // "セーブする": pressed until the question closes.
    return PressUntil(nullptr, wnd_, 'Z', [this] { return !ArrowAt(272, 400); }, "the save question answered");
}

// --- the project ------------------------------------------------------------

int AddStrikeAndMiss(cSkillList &list)
{
    cSkill strike;
    strike.m_strName = "Strike";
    strike.m_nKind = 0;
    strike.m_bIgnoreStats = 1;
    strike.m_nHitRate = 100;
    strike.m_nEffectValue = 400;
    strike.m_nDamageRate = 100;
    strike.m_nEffectNo = 1;
    strike.m_nNeedSense = 0;
    cSkill miss = strike;
    miss.m_strName = "Miss";
    miss.m_nHitRate = 0;
    list.m_vSkill.push_back(strike);
    list.m_vSkill.push_back(miss);
    list.RenumberSkills();
    return list.m_vSkill.Count() - 2;
}

cStage FlatStage()
{
    cStage stage;
    stage.Resize(20, 15);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) *stage.Cell(x, y) = 1;
    stage.m_vecGroupPos.assign(1, cGroupPos());
    stage.m_vecGroupPos[0].m_nX = 3;
    stage.m_vecGroupPos[0].m_nY = 7;
    stage.m_vecGroupPos[0].m_vecPos.push_back(POINT{3, 7});
    stage.m_nAllyStartGroup = 0;
    return stage;
}

cEvent WoundingEvent(int subject)
{
    cEvent wound;
    wound.m_vecPage.assign(1, cEventPage());
    cEventPage &page = wound.m_vecPage[0];
    page.SetDefault();
    page.m_nGraphic = 0;
    page.m_nTrigger = subject == 1 ? 0 : 4;  // "味方のターン開始後(B-1)", "敵のターン開始後(B-1)"
    page.m_nArea = 1;                         // "マップ全範囲内"
    page.m_nSubject = subject;
    page.m_nExists = 0;  // "いるなら"
    if (subject == 2) {
        page.m_bEnemyGroup = 1;
        page.m_nEnemyGroup = 1;
    }
    cEventAct status;
    status.m_nKind = 16;  // HP "＝" the constant 5
    status.m_vecInt.assign(size_t(g_EventActionType[16].nIntCount), 0);
    status.m_vecInt[2] = status.m_vecInt[11] = 1;
    status.m_vecInt[7] = 5;
    page.m_vecAct.push_back(status);
    return wound;
}

int CommandRow(int command)
{
    int row = 0;
    const VECTOR_CLASS<cCmd> &commands = g_System.m_vecActionCmd;
    for (int i = 0; i < cCmd::GetCmdCount(commands); ++i) {
        const int num = cCmd::GetCmdNum(i, commands);
        if (num == 0 || num == 1) continue;
        if (num == command) return row;
        ++row;
    }
    return -1;
}

// --- GameProgram --------------------------------------------------------------

void GameProgram::SetUp()
{
    ASSERT_TRUE(gametest::CopyTree(WinePath(QM_DEFAULT_PROJECT_DIR), "")) << "no default project";
    ASSERT_TRUE(g_System.Load("data\\database\\System.dat"));
    title_ = g_System.m_strGameName;
    // No situation music: while the game loads a tune its scene takes no
    // keys, and these tests press each key once.
    g_System.m_vecBgm.Fill(0);
    ASSERT_TRUE(g_System.Save("data\\database\\System.dat"));
    // These tests tell the world map by its black: their copy's world map
    // shows neither its picture nor its chips (the sample's play takes the
    // project's own map back).
    g_nDataVersion = 261;
    ASSERT_TRUE(g_WorldMap.Load(g_strPathWorldMap));
    g_WorldMap.m_bUseBackImage = 0;
    g_WorldMap.ClearChips();
    // Every cell is chip 0 now, the project's meadow: it shows the last
    // cell of the chip picture instead, which holds nothing.
    if (!g_WorldMap.m_vecWorldChip.empty()) g_WorldMap.m_vecWorldChip[0].m_nGraphic = 255;
    ASSERT_TRUE(g_WorldMap.Save(g_strPathWorldMap));
    g_WorldMap.SetDefault();
}

::testing::AssertionResult LaunchGame(Game &game, HWND *wnd, const std::string &title, int show)
{
    if (!game.Start(show)) return ::testing::AssertionFailure() << "the game did not start";
    *wnd = game.WaitWindow("QuillmoorStudio2", title.c_str());
    if (!*wnd) return ::testing::AssertionFailure() << "no game window titled [" << title << "]";
    return ::testing::AssertionSuccess();
}

bool LoadWorldMapStart(int *x, int *y)
{
    g_nDataVersion = 261;
    const bool loaded = g_WorldMap.Load(g_strPathWorldMap) != 0;
    *x = g_WorldMap.m_nStartX;
    *y = g_WorldMap.m_nStartY;
    g_WorldMap.SetDefault();
    return loaded;
}

bool SaveStageBesideTheStart(cStage &stage, const char *name)
{
    const std::string path = std::string("data\\stage\\") + name + ".stg2";
    CreateDirectoryA("data\\stage", nullptr);
    if (!stage.Save(path.c_str())) return false;
    cWorldEvent entrance;
    entrance.m_vecPage.assign(1, cWorldEventPage());
    entrance.m_vecPage[0].m_nKind = 0;
    entrance.m_vecPage[0].m_nStageNo = 1;
    entrance.m_vecPage[0].m_strStageName = name;
    entrance.m_vecPage[0].m_strStagePath = path;
    if (!g_WorldMap.Load(g_strPathWorldMap)) return false;
    g_WorldMap.PutEvent(entrance, g_WorldMap.m_nStartX + 1, g_WorldMap.m_nStartY);
    const bool saved = g_WorldMap.Save(g_strPathWorldMap) != 0;
    g_WorldMap.SetDefault();
    return saved;
}

cFriend &NewLeadAt(int x, int y)
{
    for (cFriend &f : g_vecRoster) {
        f.SetDefault();
        f.m_nClass = 0;
    }
    g_Party.ResetForNewGame();
    g_Party.m_nWorldX = x;
    g_Party.m_nWorldY = y;
    cFriend &lead = g_vecRoster[0];
    lead.m_nClass = 1;
    lead.m_strName = "Lead";
    return lead;
}

bool SaveWithLead()
{
    g_Party.SetLeader(0);
    const bool saved = SaveGame(0) != 0;
    for (cFriend &f : g_vecRoster) f.m_nClass = 0;
    g_Party.Init();
    return saved;
}

bool SaveLeadAt(int x, int y)
{
    NewLeadAt(x, y);
    return SaveWithLead();
}

bool SaveManualTurns()
{
    g_System.m_bAutoTurnEnd = 0;
    g_System.m_nBattleMode = 0;
    return g_System.Save(g_strPathSystem) != 0;
}

cEvent StartEvent(std::initializer_list<std::vector<int>> actions)
{
    cEvent opening;
    cEventPage &page = opening.m_vecPage[0];
    page.m_nTrigger = 21;
    for (const std::vector<int> &act : actions) {
        cEventAct a;
        a.m_nKind = act[0];
        a.m_vecInt.assign(act.begin() + 1, act.end());
        page.m_vecAct.push_back(a);
    }
    return opening;
}

// --- the road, each step read back -------------------------------------------

namespace {

// The title's pointer place beside menu row `row`.
std::vector<uint32_t> TitlePointerPlace(HWND wnd, int row)
{
    std::vector<uint32_t> place;
    for (int y = 320 + 32 * row + 2; y < 320 + 32 * row + 32; y += 4)
        for (int x = 194; x < 224; x += 4) place.push_back(gametest::ScreenPixel(wnd, x, y));
    return place;
}

}  // namespace

bool TitlePointerOnContinue(Game &game, HWND wnd)
{
    constexpr int kRows = 4;
    std::vector<uint32_t> bare[kRows];
    for (int r = 1; r < kRows; ++r) bare[r] = TitlePointerPlace(wnd, r);
    // The row whose place no longer shows the title as it stood; 0 when none.
    auto row = [&] {
        for (int r = 1; r < kRows; ++r)
            if (TitlePointerPlace(wnd, r) != bare[r]) return r;
        return 0;
    };
    const DWORD start = GetTickCount();
    for (int presses = 0; GetTickCount() - start < kStateDeadlineMs; ++presses) {
        const int now = row();
        if (now == 1) return true;
        PressKey(wnd, now == 0 ? VK_DOWN : VK_UP, 100);
        WaitAnswer(&game, wnd, [&] { return row() != now; }, presses);
    }
    if (row() == 1) return true;
    ReportMissedState("the title's pointer on \"続きから\"", "row " + std::to_string(row()));
    return false;
}

::testing::AssertionResult ContinueIntoStageReadBack(Game &game, HWND wnd)
{
    if (!WaitPixel(game, wnd, 320, 240, kTitleCentre)) return ::testing::AssertionFailure() << "no title";
    if (!WaitStill(&game, wnd, "the title standing still")) return ::testing::AssertionFailure() << "no still title";
    if (!TitlePointerOnContinue(game, wnd)) return ::testing::AssertionFailure() << "the title's pointer did not move";
    if (!PressUntil(
            &game, wnd, 'Z', [&] { return gametest::ScreenPixel(wnd, 12, 56) == kListPointer; },
            "the load list's pointer"))
        return ::testing::AssertionFailure() << "no load list";
    if (!PressUntilPixel(game, wnd, 'Z', 12, 56, kListPointer, 600, 100, kReadyChip))  // the newest slot
        return ::testing::AssertionFailure() << "no preparation scene";
    return ReadyIntoStage(game, wnd);
}

}  // namespace gameprogram
