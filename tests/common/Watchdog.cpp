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
    std::string name;   // empty between tests
    DWORD started = 0;  // GetTickCount at the test's start or its last progress
    HANDLE changed = CreateEventA(nullptr, FALSE, FALSE, nullptr);  // a test started or ended
};

Running g_running;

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
    for (;;) {
        std::string name;
        DWORD ran = 0;
        {
            std::lock_guard<std::mutex> hold(g_running.lock);
            if (!g_running.name.empty()) {
                ran = GetTickCount() - g_running.started;
                name = g_running.name;
            }
        }
        // Woken by the next test's start or end, or by the running one's limit.
        if (name.empty()) {
            WaitForSingleObject(g_running.changed, INFINITE);
            continue;
        }
        if (ran < limitMs) {
            WaitForSingleObject(g_running.changed, limitMs - ran);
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

class WatchdogListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo &info) override
    {
        std::lock_guard<std::mutex> hold(g_running.lock);
        g_running.name = std::string(info.test_suite_name()) + "." + info.name();
        g_running.started = GetTickCount();
        SetEvent(g_running.changed);
    }
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        std::lock_guard<std::mutex> hold(g_running.lock);
        g_running.name.clear();
        SetEvent(g_running.changed);
    }
};

}  // namespace

void WatchdogProgress()
{
    std::lock_guard<std::mutex> hold(g_running.lock);
    g_running.started = GetTickCount();
    SetEvent(g_running.changed);
}

void InstallWatchdog()
{
    DWORD seconds = 900;
    if (const char *text = std::getenv("QM_TEST_WATCHDOG_S")) seconds = static_cast<DWORD>(std::strtoul(text, nullptr, 10));
    if (seconds == 0) return;
    ::testing::UnitTest::GetInstance()->listeners().Append(new WatchdogListener);
    std::thread(Watch, seconds * 1000).detach();
}

}  // namespace testsupport
