#pragma once
// The event interpreter of the tactical map: the game thread fires a trigger
// code, cMapScene::FireTrigger looks for the pages that may run and runs each
// on the event thread (EventThreadEntry -> cMapScene::RunEventPage) while it
// waits for that thread and carries out the thread's requests. The page runner
// calls one action handler per presented frame.
//
// The runner reaches the engine only through EVENT_ENGINE, so that tests can
// run pages on a real thread with counters in place of the frame wait, the
// present and the input poll.

// Trigger codes (rows of g_strEventTrigger) that the interpreter treats apart.
enum : int {
    kTriggerFriendSpecial = 3,   // an ally's special command (E-1)
    kTriggerHolderActEnd = 15,   // holder codes 15 .. 20
    kTriggerHolderSpecial = 16,  // the holder's special command (E-2)
    kTriggerHolderBattleFirst = 17,
    kTriggerHolderBattleLast = 20,
    kTriggerStageStart = 21,     // "ステージ開始前(A)"
    kTriggerStageClear = 22,     // "ステージクリア前(H)"
};
// End codes of m_nEventEnd.
enum : int {
    kEventEndNone = 0,
    kEventEndClear = 1,
    kEventEndGameOver = 2,
    kEventEndTurnBack = 3,
};
// The bound of the passes of one firing (a pass runs events not run yet, so
// a firing ends long before unless something is wrong).
constexpr int kFirePassLimit = 100000;

// What the page runner asks of the engine once per frame.
struct EVENT_ENGINE {
    void (*waitFrame)();   // DDWaitFrame
    void (*present)();     // DDFlip
    void (*pollInput)();   // the player's poll, direction repeat, one-shot buttons (mask 0xff)
    int (*engineReady)();  // the engine's initialised flag
    int (*appActive)();    // g_bAppActive
};
const EVENT_ENGINE &EventEngine();
void SetEventEngine(const EVENT_ENGINE *engine);  // null restores the engine's own

// The event thread's procedure: runs the page of the live map scene
// (g_lpMapScene). The argument is not used.
unsigned __stdcall EventThreadEntry(void *argument);
