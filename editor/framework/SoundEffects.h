#pragma once
// The DirectSound sound-effect table of the game and its release. The editor
// links the same release and calls it at shutdown, where no device exists.
#include <windows.h>
#include <dsound.h>

#include <cstdint>
#include <vector>

struct SE_DATA {
    char m_szFileName[MAX_PATH];
    // Buffer 0 holds the sound; 1 to count - 1 are duplicates sharing its
    // memory, for overlapping play.
    IDirectSoundBuffer **m_lpBuffer;
    int32_t m_nCount;
    int32_t m_nNext;  // the buffer that plays next

    void Release();
};

extern IDirectSound *g_lpDirectSound;
extern IDirectSoundBuffer *g_lpPrimaryBuffer;
extern std::vector<SE_DATA> g_vecSoundEffects;

void ReleaseSoundEffects();
