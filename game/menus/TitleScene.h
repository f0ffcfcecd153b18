#pragma once
// The title scene (scene type 0): the title picture with the project's
// command menu (new game, load, options, quit, as the project enables them),
// a new game from the database's start state and the initial event, and the
// load list of the 99 slots opening on the newest save.
#include "data/Containers.h"
#include "game/shell/GameScene.h"
#include "game/shell/Surface.h"

class cSaveFileInfo;

class cTitleScene : public cScene {
public:
    cTitleScene();
    ~cTitleScene() override;
    void Frame() override;
    void Enter() override;
    void FadeIn() override;
    void FadeOut() override;
    void PhaseMenu();
    void PhaseLoad();
    // The game state of a new game (party, roster, stock, music, tone) and
    // the project's initial event.
    static void NewGame();

    int m_nListTop = 0;    // the load list's scroll top
    int m_nListRows = 0;   // its visible rows
    int m_nMenuX;          // the menu's position
    int m_nMenuY;
    VECTOR_CLASS<SURFACE_DATA> m_vSurface;  // [0] the menu
    VECTOR_CLASS<SURFACE_INFO> m_vSurfaceInfo;

private:
    void DrawTitle();
    bool CreateMenuSurface();
    void DrawMenu();
    int MenuRows() const;
    static const ScenePhase<cTitleScene> kPhases[4];
};

// The slot a load list opens on: the valid slot with the strictly latest
// stamp (a stamp that does not convert counts as 0.0; the lower slot wins a
// tie), 0 when there is none; top := slot - 11 for a slot of 20 or more.
int FindNewestSlot(const VECTOR_CLASS<cSaveFileInfo> &infos, int &top);

cScene *NewTitleScene();
