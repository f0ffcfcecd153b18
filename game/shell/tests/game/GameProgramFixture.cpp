#include "game/shell/tests/game/GameProgramFixture.h"

#include "data/Database.h"
#include "data/EventActionType.h"
#include "data/ProjectPaths.h"
#include "data/System.h"
#include "data/WorldMap.h"
#include "game/battle/Party.h"
#include "game/menus/SaveSlots.h"

namespace gameprogram {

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
    return CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi_) != 0;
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
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        AnswerErrorBoxes();
        gametest::Pump();
        if (MsgWaitForMultipleObjects(1, &pi_.hProcess, FALSE, 20, QS_ALLINPUT) == WAIT_OBJECT_0) {
            gametest::Pump();
            GetExitCodeProcess(pi_.hProcess, code);
            return true;
        }
    }
    return false;
}

HWND Game::WaitWindow(const char *className, const char *title, DWORD ms)
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        gametest::Pump();
        if (HWND w = FindProcessWindow(Pid(), className, title)) return w;
        AnswerErrorBoxes();
        if (!Running()) return nullptr;
        Sleep(20);
    }
    return nullptr;
}

void Game::AnswerErrorBoxes()
{
    if (HWND box = FindProcessWindow(Pid(), "#32770", "エラー")) {
        char text[512] = {};
        GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
        errorTexts.push_back(text);
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        Sleep(300);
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

void PressKey(HWND wnd, WORD vk, DWORD holdMs)
{
    if (GetForegroundWindow() != wnd) SetForegroundWindow(wnd);
    INPUT in[1] = {};
    in[0].type = INPUT_KEYBOARD;
    in[0].ki.wVk = vk;
    SendInput(1, in, sizeof(INPUT));
    Sleep(holdMs);
    in[0].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(1, in, sizeof(INPUT));
    Sleep(500);
}

bool WaitPixel(Game &game, HWND wnd, int x, int y, uint32_t rgb, int tenths)
{
    for (int i = 0; i < tenths; ++i) {
        if (gametest::ScreenPixel(wnd, x, y) == rgb) return true;
        game.AnswerErrorBoxes();
        if (i % 10 == 9) SetForegroundWindow(wnd);
        Sleep(100);
    }
    return false;
}

bool PressUntilPixel(Game &game, HWND wnd, WORD vk, int mx, int my, uint32_t mrgb, int x, int y, uint32_t rgb)
{
    for (int i = 0; i < 5; ++i) {
        PressKey(wnd, vk);
        if (WaitPixel(game, wnd, x, y, rgb, 50)) return true;
        if (gametest::ScreenPixel(wnd, mx, my) != mrgb) return WaitPixel(game, wnd, x, y, rgb, 150);
    }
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
// The default project's pale gold list pointer (inside its arrow) and the
// preparation scene's ground: a pixel of map chip 0 tiled over the screen.
constexpr uint32_t kListPointer = 0xFFE878, kReadyChip = 0x818B50;
}  // namespace

::testing::AssertionResult ContinueToReady(Game &game, HWND wnd)
{
    if (!WaitPixel(game, wnd, 320, 240, kTitleCentre, 300)) return ::testing::AssertionFailure() << "no title";
    Sleep(500);
    PressKey(wnd, VK_DOWN);
    PressKey(wnd, 'Z');  // "続きから"
    if (!WaitPixel(game, wnd, 12, 56, kListPointer)) return ::testing::AssertionFailure() << "no load list";
    if (!PressUntilPixel(game, wnd, 'Z', 12, 56, kListPointer, 600, 100, kReadyChip))  // the newest slot
        return ::testing::AssertionFailure() << "no preparation scene";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult ReadyToWorldMap(Game &game, HWND wnd)
{
    if (!PressUntilPixel(game, wnd, 'X', 600, 100, kReadyChip, 600, 100, 0))
        return ::testing::AssertionFailure() << "no world map";
    Sleep(1000);
    return ::testing::AssertionSuccess();
}

void EnterTheStageRightOfTheStart(HWND wnd)
{
    PressKey(wnd, VK_RIGHT);  // the entrance asks at once
    Sleep(800);
    PressKey(wnd, VK_UP);
    PressKey(wnd, 'Z');  // "ステージに挑む"
}

::testing::AssertionResult ContinueIntoStage(Game &game, HWND wnd)
{
    if (::testing::AssertionResult ready = ContinueToReady(game, wnd); !ready) return ready;
    if (::testing::AssertionResult world = ReadyToWorldMap(game, wnd); !world) return world;
    EnterTheStageRightOfTheStart(wnd);
    for (int i = 0; i < 200; ++i) {
        Sleep(100);
        game.AnswerErrorBoxes();
        if (gametest::ScreenPixel(wnd, 8, 8) != 0 && gametest::ScreenPixel(wnd, 632, 472) != 0) {
            Sleep(1500);
            return ::testing::AssertionSuccess();
        }
    }
    SaveScreen("ContinueIntoStage_NoStage");
    return ::testing::AssertionFailure() << testsupport::ReadAll("Report_Game.txt");
}

bool MenuPointer::At(int x, int y) const
{
    for (int i = 0; i < 30; ++i) {
        if (Shows(x, y)) return true;
        Sleep(100);
    }
    return false;
}

bool MenuPointer::PressUntil(WORD vk, int x, int y) const
{
    for (int i = 0; i < 10; ++i) {
        if (Shows(x, y)) return true;
        PressKey(wnd, vk);
    }
    return At(x, y);
}

::testing::AssertionResult PlaceLeaderAndStart(HWND wnd, const MenuPointer &menu, const char *placedShot,
                                               const char *questionShot)
{
    PressKey(wnd, 'Z');  // "配置"
    PressKey(wnd, 'Z');  // roster slot 0
    PressKey(wnd, 'Z');  // on the cursor's cell, the start group's centre
    if (placedShot) {
        Sleep(300);
        SaveScreen(placedShot);
    }
    PressKey(wnd, 'X');
    PressKey(wnd, 'X');  // the stage-start menu again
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
    for (int i = 0; i < 100 && !arrow_; ++i) {
        Sleep(100);
        const uint32_t p = gametest::ScreenPixel(wnd_, kX + 8, kY + 8);
        if (p == gametest::ScreenPixel(wnd_, kX + 8, kY + 8 + 16)) continue;
        Sleep(1500);  // the fade-in ends
        arrow_ = gametest::ScreenPixel(wnd_, kX + 8, kY + 8);
    }
    return arrow_ != 0;
}

bool ReadyMenu::WaitFor(const std::function<bool()> &done) const
{
    for (int i = 0; i < 40; ++i) {
        if (done()) return true;
        Sleep(100);
    }
    return false;
}

bool ReadyMenu::Step(WORD vk, const std::function<bool()> &done) const
{
    for (int i = 0; i < 5; ++i) {
        PressKey(wnd_, vk);
        if (WaitFor(done)) return true;
    }
    return false;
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
    PressKey(wnd_, 'Z');  // "セーブする"
    return true;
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

}  // namespace gameprogram
