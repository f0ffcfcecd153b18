#pragma once
// The DirectSound sound-effect table of the game and its release. The editor
// links the same release and calls it at shutdown, where no device exists.
// Loading and playing belong to the game alone (game/shell/GameSound.cpp).
#include <windows.h>
#include <dsound.h>

#include <cstdint>
#include <vector>

#include "data/Containers.h"

struct SE_DATA {
    char m_szFileName[MAX_PATH];
    // Buffer 0 holds the sound; 1 to count - 1 are duplicates sharing its
    // memory, for overlapping play.
    IDirectSoundBuffer **m_lpBuffer;
    int32_t m_nCount;
    int32_t m_nNext;  // the buffer that plays next

    void Release();
    // Every field to zero (the game's side); the buffers are not released.
    void Clear();

    // The game's side (game/shell/GameSound.cpp).
    bool Load(const char *path, int count, int volume);
    void Play(DWORD flags);
    int GetVolume(int index) const;
    int SetVolume(int index, int volume, int bRelative);
};

extern IDirectSound *g_lpDirectSound;
extern IDirectSoundBuffer *g_lpPrimaryBuffer;
extern VECTOR_CLASS<SE_DATA> g_vecSoundEffects;

void ReleaseSoundEffects();
