// The movement AI of a computer unit: which of its entries decides, whom it
// aims at and which cell it heads for. The cell grids of the unit's cell
// (path region, movement range, attack reach, action range) are filled
// before the choice (phase 30, step 0); the choosers leave the planned cell
// in the unit's move-to words.
#include <algorithm>
#include <cmath>
#include <limits>

#include "data/CharaTables.h"
#include "data/Enemy.h"
#include "data/Project.h"
#include "data/Random.h"
#include "data/Skill.h"
#include "data/Stage.h"
#include "data/System.h"
#include "game/battle/ActTimeLine.h"
#include "game/battle/AiBattleCalc.h"
#include "game/battle/BattleCalc.h"
#include "game/battle/BattleChara.h"
#include "game/battle/CompareValue.h"
#include "game/battle/Party.h"
#include "game/battle/Unit.h"
#include "game/map/MapScene.h"

using charatables::InRange;

namespace {

// Target types, actions, search areas and judgement types of a move-AI entry.
enum : int {
    // Types 0 to 6 pick from the ally list (ChooseAttackTarget), 7 to 9 from the computer side's
    // own list (ChooseSupportTarget), and 10 heads for a group position (ChooseDestination).
    kAiNearestAlly = 0,
    kAiMostEffectivePhysical = 1,
    kAiMostEffectiveMagic = 2,
    kAiMostEffectiveBoth = 3,
    kAiLowestHp = 4,
    kAiLeader = 5,
    kAiRandomAlly = 6,
    kAiNearestOwn = 7,
    kAiWeakestOwn = 8,
    kAiSelf = 9,
    kAiDestination = 10,
};
enum : int { kAiActMove = 0, kAiActFight = 1, kAiActRecover = 2 };
// Every area needs the cell in the path region; reach also needs the attack reach (the movement
// range for destinations) and neighbours the action range.
enum : int { kAiAreaWhole = 0, kAiAreaReach = 1, kAiAreaNeighbours = 2 };
enum : int { kAiJoinAll = 0, kAiJoinAny = 1 };

// A candidate is taken only when its score is strictly above the start, so an effect score of
// -100000 or lower never wins, and on equal scores the earlier unit in the list stays.
constexpr int kAttackScoreStart = -100000;
constexpr int kSupportScoreStart = -10000;
// Nearness scores as kNearScore minus the path distance: distance 3 gives 999996 and beats
// distance 5 at 999994.
constexpr int kNearScore = 999999;

int CellMarked(const VECTOR_CLASS<int> &grid, int cell) { return grid.At(cell) > 0; }

// Clamps to the int range, since converting an out-of-range double to int is undefined; a huge
// damage product saturates at the maximum.
int ToInt(double v)
{
    if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(v);
}

// The status condition's value: current HP or SP, or the percentage of the
// maximum (0 when the maximum is 0).
int StatusValue(const cChara &unit, const cMoveAI &entry)
{
    // Parameter 1 reads SP, every other value HP.
    const cParam &p = unit.m_Param[entry.m_nCondStatusParam == 1 ? kParamSP : kParamHP];
    if (!entry.m_bCondStatusPercent) return p.m_nCurrent;
    if (p.m_nValue == 0) return 0;
    // The product is taken in 64 bits so a large current value times 100 cannot overflow; current
    // 30 of 120 gives 25.
    return int(int64_t(p.m_nCurrent) * 100 / p.m_nValue);
}

// Mean hit, critical and damage of one pass over the unit's battle-AI
// entries with a kind filter (entries with the ignore flag left out); the
// number of usable entries.
struct EffectSums {
    double hit = 0, crit = 0;
    int64_t damage = 0;
    int n = 0;
};

// One calculation's share: hit and critical rates as fractions up to 1.
void AddCalc(EffectSums &s, const cBattleCalc &calc)
{
    // Rates are percentages; 150 becomes 1.0 and 80 becomes 0.8.
    s.hit += std::min(calc.m_nHitRate / 100.0, 1.0);
    s.crit += std::min(calc.m_nCritRate / 100.0, 1.0);
    s.damage += calc.m_nAmount;
    ++s.n;
}

// Only entries without the ignore flag that SetupAiCalcForEntry accepts under the kind filter add
// to the sums and to n.
EffectSums EffectPass(const cEnemy &unit, cBattleChara &self, cBattleChara &cand, int land, int filter)
{
    EffectSums s;
    for (const cBattleAI &ai : unit.m_vBattleAI) {
        if (ai.m_bIgnoreForTarget) continue;
        cBattleCalc calc;
        if (SetupAiCalcForEntry(calc, &self, &cand, land, ai, filter)) AddCalc(s, calc);
    }
    return s;
}

}  // namespace

// The unit argument is not read; a living candidate must stand in the path region and, for the
// reach and neighbours areas, in the grid they name.
int cMapScene::ComputerCandidate(const cChara *unit, const cMoveAI &entry, const cChara *cand) const
{
    (void)unit;
    if (!IsAlive(cand)) return 0;
    const int cell = GetCellIndex(cand->m_nMapX, cand->m_nMapY);
    if (entry.m_nArea == kAiAreaReach && !CellMarked(m_vAttackReach, cell)) return 0;
    if (entry.m_nArea == kAiAreaNeighbours && !CellMarked(m_vActRange, cell)) return 0;
    return CellMarked(m_vPathWork, cell);
}

// The whole-map area is checked against the attack reach as well; the target must not be null.
int cMapScene::IsInComputerReach(const cMoveAI &entry, const cChara *target) const
{
    const int cell = GetCellIndex(target->m_nMapX, target->m_nMapY);
    return CellMarked(entry.m_nArea == kAiAreaNeighbours ? m_vActRange : m_vAttackReach, cell);
}

// Both battle characters get the land bonus of the candidate's cell. In automatic battle one
// calculation with the equipped skill decides and a failed set-up drops the candidate; otherwise
// the unit's battle-AI entries are tried, and the plain attack only when none could be used.
int cMapScene::ComputerEffectScore(cChara *unit, const cMoveAI &entry, cChara *cand, int *score)
{
    cEnemy *enemy = dynamic_cast<cEnemy *>(unit);
    const int land = GetMapChipAt(cand->m_nMapX, cand->m_nMapY);
    cBattleChara target, self;
    target.SetFromChara(cand);
    target.m_nSide = 0;
    self.SetFromChara(unit);
    self.m_nSide = 1;
    target.SetLandBonus(land, nullptr);
    self.SetLandBonus(land, nullptr);
    EffectSums s;
    if (g_System.m_nBattleMode == kBattleModeAuto) {
        cBattleCalc calc;
        if (!SetupAiCalcEquipped(calc, &self, &target, land)) return 0;
        AddCalc(s, calc);
    } else {
        if (enemy) {
            // Magic uses the magic filter, both kinds the attack filter and the physical type the
            // physical filter; when that pass finds nothing, a physical or magic pass retries with
            // the other kind.
            const int first = entry.m_nTarget == kAiMostEffectiveMagic ? kAiCalcMagic
                              : entry.m_nTarget == kAiMostEffectiveBoth ? kAiCalcAttack
                                                                         : kAiCalcPhysical;
            s = EffectPass(*enemy, self, target, land, first);
            if (s.n == 0 && first != kAiCalcAttack)
                s = EffectPass(*enemy, self, target, land, first == kAiCalcPhysical ? kAiCalcMagic : kAiCalcPhysical);
        }
        if (s.n == 0) {
            // The default entry: a normal attack without the ignore flag.
            cBattleAI attack;
            attack.m_nAction = cBattleAI::kActAttack;
            attack.m_bIgnoreForTarget = 0;
            cBattleCalc calc;
            if (SetupAiCalcForEntry(calc, &self, &target, land, attack, kAiCalcAttack)) AddCalc(s, calc);
        }
    }
    // The means of the pass (hit, critical and damage all 0 when nothing
    // could be used).
    const double hit = s.n ? s.hit / s.n : 0, crit = s.n ? s.crit / s.n : 0;
    const int64_t damage = s.n ? s.damage / s.n : 0;
    int length = 0;
    MakeActTimeLine(&self, &target, 0, &length, land, 0);
    // The number of actions is the length of the attacker's act-time list that MakeActTimeLine
    // built for this pairing.
    const int actions = self.m_vActTime.Count();
    const int hp = cand->m_Param[kParamHP].m_nCurrent;
    // Damage 40, hit 0.8, critical 0.25 and 2 actions against 50 HP give 40 × 0.8 × 1.25 × 2 − 50
    // = 30; a negative damage such as −20 against 50 HP gives −70.
    if (damage < 0) *score = ToInt(double(damage) - hp);
    else *score = ToInt(double(damage) * hit * (crit + 1) * actions - hp);
    return 1;
}

int cMapScene::ChooseAttackTarget(cChara *unit, const cMoveAI &entry, cChara **out)
{
    *out = nullptr;
    if (!unit) return 0;
    const int ux = unit->m_nMapX, uy = unit->m_nMapY;
    const cEnemy *enemy = dynamic_cast<const cEnemy *>(unit);
    // In automatic battle a fight entry aimed at allies is dropped whole when the unit is not a
    // cEnemy or can attack neither physically nor magically.
    const bool cannotAttack = g_System.m_nBattleMode == kBattleModeAuto && entry.m_nAction == kAiActFight &&
                              entry.m_nTarget <= kAiRandomAlly &&
                              !(enemy && (enemy->CanPhysicalAttack() || enemy->CanMagicAttack()));
    cChara *best = nullptr;
    int bestScore = kAttackScoreStart;
    for (cChara *cand : m_lstFriend) {
        if (cannotAttack || !ComputerCandidate(unit, entry, cand)) continue;
        int score = 0;
        switch (entry.m_nTarget) {
        case kAiNearestAlly: {
            const int d = GetPathDistance(unit, ux, uy, cand->m_nMapX, cand->m_nMapY, nullptr, nullptr);
            if (d == -1) continue;
            score = kNearScore - d;
            break;
        }
        case kAiMostEffectivePhysical:
        case kAiMostEffectiveMagic:
        case kAiMostEffectiveBoth:
            if (!ComputerEffectScore(unit, entry, cand, &score)) continue;
            break;
        // Lower HP scores higher: 30 HP gives −30 and beats 80 HP at −80.
        case kAiLowestHp: score = -cand->m_Param[kParamHP].m_nCurrent; break;
        case kAiLeader:
            // The leader bypasses scoring; with several leaders the last one in the list is kept.
            if (UnitLeader(*cand)) best = cand;
            continue;
        case kAiRandomAlly: score = RandomDraw() % 10001; break;
        default: continue;
        }
        if (score > bestScore) {
            bestScore = score;
            best = cand;
        }
    }
    if (!best) return 0;
    // The move cell is planned whatever the action; a move entry succeeds here, a fight also needs
    // the target inside the reach, and a recovery never succeeds from this chooser.
    if (!ComputeGoalDistance(unit, ux, uy, best->m_nMapX, best->m_nMapY)) return 0;
    ChooseMoveCell(unit, ux, uy, best->m_nMapX, best->m_nMapY);
    if (entry.m_nAction == kAiActMove) return 1;
    if (entry.m_nAction == kAiActFight && IsInComputerReach(entry, best)) {
        *out = best;
        return 1;
    }
    return 0;
}

// The chosen unit's or position's own cell is used when the switch is on or GetPathDistance
// reported no cell (−1, −1); otherwise the cell that GetPathDistance reported.
void cMapScene::ComputerDestination(int bx, int by, int ex, int ey, int *dx, int *dy)
{
    if (g_System.m_bAITargetSwitch || (ex == -1 && ey == -1)) {
        *dx = bx;
        *dy = by;
    } else {
        *dx = ex;
        *dy = ey;
    }
}

// Nearest-own skips the unit itself; weakest-own keeps the largest positive missing HP (maximum
// 100 with 40 left gives 60); self takes only the unit. Only nearest-own records the reported cell
// during the walk, so the others ask for it afterwards.
int cMapScene::ChooseSupportTarget(cChara *unit, const cMoveAI &entry, cChara **out)
{
    *out = nullptr;
    if (!unit) return 0;
    const int ux = unit->m_nMapX, uy = unit->m_nMapY;
    cChara *best = nullptr;
    int bestScore = kSupportScoreStart;
    int bestEx = -1, bestEy = -1;
    for (cChara *cand : m_lstEnemy) {
        if (!ComputerCandidate(unit, entry, cand)) continue;
        if (entry.m_nTarget == kAiNearestOwn) {
            if (cand == unit) continue;
            int ex = -1, ey = -1;
            const int d = GetPathDistance(unit, ux, uy, cand->m_nMapX, cand->m_nMapY, &ex, &ey);
            if (d == -1) continue;
            if (kNearScore - d > bestScore) {
                bestScore = kNearScore - d;
                best = cand;
                bestEx = ex;
                bestEy = ey;
            }
        } else if (entry.m_nTarget == kAiWeakestOwn) {
            const int deficit = cand->m_Param[kParamHP].m_nValue - cand->m_Param[kParamHP].m_nCurrent;
            if (deficit > 0 && deficit > bestScore) {
                bestScore = deficit;
                best = cand;
            }
        } else if (entry.m_nTarget == kAiSelf && cand == unit) {
            best = cand;
        }
    }
    if (!best) return 0;
    if (!g_System.m_bAITargetSwitch && entry.m_nTarget != kAiNearestOwn)
        GetPathDistance(unit, ux, uy, best->m_nMapX, best->m_nMapY, &bestEx, &bestEy);
    int dx = 0, dy = 0;
    ComputerDestination(best->m_nMapX, best->m_nMapY, bestEx, bestEy, &dx, &dy);
    if (!ComputeGoalDistance(unit, ux, uy, dx, dy)) return 0;
    ChooseMoveCell(unit, ux, uy, dx, dy);
    if (entry.m_nAction == kAiActMove) return 1;
    // A recovery needs the target in reach and IsUsefulSkillTarget's approval; only then are the
    // skill list and entry stored for SetupBattle.
    if (entry.m_nAction != kAiActRecover || !IsInComputerReach(entry, best)) return 0;
    *out = best;
    if (!IsUsefulSkillTarget(best, unit, BattleSkill(entry.m_nSkillList, entry.m_nSkill))) {
        *out = nullptr;
        return 0;
    }
    m_nSkillList = entry.m_nSkillList;
    m_nSkillSel = unit->FindAcqSkill(entry.m_nSkillList, entry.m_nSkill);
    return 1;
}

int cMapScene::ChooseDestination(cChara *unit, const cMoveAI &entry)
{
    if (!unit) return 0;
    const cGroupPos *group = entry.m_lpDestination;
    // The entry's own position group comes first; otherwise its index selects a stage group, and
    // an index out of range finds none.
    if (!group && InRange(g_Stage.m_vecGroupPos, entry.m_nDestination))
        group = &g_Stage.m_vecGroupPos[size_t(entry.m_nDestination)];
    if (!group || group->m_vecPos.empty()) return 0;
    const int ux = unit->m_nMapX, uy = unit->m_nMapY;
    int bestScore = kSupportScoreStart;
    int bx = -1, by = -1, bestEx = -1, bestEy = -1;
    for (const POINT &p : group->m_vecPos) {
        const int x = int(p.x), y = int(p.y);
        if (!InMap(x, y)) continue;
        const int cell = GetCellIndex(x, y);
        if (entry.m_nArea == kAiAreaReach && !CellMarked(m_vMoveRange, cell)) continue;
        if (entry.m_nArea == kAiAreaNeighbours && !CellMarked(m_vActRange, cell)) continue;
        if (!CellMarked(m_vPathWork, cell)) continue;
        int ex = -1, ey = -1;
        const int d = GetPathDistance(unit, ux, uy, x, y, &ex, &ey);
        if (d == -1) continue;
        if (kNearScore - d > bestScore) {
            bestScore = kNearScore - d;
            bx = x;
            by = y;
            bestEx = ex;
            bestEy = ey;
        }
    }
    // No group cell passed the filters or had a path.
    if (bx < 0) return 0;
    int dx = 0, dy = 0;
    ComputerDestination(bx, by, bestEx, bestEy, &dx, &dy);
    if (!ComputeGoalDistance(unit, ux, uy, dx, dy)) return 0;
    ChooseMoveCell(unit, ux, uy, dx, dy);
    // The move cell is written even for other actions, but a refused entry lets a later entry or
    // the fallback in ChooseComputerAction overwrite it.
    return entry.m_nAction == kAiActMove ? 1 : 0;
}

// Result −1 means undecided. Under "any", near-ally false then acted true returns 1 at the second
// check; under "all", every enabled check true falls through to 1, and "any" with none true
// returns 0.
int cMapScene::CheckComputerConditions(cChara *unit, const cMoveAI &entry) const
{
    const bool any = entry.m_nCondJoin == kAiJoinAny;
    // Each enabled condition in order; "any" accepts at the first true one,
    // "all" refuses at the first false one.
    auto decide = [&](bool value, int *result) {
        if (any && value) *result = 1;
        if (!any && !value) *result = 0;
        return *result >= 0;
    };
    int result = -1;
    if (entry.m_bCondNearAlly) {
        bool allyNear = false;
        // An ally is near when some cell of the unit's group reach holds a living unit of the
        // allied side; a unit outside any group never sees one.
        if (UnitInGroup(*unit) && InRange(m_vGroupReach, UnitGroup(*unit))) {
            const VECTOR_CLASS<int> &reach = m_vGroupReach[size_t(UnitGroup(*unit))];
            for (int c = 0; c < reach.Count() && c < m_vCellUnit.Count() && !allyNear; ++c) {
                const cChara *there = m_vCellUnit[size_t(c)];
                allyNear = reach[size_t(c)] > 0 && IsAlive(there) && there->m_bEnemy == 0;
            }
        }
        if (decide(allyNear, &result)) return result;
    }
    if (entry.m_bCondActed) {
        const cEnemy *enemy = dynamic_cast<const cEnemy *>(unit);
        // A unit that is not a cEnemy counts as not having acted.
        if (decide(enemy && enemy->m_nEnemyWork != 0, &result)) return result;
    }
    if (entry.m_bCondStatus) {
        if (decide(CompareValue(StatusValue(*unit, entry), entry.m_nCondStatusValue, entry.m_nCondStatusCompare) != 0,
                   &result))
            return result;
    }
    if (entry.m_bCondVar) {
        // A variable index out of range compares as 0.
        const int v = InRange(g_Party.m_vGVal, entry.m_nCondVar) ? g_Party.m_vGVal[size_t(entry.m_nCondVar)] : 0;
        if (decide(CompareValue(v, entry.m_nCondVarValue, entry.m_nCondVarCompare) != 0, &result)) return result;
    }
    return any ? 0 : 1;
}

cChara *cMapScene::ChooseComputerAction(cChara *unit)
{
    if (!unit) return nullptr;
    cEnemy *enemy = dynamic_cast<cEnemy *>(unit);
    cChara *target = nullptr;
    bool accepted = false;
    if (enemy) {
        for (cMoveAI &entry : enemy->m_vMoveAI) {
            // Once a latched entry has run, its conditions are no longer checked; the run state is
            // set before the skill and target checks, so an entry refused by them stays latched
            // too.
            const bool held = entry.m_bCondLatch && entry.m_nRunState;
            if (entry.m_bHasCond && !held && !CheckComputerConditions(unit, entry)) continue;
            entry.m_nRunState = 1;
            if (entry.m_nAction == kAiActRecover) {
                const int acq = unit->FindAcqSkill(entry.m_nSkillList, entry.m_nSkill);
                if (!InRange(unit->m_vSlotSkill, entry.m_nSkillList) ||
                    !InRange(unit->m_vSlotSkill[size_t(entry.m_nSkillList)], acq))
                    continue;
                const cAcqSkill &slot = unit->m_vSlotSkill[size_t(entry.m_nSkillList)][size_t(acq)];
                // The slot found must hold exactly the entry's skill, and IsMapSkillUsable must
                // allow it for this unit.
                if (slot.m_nSkill == 0 || slot.m_nSkill != entry.m_nSkill || !IsMapSkillUsable(unit, slot)) continue;
            }
            if (entry.m_nTarget < 0 || entry.m_nTarget > kAiDestination) continue;
            cChara *found = nullptr;
            int ok = 0;
            if (entry.m_nTarget >= kAiNearestOwn && entry.m_nTarget <= kAiSelf) ok = ChooseSupportTarget(unit, entry, &found);
            else if (entry.m_nTarget == kAiDestination) ok = ChooseDestination(unit, entry);
            else ok = ChooseAttackTarget(unit, entry, &found);
            if (!ok) continue;
            m_nBattleCmd = entry.m_nAction;
            target = found;
            accepted = true;
            break;
        }
    }
    // With no accepted entry the command is 0 and the move-to cell is the unit's own, so MoveUnit
    // keeps it in place and SetupBattle does nothing.
    if (!accepted) {
        m_nBattleCmd = 0;
        UnitMoveToX(*unit) = unit->m_nMapX;
        UnitMoveToY(*unit) = unit->m_nMapY;
        return nullptr;
    }
    // Reached only through the enemy branch, so enemy is not null here.
    UnitAiStarted(*enemy) = 1;
    return target;
}
