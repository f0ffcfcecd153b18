#pragma once
// The game's worker threads: the game thread that runs one frame per turn and
// the event thread that the map starts for each event it runs. Both are
// THREAD_CLASS objects. The user-interface thread reaches a worker only by
// thread messages (WM_APP, WM_QUIT) and by pausing it; a worker reaches the
// user-interface thread through SendMessageA.
//
// Pausing is cooperative: a pause request is honoured by the worker at its
// next pause point (DDWaitFrame, which both workers pass every frame, and the
// idle and waiting loops). So a worker never stops in the middle of a frame
// and never while it holds the engine or a list, and the user-interface
// thread keeps answering sent messages while it waits for the worker.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <mutex>

#include "data/Containers.h"

// One request that the event thread leaves for the game thread.
struct THREAD_REQUEST {
    int32_t nKind;    // 0 replay the map music, 1 play system sound effect nValue
    int32_t nValue;
    int32_t nValue2;
};
enum : int32_t {
    REQ_BGM = 0,
    REQ_SE = 1,
};

// A thread procedure as _beginthreadex takes it.
using ThreadProc = unsigned(__stdcall *)(void *argument);

class THREAD_CLASS {
public:
    THREAD_CLASS() = default;
    ~THREAD_CLASS();
    THREAD_CLASS(const THREAD_CLASS &) = delete;
    THREAD_CLASS &operator=(const THREAD_CLASS &) = delete;

    // Starts the procedure on a new thread; false when no thread could be made.
    bool Start(ThreadProc procedure, void *argument);
    // Ends the thread: lifts a pause, posts WM_QUIT and polls the handle every
    // millisecond (answering messages sent to this thread meanwhile) with a
    // fresh WM_QUIT; after 200 tries the thread is terminated. False at once
    // when no thread runs, otherwise the result of closing the handle.
    bool Stop();
    // Asks the worker to wait at its next pause point and waits until it
    // does (or has ended). True when no thread runs or the worker is parked.
    bool Suspend();
    bool Resume();
    // Called by the worker itself at a safe point: waits while a pause is
    // asked for. Nothing on any other thread.
    void PausePoint();

    void PostRequest(int kind, int value, int value2);
    // Takes the oldest request; false when the list is empty.
    bool TakeRequest(THREAD_REQUEST &request);
    int RequestCount();

    // Whether a thread is held (started and not yet stopped or collected).
    bool Running() const { return m_hThread.load() != nullptr; }
    HANDLE Handle() const { return m_hThread.load(); }
    DWORD ThreadId() const { return m_dwThreadId; }
    bool IsCurrentThread() const { return Running() && GetCurrentThreadId() == m_dwThreadId; }
    // The waiting code of the game thread: the worker has ended by itself;
    // close and clear its handle (nothing when Stop has taken it already).
    void Collect();
    // Test view: how many times the last Stop had to terminate (0 or 1).
    int TerminatedCount() const { return m_nTerminated; }

    // Tries before Stop terminates the thread.
    static constexpr int kStopTries = 200;
    // Longest wait of one try (200 tries: five seconds at most).
    static constexpr DWORD kStopTryWaitMs = 25;
    // Longest wait of Suspend for a worker to reach its pause point.
    static constexpr DWORD kSuspendWaitMs = 10000;

private:
    HANDLE TakeHandle();

    std::atomic<HANDLE> m_hThread{nullptr};
    DWORD m_dwThreadId = 0;
    std::atomic<int> m_bPauseRequest{0};
    std::atomic<int> m_bParked{0};
    int m_nTerminated = 0;
    std::mutex m_lock;  // guards the request list between the two workers
    LIST_CLASS<THREAD_REQUEST> m_listRequest;
};

// The two workers, alive for the whole process.
extern THREAD_CLASS g_EventThread;
extern THREAD_CLASS g_GameThread;
// Set once the program is closing (before the workers are stopped): the
// event interpreter starts no further page, so the game thread is not kept
// running pages while its quit message waits.
extern std::atomic<int> g_bWorkersClosing;

// Pause and continue both workers around a question of the user-interface
// thread, the event thread first.
void SuspendWorkers();
void ResumeWorkers();
// The pause point of whichever worker calls it (nothing on other threads).
void WorkerPausePoint();

// Lets the messages that other threads send to this thread through without
// taking any posted message from the queue.
void DispatchSentMessages();

// The game thread's procedure: one frame per pass while the application is
// active; returns 1 on WM_QUIT.
unsigned __stdcall GameLoop(void *argument);
// Starts the game thread and posts it WM_APP until its queue exists.
bool StartGameThread();

// The game thread's wait for the event thread: while it runs, plays the
// sound effects (on the game thread itself) and the map music (through the
// user-interface thread) that the event leaves in the request list; collects
// the thread's handle when it has ended. The list's lock is taken only to
// remove one request, never while a request is carried out.
void WaitForEventThread();
