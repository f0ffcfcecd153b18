/*
 * Reads and writes enemy records: the cChara fields come first, then the enemy's own fields.
 * Version checks skip integers that only some old files hold. References are fixed and stats
 * recalculated after every read and before every write.
 */
#include "data/Enemy.h"

#include "data/CharaTables.h"

VECTOR_CLASS<cEnemy> g_vecEnemy;

namespace {
constexpr int kVerTwoDropped = 33;    // exactly this version holds two unused integers
constexpr int kVerOneDropped = 44;    // exactly this version holds one, before the fight rule
constexpr int kVerEnemyWork = 51;
constexpr int kVerFightRule = 104;
}  // namespace

void cEnemy::InitFromDatabase()
{
    // When no hook is set, nothing is initialised here.
    if (g_UnitDatabaseRules.initEnemy) g_UnitDatabaseRules.initEnemy(*this);
}

void cEnemy::CheckEquipSkill()
{
    if (g_UnitDatabaseRules.checkEnemy) g_UnitDatabaseRules.checkEnemy(*this);
}

void cEnemy::SetDefault()
{
    Init();
    cChara::SetDefault();
    FixReferences();
    m_bEnemy = 1;
    m_bRandomGrowth = 0;
    m_bRandomSkill = 0;
    m_vMoveAI.clear();
    m_vBattleAI.clear();
    // Runs after both AI lists are cleared, so a default enemy has exactly one attack entry in
    // manual battle mode and none otherwise.
    AddDefaultBattleAI();
}

void cEnemy::AddDefaultBattleAI()
{
    if (g_System.m_nBattleMode != kBattleModeManual) return;
    cBattleAI attack;
    attack.m_nAction = cBattleAI::kActAttack;
    m_vBattleAI.push_back(attack);
}

void cEnemy::FixReferences()
{
    cChara::FixReferences();
    for (cBattleAI &ai : m_vBattleAI) ai.FixReferences();
    RecalcStats();
}

int cEnemy::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    // A failure in the character fields stops here, before any enemy field is touched.
    if (!cChara::Serialize(op, other, file, version)) return 0;
    using C = cEnemy;
    cFields<C> f(op, this, other, file, version);
    // Skipping these keeps every later field at its right offset in files of exactly that version.
    if (version == kVerTwoDropped) f.Placeholder().Placeholder();
    f.From(kVerEnemyWork, &C::m_nEnemyWork);
    if (version == kVerOneDropped) f.Placeholder();
    f(&C::m_nFightRule)(&C::m_vMoveAI)(&C::m_vBattleAI);
    return f.Result();
}

void cEnemy::Read(HANDLE file)
{
    cSerial::Read(file);
    // Whatever such a file held at this position is replaced by rule 0.
    if (g_nFileVersion < kVerFightRule) m_nFightRule = 0;
    FixReferences();
}

int cEnemy::Write(HANDLE file)
{
    // Normalising first means the file never stores stale references or stats.
    FixReferences();
    return cSerial::Write(file);
}
