#pragma once
// The keyboard hook's view of a property sheet's frame. The hook swallows
// Esc in an active window without a dialog's hook object, so that it closes
// nothing by accident; a sheet's frame has none (its pages have theirs) and
// is marked instead: Esc in it goes on to the message loop, whose dialog
// step makes it the sheet's Cancel, also from a control of a page.
#include <windows.h>

// Marks the frame (a window property).
void MarkSheetFrame(HWND hWnd);
// Takes the mark off again before the window goes.
void UnmarkSheetFrame(HWND hWnd);
