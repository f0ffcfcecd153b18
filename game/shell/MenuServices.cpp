/*
 * Holds the scenes' shared cursor stack and two small services: a sound effect either played at
 * once or handed to the running event thread, and a music request sent to the main window unless
 * it repeats a kept track.
 */
#include "game/shell/MenuServices.h"

#include <windows.h>

#include "data/Report.h"
#include "framework/SoundEffects.h"
#include "game/shell/GameMusic.h"
#include "game/shell/GameScene.h"
#include "game/shell/Thread.h"

CURSOR_CLASS g_Cursor;

void PlaySoundOrQueue(int id)
{
    if (g_EventThread.Running()) {
        g_EventThread.PostRequest(REQ_SE, id, 0);
        return;
    }
    if (id >= 0 && id < g_vecSoundEffects.Count()) g_vecSoundEffects[id].Play(0);
}

void GAME_CLASS::RequestBgm(int music, unsigned char keep, int command)
{
    if (music != 0 && keep && music == m_nLastBgm && m_nLastBgmKeep) return;
    m_nLastBgm = music;
    m_nLastBgmKeep = keep;
    SendMessageA(g_hMainWnd, WM_MUSIC_COMMAND, WPARAM(command), 0);
}
