#pragma once
// The options scene (scene type 5), reached from the title: the music
// switch and the sound-effect volume in eleven steps, written to
// "user_data\\Option.dat" when the scene ends.
#include "data/Containers.h"
#include "game/shell/GameScene.h"
#include "game/shell/Surface.h"

class cOptionScene : public cScene {
public:
    cOptionScene();
    ~cOptionScene() override;
    void Frame() override;
    void Enter() override;
    void FadeIn() override;
    void FadeOut() override;
    void PhaseMain();
    // The shown items (positions in the option command list, in list order;
    // position 0 alone when none is shown).
    void BuildItems();
    void BuildCanvas();
    void DrawCanvas();
    // At the fade-out: a music manager that runs while the switch is off is
    // released; one that is off while the switch is on is set up again with
    // the title music. Either way the remembered music request is cleared.
    static void ApplyBgmOption();

    int m_nStep = 0;         // 0 start, 1 choosing, 2 changing a value
    int m_nItemCount = 0;
    int m_nItem[3] = {};     // positions: 0 music switch, 1 sound-effect step, 2 back
    int m_nSelected = 0;
    int m_nSaved = 0;        // the value before the change
    int *m_lpEdited = nullptr;
    int m_nMin = 0, m_nMax = 0;
    VECTOR_CLASS<SURFACE_DATA> m_vSurface;  // [0] the canvas
    VECTOR_CLASS<SURFACE_INFO> m_vSurfaceInfo;

private:
    void DrawScreen();
    void ApplyVolume();
    static const ScenePhase<cOptionScene> kPhases[3];
};

cScene *NewOptionScene();
