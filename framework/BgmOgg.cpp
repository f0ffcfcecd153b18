// The Ogg side of the music manager: one outside player object per channel.
#include <algorithm>
#include <new>

#include "data/Report.h"
#include "framework/Bgm.h"

int OGG_CLASS::Init()
{
    // Found by the system's library search, and freed again in Release.
    m_hVox = LoadLibraryA("Vox.dll");
    m_lpfnCreateVox =
        m_hVox ? reinterpret_cast<CreateVoxFn>(reinterpret_cast<void *>(GetProcAddress(m_hVox, "CreateVox")))
               : nullptr;
    // Without the factory, SetChannelCount later makes no players.
    if (!m_lpfnCreateVox) {
        ErrorBoxF("oggの初期化に失敗！");
        return 0;
    }
    return 1;
}

int OGG_CLASS::SetChannelCount(int n)
{
    // Stops the current player before the array it lives in is released.
    Stop();
    if (m_lpPlayer) {
        for (int i = 0; i < m_nCount; ++i)
            if (m_lpPlayer[i])
                m_lpPlayer[i]->Release();
        delete[] m_lpPlayer;
        m_lpPlayer = nullptr;
    }
    m_nCount = 0;
    if (!m_lpfnCreateVox || n <= 0)
        return 1;
    // Value-initialised to null, so if a later CreateVox fails the unfilled slots stay null and
    // the release loops skip them.
    m_lpPlayer = new (std::nothrow) IVoxPlayer *[size_t(n)]();
    if (!m_lpPlayer) {
        OutOfMemoryBox();
        return 0;
    }
    // Set before filling, so a partial failure still lets the players already made be released.
    m_nCount = n;
    for (int i = 0; i < n; ++i) {
        m_lpPlayer[i] = m_lpfnCreateVox();
        if (!m_lpPlayer[i]) {
            OutOfMemoryBox();
            return 0;
        }
    }
    return 1;
}

int OGG_CLASS::Play(int channel, const BGM_OGG_ENTRY &entry, int bLoop, int volume)
{
    if (!entry.szFileName[0])
        return 0;
    if (channel < 0 || channel >= m_nCount || !m_lpPlayer[channel])
        return 0;
    // Stops whichever channel is playing, not only this one.
    Stop();
    IVoxPlayer *player = m_lpPlayer[channel];
    player->Reset();
    if (!player->Load(entry.szFileName)) {
        m_nCurrent = -1;
        return 0;
    }
    // At 100 and above the player keeps its own full volume.
    if (volume < 100)
        player->SetVolume(float(std::max(volume, 0)) * 0.01f);
    player->SetLoop(bLoop ? kVoxLoopForever : 0);
    player->Play();
    m_nCurrent = channel;
    return 1;
}

void OGG_CLASS::Stop()
{
    if (m_nCurrent >= 0 && m_nCurrent < m_nCount && m_lpPlayer[m_nCurrent])
        m_lpPlayer[m_nCurrent]->Stop();
    m_nCurrent = -1;
}

void OGG_CLASS::SetVolume(int channel, int volume)
{
    // The volume is clamped to 0..100 here, so 150 gives 1.0.
    if (channel >= 0 && channel < m_nCount && m_lpPlayer[channel])
        m_lpPlayer[channel]->SetVolume(float(std::clamp(volume, 0, 100)) * 0.01f);
}

void OGG_CLASS::Release()
{
    if (m_lpPlayer) {
        for (int i = 0; i < m_nCount; ++i)
            if (m_lpPlayer[i])
                m_lpPlayer[i]->Release();
        delete[] m_lpPlayer;
        m_lpPlayer = nullptr;
    }
    m_nCount = 0;
    m_nCurrent = -1;
    // The players are released before the library that made them is freed.
    if (m_hVox)
        FreeLibrary(m_hVox);
    m_hVox = nullptr;
    m_lpfnCreateVox = nullptr;
}
