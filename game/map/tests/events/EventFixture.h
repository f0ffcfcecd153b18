#pragma once
// A map scene without a device for the event interpreter's tests: a plain
// 12 x 10 stage with two position groups, units made to order, events and
// pages built in code. The page runner runs on the real event thread, with
// the engine's frame wait, present and input poll replaced by counters; a
// small user-interface thread owns a window that records the music and
// sound-effect commands sent to the main window; message boxes are counted.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <deque>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

#include "data/Class.h"
#include "data/Event.h"
#include "data/GameFlags.h"
#include "data/Land.h"
#include "data/Project.h"
#include "data/Report.h"
#include "data/Stage.h"
#include "game/battle/BattleRequest.h"
#include "game/battle/Party.h"
#include "game/battle/Unit.h"
#include "game/map/EventRunner.h"
#include "game/map/MapScene.h"
#include "game/shell/GameMusic.h"
#include "game/shell/GameScene.h"
#include "game/shell/GameSound.h"
#include "game/shell/Thread.h"

namespace eventtest {

// The engine calls of the page runner, counted.
struct EngineCounters {
    std::atomic<int> waits{0};
    std::atomic<int> presents{0};
    std::atomic<int> polls{0};
    std::atomic<int> ready{1};
    std::atomic<int> active{1};
};
inline EngineCounters &Counters()
{
    static EngineCounters c;
    return c;
}
inline void CountWait() { ++Counters().waits; }
inline void CountPresent() { ++Counters().presents; }
inline void CountPoll() { ++Counters().polls; }
inline int Ready() { return Counters().ready.load(); }
inline int Active() { return Counters().active.load(); }
inline const EVENT_ENGINE kCountingEngine = {&CountWait, &CountPresent, &CountPoll, &Ready, &Active};

// Commands that reached the main window: message and wParam.
struct WindowCommand {
    UINT message;
    WPARAM wParam;
};
inline std::vector<WindowCommand> &Commands()
{
    static std::vector<WindowCommand> list;
    return list;
}
inline std::atomic<int> &Boxes()
{
    static std::atomic<int> n{0};
    return n;
}
inline int CountBox(HWND, const char *, const char *, UINT)
{
    ++Boxes();
    return IDOK;
}

inline LRESULT CALLBACK RecordingProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_MUSIC_COMMAND || msg == WM_PLAY_SE) {
        Commands().push_back({msg, wParam});
        return 0;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

// A thread of its own that owns the recording window, as the program's
// user-interface thread owns the main window.
class UiThread {
public:
    UiThread()
    {
        std::atomic<HWND> made{nullptr};
        m_thread = std::thread([this, &made] {
            WNDCLASSA wc = {};
            wc.lpfnWndProc = &RecordingProc;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.lpszClassName = "EventTestMain";
            RegisterClassA(&wc);
            HWND w = CreateWindowA("EventTestMain", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
            m_id = GetCurrentThreadId();
            made = w ? w : HWND(1);
            MSG msg;
            while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
            if (w) DestroyWindow(w);
        });
        while (!made.load()) Sleep(1);
        m_window = made.load() == HWND(1) ? nullptr : made.load();
    }
    ~UiThread()
    {
        PostThreadMessageA(m_id, WM_QUIT, 0, 0);
        m_thread.join();
    }
    HWND Window() const { return m_window; }

private:
    std::thread m_thread;
    DWORD m_id = 0;
    HWND m_window = nullptr;
};

class EventSceneTest : public ::testing::Test {
protected:
    static constexpr int kClass = 1;

    void SetUp() override
    {
        CreateReportFile("report.txt");
        m_stage = g_Stage;
        m_lands = g_vecLand;
        m_classes = g_vecClass;
        m_party = g_Party;
        m_request = g_BattleRequest;
        m_testPlay = g_bTestPlay;
        m_fps = g_Game.m_dFpsRate;
        m_prevType = g_Game.m_nPrevType;
        g_vecLand.assign(1, cLand());
        g_vecLand[0].m_nMoveCost = 1;
        g_vecLand[0].m_bImpassable = 0;
        g_vecClass.assign(2, cClass());
        g_vecClass[kClass].m_nMove = 4;
        g_Stage = cStage();
        g_Stage.Resize(12, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x) *g_Stage.Cell(x, y) = 0;
        // Group 0 is never offered; group 1 holds (8..9, 6), centre (8, 6).
        g_Stage.m_vecGroupPos.assign(2, cGroupPos());
        g_Stage.m_vecGroupPos[1].m_nX = 8;
        g_Stage.m_vecGroupPos[1].m_nY = 6;
        g_Stage.m_vecGroupPos[1].m_vecPos.assign({POINT{8, 6}, POINT{9, 6}});
        g_Party = cParty();
        g_Party.m_vSceneBgm.assign(5, 0);
        g_Party.m_vTerm.assign(12, std::string());
        g_Party.m_vGVal.assign(1000, 0);
        g_BattleRequest = BATTLE_REQUEST();
        g_bTestPlay = 0;
        g_Game.m_dFpsRate = 1.0;
        g_Game.m_nPrevType = kSceneWorldMap;
        g_Game.m_nLastBgm = 0;
        g_Game.m_nLastBgmKeep = 0;
        g_bWorkersClosing = 0;
        EngineCounters &c = Counters();
        c.waits = c.presents = c.polls = 0;
        c.ready = 1;
        c.active = 1;
        SetEventEngine(&kCountingEngine);
        Commands().clear();
        Boxes() = 0;
        m_previousBox = SetMessageBoxFn(&CountBox);
        m_mainWnd = g_hMainWnd;
        g_hMainWnd = m_ui.Window();
        map = new cMapScene();
        map->SizeGrids();
        map->m_nTurn = 1;
        map->m_bNotFirstTry = 0;
        g_MapCursor.Reset();
        g_lpMapScene = map;
    }
    void TearDown() override
    {
        g_EventThread.Stop();
        g_bWorkersClosing = 0;
        delete map;
        g_lpMapScene = nullptr;
        SetEventEngine(nullptr);
        SetMessageBoxFn(m_previousBox);
        g_hMainWnd = m_mainWnd;
        g_Stage = m_stage;
        g_vecLand = m_lands;
        g_vecClass = m_classes;
        g_Party = m_party;
        g_BattleRequest = m_request;
        g_bTestPlay = m_testPlay;
        g_Game.m_dFpsRate = m_fps;
        g_Game.m_nPrevType = m_prevType;
    }

    // A present unit on (x, y); `enemy` 1 for the computer side.
    cChara *Unit(int enemy, int x, int y, const char *name = "", int id = 1)
    {
        m_units.emplace_back();
        cChara *u = &m_units.back();
        u->m_nClass = kClass;
        u->m_bEnemy = enemy;
        u->m_nIndex = id;
        u->m_strName = name;
        UnitOnMap(*u) = 1;
        UnitDefeated(*u) = 0;
        map->SetUnitPos(u, x, y);
        (enemy ? map->m_lstEnemy : map->m_lstFriend).push_back(u);
        return u;
    }
    cChara *Leader(int x, int y, const char *name = "Leader")
    {
        cChara *u = Unit(0, x, y, name);
        UnitLeader(*u) = 1;
        map->m_lpLeader = u;
        return u;
    }
    static cEventAct Act(int kind, const std::vector<int> &ints = {})
    {
        cEventAct a;
        a.m_nKind = kind;
        a.m_vecInt.assign(size_t(g_EventActionType[kind].nIntCount), 0);
        size_t i = 0;
        for (int v : ints) a.m_vecInt[i++] = v;
        return a;
    }
    // A page of a trigger code with its actions (no conditions, no target).
    static cEventPage Page(int trigger, std::initializer_list<cEventAct> acts = {})
    {
        cEventPage p;
        p.m_nTrigger = trigger;
        p.m_nArea = 0;
        for (const cEventAct &a : acts) p.m_vecAct.push_back(a);
        return p;
    }
    // Appends an event on (x, y) with its pages; build every event before
    // the first firing (the scene keeps pointers into the vector).
    cEvent &AddEvent(int x, int y, std::initializer_list<cEventPage> pages)
    {
        cEvent e;
        e.m_nX = x;
        e.m_nY = y;
        e.m_vecPage.clear();  // a new event holds one default page
        for (const cEventPage &p : pages) e.m_vecPage.push_back(p);
        g_Stage.m_vecEvent.push_back(e);
        return g_Stage.m_vecEvent.back();
    }
    cEvent &EventAt(int i) { return g_Stage.m_vecEvent[size_t(i)]; }
    // A page marker: kind 13 gives the running page graphic n, so a page
    // whose graphic is n has run.
    static cEventAct Mark(int n) { return Act(13, {n}); }
    int Graphic(int event, int page) { return EventAt(event).m_vecPage[size_t(page)].m_nGraphic; }
    static const CURSOR_MEMORY &Cursor() { return *g_MapCursor.m_lpCurrent; }

    cMapScene *map = nullptr;

private:
    UiThread m_ui;
    std::deque<cChara> m_units;
    cStage m_stage;
    VECTOR_CLASS<cLand> m_lands;
    VECTOR_CLASS<cClass> m_classes;
    cParty m_party;
    BATTLE_REQUEST m_request;
    int m_testPlay = 0;
    double m_fps = 1.0;
    int m_prevType = 0;
    MessageBoxFn m_previousBox = nullptr;
    HWND m_mainWnd = nullptr;
};

}  // namespace eventtest
