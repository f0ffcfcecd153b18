#pragma once
// The world-map scene (scene type 2): the party marker walks one chip at a
// time over the project's world map; world events show the picture of their
// active page, block the way (walls) or open stages (entrances). Stepping
// on or choosing an entrance asks whether to challenge the stage; cancel
// returns to the preparation scene.
#include "data/Cursor.h"
#include "game/battle/CompareValue.h"  // the pages' variable conditions
#include "game/shell/BackView.h"
#include "game/shell/GameScene.h"

class cWorldEvent;
class cWorldEventPage;

// The chip-layer index of a cell: the column clamped to the map, a negative
// row gives the column alone, else the row clamped to the last and shifted
// by the map's row shift.
int GetWorldCellIndex(int column, int row);
// The placed world event on the cursor's cell, or null.
cWorldEvent *FindWorldEventAtCursor(const CURSOR_MEMORY &cursor);

class cWorldMapScene : public cScene {
public:
    enum Phase { kPhaseFadeIn = 0, kPhaseWalk = 1, kPhaseEnterStage = 2, kPhaseFadeOut = 3, kPhaseCount = 4 };
    enum Facing { kFaceDown = 0, kFaceUp = 1, kFaceLeft = 2, kFaceRight = 3 };
    // The marker's screen cell, and the scroll's offset from the cursor.
    static constexpr int kMarkerX = 288, kMarkerY = 224;
    static constexpr int kScrollDX = 9, kScrollDY = 7;

    cWorldMapScene();
    ~cWorldMapScene() override;
    void Frame() override;
    void Enter() override;
    void FadeIn() override;
    void FadeOut() override;
    void PhaseWalk();
    void PhaseEnterStage();

    // The event's first page whose conditions hold, or null.
    static cWorldEventPage *FindActivePage(cWorldEvent *event);
    static bool IsStageCleared(const cWorldEventPage &page);
    static bool IsPassable(const cWorldEventPage &page);
    // One walk step of the cursor record (the party's saved cursor, the
    // facing, blocking, the scroll).
    void MoveCursor(CURSOR_MEMORY &cursor, uint16_t direction);
    // The event under the cursor and its active page, looked up again.
    void LookUpCursorEvent();
    // Back from the stage question to walking (see the .cpp).
    void BackToWalking();

    int m_nScrollX = 0, m_nScrollY = 0;
    int m_nFacing = kFaceDown;
    cWorldEvent *m_lpEvent = nullptr;
    cWorldEventPage *m_lpPage = nullptr;
    CURSOR_MEMORY m_KeptCursor = {};
    BACK_VIEW m_BackView;
    int m_nDrawnScrollX = 0, m_nDrawnScrollY = 0;  // the scroll the work surface shows

private:
    void SetScrollFromCursor();
    void RedrawIfScrolled();
    void DrawWorkSurface();
    void Draw();
    void DrawQuestion();
    static const ScenePhase<cWorldMapScene> kPhases[kPhaseCount];
};

cScene *NewWorldMapScene();
