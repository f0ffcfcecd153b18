/*
 * Runs a colour scene through fade-in, main and fade-out, with m_nPhase choosing the phase. Each
 * main frame fills the back buffer and takes any pending change request; the fade-out hands the
 * scene's type to the game.
 */
#include "game/shell/ColourScene.h"

#include <atomic>

#include "game/shell/Blit.h"
#include "game/shell/Engine.h"

namespace {
std::atomic<int> s_request{-1};
}  // namespace

const ScenePhase<cColourScene> cColourScene::kPhases[3] = {
    &cColourScene::PhaseFadeIn, &cColourScene::PhaseMain, &cColourScene::PhaseFadeOut};

void RequestColourSceneChange(int type)
{
    s_request = type;
}

void cColourScene::Frame()
{
    RunSceneFrame(*this, m_nButtonMask, kPhases);
}

void cColourScene::FadeIn()
{
    m_nPhase = 1;
}

void cColourScene::PhaseMain()
{
    ++m_nMainFrames;
    if (g_DD.lpDevice) DDFillSurface(&g_DD.sdBackBuffer, m_dwColour);
    // The exchange clears the request, so only one scene acts on it.
    const int request = s_request.exchange(-1);
    if (request >= 0) ChangeTo(request);
}

void cColourScene::ChangeTo(int type)
{
    g_Game.m_nNextType = type;
    m_nPhase = 2;
}

void cColourScene::FadeOut()
{
    g_Game.FinishSceneChange(m_nType);
}
