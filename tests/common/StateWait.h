#pragma once
// Waits of the program tests for states: a window, a screen, a pixel, a
// file. Every such wait has one deadline, kStateDeadlineMs: generous, since
// under wine on a loaded machine a screen can take many seconds, and free
// when the state comes early. A wait that runs out says what it waited for
// and what it saw instead, and keeps a screenshot of that moment.
#include <windows.h>

#include <functional>
#include <string>

namespace testsupport
{

// The deadline of every wait for a state, in milliseconds.
constexpr DWORD kStateDeadlineMs = 90000;

// Polls `reached` every pollMs until it holds or `ms` have passed, calling
// `between` (pumping messages, answering boxes) before each poll; whether
// the state came.
bool WaitForState(const std::function<bool()> &reached, const std::function<void()> &between = nullptr,
                  DWORD ms = kStateDeadlineMs, DWORD pollMs = 50);

// After a wait ran out: prints "waited for <wanted>, saw <seen>" in the
// test's output and saves the whole screen as
// "screens/waited-<suite>.<test>-<n>.png"; returns the printed line, for an
// assertion's message.
std::string ReportMissedState(const std::string &wanted, const std::string &seen);

// 0xRRGGBB as text.
std::string Rgb(unsigned long rgb);

}  // namespace testsupport
