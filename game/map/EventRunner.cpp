/*
 * Runs a stage's events on a worker thread. FireTrigger clears the run flags and repeats
 * CheckEventTrigger passes. Each pass matches every event's pages against conditions, trigger
 * code, holder and target, then starts the event thread for a matching page and blocks until it
 * ends. On that thread, RunEventPage steps through the page's actions, at most one handler call
 * per frame, through m_pfnEventAct. Ending actions set m_nEventEnd, which FireTrigger turns into a
 * map phase. The frame, input and activity hooks come from a replaceable EVENT_ENGINE.
 */
#include "game/map/EventRunner.h"

#include <windows.h>
#include <mmsystem.h>

#include <cstdlib>

#include "data/Event.h"
#include "data/GameFlags.h"
#include "data/Report.h"
#include "data/Stage.h"
#include "game/battle/BattleRequest.h"
#include "game/battle/Party.h"
#include "game/map/MapScene.h"
#include "game/shell/Engine.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameScene.h"
#include "game/shell/Input.h"
#include "game/shell/Thread.h"

namespace {

constexpr int kTermTarget = 7;  // "TARGET": the last unit found by a target condition
constexpr int kAllButtons = 0xff;

void EngineWaitFrame() { DDWaitFrame(); }
void EnginePresent() { DDFlip(); }
void EnginePollInput()
{
    PollPlayerInput();
    INPUT_STATE &input = g_vecInput.At(0);
    input.RepeatDirections();
    input.TriggerButtons(kAllButtons);
}
int EngineReady() { return g_DD.bInitialised; }
int EngineAppActive() { return g_bAppActive; }

const EVENT_ENGINE kEngine = {&EngineWaitFrame, &EnginePresent, &EnginePollInput, &EngineReady, &EngineAppActive};
const EVENT_ENGINE *s_engine = &kEngine;

bool IsHolderCode(int code) { return code >= kTriggerHolderActEnd && code <= kTriggerHolderBattleLast; }
bool IsSpecialCode(int code) { return code == kTriggerFriendSpecial || code == kTriggerHolderSpecial; }
bool IsBattleHolderCode(int code) { return code >= kTriggerHolderBattleFirst && code <= kTriggerHolderBattleLast; }

cEvent *HeldEvent(const cChara *unit) { return unit ? unit->m_lpHoldEvent : nullptr; }

// Whether the page of `event` may run for the unit the holder code names.
bool HolderMatches(const cChara *unit, int code, const cEvent *event)
{
    // Non-holder codes always match. A non-battle holder code needs this event to be held by the
    // unit, and a battle holder code accepts either side of the current battle request.
    if (!IsHolderCode(code)) return true;
    if (!IsBattleHolderCode(code)) return HeldEvent(unit) == event;
    return HeldEvent(g_BattleRequest.m_lpLeftFriend) == event || HeldEvent(g_BattleRequest.m_lpRightEnemy) == event;
}

}  // namespace

const EVENT_ENGINE &EventEngine() { return *s_engine; }

// A null engine restores the default hooks.
void SetEventEngine(const EVENT_ENGINE *engine) { s_engine = engine ? engine : &kEngine; }

unsigned __stdcall EventThreadEntry(void *)
{
    // Reseeds rand each time a page thread starts; kind 16's default random source draws from it.
    std::srand(timeGetTime());
    if (cMapScene *scene = g_lpMapScene) scene->RunEventPage();
    return 0;
}

// The handlers by action kind. Kinds whose handlers are not in yet run as
// EActNone (finished at once, no effect).
const cMapScene::EventActFn cMapScene::kEventActions[kEventActionKinds] = {
    &cMapScene::EActNone,            // 0
    &cMapScene::EActMessage,         // 1
    &cMapScene::EActPicture,         // 2
    &cMapScene::EActWait,            // 3
    &cMapScene::EActSetMapCursor,    // 4
    &cMapScene::EActWarp,            // 5
    &cMapScene::EActCreaseEnemyGroup, // 6
    &cMapScene::EActCopyEnemy,       // 7
    &cMapScene::EActPutFriend,       // 8
    &cMapScene::EActChangeStartPos,  // 9
    &cMapScene::EActCreaseEventVal,  // 10
    &cMapScene::EActCreaseGVal,      // 11
    &cMapScene::EActChangeMapChip,   // 12
    &cMapScene::EActChangeEventPic,  // 13
    &cMapScene::EActPlaySound,       // 14
    &cMapScene::EActChangeBgm,       // 15
    &cMapScene::EActStatus,          // 16
    &cMapScene::EActCreaseSalt,      // 17
    &cMapScene::EActAcquireSkill,    // 18
    &cMapScene::EActCreaseStock,     // 19
    &cMapScene::EActAddShopSkill,    // 20
    &cMapScene::EActGetRandomSkill,  // 21
    &cMapScene::EActChangeFriendShop, // 22
    &cMapScene::EActChangeParty,     // 23
    &cMapScene::EActStageClear,      // 24
    &cMapScene::EActGameOver,        // 25
    &cMapScene::EActReturn,          // 26
};

int cMapScene::FireTrigger(cChara *unit, int code)
{
    m_nTriggerCode = code;
    // Holder codes whose unit, or whose battle sides, hold no event return 0 before any flag is
    // cleared or any page runs.
    if (IsHolderCode(code)) {
        if (!IsBattleHolderCode(code)) {
            if (!HeldEvent(unit)) return 0;
        } else {
            const cChara *a = g_BattleRequest.m_lpLeftFriend, *b = g_BattleRequest.m_lpRightEnemy;
            if (!a || !b || (!HeldEvent(a) && !HeldEvent(b))) return 0;
        }
    }
    // An end already pending would otherwise stop the pages of the clear trigger right after their
    // first run.
    if (code == kTriggerStageClear) m_nEventEnd = kEventEndNone;
    // The flags are cleared only here, so each event runs at most once over all passes of one
    // fire.
    for (cEvent &e : g_Stage.m_vecEvent) e.m_bRunFlag = 0;
    // Another pass follows only when the last one ran a page, since a page may make further pages
    // eligible; kFirePassLimit bounds the chain.
    for (int pass = 0; pass < kFirePassLimit; ++pass) {
        if (!CheckEventTrigger(unit, code)) break;
        switch (m_nEventEnd) {
        case kEventEndNone: continue;
        case kEventEndClear:
            // Under the stage-clear trigger itself, clear is returned without touching the phase.
            if (code == kTriggerStageClear) return kEventEndClear;
            m_nPhase = kMapPhaseStageClear;
            m_nStep = 0;
            return kEventEndClear;
        case kEventEndGameOver:
            m_nPhase = kMapPhaseGameOver;
            m_nStep = 0;
            return kEventEndGameOver;
        case kEventEndTurnBack:
            g_Game.m_nNextType = kSceneWorldMap;
            m_nPhase = kMapPhaseFadeOut;
            m_nStep = 0;
            return kEventEndTurnBack;
        default: return m_nEventEnd;
        }
    }
    // This line is reached only with no end pending, so a stage-clear trigger reports clear
    // whether or not any page ran.
    if (code == kTriggerStageClear) m_nEventEnd = kEventEndClear;
    return m_nEventEnd;
}

int cMapScene::CheckEventTrigger(cChara *unit, int code)
{
    m_nTriggerCode = code;
    // The thread reads m_lpEvent and m_lpEventPage, so they must point at the matched event and
    // page before the thread starts.
    m_lpEventPage = nullptr;
    int result = 0;
    for (cEvent &event : g_Stage.m_vecEvent) {
        m_lpEvent = &event;
        if (event.m_bRunFlag) continue;
        m_bPageRan = 0;
        for (cEventPage &page : event.m_vecPage) {
            m_lpEventPage = &page;
            ECSP("j = %d", int(&page - event.m_vecPage.data()));
            if (!CheckPageConditions(page, event)) continue;
            if (page.m_nTrigger != code) continue;
            ECSP("111");
            if (!HolderMatches(unit, code, &event)) continue;
            // Once a page of this event has run, a later page of it runs only if marked continue.
            // Under a special code, that page also becomes m_lpSpecialPage.
            if (m_bPageRan) {
                if (!page.m_bContinue) continue;
                if (IsSpecialCode(code)) m_lpSpecialPage = &page;
            }
            ECSP("aaa");
            // Under a special code, only the page m_lpSpecialPage names may run.
            if (IsSpecialCode(code) && m_lpSpecialPage != &page) continue;
            ECSP("bbb");
            // A page without a target condition leaves the list as the
            // latest page with one left it.
            if (!CheckPageTarget(unit, page, event, page.m_nArea != 0 ? &m_lstTriggerUnit : nullptr)) continue;
            ECSP("ccc");
            // Once the program is closing, no further page starts.
            if (g_bWorkersClosing.load()) return result;
            // Blocks until the page's thread returns. The flags below are then set, so later
            // passes skip this event.
            if (g_EventThread.Start(&EventThreadEntry, nullptr)) WaitForEventThread();
            event.m_bRunFlag = 1;
            m_bPageRan = 1;
            result = 1;
            // An end stops this event's remaining pages, but later events in the list are still
            // checked.
            if (m_nEventEnd != kEventEndNone) break;
        }
    }
    return result;
}

void cMapScene::RunEventPage()
{
    const EVENT_ENGINE &engine = EventEngine();
    m_nActStep = 0;
    size_t i = 0;
    // "TARGET" takes the name of the last trigger unit, if there is one.
    if (!m_lstTriggerUnit.empty()) {
        const cChara *last = m_lstTriggerUnit.back();
        if (last) g_Party.m_vTerm.At(kTermTarget) = last->m_strName;
    }
    for (;;) {
        MSG msg;
        // Drains the thread's messages and stops on WM_QUIT. While the application is inactive,
        // the loop pauses and sleeps 1 ms per round instead of stepping actions.
        for (;;) {
            if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (msg.message == WM_QUIT) {
                    WriteEcLog("thEvent WM_QUIT");
                    return;
                }
                continue;  // nothing else is meant for this thread
            }
            if (engine.appActive()) break;
            WorkerPausePoint();
            Sleep(1);
        }
        if (engine.engineReady()) engine.waitFrame();
        engine.pollInput();
        // The page ends when it is null or all its actions are done.
        if (!m_lpEventPage || i >= m_lpEventPage->m_vecAct.size()) return;
        m_lpEventAct = &m_lpEventPage->m_vecAct[i];
        const int kind = m_lpEventAct->m_nKind;
        const EventActFn handler =
            kind >= 0 && kind < kEventActionKinds && m_pfnEventAct[kind] ? m_pfnEventAct[kind] : &cMapScene::EActNone;
        // A result of 0 calls the same action again next frame with m_nActStep kept. A nonzero
        // result resets the step and advances, unless an end is pending, which stops the page at
        // once.
        if ((this->*handler)() != 0) {
            m_nActStep = 0;
            if (m_nEventEnd != kEventEndNone) return;
            ++i;
        }
        engine.present();
    }
}

int cMapScene::EActNone() { return 1; }

int cMapScene::EActStageClear()
{
    m_nEventEnd = kEventEndClear;
    return 1;
}

int cMapScene::EActGameOver()
{
    m_nEventEnd = kEventEndGameOver;
    return 1;
}

int cMapScene::EActReturn()
{
    // Only at stage start; FireTrigger turns this end into a fade-out to the world map.
    if (m_nTriggerCode == kTriggerStageStart) {
        m_nEventEnd = kEventEndTurnBack;
        g_Party.m_bTurnBack = 1;
    } else if (g_bTestPlay) {
        ErrorBoxF("%s", "イベントエラー！\n「引き返す」は「ステージ開始前」のみ有効です。");
    }
    return 1;
}
