// Test main shared by every test program. It refuses to run when wine is not
// set up for code page 932: every Shift-JIS assertion would fail otherwise.
// A test stuck far past every deadline ends the program with its name
// (tests/common/Watchdog.h).
#include <gtest/gtest.h>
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
    return RUN_ALL_TESTS();
}
