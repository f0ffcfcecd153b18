#pragma once
// The settings file "System.ini" and the record it fills. Both programs read
// it; neither writes it. Its keys, their order and their defaults come from
// the project's system settings (cSystem::m_vecIni): a key's position in that
// table decides which field it sets.
#include <cstdint>

#include "data/Containers.h"

class cIni;

// Eight 32-bit fields in this order (the game hands the record around as is).
struct GAME_SETTINGS {
    int32_t nDirect3D;         // graphics back end: always 1 (Direct3D 9)
    int32_t nWindowMode;       // 0 full screen, 1 windowed, 2 windowed with sizing frame
    int32_t nColor;            // 0 desktop depth, 16 or 32
    int32_t nFrameRate;        // frames per second
    int32_t nVSync;            // 0 off, otherwise on
    int32_t nShowFps;          // 0 none, 2 counter in font 0, other: font 2
    int32_t nEnglish;          // non-zero: English quit confirmation
    int32_t nMidiDirectMusic;  // outside MIDI library: 1 DirectMusic, 0 MIDI mapper
};
static_assert(sizeof(GAME_SETTINGS) == 32, "eight 32-bit fields");

// Settings taken from the key table: entries 0 to 6. Entries further on are
// matched by the reader but set nothing.
constexpr int kSystemIniKeys = 7;

// The field that the key at position i (0..6) sets.
extern int32_t GAME_SETTINGS::*const g_SystemIniField[kSystemIniKeys];

// The key and value buffers of the reader (terminator included). A longer key
// or value makes its line count as a line without a setting.
constexpr int kSystemIniBuffer = 2048;
// The reader stops (successfully) after this many lines.
constexpr int kSystemIniMaxLines = 10000;

// Direct3D := 1, then each setting := the default of its key-table entry.
// A table with fewer than seven entries is reported by the checked access.
void SetSystemIniDefaults(GAME_SETTINGS &settings, const VECTOR_CLASS<cIni> &keys);

// Reads the file over the record; fields whose key is absent keep their
// values. True when the file ended with a line "Exit" (followed by a line
// feed) or a NUL byte, or after the line limit; false when the file cannot be
// opened or ends before either. On false the callers fall back to the
// defaults for every field.
bool ReadSystemIni(const char *path, GAME_SETTINGS &settings, const VECTOR_CLASS<cIni> &keys);
