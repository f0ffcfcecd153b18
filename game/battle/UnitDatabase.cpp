/*
 * Builds units from their database records and places enemies on the map. The setup and check
 * routines are installed into g_UnitDatabaseRules while the program starts. InitUnit rebuilds a
 * unit from its record at its own level and experience, and InitEnemy then applies stat percents,
 * learns the battle-AI skills, and scales parameters by difficulty. Spawning inserts a copy of an
 * enemy record into the storage list and a pointer to it into the unit list at the same index,
 * fills it from a placement, initialises it and tries to put it on the map. The rest covers the
 * stage resets, the level-based prices and the returning or learning of whole skill lists.
 */
#include "game/battle/UnitDatabase.h"

#include <cstdint>
#include <limits>

#include "data/CharaTables.h"
#include "data/GameFlags.h"
#include "data/ParamMath.h"
#include "data/Project.h"
#include "data/Skill.h"
#include "data/SkillList.h"
#include "data/Stage.h"
#include "game/battle/Party.h"
#include "game/battle/Unit.h"
#include "game/map/MoveRange.h"

using namespace charatables;

namespace {

// Clamps a 64-bit result into int range; level 99 times 30,000,000 per level gives INT_MAX.
int Saturate(int64_t v)
{
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

const cChara *Template(const cChara &unit)
{
    // Enemies look up g_vecEnemy and others g_vecFriend by m_nIndex; null when the index is out of
    // range.
    if (unit.m_bEnemy) return InRange(g_vecEnemy, unit.m_nIndex) ? &g_vecEnemy[size_t(unit.m_nIndex)] : nullptr;
    return InRange(g_vecFriend, unit.m_nIndex) ? &g_vecFriend[size_t(unit.m_nIndex)] : nullptr;
}

// Name, level-1 values, growth, senses and skills from the record, then grown
// back to the unit's own level and experience, at full HP and SP.
void InitUnit(cChara &unit)
{
    // Level and experience are kept so that SetLevel can grow the rebuilt unit back to them.
    const int level = unit.m_nLevel, exp = unit.m_nExp;
    // The random name is drawn even when no record is found.
    if (unit.m_bRandomName) unit.DrawRandomName();
    const cChara *source = Template(unit);
    if (!source) return;
    // The record may be the unit itself (a table entry made ready in place).
    const cChara tmpl = *source;
    // Only allies get the party's bonus value; enemies get 0.
    const int scout = unit.m_bEnemy ? 0 : g_Party.GetBonusGVal();
    unit.SetupFromTemplate(unit.m_bRandomGrowth != 0, scout, false, tmpl);
    unit.m_nLevel = level;
    unit.m_nExp = exp;
    unit.SetLevel(level, exp, false, false);
    unit.RecoverAll();
}

// The first battle-AI skill entry whose skill may be set in battle and
// (with checkSp) can be paid now; -1 when none.
int FindAiBattleSkill(const cEnemy &unit, bool checkSp)
{
    // Returns an index into m_vBattleAI, not a slot. Only kActSkill entries count, and m_nReserved
    // is taken as the slot that InitEnemy found.
    for (int i = 0; i < unit.m_vBattleAI.Count(); ++i) {
        const cBattleAI &ai = unit.m_vBattleAI[size_t(i)];
        if (ai.m_nAction != cBattleAI::kActSkill) continue;
        const cSkill *s = FindSkill(ai.m_nSkillList, ai.m_nSkill);
        if (!s || !s->m_bBattleSkill) continue;
        if (checkSp) {
            // A list or slot out of range skips the entry rather than failing the search.
            if (!InRange(unit.m_vSlotSkill, ai.m_nSkillList)) continue;
            const VECTOR_CLASS<cAcqSkill> &slots = unit.m_vSlotSkill[size_t(ai.m_nSkillList)];
            if (!InRange(slots, ai.m_nReserved)) continue;
            if (!slots[size_t(ai.m_nReserved)].CanUse(unit.m_Param[kParamSP].m_nCurrent)) continue;
        }
        return i;
    }
    return -1;
}

void InitEnemy(cEnemy &unit)
{
    InitUnit(unit);
    // Stat percents are applied before the skills are learned and before the difficulty scaling.
    unit.ApplyStatPercents(g_System.m_nEnemyStatPercent, false);
    for (cBattleAI &ai : unit.m_vBattleAI) {
        if (ai.m_nAction != cBattleAI::kActSkill && ai.m_nAction != cBattleAI::kActQuick) continue;
        // Each skill or quick action learns its skill, and the slot found for it is kept in
        // m_nReserved. A skill that is not found afterwards leaves slot 0.
        unit.LearnSkill(ai.m_nSkillList, ai.m_nSkill, true);
        const int slot = unit.FindAcqSkill(ai.m_nSkillList, ai.m_nSkill);
        ai.m_nReserved = slot < 0 ? 0 : slot;
    }
    if (g_System.m_nBattleMode == kBattleModeAuto) {
        // In auto battle the first battle skill is set without an SP check; CheckEnemy later
        // checks SP.
        const int i = FindAiBattleSkill(unit, false);
        if (i >= 0) unit.SetEquipSkill(unit.m_vBattleAI[size_t(i)].m_nSkillList, unit.m_vBattleAI[size_t(i)].m_nReserved);
    }
    const int d = g_Party.GetGrowthGVal();
    // Each parameter value grows with the party's growth value times that parameter's rise.
    // RenewParam and RecoverAll then bring the current values up to the scaled ones.
    for (int k = 0; k < kParamCount; ++k)
        unit.m_Param[k].m_nValue = ScaleByDifficulty(unit.m_Param[k].m_nValue, d, g_System.m_nDifficultyRise[k],
                                                     g_System.m_bDifficultyPercent);
    unit.RenewParam();
    unit.RecoverAll();
}

// Whether the set skill of a unit can no longer be paid.
bool SetSkillFails(cChara &unit)
{
    const cAcqSkill *set = unit.GetEquipSkill();
    // A unit with no set skill never fails.
    return set && !set->CanUse(unit.m_Param[kParamSP].m_nCurrent);
}

void CheckEnemy(cEnemy &unit)
{
    // Only auto battle picks an enemy's skill. It takes the first affordable one, or the basic
    // skill when none can be paid.
    if (g_System.m_nBattleMode != kBattleModeAuto) return;
    const int i = FindAiBattleSkill(unit, true);
    if (i >= 0)
        unit.SetEquipSkill(unit.m_vBattleAI[size_t(i)].m_nSkillList, unit.m_vBattleAI[size_t(i)].m_nReserved);
    else
        unit.EquipBasicSkill();
}

void CheckFriend(cFriend &unit)
{
    // An ally falls back to the basic skill only in auto battle and only when its set skill cannot
    // be paid.
    if (g_System.m_nBattleMode == kBattleModeAuto && SetSkillFails(unit)) unit.EquipBasicSkill();
}

// A saved ally is derived again from its record, keeping what was drawn for
// it, once the project's database is there to derive it from.
void FriendRead(cFriend &unit)
{
    // Slots are checked even when the database is not loaded or the index is out of range.
    unit.CheckAcqSkills();
    if (!g_bDatabaseLoaded || !InRange(g_vecFriend, unit.m_nIndex)) return;
    const cChara tmpl = g_vecFriend[size_t(unit.m_nIndex)];
    const int level = unit.m_nLevel, exp = unit.m_nExp;
    // Rebuilds with scout value 0 and the third flag set, unlike InitUnit, then regrows to the
    // saved level and experience.
    unit.SetupFromTemplate(unit.m_bRandomGrowth != 0, 0, true, tmpl);
    unit.SetLevel(level, exp, false, true);
    unit.RecoverAll();
}

// Both lists at `index`, as LIST_CLASS::InsertAt places it; returns the stored unit.
cEnemy &InsertUnit(LIST_CLASS<cEnemy> &storage, LIST_CLASS<cChara *> &units, int index, const cEnemy &unit)
{
    // Index 0 or below inserts at the front, an index at or past the count appends, and any other
    // index walks that many steps.
    auto at = [index](auto &list) {
        auto it = list.begin();
        if (index <= 0) return it;
        if (index >= list.Count()) return list.end();
        for (int k = 0; k < index; ++k) ++it;
        return it;
    };
    // The record is stored first so that the pointer list holds the address of the stored element,
    // not of the argument.
    cEnemy &stored = *storage.insert(at(storage), unit);
    units.insert(at(units), &stored);
    return stored;
}

int SumLevelPrice(const cChara &unit, int perLevel, int base)
{
    // An unused record costs 0; otherwise level * perLevel + base, clamped, so level 10 at 50 per
    // level with base 100 costs 600.
    if (unit.m_nClass == 0) return 0;
    return Saturate(static_cast<int64_t>(unit.m_nLevel) * perLevel + base);
}

int ReturnFlaggedSkills(cChara &unit, int cSkillList::*flag)
{
    int failed = 0;
    for (int l = 0; l < unit.m_vSlotSkill.Count(); ++l) {
        const cSkillList *list = FindList(l);
        // `flag` selects which cSkillList option marks a list for return; unknown or unflagged
        // lists are kept.
        if (!list || !(list->*flag)) continue;
        for (int e = 0; e < unit.m_vSlotSkill[size_t(l)].Count(); ++e)
            if (unit.RemoveAcqSkill(l, e, 1, &g_Party) == 0) failed = 1;
    }
    return failed;
}

// Installed as the program starts, for every program that links the unit rules.
const int s_installed = (InstallUnitDatabaseRules(), 1);

}  // namespace

void InstallUnitDatabaseRules()
{
    // Five hooks are set; each one overwrites whatever was installed before.
    g_UnitDatabaseRules.initUnit = &InitUnit;
    g_UnitDatabaseRules.initEnemy = &InitEnemy;
    g_UnitDatabaseRules.checkEnemy = &CheckEnemy;
    g_UnitDatabaseRules.checkFriend = &CheckFriend;
    g_UnitDatabaseRules.friendRead = &FriendRead;
}

int ScaleByDifficulty(int value, int difficulty, int rise, int percent)
{
    // Value 100, difficulty 2 and rise 5 give a step of 10 and 110 in flat mode. In percent mode
    // the step goes through ScalePercent instead.
    const int step = Saturate(static_cast<int64_t>(difficulty) * rise);
    const int add = percent ? ScalePercent(value, step) : step;
    return Saturate(static_cast<int64_t>(value) + add);
}

// --- spawning -------------------------------------------------------------------

void cEnemy::SetFromPutEnemy(const cPutEnemy &placement)
{
    m_nIndex = placement.m_nEnemy;
    UnitX(*this) = placement.m_nX;
    UnitY(*this) = placement.m_nY;
    // The group and the character id are 0 whenever their flags are off.
    UnitInGroup(*this) = placement.m_bEnemyGroup;
    UnitGroup(*this) = placement.m_bEnemyGroup ? placement.m_nEnemyGroup : 0;
    UnitHasCharaId(*this) = placement.m_bCharaId;
    UnitCharaId(*this) = placement.m_bCharaId ? placement.m_nCharaId : 0;
    m_vMoveAI = placement.m_vecMoveAI;
    // The move AI is copied, and each destination is pointed at the stage's group position, or
    // null when the index is out of range.
    for (cMoveAI &ai : m_vMoveAI)
        ai.m_lpDestination = InRange(g_Stage.m_vecGroupPos, ai.m_nDestination)
                                 ? &g_Stage.m_vecGroupPos[size_t(ai.m_nDestination)]
                                 : nullptr;
}

namespace {

int SpawnUnit(LIST_CLASS<cEnemy> &storage, LIST_CLASS<cChara *> &units, cMapField &scene, int index,
              const cPutEnemy &placement, int exact, cEnemy **made)
{
    // Enemy 0 or an index past the table inserts nothing and returns 0.
    if (placement.m_nEnemy == 0 || !InRange(g_vecEnemy, placement.m_nEnemy)) return 0;
    cEnemy &unit = InsertUnit(storage, units, index, g_vecEnemy[size_t(placement.m_nEnemy)]);
    // `made` is set before initialisation, so it points at the unit even when placing it fails.
    if (made) *made = &unit;
    unit.SetFromPutEnemy(placement);
    unit.InitFromDatabase();
    const int x = placement.m_nX, y = placement.m_nY;
    // The unit goes on the map only when its cell is inside the map and its group is active.
    if (scene.InMap(x, y) && scene.IsUnitGroupActive(&unit)) {
        UnitOnMap(unit) = 1;
        // When PutUnit fails, the flags are cleared and 0 is returned, but the unit stays in both
        // lists.
        if (!scene.PutUnit(&unit, x, y, exact)) {
            UnitOnMap(unit) = 0;
            UnitPosLocked(unit) = 0;
            return 0;
        }
        return 1;
    }
    // A unit left off the map still counts as spawned.
    UnitOnMap(unit) = 0;
    UnitPosLocked(unit) = 0;
    return 1;
}

}  // namespace

int SpawnEnemy(LIST_CLASS<cEnemy> &storage, LIST_CLASS<cChara *> &units, cMapField &scene, int index,
               const cPutEnemy &placement, int exact)
{
    return SpawnUnit(storage, units, scene, index, placement, exact, nullptr);
}

int SpawnStageEnemies(LIST_CLASS<cEnemy> &storage, LIST_CLASS<cChara *> &units, cMapField &scene,
                      const VECTOR_CLASS<cPutEnemy> &placements)
{
    // Both lists are rebuilt from the start, so earlier units are dropped.
    storage.clear();
    units.clear();
    int index = 0;
    for (const cPutEnemy &p : placements) {
        // An index past the table is left in the stage and skipped here.
        if (p.m_nEnemy == 0 || p.m_nEnemy >= g_vecEnemy.Count()) continue;
        // Only placements that are kept consume an index, so the list positions stay dense; a unit
        // that PutUnit refused still takes its index.
        SpawnEnemy(storage, units, scene, index++, p, 0);
    }
    // The result is always 1, whatever was spawned.
    return 1;
}

namespace {

cPutEnemy TemporaryPlacement(int enemy, int x, int y, const VECTOR_CLASS<cMoveAI> &moveAI)
{
    cPutEnemy p;
    p.m_nEnemy = enemy;
    p.m_nX = x;
    p.m_nY = y;
    // A temporary placement is never in a group and has no character id.
    p.m_bEnemyGroup = p.m_nEnemyGroup = 0;
    p.m_bCharaId = p.m_nCharaId = 0;
    p.m_vecMoveAI = moveAI;
    return p;
}

}  // namespace

int SpawnEnemyById(LIST_CLASS<cEnemy> &storage, LIST_CLASS<cChara *> &units, cMapField &scene, int index, int enemy,
                   int x, int y, const VECTOR_CLASS<cMoveAI> &moveAI, int exact)
{
    return SpawnEnemy(storage, units, scene, index, TemporaryPlacement(enemy, x, y, moveAI), exact);
}

int SpawnEnemyCopy(LIST_CLASS<cEnemy> &storage, LIST_CLASS<cChara *> &units, cMapField &scene, int index,
                   const cEnemy &source, int exact)
{
    // The const_cast only serves the UnitX and UnitY accessors, which take a non-const unit; the
    // source is only read.
    cEnemy &src = const_cast<cEnemy &>(source);
    cEnemy *copy = nullptr;
    // The copy is spawned from the source's enemy record at the source's cell, then initialised
    // like any spawned enemy.
    const int r = SpawnUnit(storage, units, scene, index,
                            TemporaryPlacement(source.m_nIndex, UnitX(src), UnitY(src), source.m_vMoveAI), exact, &copy);
    if (!r || !copy) return r;
    // The copy carries the source's wounds and spent SP and its skills with
    // their uses; the other values in effect are the copy's own.
    copy->m_Param[kParamHP].m_nCurrent = source.m_Param[kParamHP].m_nCurrent;
    copy->m_Param[kParamSP].m_nCurrent = source.m_Param[kParamSP].m_nCurrent;
    copy->m_vSlotSkill = source.m_vSlotSkill;
    return r;
}

int CountValidCharas(const VECTOR_CLASS<cFriend> &roster)
{
    int n = 0;
    for (const cFriend &f : roster)
        if (f.m_nClass != 0) ++n;
    return n;
}

// --- resets, prices, skills -------------------------------------------------------

void cChara::ClearMapState()
{
    UnitOnMap(*this) = 0;
    UnitPosLocked(*this) = 0;
    UnitActed(*this) = 0;
}

void cChara::ResetAfterStage()
{
    ClearMapState();
    RecoverAll();
    if (g_System.m_bReviveAfterClear) UnitDefeated(*this) = 0;
}

// Unlike the reset after a stage, defeat is always cleared. In auto battle, a set skill that
// cannot be paid is replaced by the basic skill.
void cChara::ResetForStage()
{
    ClearMapState();
    UnitDefeated(*this) = 0;
    if (g_System.m_nBattleMode == kBattleModeAuto && SetSkillFails(*this)) EquipBasicSkill();
}

// Hire price: level * m_nHirePerLevel + m_nHireBase, clamped.
int cChara::GetScoutPrice() const { return SumLevelPrice(*this, g_System.m_nHirePerLevel, g_System.m_nHireBase); }

int cChara::GetRevivePrice() const
{
    return SumLevelPrice(*this, g_System.m_nRevivePerLevel, g_System.m_nReviveBase);
}

// An ally with m_bCannotRelease costs 0; any other character pays the level-based release price.
int cChara::GetReleasePrice() const
{
    const cFriend *ally = dynamic_cast<const cFriend *>(this);
    if (ally && ally->m_bCannotRelease) return 0;
    return SumLevelPrice(*this, g_System.m_nReleasePerLevel, g_System.m_nReleaseBase);
}

// Returns the skills of lists flagged m_bForgetAllOnDeath.
int cChara::ReturnSkillsOnLeave() { return ReturnFlaggedSkills(*this, &cSkillList::m_bForgetAllOnDeath); }

// Returns the skills of lists flagged m_bForgetAllOnRelease.
int cChara::ReturnSkillsAll() { return ReturnFlaggedSkills(*this, &cSkillList::m_bForgetAllOnRelease); }

void cChara::LearnAllSkills()
{
    // The slots are built first so that the learned skills have somewhere to go.
    BuildSkillSlots(true);
    for (int l = 0; l < g_vecSkillList.Count(); ++l) {
        const cSkillList &list = g_vecSkillList[size_t(l)];
        if (!list.m_bTestLearnAll) continue;
        // Entry 0 and unused skills are skipped. A duplicate check applies where the list forbids
        // more than one of a kind.
        for (int k = 1; k < list.m_vSkill.Count(); ++k)
            if (!list.m_vSkill[size_t(k)].m_bNotUsed) LearnSkill(l, list.m_vSkill[size_t(k)].m_nIndex, !list.m_bSameKindMulti);
    }
    // Parameters are renewed once after every skill is learned, and then invalid slots are
    // cleared.
    RenewParam();
    ClearInvalidSlotSkill();
}
