#include "tests/common/Watchdog.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <tlhelp32.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "tests/common/ScreenShot.h"

namespace testsupport {
namespace {

struct Running {
    std::mutex lock;
    std::string name;      // empty between tests
    DWORD started = 0;     // GetTickCount at the test's start or its last progress
    bool ending = false;   // the test program has run its last test
    HANDLE changed = CreateEventA(nullptr, FALSE, FALSE, nullptr);  // a test started or ended, or the end
    std::thread watcher;
};

// Made on first use and never destroyed. The watching thread is joined when
// the last test has ended, before main returns; but a program can also
// leave from inside a test (exit() in the code under test), and then the
// thread still runs while the static objects are destroyed: what it reads
// must not be one of them.
Running &State()
{
    static Running *const running = new Running;
    return *running;
}

BOOL CALLBACK PrintOwnWindow(HWND wnd, LPARAM)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(wnd, &pid);
    if (pid != GetCurrentProcessId() || !IsWindowVisible(wnd)) return TRUE;
    char cls[64] = {}, text[128] = {};
    GetClassNameA(wnd, cls, sizeof cls);
    GetWindowTextA(wnd, text, sizeof text);
    std::printf("watchdog:   window \"%s\" (%s)%s\n", text, cls, IsWindowEnabled(wnd) ? "" : " disabled");
    return TRUE;
}

// The programs this one started (an editor, a game) would outlive it and
// cover the next test's screen.
void EndChildren()
{
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snap == INVALID_HANDLE_VALUE) return;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snap, &entry); more; more = Process32Next(snap, &entry)) {
        if (entry.th32ParentProcessID != GetCurrentProcessId()) continue;
        if (HANDLE child = OpenProcess(PROCESS_TERMINATE, FALSE, entry.th32ProcessID)) {
            std::printf("watchdog:   ending child process %lu (%s)\n", static_cast<unsigned long>(entry.th32ProcessID),
                        entry.szExeFile);
            TerminateProcess(child, 3);
            CloseHandle(child);
        }
    }
    CloseHandle(snap);
}

void Watch(DWORD limitMs)
{
    Running &running = State();
    for (;;) {
        std::string name;
        DWORD ran = 0;
        {
            std::lock_guard<std::mutex> hold(running.lock);
            if (running.ending) return;
            if (!running.name.empty()) {
                ran = GetTickCount() - running.started;
                name = running.name;
            }
        }
        // Woken by the next test's start or end, the program's end, or the
        // running test's limit.
        if (name.empty()) {
            WaitForSingleObject(running.changed, INFINITE);
            continue;
        }
        if (ran < limitMs) {
            WaitForSingleObject(running.changed, limitMs - ran);
            continue;
        }
        std::printf("\nwatchdog: %s has run %lu s, past the limit of %lu s (QM_TEST_WATCHDOG_S): it is stuck\n",
                    name.c_str(), static_cast<unsigned long>(ran / 1000), static_cast<unsigned long>(limitMs / 1000));
        EnumWindows(&PrintOwnWindow, 0);
        const std::string shot = SaveScreenPng(("hung-" + name).c_str());
        if (!shot.empty()) std::printf("watchdog:   the screen: %s\n", shot.c_str());
        EndChildren();
        std::printf("[  FAILED  ] %s (stuck)\n", name.c_str());
        std::fflush(stdout);
        TerminateProcess(GetCurrentProcess(), 3);
    }
}

// Watches from the program's first test to its last: the thread is joined
// before RUN_ALL_TESTS returns, so it never outlives main.
class WatchdogListener : public ::testing::EmptyTestEventListener {
public:
    explicit WatchdogListener(DWORD limitMs) : m_limitMs(limitMs) {}

private:
    void OnTestProgramStart(const ::testing::UnitTest &) override
    {
        Running &running = State();
        {
            std::lock_guard<std::mutex> hold(running.lock);
            running.ending = false;
        }
        if (!running.watcher.joinable()) running.watcher = std::thread(Watch, m_limitMs);
    }
    void OnTestStart(const ::testing::TestInfo &info) override
    {
        Running &running = State();
        std::lock_guard<std::mutex> hold(running.lock);
        running.name = std::string(info.test_suite_name()) + "." + info.name();
        running.started = GetTickCount();
        SetEvent(running.changed);
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        Running &running = State();
        std::lock_guard<std::mutex> hold(running.lock);
        running.name.clear();
        SetEvent(running.changed);
    }
    void OnTestProgramEnd(const ::testing::UnitTest &) override
    {
        Running &running = State();
        {
            std::lock_guard<std::mutex> hold(running.lock);
            running.ending = true;
            SetEvent(running.changed);
        }
        if (running.watcher.joinable()) running.watcher.join();
    }

    const DWORD m_limitMs;
};

}  // namespace

void WatchdogProgress()
{
    Running &running = State();
    std::lock_guard<std::mutex> hold(running.lock);
    running.started = GetTickCount();
    SetEvent(running.changed);
}

void InstallWatchdog()
{
    DWORD seconds = 900;
    if (const char *text = std::getenv("QM_TEST_WATCHDOG_S")) seconds = static_cast<DWORD>(std::strtoul(text, nullptr, 10));
    if (seconds == 0) return;
    ::testing::UnitTest::GetInstance()->listeners().Append(new WatchdogListener(seconds * 1000));
}

}  // namespace testsupport
