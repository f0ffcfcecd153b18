/*
 * Runs the options screen as three phases, picked by m_nPhase through kPhases: fade in, the menu,
 * then fade out. Enter requests the option music, builds the list of shown items and draws
 * everything once into a single 640 x 480 canvas surface. Each menu frame blits that canvas and
 * then adds the cursor sprites. The canvas is redrawn only when a value changes or the surface was
 * recreated. Values are edited in place in g_Option, and the prior value is kept for cancel. After
 * the fade-out the music switch is applied, the options are saved and the scene change is
 * finished.
 */
#include "game/menus/OptionScene.h"

#include <new>

#include "data/Motion.h"
#include "data/ProjectPaths.h"
#include "data/Report.h"
#include "data/System.h"
#include "data/SystemRecords.h"
#include "framework/TextRules.h"
#include "game/battle/Party.h"
#include "game/shell/Blit.h"
#include "game/shell/Effects.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameMusic.h"
#include "game/shell/GameOption.h"
#include "game/shell/GameSettings.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"
#include "game/shell/Tone.h"

namespace {

// Positions in the option command list. m_nItem holds such positions, so these are compared with
// its entries, not with screen rows.
constexpr int kItemMusic = 0;
constexpr int kItemSe = 1;
constexpr int kItemBack = 2;
constexpr int kAccessoryImage = 11;
// Bits of the input's m_wButton.
constexpr int kDecide = 1;
constexpr int kCancel = 2;

const VECTOR_CLASS<cCmd> &OptionCommands() { return g_System.m_vecOptionCmd; }

}  // namespace

const ScenePhase<cOptionScene> cOptionScene::kPhases[3] = {&cOptionScene::FadeIn, &cOptionScene::PhaseMain,
                                                            &cOptionScene::FadeOut};

// Only one canvas surface is ever added, so room for exactly one is reserved.
cOptionScene::cOptionScene()
{
    m_vSurface.reserve(1);
    m_vSurfaceInfo.reserve(1);
}

cOptionScene::~cOptionScene()
{
    ReleaseSurfaceVector(m_vSurface);
}

void cOptionScene::Frame()
{
    // m_nPhase indexes kPhases: 0 runs FadeIn, 1 runs PhaseMain and 2 runs FadeOut.
    RunSceneFrame(*this, 3, kPhases);
}

void cOptionScene::BuildItems()
{
    m_nItemCount = 0;
    // Takes the positions of the first three enabled commands in list order. For example, with
    // only commands 0 and 2 enabled, m_nItem becomes {0, 2} and the count becomes 2.
    for (int i = 0; i < OptionCommands().Count() && m_nItemCount < 3; ++i)
        if (OptionCommands()[i].m_bEnable) m_nItem[m_nItemCount++] = i;
    // This fallback keeps at least one row for the cursor to sit on.
    if (m_nItemCount == 0) {
        m_nItem[0] = kItemMusic;
        m_nItemCount = 1;
    }
}

void cOptionScene::Enter()
{
    g_Game.RequestBgm(g_System.m_vecBgm.At(kMusicOption),
                      static_cast<unsigned char>(g_System.m_vecBgmLoop.At(kMusicOption)), kMusicOption);
    g_Cursor.Reset();
    BuildItems();
    g_Party.m_nWindowColor = g_System.m_sWindowHue;
    g_Party.m_nWindowBright = g_System.m_sWindowBright;
    // The party's window tone is copied from the system settings with alpha at its maximum of 255,
    // then applied before the canvas is drawn.
    g_Party.m_nWindowAlpha = 255;
    ApplyWindowTone(WindowToneFromParty(g_Party.m_nWindowColor, g_Party.m_nWindowBright, g_Party.m_nWindowAlpha));
    BuildCanvas();
    m_nStep = 0;
}

void cOptionScene::BuildCanvas()
{
    ReleaseSurfaceVector(m_vSurface);
    m_vSurfaceInfo.clear();
    // On failure the main window is asked to close and m_vSurface stays empty, which makes
    // DrawCanvas and DrawScreen return at once.
    if (!AddBlankSurface(m_vSurface, m_vSurfaceInfo, 640, 480, 0, 0, 0, 0)) {
        CloseMainWindow(CloseReaction::PostCloseMessage);
        return;
    }
    DrawCanvas();
}

void cOptionScene::DrawCanvas()
{
    if (m_vSurface.empty()) return;
    SURFACE_DATA *canvas = &m_vSurface[0];
    DDFillSurface(canvas, 0xFF000000u);
    g_Font[4].DrawBox(canvas, 1, 1, 638, 478);
    const char *title = g_System.m_vecTitleCmd.Count() > 2 ? g_System.m_vecTitleCmd[2].m_strName.c_str() : "";
    // Centres the title on x 320, counting 32 pixels per character: a 6-character title starts at
    // 320 - 96 = 224.
    g_Font[4].Printf(canvas, 320 - CountTextChars(title) * 32 / 2, 32, "%s", title);
    for (int i = 0; i < m_nItemCount; ++i) {
        const int item = m_nItem[i];
        // A position past the command list prints an empty name; with an empty list the fallback
        // position 0 is such a case.
        const char *name = item < OptionCommands().Count() ? OptionCommands()[item].m_strName.c_str() : "";
        g_Font[2].Printf(canvas, 64, 96 + 16 * i, "%s", name);
        if (item == kItemMusic)
            g_Font[2].Printf(canvas, 208, 96 + 16 * i, "%s", g_Option.m_bBgm == 1 ? "ON" : "OFF");
        else if (item == kItemSe)
            g_Font[2].Printf(canvas, 208, 96 + 16 * i, "%d", g_Option.m_nSeStep);
    }
}

void cOptionScene::DrawScreen()
{
    if (!g_DD.lpDevice || m_vSurface.empty()) return;
    // A recreated surface must be repainted, so the canvas is redrawn before it is shown and the
    // flag is cleared.
    if (m_vSurface[0].bRecreated) {
        DrawCanvas();
        m_vSurface[0].bRecreated = 0;
    }
    DDBlt(&g_DD.sdBackBuffer, 0, 0, 640, 480, &m_vSurface[0], 0, 0, DDBLT_PLAIN);
}

void cOptionScene::FadeIn()
{
    DrawScreen();
    // Stays in phase 0, drawing every frame, until the fade reports that it is complete.
    if (DDFadeIn(g_Game.m_nFadeSpeed)) m_nPhase = 1;
}

void cOptionScene::ApplyVolume()
{
    SetSoundEffectVolume(g_Option.GetVolumeDb());
}

void cOptionScene::PhaseMain()
{
    const INPUT_STATE &input = g_vecInput.At(0);
    CURSOR_MEMORY &cursor = *g_Cursor.m_lpCurrent;
    switch (m_nStep) {
    case 0:
        // Step 0 only resets the cursor memory and draws nothing this frame.
        cursor.Clear();
        m_nStep = 1;
        return;
    case 1:
        // Moves over one column of m_nItemCount rows, 16 pixels apart from y 96, which matches the
        // item rows drawn in DrawCanvas.
        g_Cursor.MoveGrid(input.m_wDirection, 48, 96, 0, 16, 1, m_nItemCount);
        PlayCursorSE(input.m_wDirection, 2, 0);
        if (input.m_wButton & kDecide) {
            PlaySystemSE(1);
            // The cursor row maps to a command position through m_nItem. A position other than 0,
            // 1 or 2 only plays the sound and stays in step 1.
            m_nSelected = m_nItem[g_Cursor.m_lpCurrent->nRow];
            if (m_nSelected == kItemBack) {
                g_Game.m_nNextType = kSceneTitle;
                m_nStep = 0;
                m_nPhase = 2;
            } else if (m_nSelected == kItemMusic || m_nSelected == kItemSe) {
                // m_lpEdited points straight into g_Option, so each change takes effect at once.
                // m_nSaved keeps the old value for cancel, and a new cursor level is pushed for
                // the value.
                m_lpEdited = m_nSelected == kItemMusic ? &g_Option.m_bBgm : &g_Option.m_nSeStep;
                m_nMin = 0;
                m_nMax = m_nSelected == kItemMusic ? 1 : 10;
                m_nSaved = *m_lpEdited;
                g_Cursor.Push(0);
                m_nStep = 2;
            }
        } else if (input.m_wButton & kCancel) {
            PlaySystemSE(2);
            g_Game.m_nNextType = kSceneTitle;
            m_nStep = 0;
            m_nPhase = 2;
        } else {
            // The screen and the arrow are drawn only on frames without a button press.
            DrawScreen();
            if (g_DD.lpDevice)
                DDBlt(&g_DD.sdBackBuffer, cursor.nX, cursor.nY, 16, 16, &g_SystemSurface[kAccessoryImage], 64, 0,
                      DDBLT_TRANSPARENT);
        }
        return;
    case 2: {
        int change = 0;
        // Up raises the value and down lowers it by one; with both bits set, down wins.
        // AddWrapValue gets the bounds 0..1 for music or 0..10 for the sound-effect step.
        if (input.m_wDirection & kInputUp) change = 1;
        if (input.m_wDirection & kInputDown) change = -1;
        if (change && m_lpEdited) {
            AddWrapValue(m_lpEdited, change, m_nMin, m_nMax);
            // The volume follows every step, so the change is heard while editing. The music
            // switch acts only at fade-out.
            if (m_lpEdited == &g_Option.m_nSeStep) ApplyVolume();
            DrawCanvas();
        }
        PlayCursorSE(input.m_wDirection, 2, 0);
        if (input.m_wButton & kDecide) {
            PlaySystemSE(1);
            g_Cursor.Pop(1);
            m_nStep = 1;
        } else if (input.m_wButton & kCancel) {
            PlaySystemSE(2);
            if (m_lpEdited) {
                *m_lpEdited = m_nSaved;
                if (m_lpEdited == &g_Option.m_nSeStep) ApplyVolume();
            }
            g_Cursor.Pop(1);
            m_nStep = 1;
            DrawCanvas();
        } else {
            DrawScreen();
            if (g_DD.lpDevice) {
                // The row being changed is the level below the value's own.
                const CURSOR_MEMORY &row = g_Cursor.m_lpPrevious ? *g_Cursor.m_lpPrevious : *g_Cursor.m_lpCurrent;
                DDBlt(&g_DD.sdBackBuffer, row.nX, row.nY, 16, 16, &g_SystemSurface[kAccessoryImage], 80, 0,
                      DDBLT_TRANSPARENT);
                // The arrow sits at x 192, just left of the value column at 208.
                DDBlt(&g_DD.sdBackBuffer, 192, row.nY, 16, 16, &g_SystemSurface[kAccessoryImage], 64, 0,
                      DDBLT_TRANSPARENT);
            }
        }
        return;
    }
    default:
        return;
    }
}

void cOptionScene::ApplyBgmOption()
{
    // Acts only when the music manager's state and the switch disagree. The early return leaves
    // the remembered music untouched.
    if (g_Bgm.m_bEnable && g_Option.m_bBgm == 0) {
        g_Bgm.Release();
    } else if (!g_Bgm.m_bEnable && g_Option.m_bBgm == 1) {
        InitGameMusic(g_GameSettings.nMidiDirectMusic);
    } else {
        return;
    }
    g_Game.m_nLastBgm = 0;
    g_Game.m_nLastBgmKeep = 0;
}

void cOptionScene::FadeOut()
{
    // Nothing below runs until the fade has finished, so the options are saved once.
    if (!DDFadeOut(g_Game.m_nFadeSpeed)) return;
    if (g_DD.lpDevice) DDFillSurface(&g_DD.sdBackBuffer, 0xFF000000u);
    ApplyBgmOption();
    g_Option.Save(g_strPathOption);
    g_Cursor.Reset();
    g_Game.FinishSceneChange(kSceneOption);
}

cScene *NewOptionScene()
{
    // The nothrow form of new returns null instead of throwing when allocation fails.
    return new (std::nothrow) cOptionScene();
}
