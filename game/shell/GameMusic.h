#pragma once
// The game's music: the music manager with its five slots (0 title, 1
// preparation and world map, 2 map, 3 battle, 4 options) on two channels,
// and the music command that the scenes send to the user-interface thread
// (WM_USER + 2, wParam = slot).
#include <windows.h>

#include "framework/Bgm.h"

constexpr UINT WM_MUSIC_COMMAND = WM_USER + 2;
constexpr int kMusicSlotCount = 5;
enum : int {
    kMusicTitle = 0,
    kMusicReady = 1,
    kMusicMap = 2,
    kMusicBattle = 3,
    kMusicOption = 4,
};

extern BGM_CLASS g_Bgm;
extern BGM_OGG_ENTRY g_aBgmOgg[kMusicSlotCount];
extern BGM_MIDI_ENTRY g_aBgmMidi[kMusicSlotCount];

// Start-up step: two channels, the title files, five slots.
void InitGameMusic(int bDirectMusic);
// The start-up's music: the manager starts only when the player's saved
// music switch is on, so music switched off in the options stays off at the
// next start (the options scene starts or releases it when the switch
// changes).
void StartGameMusic(int bDirectMusic, int bMusicOn);

// The music manager as the music command drives it. The default is g_Bgm;
// tests install a recorder.
struct MUSIC_DEVICE {
    int (*enabled)();
    // The manager plays MIDI through its own sequencer and channel 0 holds a
    // MIDI piece (a paused piece cannot be resumed there).
    int (*ownMidiOnChannel0)();
    int (*setFile)(int slot, const char *file, int volume);
    int (*play)(int channel, int slot, int flag, int pauseOthers, int force);
    void (*resume)(int channel, int slot, int loop, int keep, int force, int mode);
    void (*stop)();
};
const MUSIC_DEVICE &GameMusicDevice();
void SetMusicDevice(const MUSIC_DEVICE *device);  // null restores g_Bgm

// The music number of a slot: the system's list for the title and the
// options, the party's for the others.
int SlotMusicNumber(int slot);
// The window procedure's handling of WM_MUSIC_COMMAND.
void OnMusicCommand(WPARAM slot);
// The event thread's kind-0 request, handled by the waiting game thread: the
// map music unless the same number is already playing with its keep mark;
// recorded as the last request with the keep mark.
void RequestMapMusicFromEvent();
