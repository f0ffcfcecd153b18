#pragma once
// The keyboard hook's view of a property sheet's frame window. The hook
// takes Esc away from a window without a dialog's hook object, so that it
// closes nothing by accident; a sheet's frame is marked instead: Esc presses
// the sheet's Cancel button, once per press, and its other keys reach it
// unchanged, with no copy of a key posted to it, so one key acts once.
#include <windows.h>

// Marks the window (a window property); 1 when the mark is set.
int MarkSheetFrame(HWND hWnd);
// Takes the mark off again before the window goes.
void UnmarkSheetFrame(HWND hWnd);
// Whether the window carries the mark.
int IsSheetFrame(HWND hWnd);
