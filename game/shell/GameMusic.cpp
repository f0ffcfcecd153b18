#include "game/shell/GameMusic.h"

#include "data/Database.h"
#include "data/Media.h"
#include "data/Project.h"
#include "data/Report.h"
#include "data/System.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameMenusHooks.h"
#include "game/shell/GameScene.h"
#include "game/shell/Thread.h"

BGM_CLASS g_Bgm;
BGM_OGG_ENTRY g_aBgmOgg[kMusicSlotCount] = {{"bgm\\Title.ogg", 100}};
BGM_MIDI_ENTRY g_aBgmMidi[kMusicSlotCount] = {{"bgm\\Title.mid", 0, 100}};

namespace {

int BgmEnabled() { return g_Bgm.m_bEnable; }
int BgmOwnMidiOnChannel0()
{
    return !g_Bgm.m_bUseGgs && !g_Bgm.m_vecState.empty() && g_Bgm.m_vecState[0] == BGM_CLASS::kMidi;
}
int BgmSetFile(int slot, const char *file, int volume) { return g_Bgm.SetFile(slot, file, volume); }
int BgmPlay(int channel, int slot, int flag, int pauseOthers, int force)
{
    return g_Bgm.Play(channel, slot, flag, pauseOthers, force);
}
void BgmResume(int channel, int slot, int loop, int keep, int force, int mode)
{
    g_Bgm.Resume(channel, slot, loop, keep, force, mode);
}
void BgmStop() { g_Bgm.Stop(); }

const MUSIC_DEVICE kBgmDevice = {&BgmEnabled, &BgmOwnMidiOnChannel0, &BgmSetFile,
                                 &BgmPlay,    &BgmResume,            &BgmStop};
const MUSIC_DEVICE *s_device = &kBgmDevice;

// Slot 3, the battle, plays on the second channel so the map's music can
// come back where it was.
int SlotChannel(int slot) { return slot == kMusicBattle ? 1 : 0; }

void RegisterSlot(int slot, int music)
{
    const cEdBgm &entry = g_Database.m_vBgm.At(music);
    s_device->setFile(slot, entry.m_strFile.c_str(), entry.m_nVolume);
}

}  // namespace

void InitGameMusic(int bDirectMusic)
{
    // The result is not needed: without the outside libraries the manager
    // plays what it can (MIDI through its own sequencer) or nothing.
    g_Bgm.Init(2, g_aBgmOgg, g_aBgmMidi, kMusicSlotCount, bDirectMusic);
}

void StartGameMusic(int bDirectMusic, int bMusicOn)
{
    if (bMusicOn) InitGameMusic(bDirectMusic);
}

const MUSIC_DEVICE &GameMusicDevice()
{
    return *s_device;
}

void SetMusicDevice(const MUSIC_DEVICE *device)
{
    s_device = device ? device : &kBgmDevice;
}

int SlotMusicNumber(int slot)
{
    if (slot == kMusicTitle || slot == kMusicOption) return g_System.m_vecBgm.At(slot);
    return PartySituationMusic(slot);
}

void OnMusicCommand(WPARAM wParam)
{
    if (!s_device->enabled() || wParam > WPARAM(kMusicOption)) return;
    const int slot = int(wParam);
    const int music = SlotMusicNumber(slot);
    if (music == 0) {
        s_device->stop();
        return;
    }
    if (slot != kMusicMap) {
        RegisterSlot(slot, music);
        s_device->play(SlotChannel(slot), slot, g_System.m_vecBgmLoop.At(slot), 0, 1);
        return;
    }
    if (g_EventThread.Running() || g_Game.m_nPrevType == kSceneWorldMap) {
        RegisterSlot(kMusicMap, music);
        s_device->play(0, kMusicMap, 1, 1, 1);
    } else if (g_Game.m_nPrevType == kSceneBattle) {
        // Back from a battle: the map's piece goes on where it was paused,
        // except on the own MIDI sequencer, which can only start it again.
        if (s_device->ownMidiOnChannel0())
            s_device->play(0, kMusicMap, 1, 1, 1);
        else
            s_device->resume(0, kMusicMap, 1, 1, 1, 1);
    }
}

void RequestMapMusicFromEvent()
{
    const int music = PartySituationMusic(kMusicMap);
    if (music != 0 && music == g_Game.m_nLastBgm && g_Game.m_nLastBgmKeep) return;
    SendMessageA(g_hMainWnd, WM_MUSIC_COMMAND, kMusicMap, 0);
    g_Game.m_nLastBgm = music;
    g_Game.m_nLastBgmKeep = 1;
}
