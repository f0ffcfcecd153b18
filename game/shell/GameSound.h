#pragma once
// The game's sound effects through DirectSound: one priority-level device
// whose primary buffer is set to the game's format, and one static buffer per
// effect, filled once from a PCM wave file at start-up. The table of effects
// holds the system's eighteen sounds first, then the database's sounds.
#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <string>

#include "data/Containers.h"
#include "framework/SoundEffects.h"

class cEdSound;

// Scenes on other threads ask the user-interface thread to play an effect
// with this message; wParam is the table entry.
constexpr UINT WM_PLAY_SE = WM_USER + 4;

// The system's own sounds come first in the table; database sound n is
// entry n + kDatabaseSeBase.
constexpr int kSystemSeCount = 18;
constexpr int kDatabaseSeBase = 17;

// Attenuations in hundredths of a decibel.
constexpr int kSeVolumeMin = -10000;
constexpr int kSeVolumeMax = 0;
// The eleven volume steps of the options (0 silent .. 10 full).
constexpr int kSeVolumeSteps = 11;
extern const int kSeVolumeDb[kSeVolumeSteps];
int SeVolumeDb(int step);  // steps outside 0..10 take the nearest end

// One row of the table the effects are loaded from.
struct SE_SOURCE {
    char szFileName[MAX_PATH];
    int32_t nCount;   // buffers: 1 plays alone, more overlap
    int32_t nVolume;  // 0 leaves the buffer's volume
    int32_t nFlag;    // always 1; nothing reads it
};

// A PCM wave read whole into memory.
struct WAVE_DATA {
    WAVEFORMATEX format = {};
    BYTE *lpData = nullptr;
    DWORD dwSize = 0;

    WAVE_DATA() = default;
    WAVE_DATA(const WAVE_DATA &) = delete;
    WAVE_DATA &operator=(const WAVE_DATA &) = delete;
    ~WAVE_DATA() { Release(); }
    void Release();
};

extern HWND g_hSoundWnd;  // the window the device was created for
extern VECTOR_CLASS<SE_SOURCE> g_vecSeSource;

// Creates the device for the window and sets the primary buffer's format
// (the game: 22050 Hz, 8 bits, mono). False with a trace line when the
// device, the cooperative level or the primary buffer cannot be had; nothing
// is left half made then.
bool DS_Init(HWND window, int rate, int bits, int channels);

// Reads a RIFF "WAVE" file with a PCM format chunk. A file that cannot be
// opened, or lacks its "fmt " or "data" chunk, or whose data runs past the
// end, fails silently; a file of another kind or format fails with a line
// in the report.
bool ReadWaveFile(const char *path, WAVE_DATA &wave);

// A static secondary buffer holding the wave file.
bool CreateSoundBuffer(IDirectSoundBuffer **buffer, const char *path);

// Sizes both tables to the database's sound count + 17 and fills the
// sources: the eighteen system files, then database sounds 1 onwards, each
// with one buffer and volume 0.
void PrepareSoundEffectTables(VECTOR_CLASS<SE_DATA> &table, VECTOR_CLASS<SE_SOURCE> &sources,
                              const VECTOR_CLASS<std::string> &systemFiles,
                              const VECTOR_CLASS<cEdSound> &databaseSounds);

// Loads every entry that is not loaded yet, with `volume`, or the source
// row's own volume when `volume` is 0. Remembers both tables. Returns 1.
int LoadSoundEffects(VECTOR_CLASS<SE_DATA> &table, VECTOR_CLASS<SE_SOURCE> &sources, int volume);

// The options scene's volume: buffer 0 of every entry, absolute.
void SetSoundEffectVolume(int volume);

// Plays entry `id` once for a horizontal move when axes bit 0 is set and
// once for a vertical one when bit 1 is set (a diagonal under axes 3 plays
// it twice). Called on the game thread.
void PlayCursorSE(uint16_t direction, int axes, int id);

// Ask the user-interface thread (g_hMainWnd) to play a system effect or a
// database sound (0 plays nothing), and wait until it has.
void PlaySystemSE(int id);
void PlayDatabaseSE(int n);

// The window procedure's handling of WM_PLAY_SE: entries past the table
// play nothing.
void OnPlaySoundEffect(WPARAM entry);
