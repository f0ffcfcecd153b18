// Resuming music where it stopped: the map's music comes back after a battle
// at the point it was left. Only the game does this; the music component of
// both programs declares the operations.
#include "data/Report.h"
#include "framework/Bgm.h"

namespace {

using PlayFn = int(WINAPI *)(int option, int musicId, int seek, int fadeInTime, int keyShift);
using SetMasterVolumeFn = int(WINAPI *)(int volume);

// Casts through void * to the typed function pointer. A null entry gives a null pointer, which the
// callers test.
template <class Fn>
Fn EntryPoint(FARPROC p)
{
    return reinterpret_cast<Fn>(reinterpret_cast<void *>(p));
}

}  // namespace

// Asking for the index already playing changes nothing. Otherwise the current track always stops
// first, even when the new index is invalid. m 0 rewinds, m 1 plays from the player's held
// position, and any other m plays nothing but still records the index.
void OGG_CLASS::Resume(int index, int m, int bLoop)
{
    if (index == m_nCurrent) return;
    Stop();
    if (index < 0 || index >= m_nCount || !m_lpPlayer || !m_lpPlayer[index]) return;
    IVoxPlayer *player = m_lpPlayer[index];
    player->SetLoop(bLoop ? kVoxLoopForever : 0);
    if (m == 0) {
        player->SetPosition(0.0f);
        player->Play();
    } else if (m == 1) {
        player->Play();
    }
    m_nCurrent = index;
}

void Ggs4::Resume(int id, int bResume, int bLoop)
{
    auto play = EntryPoint<PlayFn>(m_lpfn[PlayEntry]);
    const int option = bLoop ? 1 : 0;
    // The saved position and volume are used only when resuming the saved item. Any other request
    // starts from 0 with no fade. m_nCurrentItem is set even when the play entry is missing.
    if (bResume && id == m_nSavedItem) {
        m_nMasterVolume = m_nSavedVolume;
        if (auto setVolume = EntryPoint<SetMasterVolumeFn>(m_lpfn[SetMasterVolume]))
            setVolume(m_nMasterVolume);
        if (play) play(option, id, m_nSavedPosition, kGgs4ResumeFadeIn, 0);
    } else if (play) {
        play(option, id, 0, 0, 0);
    }
    m_nCurrentItem = id;
}

void BGM_CLASS::Resume(int channel, int slot, int bLoop, int bKeep, int bForce, int mode)
{
    if (!m_bEnable) return;
    if (slot == m_nCurSlot && !bForce) return;
    // The slot is recorded before the channel check, so an out-of-range channel still stops later
    // calls for that slot.
    m_nCurSlot = slot;
    if (channel < 0 || channel >= int(m_vecState.size())) return;
    // Example: mode 2 with bKeep 1 gives m = 1, a resume.
    const int m = mode == 0 ? 0 : mode == 1 ? 1 : bKeep;
    switch (m_vecState[size_t(channel)]) {
    case 0:
        // An empty channel clears the current slot, so the next call for any slot proceeds.
        m_nCurSlot = -1;
        m_ogg.Stop();
        if (m_bUseGgs)
            m_ggs.Stop(bKeep);
        else
            m_smf.StopAll(bKeep);
        break;
    case kOgg:
        m_ogg.Resume(channel, m, bLoop);
        if (m_bUseGgs)
            m_ggs.Stop(bKeep);
        else
            m_smf.StopAll(0);
        break;
    case kMidi:
        if (m_bUseGgs) {
            m_ggs.Resume(channel, m, bLoop);
        } else {
            // The own sequencer keeps no position to come back to.
            ECMSP("%s", "MIDI(smfplay)のリスタートは非対応！");
        }
        m_ogg.Stop();
        break;
    default:
        break;
    }
}
