#pragma once
// A test that runs far past any state deadline is stuck (a dialog nobody
// answers, a message sent to a thread that waits for the sender). The
// watchdog says which test it is and what windows the program shows, saves
// the screen as screens/hung-<suite>.<test>.png, ends the programs the test
// started and ends the test program with exit code 3, so that a hang is a
// failure with a name instead of a program killed from outside with the
// tests after it unrun.
//   QM_TEST_WATCHDOG_S=<seconds>  the limit for one test (900 unless set; 0: off)
namespace testsupport {

// Adds the watchdog to GoogleTest's listeners; call after InitGoogleTest.
void InstallWatchdog();

// For a test that runs long by design (a whole stage played turn by turn):
// it has moved on, so its limit counts again from now. A test stuck between
// two such calls is still caught.
void WatchdogProgress();

}  // namespace testsupport
