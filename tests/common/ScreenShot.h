#pragma once
// Screenshots that a person can look at after a run: the whole screen as a
// PNG under the build folder, "screens/<name>.png".
#include <string>

// The file written, or an empty string when it could not be written.
std::string SaveScreenPng(const char *name);
