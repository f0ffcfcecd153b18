/*
 * Provides the polling wait behind every state wait, plus the report made when such a wait runs
 * out. That report names its screenshot after the current test and a running count. Rgb formats a
 * colour for those messages.
 */
#include "tests/common/StateWait.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/common/ScreenShot.h"

namespace testsupport
{

bool WaitForState(const std::function<bool()> &reached, const std::function<void()> &between, DWORD ms, DWORD pollMs)
{
    // Unsigned tick differences stay correct when GetTickCount wraps. `reached` is checked after
    // `between`, so a state that `between` brings about counts at once, and there is at least one
    // check even when ms is 0.
    const DWORD start = GetTickCount();
    for (;;) {
        if (between) between();
        if (reached()) return true;
        if (GetTickCount() - start >= ms) return false;
        Sleep(pollMs);
    }
}

std::string ReportMissedState(const std::string &wanted, const std::string &seen)
{
    // The count is shared across all tests in the process, so reports get distinct names, such as
    // "waited-Suite.Test-3".
    static int count = 0;
    std::string name = "waited";
    if (const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info())
        name += std::string("-") + test->test_suite_name() + "." + test->name();
    name += "-" + std::to_string(++count);
    // Parameterized test names contain '/', which would otherwise turn the file name into
    // subfolders.
    for (char &c : name)
        if (c == '/' || c == '\\' || c == ':') c = '_';
    const std::string shot = SaveScreenPng(name.c_str());
    std::string line = "waited " + std::to_string(kStateDeadlineMs / 1000) + " s for " + wanted + ", saw " + seen;
    line += shot.empty() ? " (no screenshot)" : " (screen: " + shot + ")";
    std::printf("[ waited   ] %s\n", line.c_str());
    std::fflush(stdout);
    return line;
}

std::string Rgb(unsigned long rgb)
{
    char text[16];
    // Keeps only the low 24 bits, so 0x12345678 prints as "0x345678".
    std::snprintf(text, sizeof text, "0x%06lX", rgb & 0xFFFFFFul);
    return text;
}

}  // namespace testsupport
