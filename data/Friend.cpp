/*
 * Handles ally records: their defaults, their stream layout after the unit fields, upgrades of
 * older files on read, and reference fix-ups before a write. Database-specific checks run through
 * the g_UnitDatabaseRules hooks, and only when a hook is set.
 */
#include "data/Friend.h"

#include "data/Project.h"

VECTOR_CLASS<cFriend> g_vecFriend;

namespace {
constexpr int kVerRegenerate = 121;
constexpr int kVerRandomSense = 214;   // older allies with random skills had random senses too
constexpr int kVerSenseVersion = 232;
}  // namespace

void cFriend::SetDefault()
{
    Init();
    // The ally flags come after the unit defaults and the reference fix-up, so they keep these
    // values.
    cChara::SetDefault();
    FixReferences();
    m_bEnemy = 0;
    m_bRandomName = 1;
    m_bRandomGrowth = 1;
    m_bRandomSkill = 1;
    m_bHireRepeat = 1;
    m_bInitialRecruit = 1;
    m_bCannotRelease = 0;
    m_bRegenerate = 1;
}

void cFriend::FixReferences()
{
    cChara::FixReferences();
    RecalcStats();
}

int cFriend::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    // The unit fields come first in the stream. A failure there returns before any ally field is
    // read.
    if (!cChara::Serialize(op, other, file, version)) return 0;
    using C = cFriend;
    cFields<C> f(op, this, other, file, version);
    f(&C::m_nAllyWork1)(&C::m_nAllyWork2)(&C::m_bInitialRecruit)(&C::m_bHireRepeat)(&C::m_bCannotRelease);
    f.From(kVerRegenerate, &C::m_bRegenerate);
    return f.Result();
}

void cFriend::Read(HANDLE file)
{
    cSerial::Read(file);
    if (g_nFileVersion < kVerRegenerate) m_bRegenerate = 1;
    // Files older than version 214 that have random skills get random senses. Files older than 232
    // get sense version 0.
    if (g_nFileVersion < kVerRandomSense && m_bRandomSkill) m_bRandomSense = 1;
    if (g_nFileVersion < kVerSenseVersion) m_nSenseVersion = 0;
    FixReferences();
    // The hook runs after FixReferences, so it sees references already fitted to the current
    // tables.
    if (g_UnitDatabaseRules.friendRead) g_UnitDatabaseRules.friendRead(*this);
}

void cFriend::InitFromDatabase()
{
    cChara::InitFromDatabase();
}

void cFriend::CheckEquipSkill()
{
    if (g_UnitDatabaseRules.checkFriend) g_UnitDatabaseRules.checkFriend(*this);
}

int cFriend::Write(HANDLE file)
{
    FixReferences();
    return cSerial::Write(file);
}
