// The battle scene's phases 1 to 13: the clock, the commands of a
// player-controlled actor, the battle AI, the action's name, its animation
// and execution, the hit reactions and digits, the message lines, the
// defeats and the check of who continues.
#include <algorithm>

#include "data/CharaTables.h"
#include "data/Database.h"
#include "data/Skill.h"
#include "data/System.h"
#include "game/battle/ActTimeLine.h"
#include "game/battle/BattleAI.h"
#include "game/battle/BattleScene.h"
#include "game/battle/BattleServices.h"
#include "game/battle/Party.h"
#include "game/battle/SkillLists.h"
#include "game/battle/SkillWindows.h"
#include "game/battle/Unit.h"
#include "game/shell/Font.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"

namespace {

// Runs the battle's turn loop one frame at a time: m_nPhase picks the phase function and m_nStep
// counts its steps, and each function redraws the battle before reading input. Control goes from
// the clock to the command menu or the AI, through the attack or list phases that fill m_nActKind,
// m_nSkillList and m_nSkill, then to the action's name, the effect, the damage digits, the
// messages, the defeats and the end check. PrepareCalc runs once the action is fixed, and
// StartAction runs before the execute phase. Menus push g_Cursor when they go a level deeper and
// pop it on cancel.
constexpr uint16_t kDecide = 1, kCancel = 2, kButton3 = 4;
constexpr int kRowH = 16;
constexpr int kListRows = 10;
constexpr int kFont = 2;
constexpr int kMenuSlotSkill = 0, kMenuSlotQuick = 1, kMenuSlotStock = 2;

// Both read only the first input entry and give 0 when there is none.
uint16_t Buttons() { return g_vecInput.Count() ? g_vecInput.At(0).m_wButton : 0; }
uint16_t Directions() { return g_vecInput.Count() ? g_vecInput.At(0).m_wDirection : 0; }

// Null for a null character or a list outside its slots; StockOf does the same for the party's
// stock.
const VECTOR_CLASS<cAcqSkill> *SlotsOf(const cBattleChara *c, int list)
{
    return c && charatables::InRange(c->m_vAcqSkill, list) ? &c->m_vAcqSkill[static_cast<size_t>(list)] : nullptr;
}

const VECTOR_CLASS<cHasSkill> *StockOf(int list)
{
    return charatables::InRange(g_Party.m_vStock, list) ? &g_Party.m_vStock[static_cast<size_t>(list)] : nullptr;
}

}  // namespace

// --- phase 1: the clock ------------------------------------------------------------

void cBattleScene::TickPhase()
{
    // Every phase except the end check returns at once on a training abort, before drawing
    // anything.
    if (IsTrainingAbort()) return;
    DrawBattle();
    switch (m_nStep) {
    // Step 0 resets the cursor; step 1 waits Frames(12) calls; later steps advance the clock.
    case 0:
        g_Cursor.Reset();
        m_nFrameCount = 0;
        m_nStep = 1;
        return;
    case 1:
        if (++m_nFrameCount > Frames(12)) m_nStep = 2;
        return;
    default: {
        const int r = AdvanceClock();
        // In time mode the time line is rebuilt after every clock advance.
        if (g_System.m_nTurnMode == kTurnModeTime) RebuildTimeLine(0);
        // When nobody acts yet, the phase goes back to the wait, so the clock advances once per
        // pause.
        if (r == kClockNobody) {
            m_nStep = 1;
            m_nFrameCount = 0;
            return;
        }
        if (r == kClockOver) {
            m_Results.Clear();
            ShowResults(m_Results);
            m_nPhase = kPhaseEnd;
            m_nStep = 0;
            return;
        }
        // The actor is the side AdvanceClock names, and its target is the other side.
        m_lpActor = r == kClockLeft ? &m_Left : &m_Right;
        m_lpActTarget = r == kClockLeft ? &m_Right : &m_Left;
        ResetActionState(m_lpActor);
        // Auto mode and enemies go to the AI; only a player's own actor gets the command menu.
        m_nPhase = g_System.m_nBattleMode == kBattleModeAuto || m_lpActor->m_bEnemy ? kPhaseAI : kPhaseCommand;
        m_nStep = 0;
        return;
    }
    }
}

// --- phase 2: the command menu ---------------------------------------------------------

void cBattleScene::PhaseCommand()
{
    if (IsTrainingAbort()) return;
    DrawBattle();
    const VECTOR_CLASS<cCmd> &menu = g_System.m_vecBattleCmd;
    // The menu stands on the actor's side of the screen.
    const int x = m_lpActor && m_lpActor->m_nSide == 1 ? battlelayout::kMenuRightX : battlelayout::kMenuLeftX;
    const uint16_t dir = Directions();
    g_Cursor.MoveGrid(dir, x, battlelayout::kMenuY, 0, kRowH, 1, cCmd::GetCmdCount(menu));
    PlayCursorSE(dir, 2, 0);
    if (SURFACE_DATA *dest = Dest()) cCmd::DrawCmdWindow(dest, x, battlelayout::kMenuY, menu, 1);
    PointAtRow();
    DrawHand();
    if (!(Buttons() & kDecide) || cCmd::GetCmdCount(menu) == 0) return;
    // Commands 0 to 3 lead to phase kPhaseAttack + n, so the phase numbers must follow the command
    // order: attack, skill, quick, stock.
    const int n = cCmd::GetCmdNum(g_Cursor.m_lpCurrent->nRow, menu);
    if (n < 0 || n > 3) return;
    // The quick command is refused once m_bQuickUsed is set, which happens when a quick skill is
    // confirmed.
    if (n == 2 && m_lpActor->m_bQuickUsed) {
        BattlePlaySystemSE(kSeError);
        return;
    }
    BattlePlaySystemSE(kSeDecide);
    m_bQuick = n == 2;
    // The pushed cursor is popped when the next phase cancels back to this menu.
    g_Cursor.Push(0);
    m_nPhase = n + kPhaseAttack;
    m_nStep = 0;
}

// --- phase 3: a normal attack's target ---------------------------------------------------

void cBattleScene::PhaseAttack()
{
    if (IsTrainingAbort()) return;
    if (m_nStep == 0) {
        m_nActKind = kActNormal;
        // With no class found, the attack list and skill are both 0.
        const cClass *cls = charatables::FindClass(m_lpActor->m_nClass);
        m_nSkillList = cls ? cls->m_nAttackList : 0;
        m_nSkill = cls ? cls->m_nAttackSkill : 0;
        m_lpAcqSkill = nullptr;
        m_lpHasSkill = nullptr;
        PointAtTarget(m_lpActor, m_nActKind, m_nSkillList, m_nSkill);
        // PrepareCalc fills m_Calc, which DrawForecast shows while the target waits for
        // confirmation.
        PrepareCalc();
        m_nStep = 1;
    }
    DrawBattle();
    DrawForecast();
    DrawHand();
    const uint16_t buttons = Buttons();
    if (buttons & kDecide) {
        BattlePlaySystemSE(kSeDecide);
        m_nPhase = kPhaseActionName;
        m_nStep = 0;
    } else if (buttons & kCancel) {
        BattlePlaySystemSE(kSeCancel);
        // Cancel pops the cursor that PhaseCommand pushed.
        g_Cursor.Pop(1);
        m_nPhase = kPhaseCommand;
        m_nStep = 0;
    }
}

// --- phases 4 to 6: skill, quick and stock lists ------------------------------------------

int cBattleScene::ListHasUsable(int list, int kind) const
{
    if (!IsSkillListUsable(list, kind)) return 0;
    // A stock list counts as usable when any of its entries passes IsStockUsable; a skill list
    // needs a slot with a non-zero skill that CanUseSkill accepts.
    if (kind == kMenuBattleStock) {
        const VECTOR_CLASS<cHasSkill> *stock = StockOf(list);
        if (!stock) return 0;
        for (const cHasSkill &e : *stock)
            if (IsStockUsable(m_lpActor, e)) return 1;
        return 0;
    }
    const VECTOR_CLASS<cAcqSkill> *slots = SlotsOf(m_lpActor, list);
    if (!slots) return 0;
    for (const cAcqSkill &slot : *slots)
        if (slot.m_nSkill != 0 && CanUseSkill(m_lpActor, slot, kind == kMenuBattleQuick)) return 1;
    return 0;
}

int cBattleScene::FirstListWithUsable(int list, int kind) const
{
    const int lists = g_vecSkillList.Count();
    if (lists <= 0) return -1;
    // The search wraps round from the start list, and an out-of-range start counts as 0. For
    // example, with 4 lists and a start of 2 it checks 2, 3, 0, 1; it gives -1 when no list is
    // usable.
    if (list < 0 || list >= lists) list = 0;
    for (int k = 0; k < lists; ++k) {
        const int l = (list + k) % lists;
        if (ListHasUsable(l, kind)) return l;
    }
    return -1;
}

int cBattleScene::NextListWithUsable(int list, int kind) const
{
    const int lists = g_vecSkillList.Count();
    if (lists <= 0) return list;
    // The search starts after list and may come round to list itself; when nothing is usable the
    // list stays as it is.
    const int next = FirstListWithUsable((list + 1) % lists, kind);
    return next < 0 ? list : next;
}

void cBattleScene::PhaseSkill()
{
    SkillListPhase(m_bQuick ? kMenuBattleQuick : kMenuBattleSkill);
}

void cBattleScene::PhaseStock()
{
    SkillListPhase(kMenuBattleStock);
}

// The list phases share their steps: 0 the list is chosen, 1 a row is
// chosen, 2 the target is confirmed.
void cBattleScene::SkillListPhase(int kind)
{
    if (IsTrainingAbort()) return;
    const bool stock = kind == kMenuBattleStock;
    // slot indexes m_nMenuList, which keeps a separate remembered list for each of the three
    // menus.
    const int slot = stock ? kMenuSlotStock : kind == kMenuBattleQuick ? kMenuSlotQuick : kMenuSlotSkill;
    const int quick = kind == kMenuBattleQuick;
    if (m_nStep == 0) {
        // The row is cleared before any remembered row is restored.
        g_Cursor.m_lpCurrent->Clear();
        m_nActKind = stock ? kActStock : quick ? kActQuick : kActSkill;
        // The skill menus start where the unit chose last (its remembered
        // list and entry); the stock menu where this battle chose last.
        int remembered = m_nMenuList[slot], row = 0;
        if (!stock && m_lpActor->m_lpChara) {
            if (quick) m_lpActor->m_lpChara->RestoreListPos_Kind9(remembered, row);
            else m_lpActor->m_lpChara->RestoreListPos_Kind8(remembered, row);
        }
        const int list = FirstListWithUsable(remembered, kind);
        // With no usable list, the error sound plays and the menu goes back to the command menu.
        if (list < 0) {
            BattlePlaySystemSE(kSeError);
            g_Cursor.Pop(1);
            m_nPhase = kPhaseCommand;
            return;
        }
        m_nSkillList = list;
        m_nListTop = 0;
        // The remembered row is restored only when the first usable list is the remembered one.
        // The list top then puts that row on the last visible line: for example, row 14 with 10
        // rows visible gives a top of 5.
        if (list == remembered && row > 0) {
            g_Cursor.m_lpCurrent->nRow = row;
            m_nListTop = std::max(0, row - (kListRows - 1));
        }
        m_nStep = 1;
    }
    const int x = stock ? battlelayout::kStockListX : battlelayout::kSkillListX;
    const int y = stock ? battlelayout::kStockListY : battlelayout::kSkillListY;
    const int helpX = stock ? battlelayout::kStockHelpX : battlelayout::kSkillHelpX;
    const VECTOR_CLASS<cHasSkill> *entries = stock ? StockOf(m_nSkillList) : nullptr;
    const VECTOR_CLASS<cAcqSkill> *slots = stock ? nullptr : SlotsOf(m_lpActor, m_nSkillList);
    // total counts the entries of the current list, and rows caps the visible part at kListRows.
    const int total = stock ? (entries ? entries->Count() : 0) : (slots ? slots->Count() : 0);
    const int rows = std::min(total, kListRows);
    const uint16_t buttons = Buttons();
    DrawBattle();

    // Step 2 waits for the target to be confirmed: decide marks a quick action as used and goes
    // on, cancel returns to the list (step 1).
    if (m_nStep == 2) {
        DrawForecast();
        DrawHand();
        if (buttons & kDecide) {
            BattlePlaySystemSE(kSeDecide);
            if (m_bQuick) m_lpActor->m_bQuickUsed = 1;
            m_nPhase = kPhaseActionName;
            m_nStep = 0;
        } else if (buttons & kCancel) {
            BattlePlaySystemSE(kSeCancel);
            g_Cursor.Pop(1);
            m_nStep = 1;
        }
        return;
    }

    const uint16_t dir = Directions();
    // The cursor moves over all total entries and scrolls m_nListTop so the row stays among the
    // visible rows.
    g_Cursor.MoveList(dir, 1, m_nListTop, y + kRowH, kRowH, x, rows, total, 0, nullptr);
    PlayCursorSE(dir, 2, 0);
    const int row = g_Cursor.m_lpCurrent->nRow;
    if (SURFACE_DATA *dest = Dest()) {
        if (stock) {
            if (entries)
                DrawHasSkillList_ForUser(dest, x, y, *entries, m_nSkillList, m_nListTop, rows, 1, kPriceNone, 0,
                                         m_lpActor->m_lpChara);
            if (entries && charatables::InRange(*entries, row)) {
                const cHasSkill &e = (*entries)[static_cast<size_t>(row)];
                if (const cSkill *sk = charatables::FindSkill(e.m_nList, e.m_nSkill))
                    sk->DrawHelp(dest, x, y + kRowH * (rows + 1) + 8);
            }
        } else {
            m_lpActor->DrawSkillList(dest, x, y, m_nSkillList, m_nListTop, rows, quick);
            if (slots && charatables::InRange(*slots, row))
                (*slots)[static_cast<size_t>(row)].DrawHelp(dest, x, y + kRowH * (rows + 1) + 8);
        }
        // The tabs of the usable lists over the window; the next usable
        // list beside it (with the system option), the key help under it.
        DrawSkillListTabs(dest, x, y - 20, m_nSkillList, kind);
        const int next = NextPreviewList(m_nSkillList, kind);
        int previewRows = -1;
        if (next >= 0 && stock) {
            DrawBattleNextHasSkillList(dest, helpX, y, g_Party.m_vStock, m_nSkillList, kind, m_lpActor->m_lpChara);
            if (const VECTOR_CLASS<cHasSkill> *n = StockOf(next)) previewRows = std::min(n->Count(), kListRows);
        } else if (next >= 0) {
            DrawBattleCharaNextSkillList(helpX, y, m_lpActor, m_nSkillList, kind, quick);
            if (const VECTOR_CLASS<cAcqSkill> *n = SlotsOf(m_lpActor, next)) previewRows = std::min(n->Count(), kListRows);
        }
        // The key help goes below the preview list; for example, 5 preview rows put it at
        // y+16*6-12 = y+84. With no preview it sits on the tab line.
        const int helpY = previewRows >= 0 ? y + kRowH * (previewRows + 1) - 12 : y - 20;
        DrawSkillMenuKeyHelp(dest, helpX, helpY, m_nSkillList, 0, CountUsableSkillLists(kind), 0, 0, 1, 0, 0);
    }
    PointAtRow();
    DrawHand();

    // Button 3 moves to the next usable list; the list top and the row are reset only when the
    // list actually changes.
    if (buttons & kButton3) {
        BattlePlaySystemSE(kSeSwitch);
        const int next = NextListWithUsable(m_nSkillList, kind);
        if (next != m_nSkillList) {
            m_nSkillList = next;
            m_nListTop = 0;
            g_Cursor.m_lpCurrent->Clear();
        }
        return;
    }
    if (buttons & kCancel) {
        BattlePlaySystemSE(kSeCancel);
        g_Cursor.Pop(1);
        m_nPhase = kPhaseCommand;
        m_nStep = 0;
        return;
    }
    if (!(buttons & kDecide)) return;
    if (stock) {
        if (!entries || !charatables::InRange(*entries, row) ||
            !IsStockUsable(m_lpActor, (*entries)[static_cast<size_t>(row)])) {
            BattlePlaySystemSE(kSeError);
            return;
        }
        // The entry is taken from g_Party again, not through the const pointer, because
        // m_lpHasSkill must be able to change it; the slot below is taken from the actor in the
        // same way.
        cHasSkill &e = g_Party.m_vStock[static_cast<size_t>(m_nSkillList)][static_cast<size_t>(row)];
        m_nSkill = e.m_nSkill;
        m_lpHasSkill = &e;
        m_lpAcqSkill = nullptr;
    } else {
        if (!slots || !charatables::InRange(*slots, row) || (*slots)[static_cast<size_t>(row)].m_nSkill == 0 ||
            !CanUseSkill(m_lpActor, (*slots)[static_cast<size_t>(row)], m_bQuick)) {
            BattlePlaySystemSE(kSeError);
            return;
        }
        cAcqSkill &e = m_lpActor->m_vAcqSkill[static_cast<size_t>(m_nSkillList)][static_cast<size_t>(row)];
        m_nSkill = e.m_nSkill;
        m_lpAcqSkill = &e;
        m_lpHasSkill = nullptr;
    }
    BattlePlaySystemSE(kSeDecide);
    // The chosen list is remembered for this battle. Skill menus also store the list and row in
    // the unit's own fields.
    m_nMenuList[slot] = m_nSkillList;
    if (!stock && m_lpActor->m_lpChara) {
        cChara &unit = *m_lpActor->m_lpChara;
        (quick ? unit.m_nQuickList : unit.m_nBattleSkillList) = m_nSkillList;
        (quick ? unit.m_nQuickEntry : unit.m_nBattleSkillEntry) = row;
    }
    // PrepareCalc runs before step 2 so the forecast values are ready. The cursor pushed here is
    // popped when step 2 is cancelled.
    PrepareCalc();
    g_Cursor.Push(1);
    PointAtTarget(m_lpActor, m_nActKind, m_nSkillList, m_nSkill);
    m_nStep = 2;
}

// --- phase 7: the battle AI ---------------------------------------------------------------

void cBattleScene::PhaseAI()
{
    if (IsTrainingAbort()) return;
    DrawBattle();
    RunBattleAI(m_lpActor, m_lpActTarget);
    // When the AI leaves no action, the turn goes back to the clock without acting.
    if (m_nActKind == kActNone) {
        m_nPhase = kPhaseTick;
        m_nStep = 0;
        return;
    }
    PrepareCalc();
    m_nPhase = kPhaseActionName;
    m_nStep = 0;
}

// --- phase 8: the action's name ----------------------------------------------------------

void cBattleScene::PhaseActionName()
{
    if (IsTrainingAbort()) return;
    m_bHand = 0;
    if (m_nStep == 0) {
        m_nFrameCount = 0;
        m_nStep = 1;
    }
    // A normal attack shows no name and waits half as long.
    m_nFrameCount += m_nActKind == kActNormal ? 2 : 1;
    DrawBattle();
    if (m_nActKind != kActNormal) {
        if (const cSkill *sk = charatables::FindSkill(m_nSkillList, m_nSkill)) {
            if (SURFACE_DATA *dest = Dest()) {
                // The name box holds the category symbol and the name, one
                // 16-pixel cell each, centred on the actor.
                const int w = (GetStringWidth(sk->m_strName.c_str()) + 1) * 16;
                // The box is centred on the actor, 36 pixels above its hit box.
                sk->DrawNameBox(dest, m_lpActor->GetCenterX() - w / 2, m_lpActor->m_rcHit[1] - 36, m_nSkillList);
            }
        }
    }
    if (m_nFrameCount < Frames(60)) return;
    // StartAction begins the actor's animation and the effect, which PhaseExecute plays.
    StartAction(m_lpActor, m_nActKind, m_nSkillList, m_nSkill, m_lpActTarget);
    m_nPhase = kPhaseExecute;
    m_nStep = 0;
}

// --- phase 9: the animations and the execution -------------------------------------------

void cBattleScene::PhaseExecute()
{
    if (IsTrainingAbort()) return;
    if (m_nStep == 0) {
        m_bSoundDone = 0;
        m_nStep = 1;
    }
    DrawBattle();
    // The effect waits for the hit frame of the actor's animation.
    if (m_lpActor->m_Anim.m_nSequence == 1 && m_lpActor->m_Anim.m_nPos < m_lpActor->m_nHitFrame) return;
    if (!m_bSoundDone) {
        m_bSoundDone = 1;
        // The effect's sound plays once, when the hit frame is reached, and only for action kinds
        // from normal to stock.
        if (m_nActKind >= kActNormal && m_nActKind <= kActStock) PlayDatabaseSE(m_Effect.m_nSound);
    }
    // Once DrawEffect reports the end, the action is applied and its results go to the damage
    // phase.
    if (!DrawEffect()) return;
    ExecuteCurrentAction();
    m_nPhase = kPhaseDamage;
    m_nStep = 0;
}

// --- phase 10: hit reactions and digits -----------------------------------------------------

void cBattleScene::PhaseDamage()
{
    if (IsTrainingAbort()) return;
    cBattleChara *charas[2] = {&m_Left, &m_Right};
    if (m_nStep == 0) {
        m_bDigitsOn[0] = PrepareDigits(m_Left);
        m_bDigitsOn[1] = PrepareDigits(m_Right);
        // When neither side has digits, the phase goes straight to the messages.
        if (!m_bDigitsOn[0] && !m_bDigitsOn[1]) {
            m_nPhase = kPhaseMessages;
            return;
        }
        m_bSoundDone = 0;
        m_nStep = 1;
    }
    if (!m_bSoundDone) {
        m_bSoundDone = 1;
        // Each shaking character plays one sound, critical or normal, and its critical flag is
        // cleared so the next hit starts fresh.
        for (cBattleChara *c : charas) {
            if (c->m_nShake <= 0) continue;
            BattlePlaySystemSE(c->m_bCritical ? kSeCritical : kSeDamage);
            c->m_bCritical = 0;
        }
    }
    DrawBattle();
    // DrawBattle counts the shakes down, so the digits wait until both characters have stopped
    // flashing.
    if (m_Left.m_nShake > 0 || m_Right.m_nShake > 0) return;
    int done = 1;
    // Both sides' digits play together, and the phase ends only when every shown set has finished.
    for (int i = 0; i < 2; ++i)
        if (m_bDigitsOn[i] && !DrawDigits(*charas[i])) done = 0;
    if (!done) return;
    m_nPhase = kPhaseMessages;
    m_nStep = 0;
}

// --- phase 11: the message lines ---------------------------------------------------------------

void cBattleScene::PhaseMessages()
{
    if (IsTrainingAbort()) return;
    if (m_nStep == 0) {
        m_Msgs.m_nShown = 0;
        m_nMsgFrames = 0;
        m_nStep = 1;
    }
    DrawBattle();
    if (m_Msgs.m_nShown >= m_Msgs.m_vLine.Count()) {
        m_nPhase = kPhaseDefeat;
        m_nStep = 0;
        return;
    }
    const int code = ActionTarget(m_lpActor, m_nActKind, m_nSkillList, m_nSkill);
    // The line stands over the targeted character, or over m_lpActTarget for any other target
    // code.
    const cBattleChara *target = code == kTargetLeft ? &m_Left : code == kTargetRight ? &m_Right : m_lpActTarget;
    const std::string &line = m_Msgs.m_vLine[m_Msgs.m_nShown];
    const int w = GetStringWidth(line.c_str());
    // The line is centred on the target (8*w is half of its 16*w pixels) and held inside x 1 to
    // 639; the top is held between 1 and 463.
    const int x = std::max(1, std::min(target->GetCenterX() - 8 * w, 639 - 16 * w));
    const int y = std::max(1, std::min(target->m_rcHit[1] - 36, 463));
    if (SURFACE_DATA *dest = Dest()) g_Font[kFont].PrintfBox(dest, x, y, 0, 0, "%s", line.c_str());
    // Each line stays Frames(70) calls before the next one appears.
    if (++m_nMsgFrames < Frames(70)) return;
    m_nMsgFrames = 0;
    ++m_Msgs.m_nShown;
}

// --- phase 12: the defeats ------------------------------------------------------------------

void cBattleScene::PhaseDefeat()
{
    if (IsTrainingAbort()) return;
    DrawBattle();
    for (cBattleChara *c : {&m_Left, &m_Right})
        if (c->m_nDown == 1) c->m_nDown = 2;
    m_nPhase = kPhaseEndCheck;
    m_nStep = 0;
}

// --- phase 13: who continues -----------------------------------------------------------------

void cBattleScene::PhaseEndCheck()
{
    DrawBattle();
    m_nStep = 0;
    // When either side is down, the results are shown and the battle ends.
    if (m_Left.m_nDown || m_Right.m_nDown) {
        m_Results.Clear();
        ShowResults(m_Results);
        m_nPhase = kPhaseEnd;
        return;
    }
    m_Msgs.Clear();
    g_Cursor.Reset();
    // Any action but a quick one hands the turn back to the clock.
    if (m_nActKind != kActQuick) {
        m_nPhase = kPhaseTick;
        return;
    }
    if (g_System.m_nTurnMode == kTurnModeTime) RebuildTimeLine(0);
    // After a quick action the clock is not advanced; the battle ends if the clock has already
    // reached its end.
    if (m_nClock >= m_nClockEnd) {
        m_Results.Clear();
        ShowResults(m_Results);
        m_nPhase = kPhaseEnd;
        return;
    }
    // The same actor chooses again.
    m_nPhase = g_System.m_nBattleMode == kBattleModeAuto || m_lpActor->m_bEnemy ? kPhaseAI : kPhaseCommand;
}
