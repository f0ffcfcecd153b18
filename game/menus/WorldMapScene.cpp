/*
 * Runs the world map as four phases: fade in, walking the marker, the question before entering a
 * stage, and fade out. The map is drawn once into a work surface for the current scroll: back
 * picture, chips, then the events that have an active page. Each frame copies that surface to the
 * screen with the marker on top, and the surface is redrawn only when the scroll changes or the
 * surface was recreated. Each move looks up the event and its active page under the cursor, and
 * that page decides walls, passage and stage entry. m_KeptCursor holds the cell the marker came
 * from, so a blocked move or a refused stage puts the marker back there.
 */
#include "game/menus/WorldMapScene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "data/DataFile.h"
#include "data/Database.h"
#include "data/Media.h"
#include "data/Project.h"
#include "data/Report.h"
#include "data/Stage.h"
#include "data/System.h"
#include "data/WorldMap.h"
#include "game/battle/Party.h"
#include "game/battle/UnitDatabase.h"
#include "game/shell/Blit.h"
#include "game/shell/Effects.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"

namespace {

constexpr uint16_t kDecide = 1, kCancel = 2;
constexpr uint16_t kAnyDirection = kCursorLeft | kCursorRight | kCursorUp | kCursorDown;
constexpr int kCell = 32;
constexpr int kScreenColumns = 20, kScreenRows = 15;
constexpr int kBackImage = 2;
constexpr int kChipImage = 44;
constexpr int kEventImage = 45;
constexpr int kWorldBackImage = 46;
constexpr int kWorkImage = 65;
constexpr int kAccessoryImage = 11;
constexpr int kMusicSlot = 1;
constexpr int kQuestionY = 272;
constexpr int kRowH = 16;
constexpr int kFont = 2;
constexpr int kPageStage = 0, kPageWall = 2;
// The marker switches between its two walking pictures every 40 frames.
constexpr int kWalkFrames = 40;

// The marker's picture cell by facing (down, up, left, right).
const POINT kMarkerSource[4] = {{0, 128}, {64, 128}, {64, 160}, {0, 160}};

const char *Term(int n)
{
    return n >= 0 && n < g_System.m_vecTerm.Count() ? g_System.m_vecTerm[n].c_str() : "";
}

// Null without a device, so the drawing calls skip their work.
SURFACE_DATA *Back() { return g_DD.lpDevice ? &g_DD.sdBackBuffer : nullptr; }

// The world map's back from the database, or null when its index is outside the table.
const cEdBack *WorldBack()
{
    const int n = g_WorldMap.m_nBack;
    return n >= 0 && n < g_Database.m_vBack.Count() ? &g_Database.m_vBack[n] : nullptr;
}

// The party's clear mark for a stage, or 0 for a stage outside the table.
int ClearMark(int stage)
{
    return stage >= 0 && stage < g_Party.m_vClear.Count() ? g_Party.m_vClear[stage] : 0;
}

int CommonValue(int n)
{
    return n >= 0 && n < g_Party.m_vGVal.Count() ? g_Party.m_vGVal[n] : 0;
}

bool ChipImpassable(int column, int row)
{
    // Cells outside the chip data and unknown chip numbers count as passable.
    const int cell = GetWorldCellIndex(column, row);
    if (cell < 0 || cell >= g_WorldMap.m_vecChip.Count()) return false;
    const int chip = g_WorldMap.m_vecChip[cell];
    return chip >= 0 && chip < g_WorldMap.m_vecWorldChip.Count() && g_WorldMap.m_vecWorldChip[chip].m_bImpassable;
}

// The world-back picture into its row, with the row's creation values;
// nothing (the row is optional) when the world map names none.
void LoadWorldBackPicture()
{
    SURFACE_DATA *sd = &g_SystemSurface[kWorldBackImage];
    // Released first, so a map without a picture keeps none of the previous one.
    DDReleaseSurface(sd);
    if (g_WorldMap.m_strBackImage.empty()) return;
    const SURFACE_INFO &info = kSystemImageTable[kWorldBackImage];
    std::snprintf(sd->szFileName, sizeof sd->szFileName, "%s", g_WorldMap.m_strBackImage.c_str());
    const int result = DDCreateSurfaceFromFile(sd, g_WorldMap.m_strBackImage.c_str(), info.bColorKey, g_DD.nDepth,
                                               info.nDDMemory, info.nTextureMemory, info.bAlias, info.bPalette,
                                               info.nMirrorWidth, info.nMirrorHeight, 0);
    // A failed creation releases the row again, leaving it empty.
    if (!DDCheckResult(result)) DDReleaseSurface(sd);
}

}  // namespace

int GetWorldCellIndex(int column, int row)
{
    // The column is clamped into 0 .. width - 1, and a negative row gives row 0. Rows are 1 <<
    // m_nShift cells apart: with shift 6, row 3 and column 5 give 192 + 5 = 197.
    column = std::max(0, std::min(column, g_WorldMap.m_nWidth - 1));
    if (row < 0) return column;
    row = std::min(row, g_WorldMap.m_nHeight - 1);
    return (row << g_WorldMap.m_nShift) + column;
}

cWorldEvent *FindWorldEventAtCursor(const CURSOR_MEMORY &cursor)
{
    return g_WorldMap.GetEventAt(cursor.nColumn, cursor.nRow);
}

const ScenePhase<cWorldMapScene> cWorldMapScene::kPhases[kPhaseCount] = {
    &cWorldMapScene::FadeIn, &cWorldMapScene::PhaseWalk, &cWorldMapScene::PhaseEnterStage,
    &cWorldMapScene::FadeOut};

cWorldMapScene::cWorldMapScene() {}

cWorldMapScene::~cWorldMapScene()
{
    // Releases the rows that Enter filled.
    for (int row : {kWorldBackImage, kChipImage, kEventImage, kWorkImage, kBackImage})
        DDReleaseSurface(&g_SystemSurface[row]);
}

void cWorldMapScene::Frame()
{
    RunSceneFrame(*this, 0x3F, kPhases);
}

cWorldEventPage *cWorldMapScene::FindActivePage(cWorldEvent *event)
{
    if (!event) return nullptr;
    for (cWorldEventPage &page : event->m_vecPage) {
        // Pages are tried in order. The first page whose stage condition holds (a stage of 1 or
        // more must be cleared) and whose common variable test holds (variable 0 means no test) is
        // active; if none holds, the event counts as absent.
        if (page.m_nAppearAfter >= 1 && !ClearMark(page.m_nAppearAfter)) continue;
        if (page.m_nCommonVar == 0) return &page;
        if (CompareValue(CommonValue(page.m_nCommonVar), page.m_nCommonVarValue, page.m_nCommonVarCompare))
            return &page;
    }
    return nullptr;
}

bool cWorldMapScene::IsStageCleared(const cWorldEventPage &page)
{
    return ClearMark(page.m_nStageNo) != 0;
}

bool cWorldMapScene::IsPassable(const cWorldEventPage &page)
{
    // A page can be passed either by its flag or after its stage is cleared.
    return page.m_bPassWithoutClear || IsStageCleared(page);
}

void cWorldMapScene::LookUpCursorEvent()
{
    m_lpEvent = FindWorldEventAtCursor(*g_Cursor.m_lpCurrent);
    m_lpPage = FindActivePage(m_lpEvent);
}

void cWorldMapScene::SetScrollFromCursor()
{
    // The scroll keeps the cursor cell kScrollDX columns and kScrollDY rows from the screen's top
    // left.
    m_nScrollX = g_Cursor.m_lpCurrent->nColumn - kScrollDX;
    m_nScrollY = g_Cursor.m_lpCurrent->nRow - kScrollDY;
}

void cWorldMapScene::RedrawIfScrolled()
{
    // The work surface is redrawn only when the scroll has moved since the last drawing.
    if (m_nScrollX != m_nDrawnScrollX || m_nScrollY != m_nDrawnScrollY) DrawWorkSurface();
}

void cWorldMapScene::Enter()
{
    // Scene music slot 1 comes from the party and its loop setting from the system data; a missing
    // entry gives 0.
    const int music = kMusicSlot < g_Party.m_vSceneBgm.Count() ? g_Party.m_vSceneBgm[kMusicSlot] : 0;
    const unsigned char keep =
        kMusicSlot < g_System.m_vecBgmLoop.Count() ? static_cast<unsigned char>(g_System.m_vecBgmLoop[kMusicSlot]) : 0;
    g_Game.RequestBgm(music, keep, kMusicSlot);
    LoadWorldBackPicture();
    const int images[3] = {kChipImage, kEventImage, kWorkImage};
    if (!DDLoadSurfaceList(g_SystemSurface, images, 3)) CloseMainWindow(CloseReaction::PostCloseMessage);
    if (const cEdBack *back = WorldBack()) LoadImageSlot(kBackImage, *back);
    for (cFriend &member : g_vecRoster) member.ResetAfterStage();
    g_Cursor.Reset();
    CURSOR_MEMORY &cursor = *g_Cursor.m_lpCurrent;
    // The cursor cell is the party's saved world position; its pixel position is the fixed marker
    // spot, because the map scrolls under the marker.
    cursor.nColumn = g_Party.m_nWorldX;
    cursor.nRow = g_Party.m_nWorldY;
    cursor.nX = kMarkerX;
    cursor.nY = kMarkerY;
    SetScrollFromCursor();
    m_nFacing = g_Party.m_nMarkerDir;
    // A facing outside down .. right falls back to down.
    if (m_nFacing < kFaceDown || m_nFacing > kFaceRight) m_nFacing = kFaceDown;
    LookUpCursorEvent();
    // The kept cursor starts on the entry cell, so a blocked first move returns there.
    m_KeptCursor = cursor;
    DrawWorkSurface();
    m_bLatch = 0;
}

void cWorldMapScene::DrawWorkSurface()
{
    // The drawn scroll is recorded before the early return, so RedrawIfScrolled does not retry
    // every frame without a surface.
    m_nDrawnScrollX = m_nScrollX;
    m_nDrawnScrollY = m_nScrollY;
    SURFACE_DATA *work = &g_SystemSurface[kWorkImage];
    if (!work->lpDT && !work->lpAlias) return;
    DDFillSurface(work, 0xFF000000u);
    if (const cEdBack *back = WorldBack()) m_BackView.DrawEx(work, &g_SystemSurface[kBackImage], *back, 0);
    if (g_WorldMap.m_bUseBackImage && g_SystemSurface[kWorldBackImage].lpDT) {
        // The picture is shifted by the scroll: a scroll of -2 draws it 64 pixels right from
        // source 0, and a scroll of 3 copies from source x 96 to x 0.
        DDBlt(work, std::max(0, -kCell * m_nScrollX), std::max(0, -kCell * m_nScrollY), 640, 480,
              &g_SystemSurface[kWorldBackImage], std::max(0, kCell * m_nScrollX), std::max(0, kCell * m_nScrollY),
              DDBLT_PLAIN);
    }
    DDBeginQueue(0);
    // Only cells inside the map are drawn; screen cells past its edges keep the back. Chip graphic
    // g is read from a grid 8 cells wide: g = 13 takes source (160, 32).
    for (int r = 0; r < kScreenRows; ++r) {
        for (int c = 0; c < kScreenColumns; ++c) {
            const int column = m_nScrollX + c, row = m_nScrollY + r;
            if (column < 0 || row < 0 || column >= g_WorldMap.m_nWidth || row >= g_WorldMap.m_nHeight) continue;
            const int cell = GetWorldCellIndex(column, row);
            if (cell >= g_WorldMap.m_vecChip.Count()) continue;
            const int chip = g_WorldMap.m_vecChip[cell];
            if (chip < 0 || chip >= g_WorldMap.m_vecWorldChip.Count()) continue;
            const int g = g_WorldMap.m_vecWorldChip[chip].m_nGraphic;
            DDBlt(work, kCell * c, kCell * r, kCell, kCell, &g_SystemSurface[kChipImage], kCell * (g % 8),
                  kCell * (g / 8), DDBLT_TRANSPARENT);
        }
    }
    // Events without an active page are not drawn. A cleared stage takes the second picture
    // column; the page's graphic picks the row.
    for (cWorldEvent &event : g_WorldMap.m_vecEvent) {
        const cWorldEventPage *page = FindActivePage(&event);
        if (!page) continue;
        DDBlt(work, kCell * (event.m_nX - m_nScrollX), kCell * (event.m_nY - m_nScrollY), kCell, kCell,
              &g_SystemSurface[kEventImage], IsStageCleared(*page) ? kCell : 0, kCell * page->m_nGraphic,
              DDBLT_TRANSPARENT);
    }
    DDFlushQueue();
    work->bRecreated = 0;
}

void cWorldMapScene::Draw()
{
    static int s_walkCounter = 0;
    // The counter cycles through 1 .. 80; above 40 the marker uses its second picture.
    s_walkCounter = s_walkCounter % (2 * kWalkFrames) + 1;
    SURFACE_DATA *back = Back();
    if (!back) return;
    SURFACE_DATA *work = &g_SystemSurface[kWorkImage];
    if (work->bRecreated) DrawWorkSurface();
    DDBlt(back, 0, 0, 640, 480, work, 0, 0, DDBLT_PLAIN);
    const POINT &src = kMarkerSource[m_nFacing & 3];
    DDBlt(back, kMarkerX, kMarkerY, kCell, kCell, &g_SystemSurface[kAccessoryImage],
          src.x + (s_walkCounter > kWalkFrames ? kCell : 0), src.y, DDBLT_TRANSPARENT);
}

void cWorldMapScene::FadeIn()
{
    Draw();
    if (!DDFadeIn(g_Game.m_nFadeSpeed)) return;
    // A party flagged to turn back that stands on an uncleared stage page is put back on its saved
    // cell, the one before its last move; the flag is cleared either way.
    if (m_lpPage && m_lpPage->m_nKind == kPageStage && g_Party.m_bTurnBack) {
        g_Party.m_bTurnBack = 0;
        if (!IsStageCleared(*m_lpPage)) {
            g_Cursor.m_lpCurrent->nColumn = g_Party.m_nSavedCursorX;
            g_Cursor.m_lpCurrent->nRow = g_Party.m_nSavedCursorY;
            SetScrollFromCursor();
            LookUpCursorEvent();
            DrawWorkSurface();
        }
    }
    m_nPhase = kPhaseWalk;
}

void cWorldMapScene::MoveCursor(CURSOR_MEMORY &cursor, uint16_t direction)
{
    if (direction & kAnyDirection) {
        // Any direction key saves the current cell to the party and to the kept cursor before
        // moving.
        g_Party.m_nSavedCursorX = cursor.nColumn;
        g_Party.m_nSavedCursorY = cursor.nRow;
        m_KeptCursor = cursor;
    }
    // Only one direction moves per frame, in the order left, right, up, down, and each move is
    // clamped at the map's edges.
    if (direction & kCursorLeft) {
        m_nFacing = kFaceLeft;
        cursor.nColumn = std::max(0, cursor.nColumn - 1);
    } else if (direction & kCursorRight) {
        m_nFacing = kFaceRight;
        cursor.nColumn = std::min(g_WorldMap.m_nWidth - 1, cursor.nColumn + 1);
    } else if (direction & kCursorUp) {
        m_nFacing = kFaceUp;
        cursor.nRow = std::max(0, cursor.nRow - 1);
    } else if (direction & kCursorDown) {
        m_nFacing = kFaceDown;
        cursor.nRow = std::min(g_WorldMap.m_nHeight - 1, cursor.nRow + 1);
    }
    m_lpEvent = FindWorldEventAtCursor(cursor);
    m_lpPage = FindActivePage(m_lpEvent);
    // An active page blocks only when it is a wall, whatever the chip; without an active page, the
    // chip decides.
    const bool blocked = m_lpPage ? m_lpPage->m_nKind == kPageWall : ChipImpassable(cursor.nColumn, cursor.nRow);
    if (blocked) {
        // A blocked move returns to the kept cell and looks its event up again; the new facing
        // stays.
        cursor = m_KeptCursor;
        m_lpEvent = FindWorldEventAtCursor(cursor);
        m_lpPage = FindActivePage(m_lpEvent);
    } else {
        m_nScrollX = cursor.nColumn - kScrollDX;
        m_nScrollY = cursor.nRow - kScrollDY;
        // The facing is stored on the party only after a move that succeeds.
        g_Party.m_nMarkerDir = m_nFacing;
        RedrawIfScrolled();
    }
    cursor.nX = kMarkerX;
    cursor.nY = kMarkerY;
}

void cWorldMapScene::PhaseWalk()
{
    const INPUT_STATE &input = g_vecInput.At(0);
    MoveCursor(*g_Cursor.m_lpCurrent, input.m_wDirection);
    PlayCursorSE(input.m_wDirection, 3, 0);
    // An impassable stage is entered just by stepping on it; a passable one only with decide, and
    // a cleared one only when its page allows a replay.
    if (m_lpPage && m_lpPage->m_nKind == kPageStage) {
        const bool passable = IsPassable(*m_lpPage);
        bool enter = !passable;
        if (passable && (input.m_wButton & kDecide)) {
            if (!m_lpPage->m_bReplayAfterClear && IsStageCleared(*m_lpPage)) return;
            enter = true;
        }
        if (enter) {
            // The world position is stored and a cursor level is pushed for the question.
            g_Party.m_nWorldX = g_Cursor.m_lpCurrent->nColumn;
            g_Party.m_nWorldY = g_Cursor.m_lpCurrent->nRow;
            g_Cursor.Push(0);
            m_nPhase = kPhaseEnterStage;
            m_bLatch = 0;
        }
    }
    // Cancel stores the position and leaves for the preparation scene.
    if (input.m_wButton & kCancel) {
        PlaySystemSE(4);
        g_Party.m_nWorldX = g_Cursor.m_lpCurrent->nColumn;
        g_Party.m_nWorldY = g_Cursor.m_lpCurrent->nRow;
        m_bLatch = 0;
        g_Game.m_nNextType = kSceneReady;
        m_nPhase = kPhaseFadeOut;
        return;
    }
    Draw();
}

void cWorldMapScene::BackToWalking()
{
    // On a passable page the pushed level is popped, which leaves the marker on the stage cell.
    if (m_lpPage && IsPassable(*m_lpPage)) {
        g_Cursor.Pop(1);
    } else {
        // The marker steps back to the cell it came from; the pushed level
        // stays until the next reset.
        *g_Cursor.m_lpCurrent = m_KeptCursor;
        g_Cursor.m_lpCurrent->nX = kMarkerX;
        g_Cursor.m_lpCurrent->nY = kMarkerY;
        SetScrollFromCursor();
        LookUpCursorEvent();
        RedrawIfScrolled();
    }
    m_bLatch = 0;
    m_nPhase = kPhaseWalk;
}

void cWorldMapScene::PhaseEnterStage()
{
    if (!m_lpPage) {
        BackToWalking();
        return;
    }
    const INPUT_STATE &input = g_vecInput.At(0);
    // Latch 0 loads the stage on the first frame and puts the cursor on row 1; latch 1 asks the
    // question; latch 2 shows term 31 until decide.
    if (m_bLatch == 0) {
        PlaySystemSE(1);
        if (!g_Stage.Load(m_lpPage->m_strStagePath.c_str())) {
            // Nothing to challenge: the box says why, and no question follows.
            ErrorBoxF("ステージファイル %s が読み込めません！%s", m_lpPage->m_strStagePath.c_str(), FileTooNewLine());
            BackToWalking();
            return;
        }
        g_Cursor.m_lpCurrent->nRow = 1;
        m_bLatch = 1;
    }
    if (m_bLatch == 2) {
        if (input.m_wButton & kDecide) {
            PlaySystemSE(1);
            BackToWalking();
            return;
        }
        Draw();
        if (SURFACE_DATA *back = Back()) {
            // Centred on the screen.
            FONT_CLASS &font = g_Font[kFont];
            int w = 0, h = 0;
            // The box is centred by half its measured width and height.
            font.MeasureText(back, Term(31), &w, &h);
            font.DrawTextBox(back, 320 - w / 2, 240 - h / 2, 0, 0, Term(31), 0);
        }
        return;
    }
    const std::string text =
        FormatFontText("%s\n %s\n %s", m_lpPage->m_strStageName.c_str(), Term(29), Term(30));
    // The box's x is 320 less 8 times the widest line: a width of 20 gives x 160.
    const int x = 320 - 8 * GetMaxLineWidth(text.c_str());
    // The two choices sit one and two rows under the stage-name line; row 1, the default, is the
    // choice that goes back.
    g_Cursor.MoveGrid(input.m_wDirection, x, kQuestionY + kRowH, 0, kRowH, 1, 2);
    PlayCursorSE(input.m_wDirection, 2, 0);
    if (input.m_wButton & kDecide) {
        PlaySystemSE(1);
        if (g_Cursor.m_lpCurrent->nRow == 1) {
            BackToWalking();
        } else if (GetLeaderIndex() < 0) {
            PlaySystemSE(3);
            m_bLatch = 2;
        } else {
            // The stage number and its page go to the party for the map scene, together with the
            // marker's facing.
            g_Party.m_nWorldEvent = m_lpPage->m_nStageNo;
            g_Party.m_lpWorldEventPage = m_lpPage;
            g_Party.m_nMarkerDir = m_nFacing;
            m_bLatch = 0;
            g_Game.m_nNextType = kSceneMap;
            m_nPhase = kPhaseFadeOut;
        }
        return;
    }
    if (input.m_wButton & kCancel) {
        PlaySystemSE(2);
        BackToWalking();
        return;
    }
    Draw();
    if (SURFACE_DATA *back = Back()) {
        g_Font[kFont].PrintfBox(back, x, kQuestionY, 0, 0, "%s", text.c_str());
        DDBlt(back, g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY, 16, 16, &g_SystemSurface[kAccessoryImage],
              64, 0, DDBLT_TRANSPARENT);
    }
}

void cWorldMapScene::FadeOut()
{
    Draw();
    if (!DDFadeOut(g_Game.m_nFadeSpeed)) return;
    // After the fade, the cursor is reset and the change to the next scene is finished.
    g_Cursor.Reset();
    g_Game.FinishSceneChange(kSceneWorldMap);
}

cScene *NewWorldMapScene()
{
    // The nothrow form of new yields null when allocation fails.
    return new (std::nothrow) cWorldMapScene();
}
