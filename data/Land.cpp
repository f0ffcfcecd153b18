/*
 * Holds the terrain table g_vecLand. Read and Write both call FixReferences, which keeps move
 * cost, background index and element modifiers in range of the database and system tables. The
 * stream layout also upgrades files older than versions 94 and 66.
 */
#include "data/Land.h"

#include "data/Database.h"
#include "data/Project.h"
#include "data/System.h"

VECTOR_CLASS<cLand> g_vecLand;

namespace {
constexpr int kVerElementMod = 94;   // element modifiers added
constexpr int kVerBattleBack = 66;   // a discarded string became the background index
}  // namespace

void cLand::SetDefault()
{
    Init();
    // FixReferences first sizes m_vElementMod to the element count, so the loop below sets every
    // modifier to 100.
    FixReferences();
    m_nBattleBack = 1;
    m_nMoveCost = 1;
    m_bTraining = 1;
    for (int &v : m_vElementMod) v = 100;
}

void cLand::FixReferences()
{
    if (m_nMoveCost <= 0) m_nMoveCost = 1;
    // An out-of-range background falls back to 1: index 5 with 3 backgrounds becomes 1.
    if (m_nBattleBack < 0 || static_cast<size_t>(m_nBattleBack) >= g_Database.m_vBack.size()) m_nBattleBack = 1;
    // Existing modifiers are kept, added elements get 100, and a shrink drops the trailing ones.
    if (m_vElementMod.size() != g_System.m_vecElem.size()) m_vElementMod.resize(g_System.m_vecElem.size(), 100);
}

int cLand::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cLand> f(op, this, other, file, version);
    f(&cLand::m_nIndex)(&cLand::m_nMoveCost)(&cLand::m_bImpassable)(&cLand::m_nGraphic);
    f(&cLand::m_bParamModPercent)(&cLand::m_nParamMod);
    f.From(kVerElementMod, &cLand::m_vElementMod);
    f(&cLand::m_nSpecialEffect)(&cLand::m_nSpecialValue)(&cLand::m_bTraining);
    f(&cLand::m_strName)(&cLand::m_strHelp);
    // Before version 66 a string filled this place. It is read and dropped so the later fields
    // line up, and the background index keeps its value.
    if (version >= kVerBattleBack) {
        f(&cLand::m_nBattleBack);
    } else if (!f.done()) {
        std::string dropped;  // the old background name; the index keeps its default
        f.Apply(SerializeString(op, dropped, nullptr, file));
    }
    return f.Result();
}

void cLand::Read(HANDLE file)
{
    cSerial::Read(file);
    FixReferences();
}

int cLand::Write(HANDLE file)
{
    FixReferences();
    return cSerial::Write(file);
}
