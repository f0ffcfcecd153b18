// A battle character's set-up from a unit, its terrain bonus and layout, and
// the write-back of the outcome to the unit.
#include "game/battle/BattleChara.h"

#include <climits>

#include "data/CharaTables.h"
#include "data/Enemy.h"
#include "data/Friend.h"
#include "data/Land.h"
#include "data/ParamMath.h"
#include "data/Report.h"
#include "game/battle/BattleRequest.h"
#include "game/battle/BattleServices.h"
#include "game/battle/Party.h"

using namespace charatables;

// Each call hands cFields the operation, the object, the other object, the file and the version;
// the chained member pointers name the fields it handles, and Result gives back its answer.
int cActTimeInfo::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cActTimeInfo> f(op, this, other, file, version);
    f(&cActTimeInfo::m_nTick)(&cActTimeInfo::m_bUsed);
    return f.Result();
}

int cHasItem::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cHasItem> f(op, this, other, file, version);
    f(&cHasItem::m_nItem)(&cHasItem::m_nNum);
    return f.Result();
}

// The kind is left as it is, so callers set m_nKind first; m_nFrame goes back to 0 so the display
// starts over even when a number is already up.
void BattleDigits::Show(int value)
{
    m_bShown = 1;
    m_nValue = value;
    m_nFrame = 0;
}

cBattleChara::cBattleChara()
{
    // Each parameter is stamped with its own index; CopyFrom stamps it again, so the index stays
    // right whatever the source holds.
    for (int i = 0; i < kParamCount; ++i) m_Param[i].m_nParam = i;
    ResetBattleState();
}

int cBattleChara::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    using C = cBattleChara;
    cFields<C> f(op, this, other, file, version);
    // Only the members named here are handled; the parameters, the skill table, the battle AI, the
    // planned actions, the rectangles, the name and the digits are not part of it.
    f(&C::m_bEnemy)(&C::m_nSide)(&C::m_nId)(&C::m_nClass)(&C::m_Item);
    f(&C::m_nTurn)(&C::m_nActValue)(&C::m_bAttacker)(&C::m_bHasActed)(&C::m_bQuickUsed);
    f(&C::m_bGuard)(&C::m_nGuardCut)(&C::m_nGuardRate)(&C::m_nDown)(&C::m_nCompatiType);
    f(&C::m_dScale)(&C::m_dMoveX)(&C::m_dMoveY)(&C::m_dStepX)(&C::m_dStepY);
    f(&C::m_nCharaAnim)(&C::m_nHitFrame)(&C::m_nShake)(&C::m_bCritical);
    return f.Result();
}

void cBattleChara::ResetBattleState()
{
    Init();
    m_nTurn = 0;
    m_nActValue = 0;
    m_bAttacker = m_bHasActed = m_bQuickUsed = m_bGuard = 0;
    m_nGuardRate = 100;
    m_bCritical = 0;
    // Both sequences stand still on frame 0 (flag set: not to be switched
    // away by an ordinary request).
    ANIM_SEQUENCE still;
    still.push_back({0, INT_MAX, 1});
    still.push_back({kAnimLoop, 0, 0});
    VECTOR_CLASS<ANIM_SEQUENCE> sequences;
    sequences.push_back(still);
    // The same still sequence goes in twice so that both index 0 (standing) and index 1 (current
    // action) exist from the start.
    sequences.push_back(still);
    m_Anim.SetEntries(sequences);
}

void cBattleChara::CopyFrom(cChara &unit)
{
    m_lpChara = &unit;
    m_strName = unit.m_strName;
    m_bEnemy = unit.m_bEnemy;
    m_nId = unit.m_nIndex;
    m_nClass = unit.m_nClass;
    m_nCompatiType = unit.m_nCompatiType;
    for (int i = 0; i < kParamCount; ++i) {
        const cParam &p = unit.m_Param[i];
        m_Param[i].m_nParam = i;
        // For HP and SP the base is the unit's maximum; for the other parameters it is the unit's
        // current value, so a percentage terrain bonus scales from the value in effect when the
        // battle starts.
        const bool gauge = i == kParamHP || i == kParamSP;
        m_Param[i].m_nValue = gauge ? p.m_nValue : p.m_nCurrent;
        m_Param[i].m_nCurrent = p.m_nCurrent;
    }
    // The equipped skills are copied, so used-up counts change only on this copy until
    // RenewMapChara writes them back.
    m_vAcqSkill = unit.m_vSlotSkill;
}

void cBattleChara::SetFromChara(cChara *unit)
{
    if (!unit) return;
    // The unit's parameters are renewed before they are copied.
    unit->RenewParam();
    CopyFrom(*unit);
    if (g_System.m_nBattleMode != kBattleModeAuto) return;
    // Automatic battle: the set skill is the character's only AI entry.
    m_vBattleAI.clear();
    int list = -1, entry = -1;
    unit->FindEquipSkill(&list, &entry);
    // FindEquipSkill may leave -1 in list or entry, so both indices are range-checked before the
    // table is read; with no equipped skill the AI list stays empty.
    if (!InRange(unit->m_vSlotSkill, list) || !InRange(unit->m_vSlotSkill[static_cast<size_t>(list)], entry)) return;
    cBattleAI ai;
    ai.m_nAction = cBattleAI::kActSkill;
    ai.m_nSkillList = list;
    ai.m_nReserved = entry;
    ai.m_nSkill = unit->m_vSlotSkill[static_cast<size_t>(list)][static_cast<size_t>(entry)].m_nSkill;
    m_vBattleAI.push_back(ai);
}

void cBattleChara::SetFromEnemy(cEnemy *enemy)
{
    if (!enemy) return;
    CopyFrom(*enemy);
    m_vBattleAI = enemy->m_vBattleAI;
}

void cBattleChara::SetLandBonus(int land, const cLand *previous)
{
    // Terrain bonuses touch 攻撃 to 敏捷 only, never HP and SP.
    auto apply = [this](const cLand &terrain, bool remove) {
        for (int i = kParamAttack; i < kParamCount; ++i) {
            int b = terrain.m_nParamMod[i];
            if (b == 0) continue;
            // With the percent switch on, the bonus is taken from the base m_nValue rather than
            // the current value, so removing a terrain takes off the same amount it added while
            // the base is unchanged.
            if (terrain.m_bParamModPercent) b = ScalePercent(m_Param[i].m_nValue, b);
            // Negating INT_MIN would overflow, so it becomes INT_MAX.
            if (remove) b = b == INT_MIN ? INT_MAX : -b;
            AddClamp(m_Param[i].m_nCurrent, b, 0, ParamMax(i));
        }
    };
    // The old terrain is taken off before the new one goes on; SetUpBattle passes null because no
    // terrain has been applied yet.
    if (previous) apply(*previous, true);
    apply(g_vecLand.At(land), false);
}

void cBattleChara::SetLayout(int scalePercent, int x, int y)
{
    // Example at 100 percent on side 0: e = 48, f = x + 24, g = x + 32 and top = y + 48, so the
    // image is (x + 32, y + 48, x + 80, y + 96). On side 1, g = x + 16. The bottom stays at y + 96
    // at every scale.
    m_dScale = scalePercent / 100.0;
    const double e = m_dScale * 48;
    const int f = static_cast<int>(x + 48 - e * 0.5);
    const int g = m_nSide == 1 ? static_cast<int>(f - m_dScale * 8) : static_cast<int>(f + m_dScale * 8);
    const int top = static_cast<int>(y + 96 - e);
    m_rcImage[0] = g;
    m_rcImage[1] = top;
    m_rcImage[2] = static_cast<int>(g + e);
    m_rcImage[3] = static_cast<int>(top + e);
    for (int i = 0; i < 4; ++i) m_rcHit[i] = m_rcImage[i];
    // The side facing the opponent and the top move in.
    const double inset = m_dScale * 16;
    // Continuing the example, side 1's hit box starts at x + 32 and side 0's ends at x + 64; the
    // top of either moves to y + 64.
    if (m_nSide == 1) m_rcHit[0] = static_cast<int>(m_rcHit[0] + inset);
    else m_rcHit[2] = static_cast<int>(m_rcHit[2] - inset);
    m_rcHit[1] = static_cast<int>(m_rcHit[1] + inset);
}

int cBattleChara::GetEquipSkillNo() const
{
    int entry;
    FindEquipSkill(m_vAcqSkill, nullptr, &entry);
    return entry;
}

int cBattleChara::GetEquipSkillList() const
{
    int list;
    FindEquipSkill(m_vAcqSkill, &list, nullptr);
    return list;
}

cAcqSkill *cBattleChara::GetEquipSkill()
{
    int list, entry;
    FindEquipSkill(m_vAcqSkill, &list, &entry);
    // The indices are checked before the address is taken, so a missing equipped skill gives null.
    if (!InRange(m_vAcqSkill, list) || !InRange(m_vAcqSkill[static_cast<size_t>(list)], entry)) return nullptr;
    return &m_vAcqSkill[static_cast<size_t>(list)][static_cast<size_t>(entry)];
}

void cBattleChara::RecoverAll()
{
    // Current is set to maximum for HP and SP only; the other parameters keep their values.
    m_Param[kParamHP].m_nCurrent = m_Param[kParamHP].m_nValue;
    m_Param[kParamSP].m_nCurrent = m_Param[kParamSP].m_nValue;
}

namespace {

// The roster keeps allies as cFriend; a unit of another record type is
// copied into one.
cFriend AllyCopy(const cChara &ally)
{
    // A cFriend is copied whole; any other record has only its cChara part copied into a default
    // cFriend.
    if (const cFriend *f = dynamic_cast<const cFriend *>(&ally)) return *f;
    cFriend copy;
    static_cast<cChara &>(copy) = ally;
    return copy;
}

}  // namespace

void cBattleChara::RenewMapChara()
{
    // In a training battle nothing is written back, and the unit keeps its state.
    if (g_BattleRequest.m_bTraining) {
        ECSP("RenewMapChara()はトレーニングでは無効！");
        return;
    }
    cChara *unit = m_lpChara;
    if (!unit) return;
    // The defeat state, HP and SP go back first, then the uses left, and RenewParam runs only
    // after all of them are written.
    UnitDefeated(*unit) = m_nDown;
    unit->m_Param[kParamHP].m_nCurrent = m_Param[kParamHP].m_nCurrent;
    unit->m_Param[kParamSP].m_nCurrent = m_Param[kParamSP].m_nCurrent;
    // Uses of limited skills go back only where the unit's slot still holds
    // the same skill.
    for (size_t l = 0; l < m_vAcqSkill.size(); ++l) {
        for (size_t j = 0; j < m_vAcqSkill[l].size(); ++j) {
            const cAcqSkill &mine = m_vAcqSkill[l][j];
            if (mine.m_nSkill == 0) continue;
            const cSkill *s = FindSkill(static_cast<int>(l), mine.m_nSkill);
            if (!s || s->m_nCostType != kCostUses) continue;
            if (!InRange(unit->m_vSlotSkill, static_cast<int>(l)) || !InRange(unit->m_vSlotSkill[l], static_cast<int>(j))) continue;
            cAcqSkill &theirs = unit->m_vSlotSkill[l][j];
            if (theirs.m_nSkill == mine.m_nSkill) theirs.m_nUsesLeft = mine.m_nUsesLeft;
        }
    }
    unit->RenewParam();
    // A unit still standing stays on the map; from here on the unit was defeated.
    if (m_nDown == 0) return;
    // A defeated ally leaves the party, unless the system revives the dead
    // after a clear or the unit is a guest placed by an event.
    const bool guest = UnitGuest(*unit) != 0 && UnitJoinAfterClear(*unit) == 0;
    if (!m_bEnemy && !g_System.m_bReviveAfterClear && !guest) {
        // The ally released is the request's left-side friend; it goes to the party as a copy with
        // the leader flag cleared, and the original's class is set to 0.
        if (cChara *ally = g_BattleRequest.m_lpLeftFriend) {
            cFriend copy = AllyCopy(*ally);
            UnitLeader(copy) = 0;
            g_Party.ReleaseFriend(copy);
            ally->m_nClass = 0;
        }
    }
    // Every defeated unit is removed from the map, whether it is an enemy, a guest or an ally.
    RemoveUnitFromMap(unit);
}
