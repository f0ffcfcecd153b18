/*
 * Runs the title scene as four phases that RunSceneFrame steps once a frame: fade in, the command
 * menu, the load list and fade out. Enter starts the title music, loads the title pictures, builds
 * the menu on its own surface and puts the cursor on the last chosen command. Every frame,
 * DrawTitle lays the title picture and then that surface on the back buffer, redrawing the menu
 * first when its surface was recreated. A chosen command sets the next scene and moves to fade
 * out, which finishes the scene change; the load list pushes a cursor level, and cancel pops it.
 * NewGame resets the party and the roster to the database's start state before the initial event
 * runs.
 */
#include "game/menus/TitleScene.h"

#include <oleauto.h>

#include <algorithm>
#include <new>

#include "data/Enemy.h"
#include "data/Event.h"
#include "data/Friend.h"
#include "data/Project.h"
#include "data/Report.h"
#include "data/Skill.h"
#include "data/SkillList.h"
#include "data/System.h"
#include "data/SystemRecords.h"
#include "data/WorldMap.h"
#include "framework/TextRules.h"
#include "game/map/EventCommon.h"
#include "game/battle/Party.h"
#include "game/menus/SaveSlots.h"
#include "game/shell/Blit.h"
#include "game/shell/Effects.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameMusic.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"
#include "game/shell/Tone.h"

namespace {

constexpr int kTitleImage = 8;
constexpr int kModeImage = 9;
constexpr int kAccessoryImage = 11;
constexpr int kMenuFont = 4;
constexpr int kRow = 32;
constexpr int kListRowH = 16;
constexpr int kListMaxRows = 20;
constexpr int kDecide = 1;  // button bits
constexpr int kCancel = 2;
constexpr uint32_t kBoxColour = 0xFFFAFAFAu;

const VECTOR_CLASS<cCmd> &TitleCommands() { return g_System.m_vecTitleCmd; }

// Takes the window hue and brightness from the system defaults with the given transparency, stores
// all three on the party and applies the tone built from them.
void ApplyDefaultTone(cParty &party, int transparency)
{
    party.m_nWindowColor = g_System.m_sWindowHue;
    party.m_nWindowBright = g_System.m_sWindowBright;
    party.m_nWindowAlpha = transparency;
    ApplyWindowTone(WindowToneFromParty(party.m_nWindowColor, party.m_nWindowBright, party.m_nWindowAlpha));
}

// Gives the stamp as an OLE variant date, where a later time is a larger number.
double StampTime(const SYSTEMTIME &stamp)
{
    // An empty stamp (a file from before the stamp) is no date, whatever
    // the conversion makes of it.
    if (stamp.wMonth < 1 || stamp.wMonth > 12 || stamp.wDay < 1 || stamp.wDay > 31) return 0.0;
    double t = 0.0;
    SYSTEMTIME copy = stamp;
    // A failed conversion also counts as no date, so such a slot can never become the newest.
    if (!SystemTimeToVariantTime(&copy, &t)) return 0.0;
    return t;
}

}  // namespace

// Indexed by m_nPhase: 0 fade in, 1 menu, 2 load list, 3 fade out. The phase methods move between
// them by setting m_nPhase.
const ScenePhase<cTitleScene> cTitleScene::kPhases[4] = {
    &cTitleScene::FadeIn, &cTitleScene::PhaseMenu, &cTitleScene::PhaseLoad, &cTitleScene::FadeOut};

int FindNewestSlot(const VECTOR_CLASS<cSaveFileInfo> &infos, int &top)
{
    // The search starts on slot 0 at time 0.0, so only a valid slot with a stamp that converts can
    // replace it; the strict comparison keeps the lower slot on a tie.
    int slot = 0;
    double latest = 0.0;
    for (int i = 0; i < infos.Count(); ++i) {
        if (!infos[i].m_bValid) continue;
        const double t = StampTime(infos[i].m_stTime);
        if (t > latest) {
            latest = t;
            slot = i;
            // A newest slot past the first 20 rows scrolls the list: slot 30 gives top 19, which
            // puts the cursor on the window's twelfth row.
            if (i >= kListMaxRows) top = i - 11;
        }
    }
    return slot;
}

// The menu starts at kTitleMenuPos; Enter may move its x for the mode picture.
cTitleScene::cTitleScene() : m_nMenuX(kTitleMenuPos.x), m_nMenuY(kTitleMenuPos.y)
{
    // Surface records are registered by address: no later growth moves them.
    m_vSurface.reserve(1);
    m_vSurfaceInfo.reserve(1);
}

cTitleScene::~cTitleScene()
{
    // Releases the two title pictures Enter loaded and the menu surface.
    DDReleaseSurface(&g_SystemSurface[kTitleImage]);
    DDReleaseSurface(&g_SystemSurface[kModeImage]);
    ReleaseSurfaceVector(m_vSurface);
}

void cTitleScene::Frame()
{
    RunSceneFrame(*this, 0x33, kPhases);
}

int cTitleScene::MenuRows() const
{
    return cCmd::GetCmdCount(TitleCommands());
}

void cTitleScene::Enter()
{
    // Requests the title music with its loop setting from the system data.
    g_Game.RequestBgm(g_System.m_vecBgm.At(kMusicTitle), static_cast<unsigned char>(g_System.m_vecBgmLoop.At(kMusicTitle)),
                      kMusicTitle);
    // A failed picture load asks the main window to close.
    if (!DDLoadSurfaceList(g_SystemSurface, kTitleImages, 2)) CloseMainWindow(CloseReaction::PostCloseMessage);
    ApplyDefaultTone(g_Party, g_System.m_sWindowAlpha);
    // With the mode picture, the menu is centred on x 288 by the strip width: a strip 256 pixels
    // wide puts it at 160.
    if (g_System.m_bShowModeImage) m_nMenuX = 288 - g_SystemSurface[kModeImage].nWidth / 2;
    if (CreateMenuSurface()) DrawMenu();
    m_bLatch = 0;
    g_Cursor.Reset();
    // The cursor returns to the row of the last chosen command, and its pixel position follows
    // from that row: row 2 is 64 pixels below the menu's top.
    g_Cursor.m_lpCurrent->nRow = cCmd::GetCursorPos(g_Game.m_nLastTitleCommand, TitleCommands());
    g_Cursor.m_lpCurrent->nX = m_nMenuX;
    g_Cursor.m_lpCurrent->nY = m_nMenuY + kRow * g_Cursor.m_lpCurrent->nRow;
}

bool cTitleScene::CreateMenuSurface()
{
    const int rows = MenuRows();
    int width;
    if (g_System.m_bShowModeImage) {
        // The left 32 pixels of the menu hold the cursor. Text commands take 32 pixels per
        // character of the longest enabled name plus 34, so 6 characters give 226.
        width = g_SystemSurface[kModeImage].nWidth + 32;
    } else {
        int longest = 0;
        for (const cCmd &cmd : TitleCommands())
            if (cmd.m_bEnable) longest = std::max(longest, CountTextChars(cmd.m_strName.c_str()));
        width = 32 * longest + 34;
    }
    // The old surface is released and its record cleared before adding, so the vector reuses its
    // single reserved slot and no registered address moves.
    ReleaseSurfaceVector(m_vSurface);
    m_vSurfaceInfo.clear();
    // One 32-pixel row per command plus 2 pixels of border. A failed surface closes the main
    // window and skips drawing the menu.
    if (!AddBlankSurface(m_vSurface, m_vSurfaceInfo, width, kRow * rows + 2, 1, 0, 0, 0)) {
        CloseMainWindow(CloseReaction::PostCloseMessage);
        return false;
    }
    return true;
}

void cTitleScene::DrawMenu()
{
    if (m_vSurface.empty()) return;
    SURFACE_DATA *menu = &m_vSurface[0];
    const int rows = MenuRows();
    // The colour key clears the colour-keyed menu to see-through: the title
    // picture shows around the strips and the box.
    const uint32_t clear = g_DD.lpDevInfo ? g_DD.lpDevInfo->dwTransKey : 0;
    if (g_System.m_bShowModeImage) {
        DDFillSurface(menu, clear);
        SURFACE_DATA *strips = &g_SystemSurface[kModeImage];
        // Row i copies strip GetCmdNum(i) out of the mode picture, so each row shows the picture
        // of the command it stands for.
        for (int i = 0; i < rows; ++i)
            DDBlt(menu, 32, kRow * i, strips->nWidth, kRow, strips,
                  0, kRow * cCmd::GetCmdNum(i, TitleCommands()), DDBLT_PLAIN);
        return;
    }
    DDFillSurface(menu, clear);
    // The window box is inset by one pixel on each side inside the see-through surface.
    DDDrawBox(menu, 1, 1, menu->nWidth - 2, menu->nHeight - 2, &g_SystemSurface[kWindowSkinImage], 1, kBoxColour);
    FONT_CLASS &font = g_Font[kMenuFont];
    for (int i = 0; i < rows; ++i) {
        const int n = cCmd::GetCmdNum(i, TitleCommands());
        font.Printf(menu, 32, kRow * i, "%s", TitleCommands().At(n).m_strName.c_str());
    }
}

void cTitleScene::DrawTitle()
{
    if (!g_DD.lpDevice) return;
    SURFACE_DATA *back = &g_DD.sdBackBuffer;
    DDBlt(back, 0, 0, 640, 480, &g_SystemSurface[kTitleImage], 0, 0, DDBLT_PLAIN);
    if (m_vSurface.empty()) return;
    // A recreated surface has lost its contents, so the menu is redrawn before use and the flag is
    // cleared.
    if (m_vSurface[0].bRecreated) {
        DrawMenu();
        m_vSurface[0].bRecreated = 0;
    }
    DDBlt(back, m_nMenuX, m_nMenuY, m_vSurface[0].nWidth, m_vSurface[0].nHeight, &m_vSurface[0], 0, 0,
          DDBLT_TRANSPARENT);
}

void cTitleScene::FadeIn()
{
    DrawTitle();
    // The menu phase starts once the fade-in reports that it is complete.
    if (DDFadeIn(g_Game.m_nFadeSpeed)) m_nPhase = 1;
}

void cTitleScene::PhaseMenu()
{
    const INPUT_STATE &input = g_vecInput.At(0);
    // The cursor moves on a grid of one column and MenuRows rows, 32 pixels apart.
    g_Cursor.MoveGrid(input.m_wDirection, m_nMenuX, m_nMenuY, 0, kRow, 1, MenuRows());
    PlayCursorSE(input.m_wDirection, 2, 0);
    // Without decide, the frame only draws the title and the cursor picture.
    if (!(input.m_wButton & kDecide)) {
        DrawTitle();
        if (g_DD.lpDevice)
            DDBlt(&g_DD.sdBackBuffer, g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY, 32, 32,
                  &g_SystemSurface[kAccessoryImage], 0, 0, DDBLT_TRANSPARENT);
        return;
    }
    PlaySystemSE(1);
    const int command = cCmd::GetCmdNum(g_Cursor.m_lpCurrent->nRow, TitleCommands());
    // The command is remembered so that the next Enter puts the cursor back on it.
    g_Game.m_nLastTitleCommand = command;
    // Commands: 0 starts a new game and goes to the preparation scene, 1 opens the load list, 2
    // goes to the options scene, and 3 posts WM_CLOSE while staying in the menu phase.
    switch (command) {
    case 0:
        NewGame();
        g_Game.m_nNextType = kSceneReady;
        m_nPhase = 3;
        break;
    case 1:
        // The pushed cursor level keeps the menu cursor for cancel to restore; a cleared latch
        // makes PhaseLoad read the slots on its first frame.
        g_Cursor.Push(0);
        m_nPhase = 2;
        m_bLatch = 0;
        break;
    case 2:
        g_Game.m_nNextType = kSceneOption;
        m_nPhase = 3;
        break;
    case 3:
        PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
        break;
    default:
        break;
    }
}

void cTitleScene::PhaseLoad()
{
    // On its first frame the load list clears the cursor, rereads the save infos and puts the
    // cursor on the newest slot.
    if (!m_bLatch) {
        g_Cursor.m_lpCurrent->Clear();
        m_nListTop = 0;
        ReadSaveFileInfos(g_vecSaveFileInfo);
        g_Cursor.m_lpCurrent->nRow = FindNewestSlot(g_vecSaveFileInfo, m_nListTop);
        m_bLatch = 1;
    }
    // At most 20 rows are visible; longer lists scroll through m_nListTop.
    m_nListRows = std::min(g_vecSaveFileInfo.Count(), kListMaxRows);
    const INPUT_STATE &input = g_vecInput.At(0);
    g_Cursor.MoveList(input.m_wDirection, 1, m_nListTop, kTitleLoadListPos.y + kListRowH, kListRowH,
                      kTitleLoadListPos.x, m_nListRows, g_vecSaveFileInfo.Count(), 1, nullptr);
    PlayCursorSE(input.m_wDirection, 3, 0);
    const int slot = g_Cursor.m_lpCurrent->nRow;
    if (input.m_wButton & kDecide) {
        // An empty slot only buzzes; one that cannot be read says so in a
        // box and the list stays open on it.
        if (LoadSlotFromList(g_vecSaveFileInfo, slot) != kSlotLoaded) {
            PlaySystemSE(3);
            return;
        }
        PlaySystemSE(1);
        // The slot is remembered on the loaded party, and that party's own window tone is applied.
        g_Party.m_nLastSaveSlot = slot;
        ApplyWindowTone(WindowToneFromParty(g_Party.m_nWindowColor, g_Party.m_nWindowBright, g_Party.m_nWindowAlpha));
        g_Game.m_nNextType = kSceneReady;
        m_nPhase = 3;
        return;
    }
    // Cancel pops back to the menu cursor and clears the latch, so the next visit rereads the
    // slots.
    if (input.m_wButton & kCancel) {
        PlaySystemSE(2);
        g_Cursor.Pop(1);
        m_nPhase = 1;
        m_bLatch = 0;
        return;
    }
    DrawTitle();
    if (!g_DD.lpDevice) return;
    DrawSaveSlotList(&g_DD.sdBackBuffer, kTitleLoadListPos.x, kTitleLoadListPos.y, g_vecSaveFileInfo, m_nListTop,
                     m_nListRows);
    DDBlt(&g_DD.sdBackBuffer, g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY, 16, 16,
          &g_SystemSurface[kAccessoryImage], 64, 0, DDBLT_TRANSPARENT);
}

void cTitleScene::FadeOut()
{
    DrawTitle();
    if (!DDFadeOut(g_Game.m_nFadeSpeed)) return;
    // Once the fade is done, the back buffer is filled, the cursor reset and the change to the
    // next scene finished.
    if (g_DD.lpDevice) DDFillSurface(&g_DD.sdBackBuffer, 0xFF000000u);
    g_Cursor.Reset();
    g_Game.FinishSceneChange(kSceneTitle);
}

void cTitleScene::NewGame()
{
    // Every roster member gets default values and class 0; DrawMapChip draws nothing for a unit
    // with class 0.
    for (cFriend &member : g_vecRoster) {
        member.SetDefault();
        member.m_nClass = 0;
    }
    g_Party.ResetForNewGame();
    BindPartyValues(g_Party.m_vGVal);
    g_Party.SetMoney(0);
    g_Party.SetBonusGVal(0);
    g_Party.m_vStock.clear();
    // One stock list per skill list, each sized to that list's skill count.
    for (const cSkillList &list : g_vecSkillList)
        g_Party.m_vStock.push_back(VECTOR_CLASS<cHasSkill>(list.m_vSkill.size()));
    // The shop has goods lists for every skill list, so goods of any list
    // the initial event adds have a place.
    if (g_Party.m_vShopSkill.size() < g_vecSkillList.size()) g_Party.m_vShopSkill.resize(g_vecSkillList.size());
    g_Party.m_nWorldX = g_WorldMap.m_nStartX;
    g_Party.m_nWorldY = g_WorldMap.m_nStartY;
    g_Party.m_nRound = 0;
    g_Party.RegisterStartRecruits();
    g_Party.CopySituationMusic(g_System.m_vecBgm);
    g_Party.SetGrowthGVal(g_System.m_nDifficultyInit);
    // One defeat count per enemy, all set to zero.
    g_Party.m_vDefeated.assign(g_vecEnemy.size(), 0);
    ApplyDefaultTone(g_Party, g_System.m_sWindowAlpha);
    // The initial event runs last, so it sees the complete new-game state.
    RunInitialEvent(g_StartEvent);
}

cScene *NewTitleScene()
{
    // The nothrow form of new yields null when allocation fails.
    return new (std::nothrow) cTitleScene();
}
