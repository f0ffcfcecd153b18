/*
 * Defines the DirectSound device, the primary buffer and the sound-effect table, and releases
 * them. ReleaseSoundEffects releases each effect's buffers, then the primary buffer, then the
 * device, and clears the globals; without a device it does nothing.
 */
#include "framework/SoundEffects.h"

IDirectSound *g_lpDirectSound = nullptr;
IDirectSoundBuffer *g_lpPrimaryBuffer = nullptr;
VECTOR_CLASS<SE_DATA> g_vecSoundEffects;

void SE_DATA::Release()
{
    if (!g_lpDirectSound || !m_lpBuffer)
        return;
    // Duplicates first: they share buffer 0's memory.
    for (int i = 1; i < m_nCount; ++i)
        if (m_lpBuffer[i])
            m_lpBuffer[i]->Release();
    if (m_nCount > 0 && m_lpBuffer[0])
        m_lpBuffer[0]->Release();
    delete[] m_lpBuffer;
    m_lpBuffer = nullptr;
    // With count and next at zero and the array gone, a second Release finds no buffers and
    // returns.
    m_nCount = 0;
    m_nNext = 0;
}

void ReleaseSoundEffects()
{
    if (!g_lpDirectSound)
        return;
    for (SE_DATA &se : g_vecSoundEffects)
        se.Release();
    if (g_lpPrimaryBuffer)
        g_lpPrimaryBuffer->Release();
    g_lpPrimaryBuffer = nullptr;
    g_lpDirectSound->Release();
    g_lpDirectSound = nullptr;
}
