/*
 * Loads System.ini into a settings record and derives the frame timing from it;
 * NormaliseGameSettings works on the loaded record and corrects it in place before computing the
 * timing.
 */
#include "game/shell/GameSettings.h"

#include <algorithm>

#include "data/Report.h"

GAME_SETTINGS g_GameSettings = {};

const char *const kSystemIniFailedText =
    "System.ini の読み込みに失敗しました！\nSystem.ini のバージョンが古い可能性があります。";

bool LoadGameSettings(const char *path, GAME_SETTINGS &settings, const VECTOR_CLASS<cIni> &keys)
{
    SetSystemIniDefaults(settings, keys);
    if (ReadSystemIni(path, settings, keys))
        return true;
    WriteReportEcMsg("%s", kSystemIniFailedText);
    // A half-read file is not trusted: the lines before the failure may
    // belong to an older layout of the key table.
    SetSystemIniDefaults(settings, keys);
    return false;
}

GAME_FRAME_SETUP NormaliseGameSettings(GAME_SETTINGS &settings)
{
    // A VSync of 3 becomes 1, which together with Direct3D then also forces 60 frames.
    if (settings.nVSync >= 2)
        settings.nVSync = 1;
    if (settings.nDirect3D && settings.nVSync == 1)
        settings.nFrameRate = 60;
    else
        settings.nFrameRate = std::clamp<int32_t>(settings.nFrameRate, kMinFrameRate, kMaxFrameRate);

    GAME_FRAME_SETUP setup;
    setup.bWindowed = settings.nWindowMode != 0;
    setup.nFps = settings.nFrameRate;
    setup.dFpsRate = setup.nFps / 60.0;
    setup.dFpsInverse = 60.0 / setup.nFps;
    // The fade speed is truncated: 30 fps gives an inverse of 2.0 and a speed of 20, while 45 fps
    // gives 1.333 and a speed of 13.
    setup.nFadeSpeed = static_cast<int32_t>(setup.dFpsInverse * 10.0);
    return setup;
}
