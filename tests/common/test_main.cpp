// Test main shared by every test program. It refuses to run when wine is not
// set up for code page 932: every Shift-JIS assertion would fail otherwise.
// A test stuck far past every deadline ends the program with its name
// (tests/common/Watchdog.h).
#include <gtest/gtest.h>
#include <process.h>
#include <windows.h>
#include <cstdio>

#include "tests/common/Watchdog.h"

int main(int argc, char **argv)
{
    if (GetACP() != 932) {
        std::printf("The ANSI code page is %u, not 932: run under LC_ALL=ja_JP.UTF-8.\n", GetACP());
        return 2;
    }
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::InstallWatchdog();
    const int result = RUN_ALL_TESTS();
    // The C runtime's exit work (static objects destroyed, streams flushed),
    // then the process ends at once. A plain exit also runs every Unix
    // library's exit handlers under wine after its server has been told the
    // process is gone, and the server kills a process still running half a
    // second later: on a busy machine a program whose tests had all passed
    // died of SIGKILL while its graphics driver shut down.
    _cexit();
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(result));
    return result;
}
