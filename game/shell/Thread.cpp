#include "game/shell/Thread.h"

#include <mmsystem.h>
#include <process.h>

#include <cstdlib>

#include "data/Report.h"
#include "data/Timing.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameMusic.h"
#include "game/shell/GameScene.h"
#include "game/shell/GameSound.h"

THREAD_CLASS g_EventThread;
THREAD_CLASS g_GameThread;
std::atomic<int> g_bWorkersClosing{0};

void DispatchSentMessages()
{
    // A peek without removal still delivers the messages sent to this thread.
    MSG msg;
    PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
}

THREAD_CLASS::~THREAD_CLASS()
{
    Stop();
}

bool THREAD_CLASS::Start(ThreadProc procedure, void *argument)
{
    unsigned id = 0;
    m_bPauseRequest = 0;
    m_bParked = 0;
    m_nTerminated = 0;
    const uintptr_t handle = _beginthreadex(nullptr, 0, procedure, argument, 0, &id);
    if (handle == 0) return false;
    m_dwThreadId = id;
    m_hThread = reinterpret_cast<HANDLE>(handle);
    std::lock_guard<std::mutex> guard(m_lock);
    m_listRequest.clear();
    return true;
}

HANDLE THREAD_CLASS::TakeHandle()
{
    return m_hThread.exchange(nullptr);
}

void THREAD_CLASS::Collect()
{
    if (HANDLE h = TakeHandle()) CloseHandle(h);
}

bool THREAD_CLASS::Stop()
{
    HANDLE h = m_hThread.load();
    if (!h) return false;
    // A paused worker must run to see its quit message.
    Resume();
    PostThreadMessageA(m_dwThreadId, WM_QUIT, 0, 0);
    int tries = 0;
    for (;;) {
        const DWORD state = WaitForSingleObject(h, 0);
        if (state != WAIT_TIMEOUT) break;  // ended, or the handle was collected meanwhile
        // The worker may be inside a SendMessageA to this thread, or in the
        // middle of a long frame (a scene loading its pictures): each try
        // waits a little, letting sent messages through, so that only a
        // worker that stays deaf for seconds is terminated (a thread killed
        // inside a Direct3D call would leave the device locked for good).
        DispatchSentMessages();
        MsgWaitForMultipleObjects(1, &h, FALSE, kStopTryWaitMs, QS_SENDMESSAGE);
        DispatchSentMessages();
        PostThreadMessageA(m_dwThreadId, WM_QUIT, 0, 0);
        if (++tries >= kStopTries) {
            WriteEcLog("terminate!!");
            TerminateThread(h, 0);
            m_nTerminated = 1;
            WaitForSingleObject(h, 1000);
            break;
        }
    }
    HANDLE mine = TakeHandle();
    if (!mine) return true;  // the waiting worker closed it itself
    return CloseHandle(mine) != 0;
}

bool THREAD_CLASS::Suspend()
{
    HANDLE h = m_hThread.load();
    if (!h) return true;
    if (IsCurrentThread()) return true;  // a worker never waits for itself
    m_bPauseRequest = 1;
    const uint32_t start = timeGetTime();
    while (!m_bParked.load()) {
        if (WaitForSingleObject(h, 0) != WAIT_TIMEOUT) return true;  // it has ended
        if (timeGetTime() - start >= kSuspendWaitMs) {
            WriteEcLog("Suspend timeout");
            return false;
        }
        DispatchSentMessages();
        Sleep(1);
    }
    return true;
}

bool THREAD_CLASS::Resume()
{
    m_bPauseRequest = 0;
    return true;
}

void THREAD_CLASS::PausePoint()
{
    if (!m_bPauseRequest.load() || !IsCurrentThread()) return;
    m_bParked = 1;
    while (m_bPauseRequest.load()) Sleep(1);
    m_bParked = 0;
}

void THREAD_CLASS::PostRequest(int kind, int value, int value2)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_listRequest.push_back({kind, value, value2});
}

bool THREAD_CLASS::TakeRequest(THREAD_REQUEST &request)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_listRequest.empty()) return false;
    request = m_listRequest.front();
    m_listRequest.pop_front();
    return true;
}

int THREAD_CLASS::RequestCount()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_listRequest.Count();
}

void SuspendWorkers()
{
    g_EventThread.Suspend();
    g_GameThread.Suspend();
}

void ResumeWorkers()
{
    g_EventThread.Resume();
    g_GameThread.Resume();
}

void WorkerPausePoint()
{
    g_EventThread.PausePoint();
    g_GameThread.PausePoint();
}

unsigned __stdcall GameLoop(void *)
{
    std::srand(timeGetTime());
    for (;;) {
        MSG msg;
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                WriteEcLog("GameLoop WM_QUIT!");
                return 1;
            }
            continue;  // WM_APP and anything else carries nothing
        }
        if (g_bAppActive) {
            g_Game.Frame();
        } else {
            WorkerPausePoint();
            Sleep(1);
        }
    }
}

bool StartGameThread()
{
    if (!g_GameThread.Start(&GameLoop, nullptr)) return false;
    // The thread's queue exists only once the thread has run.
    while (!PostThreadMessageA(g_GameThread.ThreadId(), WM_APP, 0, 0)) {
        if (WaitForSingleObject(g_GameThread.Handle(), 0) != WAIT_TIMEOUT) return false;
    }
    return true;
}

void WaitForEventThread()
{
    for (;;) {
        HANDLE h = g_EventThread.Handle();
        if (!h) return;
        const bool ended = WaitForSingleObject(h, 0) != WAIT_TIMEOUT;
        THREAD_REQUEST request;
        while (g_EventThread.TakeRequest(request)) {
            if (request.nKind == REQ_SE) {
                // Played here, not through the user-interface thread.
                if (request.nValue >= 0) OnPlaySoundEffect(WPARAM(request.nValue));
            } else if (request.nKind == REQ_BGM) {
                RequestMapMusicFromEvent();
            }
        }
        if (ended) {
            g_EventThread.Collect();
            return;
        }
        WorkerPausePoint();
        // The program's game thread owns no window; where the waiting thread
        // is the one that owns the main window (the tests drive frames from
        // it), the event thread's sent commands must still get through.
        DispatchSentMessages();
        Sleep(1);
    }
}
