/*
 * Holds the class table and each class's defaults and file layout. Some fields exist only from a
 * given file version on; after each read and before each write, FixReferences fits the sense,
 * resistance and slot tables to the current skill lists and elements.
 */
#include "data/Class.h"

#include "data/CharaTables.h"

VECTOR_CLASS<cClass> g_vecClass;

namespace {
constexpr int kVerAttackSkill = 16;
constexpr int kVerOldTriple = 35;    // three unused integers before this
constexpr int kVerScale = 36;
constexpr int kVerHsv = 40;
constexpr int kVerOrgSlot = 83;
constexpr int kVerNoAttack = 116;
constexpr int kDefaultResist = 100;
}  // namespace

void cClass::SetDefault()
{
    Init();
    // Sized first so the loop below sets every element resistance to 100.
    FixReferences();
    m_nGraphic = 1;
    m_nScale = 200;
    m_nMove = 4;
    m_nExpRate = 100;
    m_nMaxLevel = 30;
    for (int i = 0; i < 9; ++i) {
        m_nParamInit[i] = 1;
        m_nParamFinal[i] = 1;
    }
    m_nAttackSkill = 1;
    for (int &r : m_vElementResist) r = kDefaultResist;
    m_vOrgSlot.clear();
    m_vOrgSlot.resize(1);
}

void cClass::FixReferences()
{
    charatables::ShapeSenseTable(m_vSense);
    // Added elements start at 100 percent; existing values stay.
    m_vElementResist.resize(g_System.m_vecElem.size(), kDefaultResist);
    m_vOrgSlot.resize(g_vecSkillList.size());
}

int cClass::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    using C = cClass;
    cFields<C> f(op, this, other, file, version);
    f(&C::m_nIndex)(&C::m_nGraphic);
    f.From(kVerHsv, &C::m_sHue).From(kVerHsv, &C::m_sSaturation).From(kVerHsv, &C::m_sBrightness);
    f.From(kVerScale, &C::m_nScale);
    f(&C::m_nMove)(&C::m_bFly)(&C::m_nExpRate)(&C::m_nMaxLevel)(&C::m_nParamInit)(&C::m_nParamFinal);
    // Files before version 35 hold three unused integers here.
    if (version < kVerOldTriple) f.Placeholder().Placeholder().Placeholder();
    f.From(kVerAttackSkill, &C::m_nAttackList).From(kVerAttackSkill, &C::m_nAttackSkill);
    f.From(kVerNoAttack, &C::m_bNoAttack);
    f.From(kVerOrgSlot, &C::m_vOrgSlot);
    f(&C::m_strName)(&C::m_vSense)(&C::m_vElementResist);
    return f.Result();
}

void cClass::Read(HANDLE file)
{
    cSerial::Read(file);
    // Older files carry no scale, so it takes the default 200.
    if (g_nFileVersion < kVerScale) m_nScale = 200;
    FixReferences();
}

int cClass::Write(HANDLE file)
{
    // Fitted first so the saved tables match the current skill lists and elements.
    FixReferences();
    return cSerial::Write(file);
}
