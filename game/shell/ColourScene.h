#pragma once
// A scene that only fills the screen with its own colour, standing in for a
// scene type whose real scene is not there yet. It has the shape of every
// scene: fade-in, main phase, fade-out, which switches to the next type.
#include <cstdint>

#include "game/shell/GameScene.h"

class cColourScene : public cScene {
public:
    cColourScene(int type, uint32_t colour, int buttonMask)
        : m_nType(type), m_dwColour(colour), m_nButtonMask(buttonMask) {}
    void Frame() override;
    void FadeIn() override;
    void FadeOut() override;
    // Leaves for another scene type: next type, then the fade-out.
    void ChangeTo(int type);

    int m_nType;
    uint32_t m_dwColour;
    int m_nButtonMask;
    int m_nMainFrames = 0;  // frames the main phase has run

private:
    void PhaseFadeIn() { FadeIn(); }
    void PhaseMain();
    void PhaseFadeOut() { FadeOut(); }
    static const ScenePhase<cColourScene> kPhases[3];
};

// Test seam: the next colour scene to run its main phase leaves for this
// scene type (-1: none). Nothing in the program sets it.
void RequestColourSceneChange(int type);
