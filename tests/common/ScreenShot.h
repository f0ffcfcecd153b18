#pragma once
// Screenshots that a person can look at after a run: the whole screen, or
// the part a window covers, as a PNG under the build folder,
// "screens/<name>.png".
#include <windows.h>

#include <string>

// The file written, or an empty string when it could not be written.
std::string SaveScreenPng(const char *name);
std::string SaveWindowPng(HWND hWnd, const char *name);
