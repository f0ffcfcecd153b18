#pragma once
// The game's settings record and its start-up reading of "System.ini". The
// record and the reader are shared with the editor (data/SystemIni.h); the
// game adds the report on a failed read and the values it derives from the
// record before the graphics start.
#include "data/SystemIni.h"

class cIni;

// The game's one settings record.
extern GAME_SETTINGS g_GameSettings;

// The text shown when the file is missing or has no "Exit" line.
extern const char *const kSystemIniFailedText;

// Fills the key-table defaults, then reads the file over them. When the
// reader fails, the failure goes to the report and into a box, and every
// field falls back to its default again (also the fields the file had
// already set). Returns the reader's result; start-up goes on either way.
bool LoadGameSettings(const char *path, GAME_SETTINGS &settings, const VECTOR_CLASS<cIni> &keys);

// The lowest and highest frame rate the game runs at.
constexpr int kMinFrameRate = 20;
constexpr int kMaxFrameRate = 60;

// Values derived once from the record, before the graphics start.
struct GAME_FRAME_SETUP {
    int32_t bWindowed;   // "WindowMode" != 0
    int32_t nFps;        // the frame rate in use
    double dFpsRate;     // fps / 60
    double dFpsInverse;  // 60 / fps
    int32_t nFadeSpeed;  // integer part of 60 / fps x 10
};

// "VSync" of 2 or more becomes 1; the frame rate becomes 60 when Direct3D
// presents on the vertical blank (the display paces the game then), and is
// clamped into 20..60 otherwise. Writes the corrected values back into the
// record and returns what the frame step needs of them.
GAME_FRAME_SETUP NormaliseGameSettings(GAME_SETTINGS &settings);
