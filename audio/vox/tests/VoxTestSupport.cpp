/*
 * Helpers for the player's tests: they write an Ogg tone file, read a player's status, poll for a
 * condition and count this process's threads.
 */
#include "audio/vox/tests/VoxTestSupport.h"

#include <tlhelp32.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "audio/vox/OggWrite.h"
#include "framework/tests/music/MusicTestSupport.h"

std::string WriteToneOgg(const std::string &path, int ms, int rate, int channels)
{
    // For example, 500 ms at 44100 Hz is 22050 frames.
    const size_t frames = size_t(int64_t(rate) * ms / 1000);
    std::vector<int16_t> samples(frames * size_t(channels));
    // Channel c is a sine at 440 + 110c Hz with a peak of 12000, so the channels can be told
    // apart.
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples[f * size_t(channels) + size_t(c)] =
                int16_t(12000 * std::sin(2 * 3.14159265358979 * (440.0 + 110 * c) * double(f) / rate));
    // An empty string stands for a failed encode; otherwise the result is what ReadText gives for
    // the file.
    if (!WriteOggVorbis(path.c_str(), samples.data(), frames, channels, rate)) return std::string();
    return ReadText(path);
}

VOX_STATUS StatusOf(IVoxPlayer *player)
{
    VOX_STATUS status = {};
    status.nSize = sizeof status;
    // nSize set to 0 marks a status that could not be read.
    if (!player || !player->GetStatus(&status)) status.nSize = 0;
    return status;
}

bool WaitUntil(const std::function<bool()> &condition, DWORD ms)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (condition()) return true;
        // Unsigned subtraction keeps the elapsed time right across a wrap of the tick count.
        if (GetTickCount() - start > ms) return false;
        Sleep(10);
    }
}

int ThreadCount()
{
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snap == INVALID_HANDLE_VALUE) return -1;
    int n = 0;
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Thread32First(snap, &entry); more; more = Thread32Next(snap, &entry))
        if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++n;
    CloseHandle(snap);
    return n;
}
