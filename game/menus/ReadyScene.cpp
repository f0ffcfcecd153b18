/*
 * Runs the preparation scene's frame loop, where each frame calls the kPhases entry for m_nPhase.
 * Enter requests the scene's music, loads the map-chip image and the form background, copies the
 * preparation commands and places the cursor at the menu. PhaseMenu turns a chosen command into a
 * phase and pushes a cursor level, which ReturnToMenu pops again. Cancelling the menu goes through
 * PhaseMove to the world map. Choosing row 0 of the quit question goes to the title. Both paths
 * end in FadeOut, which hands the change to g_Game.
 */
#include "game/menus/ReadyScene.h"

#include <new>

#include "data/Database.h"
#include "data/EditConfig.h"
#include "data/Media.h"
#include "data/Project.h"
#include "data/Report.h"
#include "data/System.h"
#include "game/battle/Party.h"
#include "game/battle/UnitDatabase.h"
#include "game/menus/ReadyDraw.h"
#include "game/shell/Blit.h"
#include "game/shell/Effects.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"
#include "game/shell/PartyPanel.h"

namespace {

// Bits of INPUT_STATE::m_wButton: 1 is decide, 2 is cancel.
constexpr uint16_t kDecide = 1, kCancel = 2;
constexpr int kRowH = 16;
constexpr int kMapChipImage = 47;
constexpr int kBackImage = 3;
constexpr int kMusicSlot = 1;
constexpr uint32_t kGrey = 0xFF505050u;
constexpr int kCmdTraining = 9;
constexpr int kCmdScout = 4;
constexpr int kCmdRevive = 5;
constexpr int kFont = 2;

// The background record the system data names for this scene, or null.
const cEdBack *FormBack()
{
    // An index below 0 or past the database's background records gives null, so Enter loads no
    // background image and DrawBase draws none.
    const int n = g_System.m_nFormBack;
    return n >= 0 && n < g_Database.m_vBack.Count() ? &g_Database.m_vBack[n] : nullptr;
}

using readydraw::Back;
using readydraw::Term;
void DrawArrow(int x, int y) { readydraw::Arrow(x, y); }

}  // namespace

// The table is indexed by the Phase enum. Scout (6) and revive (7) both run PhaseHire.
const ScenePhase<cReadyScene> cReadyScene::kPhases[kPhaseCount] = {
    &cReadyScene::FadeIn,       &cReadyScene::PhaseMenu,   &cReadyScene::PhaseStatus, &cReadyScene::PhaseStock,
    &cReadyScene::PhaseShop,    &cReadyScene::PhaseLeader, &cReadyScene::PhaseHire,   &cReadyScene::PhaseHire,
    &cReadyScene::PhaseRelease, &cReadyScene::PhaseSave,   &cReadyScene::PhaseMove,   &cReadyScene::PhaseTraining,
    &cReadyScene::PhaseConfig,  &cReadyScene::PhaseHelp,   &cReadyScene::PhaseQuit,   &cReadyScene::FadeOut,
};

cReadyScene::cReadyScene() {}

// Releases the two system surface slots that Enter fills: the map chips and the form background.
cReadyScene::~cReadyScene()
{
    DDReleaseSurface(&g_SystemSurface[kMapChipImage]);
    DDReleaseSurface(&g_SystemSurface[kBackImage]);
}

void cReadyScene::Frame()
{
    RunSceneFrame(*this, 0xFF, kPhases);
}

void cReadyScene::Enter()
{
    // If the party's scene BGM list or the system's loop flags are too short for slot 1, music 0
    // and loop flag 0 are used.
    const int music = kMusicSlot < g_Party.m_vSceneBgm.Count() ? g_Party.m_vSceneBgm[kMusicSlot] : 0;
    const unsigned char keep =
        kMusicSlot < g_System.m_vecBgmLoop.Count() ? static_cast<unsigned char>(g_System.m_vecBgmLoop[kMusicSlot]) : 0;
    g_Game.RequestBgm(music, keep, kMusicSlot);
    const int chips[1] = {kMapChipImage};
    // Without the map-chip image the scene cannot draw, so a failed load asks the main window to
    // close.
    if (!DDLoadSurfaceList(g_SystemSurface, chips, 1)) CloseMainWindow(CloseReaction::PostCloseMessage);
    if (const cEdBack *back = FormBack()) LoadImageSlot(kBackImage, *back);
    m_vCmd = g_System.m_vecFormCmd;
    // In test play with training mode 1 or 2, command 9 (training) is enabled in m_vCmd, the list
    // this scene draws and reads.
    if (g_bTestPlay && (g_TestPlay.m_nTraining == 1 || g_TestPlay.m_nTraining == 2) && kCmdTraining < m_vCmd.Count())
        m_vCmd[kCmdTraining].m_bEnable = 1;
    for (cFriend &member : g_vecRoster) member.ClearMapState();
    // The cursor starts at the menu's first row, where FadeIn already draws the arrow.
    g_Cursor.Reset();
    g_Cursor.m_lpCurrent->nX = kMenuX;
    g_Cursor.m_lpCurrent->nY = kMenuY;
}

void cReadyScene::DrawMenu()
{
    if (SURFACE_DATA *back = Back()) cCmd::DrawCmdWindow(back, kMenuX, kMenuY, m_vCmd, 1);
}

void cReadyScene::DrawBase(int menu, int values)
{
    SURFACE_DATA *back = Back();
    if (!back) return;
    DDFillSurface(back, kGrey);
    if (const cEdBack *record = FormBack()) m_BackView.Draw(back, &g_SystemSurface[kBackImage], *record);
    if (menu) {
        DrawMenu();
        DrawPartyPanel(back, kPanelX, kPanelY, 0);
    }
    if (values) FormatPartyValues(back, kValuesX, kValuesY);
}

void cReadyScene::FadeIn()
{
    DrawBase(1, 1);
    DrawArrow(kMenuX, kMenuY);
    // The full screen is drawn each frame until DDFadeIn reports that the fade is done. Only then
    // does input start.
    if (DDFadeIn(g_Game.m_nFadeSpeed)) m_nPhase = kPhaseMenu;
}

void cReadyScene::PhaseMenu()
{
    const INPUT_STATE &input = g_vecInput.At(0);
    g_Cursor.MoveGrid(input.m_wDirection, kMenuX, kMenuY, 0, kRowH, 1, cCmd::GetCmdCount(m_vCmd));
    PlayCursorSE(input.m_wDirection, 2, 0);
    if (input.m_wButton & kDecide) {
        // GetCmdNum turns the cursor row into the command number that the phase numbering uses.
        const int n = cCmd::GetCmdNum(g_Cursor.m_lpCurrent->nRow, m_vCmd);
        // Scout with an empty recruit pool, or revive with no fallen allies, plays the error sound
        // and stays in the menu.
        if ((n == kCmdScout && g_Party.m_vRecruit.empty()) || (n == kCmdRevive && g_Party.m_vFallen.empty())) {
            PlaySystemSE(3);
            return;
        }
        PlaySystemSE(1);
        // Command n runs phase n + 2: command 4 (scout) gives phase 6, 5 gives 7, 9 (training)
        // gives 11. The phase's own cursor level is pushed here.
        m_nPhase = n + 2;
        m_nSubState = 0;
        g_Cursor.Push(0);
        return;
    }
    // Cancel pushes no cursor level and leaves through PhaseMove.
    if (input.m_wButton & kCancel) {
        PlaySystemSE(2);
        m_nSubState = 0;
        m_nPhase = kPhaseMove;
        return;
    }
    // Nothing is drawn on a frame that decided or cancelled. The next phase draws on the following
    // frame.
    DrawBase(1, 1);
    DrawArrow(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY);
}

void cReadyScene::BackTo(int sound, int subState)
{
    PlaySystemSE(sound);
    g_Cursor.Pop(1);
    m_nSubState = subState;
}

void cReadyScene::ReturnToMenu()
{
    g_Cursor.Pop(1);
    m_nSubState = 0;
    m_nPhase = kPhaseMenu;
}

void cReadyScene::PhaseShop()
{
    if (m_nSubState == 0) {
        g_Cursor.m_lpCurrent->Clear();
        m_nScrollTop = 0;
        m_Shop.Open(g_Party.m_vShopSkill);
        m_nSubState = 1;
    }
    // Update returns nonzero once the shop window closes.
    if (m_Shop.Update()) ReturnToMenu();
}

void cReadyScene::PhaseMove()
{
    g_Game.m_nNextType = kSceneWorldMap;
    m_nSubState = 0;
    m_nPhase = kPhaseFadeOut;
    // The fade starts in this same frame instead of waiting one more.
    FadeOut();
}

void cReadyScene::PhaseQuit()
{
    if (m_nSubState == 0) {
        g_Cursor.m_lpCurrent->Clear();
        // The question opens on row 1 (the second row, one kRowH below kQuitY), so a decide
        // without moving returns to the menu. Only row 0 leads to the title.
        g_Cursor.m_lpCurrent->nRow = 1;
        g_Cursor.m_lpCurrent->nX = kQuitX;
        g_Cursor.m_lpCurrent->nY = kQuitY + kRowH;
        m_nSubState = 1;
    }
    const INPUT_STATE &input = g_vecInput.At(0);
    g_Cursor.MoveGrid(input.m_wDirection, kQuitX, kQuitY, 0, kRowH, 1, 2);
    PlayCursorSE(input.m_wDirection, 2, 0);
    if (input.m_wButton & kDecide) {
        PlaySystemSE(1);
        if (g_Cursor.m_lpCurrent->nRow == 0) {
            g_Game.m_nNextType = kSceneTitle;
            m_nSubState = 0;
            m_nPhase = kPhaseFadeOut;
        } else {
            ReturnToMenu();
        }
        return;
    }
    if (input.m_wButton & kCancel) {
        PlaySystemSE(2);
        ReturnToMenu();
        return;
    }
    DrawBase(0, 0);
    if (SURFACE_DATA *back = Back()) {
        const std::string text = FormatFontText("%s\n%s", Term(19), Term(20));
        // Two rows centred on the screen: the box's top is the first row.
        g_Font[kFont].DrawTextBox(back, kQuitX, kQuitY, 0, 0, text.c_str(), kRowH);
    }
    DrawArrow(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY);
}

void cReadyScene::FadeOut()
{
    DrawBase(1, 1);
    // The full screen is redrawn under the fade until DDFadeOut reports that it is done.
    if (!DDFadeOut(g_Game.m_nFadeSpeed)) return;
    // The cursor stack stays: the next scene's Enter starts its own.
    g_Game.FinishSceneChange(kSceneReady);
    // After FinishSceneChange, -1 matches no entry of kPhases.
    m_nPhase = -1;
}

cScene *NewReadyScene()
{
    // With std::nothrow a failed allocation returns null instead of throwing.
    return new (std::nothrow) cReadyScene();
}
