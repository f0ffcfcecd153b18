#pragma once
// Program-wide switches of the game that the shared rules read. The game's
// start-up and menus set them; in the editor they stay 0.

// The game was started by the editor for a test play: the test-play settings
// (g_TestPlay) apply and event errors are shown.
extern int g_bTestPlay;
// The game's start-up has prepared the ally records of the database; saved
// allies read after this are re-derived from it.
extern int g_bDatabaseLoaded;
// The save-slot summaries are being read into a temporary party: acquired
// skills are then fitted to the database but not moved or dropped.
extern int g_bReadingSaveSummary;
