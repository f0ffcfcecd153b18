// The watchdog of every test program, run for real: this program starts
// itself with a two-second limit and one of the probes below (disabled, so
// that a normal run skips them), and reads what that run printed and how it
// ended.
#include <gtest/gtest.h>

#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/common/TempDir.h"
#include "tests/common/Watchdog.h"

namespace {

// A test that runs past the limit but says each half second that it moved on.
TEST(WatchdogProbe, DISABLED_MovesOn)
{
    for (int i = 0; i < 8; ++i) {
        Sleep(500);  // the work of a long test
        testsupport::WatchdogProgress();
    }
}

std::string SelfPath()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    return path;
}

// Blocks for good: the program the stuck probe starts.
TEST(WatchdogProbe, DISABLED_Blocks)
{
    HANDLE never = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    WaitForSingleObject(never, INFINITE);
}

// Starts a program of its own (this one, blocking, without a watchdog) and
// then hangs, as a test waiting for a dialog nobody answers would.
TEST(WatchdogProbe, DISABLED_Stuck)
{
    SetEnvironmentVariableA("QM_TEST_WATCHDOG_S", "0");
    std::string line = "\"" + SelfPath() + "\" --gtest_also_run_disabled_tests --gtest_filter=WatchdogProbe.DISABLED_Blocks";
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    ASSERT_TRUE(CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    std::printf("probe: started child %lu\n", static_cast<unsigned long>(pi.dwProcessId));
    std::fflush(stdout);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    HANDLE never = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    WaitForSingleObject(never, INFINITE);
}

// Runs after the stuck probe when both are chosen; it never gets to.
TEST(WatchdogProbe, DISABLED_ZAfterTheStuckOne)
{
    std::printf("probe: the test after the stuck one ran\n");
}

// The threads this process has now.
int ThreadCount()
{
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snap == INVALID_HANDLE_VALUE) return -1;
    int count = 0;
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snap, &entry); more; more = Thread32Next(snap, &entry)) {
        if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++count;
    }
    CloseHandle(snap);
    return count;
}

// In a run of the quick probe: the threads its test saw (the watchdog's
// among them), and the threads left once main has returned, said while the
// program's static objects are destroyed.
struct ThreadsAtExit {
    int inTest = 0;
    ~ThreadsAtExit()
    {
        if (inTest == 0) return;
        std::printf("probe: %d threads in the test, %d at exit\n", inTest, ThreadCount());
        std::fflush(stdout);
    }
};
ThreadsAtExit g_threadsAtExit;

// Does nothing else: its program starts, runs one test and ends at once.
TEST(WatchdogProbe, DISABLED_Quick) { g_threadsAtExit.inTest = ThreadCount(); }

struct ProbeRun {
    DWORD exitCode = STILL_ACTIVE;
    std::string output;
};

// This program with the probes `filter` and a watchdog limit of two seconds;
// the exit code stays STILL_ACTIVE when the run does not end in two minutes.
ProbeRun RunProbes(const char *filter)
{
    ProbeRun run;
    TempDir dir;
    const std::string outPath = dir.path() + "\\out.txt";
    SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
    HANDLE out = CreateFileA(outPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &sa, CREATE_ALWAYS, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE) return run;
    std::string line = "\"" + SelfPath() + "\" --gtest_also_run_disabled_tests --gtest_filter=" + filter;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = out;
    si.hStdError = out;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION pi{};
    SetEnvironmentVariableA("QM_TEST_WATCHDOG_S", "2");
    const BOOL started = CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    SetEnvironmentVariableA("QM_TEST_WATCHDOG_S", nullptr);
    CloseHandle(out);
    if (!started) return run;
    if (WaitForSingleObject(pi.hProcess, 120000) == WAIT_OBJECT_0) GetExitCodeProcess(pi.hProcess, &run.exitCode);
    else TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    if (FILE *f = std::fopen(outPath.c_str(), "rb")) {
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) run.output.append(buf, n);
        std::fclose(f);
    }
    return run;
}

bool Contains(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

TEST(Watchdog, NamesAStuckTestSavesTheScreenEndsItsProgramsAndFails)
{
    FILETIME before{};
    GetSystemTimeAsFileTime(&before);
    const ProbeRun run = RunProbes("WatchdogProbe.DISABLED_Stuck:WatchdogProbe.DISABLED_ZAfterTheStuckOne");
    EXPECT_EQ(run.exitCode, 3u) << run.output;
    EXPECT_TRUE(Contains(run.output, "watchdog: WatchdogProbe.DISABLED_Stuck has run")) << run.output;
    EXPECT_TRUE(Contains(run.output, "[  FAILED  ] WatchdogProbe.DISABLED_Stuck (stuck)")) << run.output;
    EXPECT_FALSE(Contains(run.output, "the test after the stuck one ran")) << run.output;
    EXPECT_TRUE(Contains(run.output, "watchdog:   ending child process")) << run.output;

    // The screen saved now, under the stuck test's name.
    const std::string said = "watchdog:   the screen: ";
    const size_t shotAt = run.output.find(said);
    ASSERT_NE(shotAt, std::string::npos) << run.output;
    const std::string shot = run.output.substr(shotAt + said.size(), run.output.find_first_of("\r\n", shotAt) - shotAt - said.size());
    EXPECT_TRUE(Contains(shot, "hung-WatchdogProbe.DISABLED_Stuck.png")) << shot;
    WIN32_FILE_ATTRIBUTE_DATA attr{};
    ASSERT_TRUE(GetFileAttributesExA(shot.c_str(), GetFileExInfoStandard, &attr)) << shot;
    EXPECT_GE(CompareFileTime(&attr.ftLastWriteTime, &before), 0) << shot << " is older than the run";

    // The program the stuck test started is gone.
    const size_t at = run.output.find("probe: started child ");
    ASSERT_NE(at, std::string::npos) << run.output;
    const DWORD child = static_cast<DWORD>(std::strtoul(run.output.c_str() + at + 21, nullptr, 10));
    if (HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, child)) {
        EXPECT_EQ(WaitForSingleObject(h, 60000), WAIT_OBJECT_0) << "child " << child << " still runs";
        CloseHandle(h);
    }
}

TEST(Watchdog, LeavesALongTestThatSaysItMovesOn)
{
    const ProbeRun run = RunProbes("WatchdogProbe.DISABLED_MovesOn");
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_TRUE(Contains(run.output, "[  PASSED  ] 1 test")) << run.output;
    EXPECT_FALSE(Contains(run.output, "watchdog:")) << run.output;
}

// The watchdog's thread wakes at every test's end, also the last one's,
// while the program is already on its way out; it must be gone before the
// program's static objects are destroyed, or it reads freed memory and the
// program dies at its end after its tests passed. One run seldom shows that
// death, so the short probe program runs many times; and each run says how
// many threads were left once main had returned, where the watchdog's must
// be gone (a thread left behind shows in every run).
TEST(Watchdog, EndsWithItsProgramEveryTime)
{
    constexpr int kRuns = 20;
    for (int i = 1; i <= kRuns; ++i) {
        const ProbeRun run = RunProbes("WatchdogProbe.DISABLED_Quick");
        ASSERT_EQ(run.exitCode, 0u) << "run " << i << " of " << kRuns << "\n" << run.output;
        ASSERT_TRUE(Contains(run.output, "[  PASSED  ] 1 test")) << "run " << i << " of " << kRuns << "\n" << run.output;
        int inTest = 0, atExit = 0;
        const size_t at = run.output.find("probe: ");
        ASSERT_NE(at, std::string::npos) << run.output;
        ASSERT_EQ(std::sscanf(run.output.c_str() + at, "probe: %d threads in the test, %d at exit", &inTest, &atExit), 2)
            << run.output;
        ASSERT_LT(atExit, inTest) << "run " << i << ": a thread of the tests outlived main\n" << run.output;
    }
}

}  // namespace
