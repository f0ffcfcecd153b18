#pragma once
// Helpers of the player library's tests: generated Ogg files, the player's
// status, waiting on a condition, and the process's thread count.
#include <windows.h>

#include <functional>
#include <string>

#include "audio/vox/VoxPlayer.h"

// A sine tone of `ms` milliseconds written as an Ogg Vorbis file; its bytes.
std::string WriteToneOgg(const std::string &path, int ms, int rate, int channels);

VOX_STATUS StatusOf(IVoxPlayer *player);

// Polls until the condition holds or the time runs out; whether it held.
bool WaitUntil(const std::function<bool()> &condition, DWORD ms);

// Threads of this process.
int ThreadCount();
