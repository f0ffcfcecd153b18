#pragma once
// The message loop of an in-process windowed test, run to a state instead
// of for a time.
//
// DrainMessages handles what the thread's queue holds, without a clock: it
// posts a mark behind the queue and dispatches until the mark comes back
// (every sent, posted and input message queued before it), then the
// windows' pending paints; and again, as long as a round found work, for
// what that work posted in turn. Timers already due run as an idle loop
// would run them; none is waited for.
//
// Something that comes later (a timer's step, another thread's post, a
// dialog of a modal loop) is a state to wait for: DrainUntil drains between
// its looks, up to the state deadline of StateWait.h, and names the state
// when it does not come.
#include <windows.h>

#include <functional>
#include <string>

namespace testsupport
{

// Runs before TranslateMessage for every message, as a program's own loop
// does (dialog keys, sheets closed by their buttons); true when it took the
// message.
using PreTranslateFn = bool (*)(MSG *msg);

// Handles every message the thread has now and what handling them queues,
// then the paints. Returns the number of rounds that found work (0: the
// queue was idle).
int DrainMessages(PreTranslateFn pre = nullptr);

// Drains until reached() holds, up to kStateDeadlineMs; when it does not,
// reports "waited for <wanted>, saw <seen()>" (ReportMissedState) and
// returns false.
bool DrainUntil(const std::function<bool()> &reached, const std::string &wanted,
                const std::function<std::string()> &seen, PreTranslateFn pre = nullptr);

}  // namespace testsupport
