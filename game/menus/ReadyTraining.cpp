// The training set-up of the preparation scene (phase 11): two entries
// (roster allies or enemy candidates), a terrain and the wins needed, handed
// to the battle scene while this scene is kept; the phase fades back in
// where it left off when the battle returns.
#include "data/CharaTables.h"
#include "data/EditConfig.h"
#include "data/Land.h"
#include "data/ParamMath.h"
#include "data/Project.h"
#include "data/Random.h"
#include "game/battle/BattleRequest.h"
#include "game/battle/Party.h"
#include "game/battle/SkillLists.h"
#include "game/battle/Unit.h"
#include "game/menus/ReadyDraw.h"
#include "game/menus/ReadyScene.h"
#include "game/shell/Effects.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"
#include "game/shell/PartyPanel.h"

using namespace readydraw;

namespace {

// Drives the training set-up as a state machine on m_nSubState: 0 builds the candidate and terrain
// lists and repairs the stored choice, 1 is the main menu, 2 edits terrain or wins in place, 3 to
// 7 pick an entry and view its skills, 9 and 10 fade out to battle and back in, and 11 shows a
// message. The choice lives in g_Party.m_Training as a kind (1 for an enemy candidate, else a
// roster ally) and an index per entry, a terrain index into m_vTrainingLand and a wins count;
// m_lpEntryUnit caches the records those name.
constexpr uint16_t kDecide = 1, kCancel = 2;
constexpr int kRowH = 16;
constexpr int kFont = 2;
constexpr int kCell = 32;
constexpr int kEnemyRows = 10;
constexpr int kUnitMenuX = 272, kUnitMenuY = 300;
// Upper bound of the wins count edited in substate 2; 0 is shown as "-".
constexpr int kMaxWins = 9;
// Cap on the search steps when entry 2 must move off entry 1's record.
constexpr int kMoveOnSteps = 999;
// Music slot whose scene music is requested again when the battle returns.
constexpr int kMusicSlot = 1;
// Rows of the menus (command numbers).
enum { kCmdStart, kCmdEntry1, kCmdEntry2, kCmdLand, kCmdWins, kCmdEnd };
enum { kEntryAlly, kEntryEnemy, kEntrySkill, kEntryBack };
enum { kUnitEntry, kUnitSkill, kUnitBack };
// Training rules of an enemy, and the test-play setting that opens all.
constexpr int kRuleAfterDefeat = 0, kRuleFromStart = 1;
// With test play set to this value, every enemy past index 0 is offered whatever its rule.
constexpr int kTestFightAll = 2;

const INPUT_STATE &Player() { return g_vecInput.At(0); }

const READY_POINT kMenu = readylayout::kTrainingMenu;

}  // namespace

// Draws a 256-pixel-wide box of rows lines and the names from candidate first onward, indented 16
// pixels, stopping early at the end of the list.
void DrawTrainingEnemyList(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<cEnemy> &candidates, int first,
                           int rows)
{
    if (!dest) return;
    FONT_CLASS &font = g_Font[kFont];
    font.DrawBox(dest, x, y, 256, rows * kRowH);
    for (int r = 0; r < rows && first + r < candidates.Count(); ++r)
        font.Printf(dest, x + 16, y + r * kRowH, "%s", candidates[first + r].m_strName.c_str());
}

// Entry 1's alternate face and entry 2's face at twice the face size, each
// with its name in a box under it.
void DrawTrainingPair(SURFACE_DATA *dest, const cChara *left, const cChara *right)
{
    if (!dest) return;
    FONT_CLASS &font = g_Font[kFont];
    constexpr int kTwice = 1;  // (size + 1) x 48
    if (left) {
        left->DrawFace(dest, 64, 64, kTwice, 1);
        // Names sit at y 168, just under a face drawn from y 64 at 2 x 48 = 96 pixels high.
        font.DrawTextBox(dest, 64, 168, 0, 0, left->m_strName.c_str(), 0);
    }
    if (right) {
        right->DrawFace(dest, 480, 64, kTwice, 0);
        font.DrawTextBox(dest, 512, 168, 0, 0, right->m_strName.c_str(), 0);
    }
}

// Refills the candidate list with copies of the enemies that may be fought and the terrain list
// with the indices of training terrains.
void cReadyScene::BuildTrainingLists()
{
    m_vCandidates.clear();
    const bool all = g_bTestPlay && g_TestPlay.m_nTraining == kTestFightAll;
    // Index 0 of the enemy table is skipped, so candidate numbers do not match enemy indices:
    // candidate 0 is the first enemy offered.
    for (int i = 1; i < g_vecEnemy.Count(); ++i) {
        const cEnemy &e = g_vecEnemy[i];
        bool offered = all;
        if (!all) {
            // A from-start enemy is always offered, an after-defeat one only once its flag in
            // m_vDefeated is set; any other rule keeps it out.
            if (e.m_nFightRule == kRuleFromStart) offered = true;
            else if (e.m_nFightRule == kRuleAfterDefeat)
                offered = i < g_Party.m_vDefeated.Count() && g_Party.m_vDefeated[i] != 0;
        }
        if (offered) m_vCandidates.push_back(e);
    }
    m_vTrainingLand.clear();
    // Entry 0 holds -1 and stands for no fixed terrain, so a stored terrain index of 0 is valid
    // for any terrain table.
    m_vTrainingLand.push_back(-1);
    for (int i = 0; i < g_vecLand.Count(); ++i)
        if (g_vecLand[i].m_bTraining) m_vTrainingLand.push_back(i);
}

// Turns the stored kind and index of each entry into a record pointer, leaving null for an index
// out of range or a record not in use.
void cReadyScene::ResolveTrainingEntries()
{
    cTraining &t = g_Party.m_Training;
    auto resolve = [&](int e) -> cChara * {
        if (t.m_nKind[e] == 1) {
            if (t.m_nNo[e] >= 0 && t.m_nNo[e] < m_vCandidates.Count()) {
                cEnemy &c = m_vCandidates[t.m_nNo[e]];
                return UnitUsed(c) ? &c : nullptr;
            }
            // The candidate vanished (its rule changed): roster slot 0.
            t.m_nKind[e] = 0;
            t.m_nNo[e] = 0;
        }
        if (t.m_nNo[e] < 0 || t.m_nNo[e] >= g_vecRoster.Count()) return nullptr;
        cFriend &f = g_vecRoster[t.m_nNo[e]];
        return UnitUsed(f) ? &f : nullptr;
    };
    m_lpEntryUnit[0] = resolve(0);
    m_lpEntryUnit[1] = resolve(1);
    // Both entries resolved to the same record, which the Start command refuses.
    if (m_lpEntryUnit[0] && m_lpEntryUnit[0] == m_lpEntryUnit[1]) {
        // Entry 2 moves on through its own list to another used record.
        const int size = t.m_nKind[1] == 1 ? m_vCandidates.Count() : g_vecRoster.Count();
        const int start = t.m_nNo[1];
        int no = start;
        bool found = false;
        // Steps forward with wraparound and stops on returning to the start; e.g. with 4 records
        // and start 2 it tries 3, 0 and 1.
        for (int step = 0; step < kMoveOnSteps && size > 0; ++step) {
            no = (no + 1) % size;
            if (no == start) break;
            cChara *c = t.m_nKind[1] == 1 ? static_cast<cChara *>(&m_vCandidates[no]) : &g_vecRoster[no];
            if (UnitUsed(*c) && c != m_lpEntryUnit[0]) {
                t.m_nNo[1] = no;
                m_lpEntryUnit[1] = c;
                found = true;
                break;
            }
        }
        // If no other record is found and entry 1 is an ally, entry 2 switches to candidate 0 when
        // that enemy is in use; otherwise both stay equal.
        if (!found && t.m_nKind[0] == 0 && !m_vCandidates.empty() && UnitUsed(m_vCandidates[0])) {
            t.m_nKind[1] = 1;
            t.m_nNo[1] = 0;
            m_lpEntryUnit[1] = &m_vCandidates[0];
        }
    }
    // A terrain index left over from a longer list falls back to 0, the no-terrain entry.
    if (t.m_nLand < 0 || t.m_nLand >= m_vTrainingLand.Count()) t.m_nLand = 0;
}

// Copies the training commands and appends the current terrain and wins to their rows, so the menu
// shows each setting after its label.
VECTOR_CLASS<cCmd> cReadyScene::TrainingMenuTexts() const
{
    VECTOR_CLASS<cCmd> cmds = g_System.m_vecTrainingCmd;
    const cTraining &t = g_Party.m_Training;
    if (kCmdLand < cmds.Count()) {
        const char *name = Term(24);
        // Terrain 0 or an index outside the list shows Term(24); a listed terrain whose id lies
        // outside the terrain table shows an empty name.
        if (t.m_nLand > 0 && t.m_nLand < m_vTrainingLand.Count()) {
            const int land = m_vTrainingLand[t.m_nLand];
            name = land >= 0 && land < g_vecLand.Count() ? g_vecLand[land].m_strName.c_str() : "";
        }
        cmds[kCmdLand].m_strName += " ";
        cmds[kCmdLand].m_strName += name;
    }
    if (kCmdWins < cmds.Count())
        cmds[kCmdWins].m_strName += t.m_nWins ? FormatFontText(" %d", t.m_nWins) : std::string(" -");
    return cmds;
}

void cReadyScene::DrawTrainingMenu()
{
    if (SURFACE_DATA *back = Back()) cCmd::DrawCmdWindow(back, kMenu.x, kMenu.y, TrainingMenuTexts(), 1);
}

void cReadyScene::PhaseTraining()
{
    cTraining &t = g_Party.m_Training;
    const uint16_t buttons = Player().m_wButton;
    const uint16_t dir = Player().m_wDirection;
    const VECTOR_CLASS<cCmd> &menu = g_System.m_vecTrainingCmd;
    const VECTOR_CLASS<cCmd> &entryMenu = g_System.m_vecEntryCmd;
    const VECTOR_CLASS<cCmd> &unitMenu = g_System.m_vecSideCmd;
    SURFACE_DATA *back = Back();
    auto drawMenu = [&]() {
        DrawBase(0, 0);
        DrawTrainingMenu();
        DrawTrainingPair(back, m_lpEntryUnit[0], m_lpEntryUnit[1]);
    };
    auto toMenu = [&]() {
        // Pops nested cursor levels down to the depth recorded on entering the phase, so the main
        // menu cursor is where it was.
        while (g_Cursor.Levels() > m_nTrainingLevels && g_Cursor.Pop(1) > m_nTrainingLevels) {}
        m_nSubState = 1;
    };

    switch (m_nSubState) {
    case 0:
        g_Cursor.m_lpCurrent->Clear();
        m_lpEntryUnit[0] = m_lpEntryUnit[1] = m_lpViewed = nullptr;
        m_bSkillFromEntry = 0;
        BuildTrainingLists();
        ResolveTrainingEntries();
        m_nScrollTop = 0;
        m_nUsableLists = CountUsableSkillLists(kMenuPrepTraining);
        // Cursor depth of the main menu, the floor toMenu pops back to.
        m_nTrainingLevels = g_Cursor.Levels();
        m_nSubState = 1;
        // Falls through so the menu is handled and drawn on the set-up frame too.
        [[fallthrough]];
    case 1: {
        g_Cursor.MoveGrid(dir, kMenu.x, kMenu.y, 0, kRowH, 1, cCmd::GetCmdCount(menu));
        PlayCursorSE(dir, 2, 0);
        if (buttons & kDecide) {
            switch (cCmd::GetCmdNum(g_Cursor.m_lpCurrent->nRow, menu)) {
            case kCmdStart: {
                // Start needs two resolved entries; a missing one only sounds an error.
                if (!m_lpEntryUnit[0] || !m_lpEntryUnit[1]) {
                    PlaySystemSE(kSeError);
                    return;
                }
                // The same record on both sides shows Term(25) in substate 11, which then returns
                // to the menu.
                if (m_lpEntryUnit[0] == m_lpEntryUnit[1]) {
                    PlaySystemSE(kSeError);
                    g_Cursor.Push(1);
                    m_strMessage = Term(25);
                    m_nReturnSubState = 1;
                    m_nSubState = 11;
                    return;
                }
                PlaySystemSE(kSeDecide);
                // Which side each entry takes is drawn at random as 0 or 1 and passed on with the
                // terrain list, terrain index and wins.
                const int side = RandomDraw() % 2;
                cChara *a = m_lpEntryUnit[0], *b = m_lpEntryUnit[1];
                const bool enemyA = t.m_nKind[0] == 1, enemyB = t.m_nKind[1] == 1;
                // The four request forms cover ally or enemy on each side, the kinds coming from
                // m_Training.
                if (!enemyA && !enemyB)
                    g_BattleRequest.SetAllyAlly(a, b, m_vTrainingLand, t.m_nLand, t.m_nWins, side);
                else if (!enemyA)
                    g_BattleRequest.SetAllyEnemy(a, static_cast<cEnemy *>(b), m_vTrainingLand, t.m_nLand, t.m_nWins,
                                                 side);
                else if (!enemyB)
                    g_BattleRequest.SetEnemyAlly(static_cast<cEnemy *>(a), b, m_vTrainingLand, t.m_nLand, t.m_nWins,
                                                 side);
                else
                    g_BattleRequest.SetEnemyEnemy(static_cast<cEnemy *>(a), static_cast<cEnemy *>(b),
                                                  m_vTrainingLand, t.m_nLand, t.m_nWins, side);
                // Substate 9 fades out; the scene change itself happens when the fade ends.
                m_nSubState = 9;
                g_Game.m_nNextType = kSceneBattle;
                return;
            }
            case kCmdEntry1:
            case kCmdEntry2:
                PlaySystemSE(kSeDecide);
                m_nEntry = cCmd::GetCmdNum(g_Cursor.m_lpCurrent->nRow, menu) == kCmdEntry1 ? 0 : 1;
                g_Cursor.Push(0);
                m_nSubState = 3;
                return;
            case kCmdLand:
            case kCmdWins:
                PlaySystemSE(kSeDecide);
                // The value before editing is kept so Cancel in substate 2 can restore it.
                m_nTrainingValue = cCmd::GetCmdNum(g_Cursor.m_lpCurrent->nRow, menu) == kCmdLand ? t.m_nLand
                                                                                                 : t.m_nWins;
                g_Cursor.Push(1);
                m_nSubState = 2;
                return;
            default:
                PlaySystemSE(kSeDecide);
                ReturnToMenu();
                return;
            }
        }
        if (buttons & kCancel) {
            PlaySystemSE(kSeCancel);
            ReturnToMenu();
            return;
        }
        drawMenu();
        Arrow(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY);
        return;
    }
    case 2: {
        const int cmd = cCmd::GetCmdNum(g_Cursor.m_lpCurrent->nRow, menu);
        // Edits the setting in place, so the menu text already shows the new value; the upper
        // bound is the last terrain index or kMaxWins.
        int &value = cmd == kCmdLand ? t.m_nLand : t.m_nWins;
        const int hi = cmd == kCmdLand ? m_vTrainingLand.Count() - 1 : kMaxWins;
        // Up raises and Down lowers by one, with 0 and hi passed as the bounds.
        if (dir & kCursorUp) AddClamp(value, 1, 0, hi);
        if (dir & kCursorDown) AddClamp(value, -1, 0, hi);
        if (buttons & (kDecide | kCancel)) {
            if (buttons & kDecide) {
                PlaySystemSE(kSeDecide);
            } else {
                PlaySystemSE(kSeCancel);
                value = m_nTrainingValue;
            }
            g_Cursor.Pop(1);
            m_nSubState = 1;
            return;
        }
        drawMenu();
        const VECTOR_CLASS<cCmd> texts = TrainingMenuTexts();
        const int cells = cmd < texts.Count() ? GetStringWidth(texts[cmd].m_strName.c_str()) : 0;
        // The arrow sits after the row's text: its width times 16 plus one more 16-pixel step,
        // e.g. a width of 5 puts it 96 pixels right of the cursor.
        Arrow(g_Cursor.m_lpCurrent->nX + kRowH * (cells + 1), g_Cursor.m_lpCurrent->nY);
        return;
    }
    case 3: {
        g_Cursor.MoveGrid(dir, kMenu.x, kMenu.y, 0, kRowH, 1, cCmd::GetCmdCount(entryMenu));
        PlayCursorSE(dir, 2, 0);
        if (buttons & kDecide) {
            switch (cCmd::GetCmdNum(g_Cursor.m_lpCurrent->nRow, entryMenu)) {
            case kEntryAlly:
                PlaySystemSE(kSeDecide);
                g_Cursor.Push(0);
                m_nSubState = 4;
                return;
            case kEntryEnemy:
                if (m_vCandidates.empty()) {
                    PlaySystemSE(kSeError);
                    return;
                }
                PlaySystemSE(kSeDecide);
                m_nScrollTop = 0;
                g_Cursor.Push(0);
                m_nSubState = 5;
                return;
            case kEntrySkill: {
                cChara *unit = m_lpEntryUnit[m_nEntry];
                // Viewing skills needs a resolved entry and a skill list to start on.
                if (!unit || !GetStartSkillList(m_nSkillList, kMenuPrepTraining, unit)) {
                    PlaySystemSE(kSeError);
                    return;
                }
                m_bReserveView = 0;
                m_lpViewed = unit;
                // Remembers that the view was opened from the entry menu, so Cancel there returns
                // to substate 3 rather than 6.
                m_bSkillFromEntry = 1;
                PlaySystemSE(kSeDecide);
                m_nScrollTop2 = 0;
                g_Cursor.Push(0);
                m_nSubState = 7;
                return;
            }
            default:
                BackTo(kSeDecide, 1);
                return;
            }
        }
        if (buttons & kCancel) {
            BackTo(kSeCancel, 1);
            return;
        }
        DrawBase(0, 0);
        UnitStatus(m_lpEntryUnit[m_nEntry], readylayout::kStatusWindow.x, readylayout::kStatusWindow.y);
        if (back) cCmd::DrawCmdWindow(back, kMenu.x, kMenu.y, entryMenu, 1);
        Arrow(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY);
        return;
    }
    case 4:
    case 5: {
        // Substate 5 browses enemy candidates in a 10-row list; 4 browses the roster with its own
        // cursor handling.
        const bool enemies = m_nSubState == 5;
        if (enemies) {
            g_Cursor.MoveList(dir, 1, m_nScrollTop, readylayout::kEnemyList.y, kRowH, readylayout::kEnemyList.x,
                              kEnemyRows, m_vCandidates.Count(), 1, nullptr);
            PlayCursorSE(dir, 2, 0);
        } else {
            MoveRosterCursor();
        }
        const int no = enemies ? g_Cursor.m_lpCurrent->nRow : RosterCell();
        cChara *unit = nullptr;
        if (enemies && no >= 0 && no < m_vCandidates.Count()) unit = &m_vCandidates[no];
        if (!enemies && no >= 0 && no < g_vecRoster.Count()) unit = &g_vecRoster[no];
        // The record under the cursor is shown in the status window before it is chosen.
        m_lpViewed = unit;
        if (buttons & kDecide) {
            // Only records in use can be chosen; an empty roster cell or a row out of range sounds
            // an error.
            if (!unit || !UnitUsed(*unit)) {
                PlaySystemSE(kSeError);
                return;
            }
            PlaySystemSE(kSeDecide);
            // The kind and index are held here until Entry is confirmed in substate 6.
            m_bViewedEnemy = enemies;
            m_nViewedNo = no;
            g_Cursor.Push(0);
            m_nSubState = 6;
            return;
        }
        if (buttons & kCancel) {
            BackTo(kSeCancel, 3);
            return;
        }
        DrawBase(0, 0);
        UnitStatus(unit, readylayout::kStatusWindow.x, readylayout::kStatusWindow.y);
        if (enemies) {
            const int rows = m_vCandidates.Count() < kEnemyRows ? m_vCandidates.Count() : kEnemyRows;
            DrawTrainingEnemyList(back, readylayout::kEnemyList.x, readylayout::kEnemyList.y, m_vCandidates,
                                  m_nScrollTop, rows);
            Arrow(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY);
        } else {
            if (back) DrawPartyPanel(back, kPanelX, kPanelY, 0);
            CellFrame(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY, 0);
        }
        return;
    }
    case 6: {
        g_Cursor.MoveGrid(dir, kUnitMenuX, kUnitMenuY, 0, kRowH, 1, cCmd::GetCmdCount(unitMenu));
        PlayCursorSE(dir, 2, 0);
        // -1 when Decide is not pressed, so the branches below act only on a confirmed command.
        const int cmd = (buttons & kDecide) ? cCmd::GetCmdNum(g_Cursor.m_lpCurrent->nRow, unitMenu) : -1;
        if (cmd == kUnitEntry) {
            PlaySystemSE(kSeDecide);
            // Writes the choice into m_Training and refreshes the cached pointer together, then
            // pops back to the main menu; a clash with the other entry is caught only by Start.
            t.m_nKind[m_nEntry] = m_bViewedEnemy ? 1 : 0;
            t.m_nNo[m_nEntry] = m_nViewedNo;
            m_lpEntryUnit[m_nEntry] = m_lpViewed;
            toMenu();
            return;
        }
        if (cmd == kUnitSkill) {
            if (!GetStartSkillList(m_nSkillList, kMenuPrepTraining, m_lpViewed)) {
                PlaySystemSE(kSeError);
                return;
            }
            m_bReserveView = 0;
            m_bSkillFromEntry = 0;
            PlaySystemSE(kSeDecide);
            g_Cursor.Push(0);
            m_nScrollTop2 = 0;
            m_nSubState = 7;
            return;
        }
        // Any other command and Cancel both return to the list the record came from.
        if (cmd >= 0 || (buttons & kCancel)) {
            BackTo(cmd >= 0 ? kSeDecide : kSeCancel, m_bViewedEnemy ? 5 : 4);
            return;
        }
        DrawBase(0, 0);
        UnitStatus(m_lpViewed, readylayout::kStatusWindow.x, readylayout::kStatusWindow.y);
        if (back) cCmd::DrawCmdWindow(back, kUnitMenuX, kUnitMenuY, unitMenu, 1);
        Arrow(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY);
        return;
    }
    case 7: {
        const uint16_t done = UnitSkillView(m_lpViewed, kMenuPrepTraining, readylayout::kSkillList.x,
                                            readylayout::kSkillList.y, 1);
        if (done & kDecide) {
            // Equipping happens only in automatic battle mode and outside reserve view; otherwise
            // Decide does nothing here.
            if (g_System.m_nBattleMode != kBattleModeAuto || m_bReserveView) return;
            // Enemy records cannot be equipped; the sound tells whether SetEquipSkill succeeded.
            const bool ok = m_lpViewed && !m_lpViewed->m_bEnemy &&
                            m_lpViewed->SetEquipSkill(m_nSkillList, g_Cursor.m_lpCurrent->nRow);
            PlaySystemSE(ok ? kSeSkillEquip : kSeError);
        } else if (done & kCancel) {
            // Returns to the entry menu or the unit menu, whichever opened the view, and clears
            // the flag.
            BackTo(kSeCancel, m_bSkillFromEntry ? 3 : 6);
            m_bSkillFromEntry = 0;
        }
        return;
    }
    case 9:
        drawMenu();
        Arrow(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY);
        // Keeps drawing the menu each frame until the fade-out reports it has finished.
        if (!DDFadeOut(g_Game.m_nFadeSpeed)) return;
        // Set before the scene change so that when this kept scene runs again it resumes at the
        // fade-in.
        m_nSubState = 10;
        // The current cursor level is copied here and written back in substate 10.
        m_SavedCursor = *g_Cursor.m_lpCurrent;
        g_Game.m_bKeepScenes = 1;
        g_Game.FinishSceneChange(kSceneReady);
        return;
    case 10: {
        *g_Cursor.m_lpCurrent = m_SavedCursor;
        // Music and loop flag for the slot default to 0 when the tables are shorter.
        const int music = kMusicSlot < g_Party.m_vSceneBgm.Count() ? g_Party.m_vSceneBgm[kMusicSlot] : 0;
        const unsigned char keep = kMusicSlot < g_System.m_vecBgmLoop.Count()
                                       ? static_cast<unsigned char>(g_System.m_vecBgmLoop[kMusicSlot])
                                       : 0;
        g_Game.RequestBgm(music, keep, kMusicSlot);
        drawMenu();
        Arrow(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY);
        // Control returns to the main menu once the fade-in completes.
        if (DDFadeIn(g_Game.m_nFadeSpeed)) m_nSubState = 1;
        return;
    }
    case 11:
        // The message stays until Decide, which goes back to the substate stored in
        // m_nReturnSubState.
        if (buttons & kDecide) {
            BackTo(kSeDecide, m_nReturnSubState);
            return;
        }
        DrawBase(0, 0);
        if (back) g_Font[kFont].DrawTextBox(back, 10000, 10000, 0, 0, m_strMessage.c_str(), 0);
        return;
    default:
        // An unknown substate restarts the phase from set-up.
        m_nSubState = 0;
        return;
    }
}
