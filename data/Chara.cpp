/*
 * Reads and writes characters and their parameters through cFields, resets them to defaults, and
 * brings the indexes a character holds back into the class, resource and skill tables.
 * FixReferences keeps a fixed order. The class and level come first, because the level limit sizes
 * the growth tables. Then it shapes the sense tables, builds slots and reserve, cleans the skills
 * and learn entries, and finally checks the remembered command selections against the slots. Unit
 * setup from the database goes through the hook in g_UnitDatabaseRules, which does nothing while
 * unset.
 */
#include "data/Chara.h"

#include "data/CharaTables.h"

namespace {
// Data versions at which character fields were added.
constexpr int kVerParams = 4;
constexpr int kVerFixedExp = 34;
constexpr int kVerMapWork6 = 45;
constexpr int kVerMapWork8 = 52;
constexpr int kVerGrowthRandom = 69;
constexpr int kVerGrowthTiming = 70;
constexpr int kVerGrowRestInit = 73;
constexpr int kVerRewardVar = 86;
constexpr int kVerRandomNameList = 88;
constexpr int kVerMapWork1 = 96;
constexpr int kVerCompatiType = 99;
constexpr int kVerRandomSense = 214;
constexpr int kVerSenseSplit = 231;
constexpr int kVerSenseVersion = 232;
}  // namespace

int cParam::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cParam> f(op, this, other, file, version);
    f(&cParam::m_nParam)(&cParam::m_nValue)(&cParam::m_nCurrent);
    return f.Result();
}

UnitDatabaseRules g_UnitDatabaseRules;

void cChara::InitFromDatabase()
{
    // An empty initUnit leaves the character as it is.
    if (g_UnitDatabaseRules.initUnit) g_UnitDatabaseRules.initUnit(*this);
}

void cChara::CheckEquipSkill() {}

void cChara::SetDefault()
{
    m_nClass = 1;
    m_nLevel = 1;
    m_nRewardVar = 1;
    // Each parameter is cleared and gets its own index, e.g. m_Param[3].m_nParam = 3.
    for (int i = 0; i < kParamCount; ++i) {
        m_Param[i].Init();
        m_Param[i].m_nParam = i;
    }
    m_vSense.clear();
    m_vSenseBase.clear();
    m_vSenseRandom.clear();
    m_vSlotSkill.clear();
    m_vReserveSkill.clear();
    m_vLearn.clear();
}

int cChara::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    using C = cChara;
    cFields<C> f(op, this, other, file, version);
    f(&C::m_nIndex)(&C::m_bRandomName);
    f.From(kVerRandomNameList, &C::m_nRandomNameList);
    f(&C::m_bEnemy)(&C::m_nGameState)(&C::m_nClass)(&C::m_nLevel)(&C::m_nMaxLevel)(&C::m_nExp);
    f(&C::m_nParamInit)(&C::m_nParamFinal)(&C::m_nParamBase)(&C::m_nParamTop)(&C::m_nGrowRest);
    f.From(kVerGrowRestInit, &C::m_nGrowRestInit);
    f(&C::m_bGrows)(&C::m_bRandomGrowth);
    f.From(kVerRandomSense, &C::m_bRandomSense);
    f(&C::m_bRandomSkill);
    f.From(kVerGrowthTiming, &C::m_nGrowthTiming);
    f.From(kVerSenseVersion, &C::m_nSenseVersion);
    f.From(kVerParams, &C::m_Param);
    f(&C::m_nMapWork0);
    f.From(kVerMapWork1, &C::m_nMapWork1).From(kVerMapWork1, &C::m_nMapWork2).From(kVerMapWork1, &C::m_nMapWork3);
    f(&C::m_nMapWork4)(&C::m_nMapWork5)(&C::m_nMapX)(&C::m_nMapY);
    f.From(kVerMapWork6, &C::m_nMapWork6);
    f(&C::m_nMapWork7);
    f.From(kVerMapWork8, &C::m_nMapWork8).From(kVerMapWork8, &C::m_nMapWork9);
    f(&C::m_nMapWork10)(&C::m_nMapWork11)(&C::m_nMapWork12);
    f.From(kVerCompatiType, &C::m_nCompatiType);
    f.From(kVerFixedExp, &C::m_bFixedExp).From(kVerFixedExp, &C::m_nFixedExp);
    f.From(kVerRewardVar, &C::m_nRewardVar).From(kVerRewardVar, &C::m_nRewardAmount);
    f(&C::m_nMapSkillList)(&C::m_nMapSkillEntry)(&C::m_nBattleSkillList)(&C::m_nBattleSkillEntry);
    f(&C::m_nQuickList)(&C::m_nQuickEntry);
    f(&C::m_strName)(&C::m_strHelp);
    f(&C::m_vGrowth);
    f.From(kVerGrowthRandom, &C::m_vGrowthRandom);
    f(&C::m_vSense);
    f.From(kVerSenseSplit, &C::m_vSenseBase).From(kVerSenseSplit, &C::m_vSenseRandom);
    f(&C::m_vSlotSkill)(&C::m_vReserveSkill)(&C::m_vLearn);
    return f.Result();
}

int cChara::ParamMax(int param)
{
    return charatables::ParamMax(param);
}

namespace {

// A remembered (list, entry) selection that no longer points at a slot entry
// falls back to the first.
void FixSelection(const AcqSkillTable &slots, int &list, int &entry)
{
    // The list is checked again after its reset. So with no slot lists at all, both become 0
    // without slots[list] being touched. With lists present, entry is then checked against list 0.
    if (!charatables::InRange(slots, list)) list = 0;
    if (!charatables::InRange(slots, list) || !charatables::InRange(slots[list], entry)) entry = 0;
}

}  // namespace

void cChara::FixReferences()
{
    using namespace charatables;
    // Without classes there is no class to clamp against, so nothing is changed.
    if (g_vecClass.empty()) return;

    // 1. references into the class and resource tables
    if (!InRange(g_vecClass, m_nClass)) m_nClass = InRange(g_vecClass, 1) ? 1 : 0;
    // Only a non-negative value past its table is reset. A negative reward variable or
    // compatibility type is kept.
    if (!InRange(g_Database.m_vPtVal, m_nRewardVar) && m_nRewardVar >= 0) m_nRewardVar = 1;
    if (!InRange(g_Database.m_vCompatiType, m_nCompatiType) && m_nCompatiType >= 0) m_nCompatiType = 0;

    // 2. level limit of the class
    m_nMaxLevel = LevelLimit(g_vecClass[m_nClass].m_nMaxLevel);
    // The level is clamped after the limit is taken from the class, e.g. level 60 with a limit of
    // 50 becomes 50.
    if (m_nLevel > m_nMaxLevel) m_nLevel = m_nMaxLevel;

    // 3. one growth entry per level
    for (int i = 0; i < kParamCount; ++i) {
        // Each parameter's growth and random-growth lists are cut or padded to one entry per level
        // up to the limit.
        m_vGrowth[i].resize(static_cast<size_t>(m_nMaxLevel));
        m_vGrowthRandom[i].resize(static_cast<size_t>(m_nMaxLevel));
    }

    // 4. one sense per skill list and category
    ShapeSenseTable(m_vSense);
    ShapeSenseTable(m_vSenseBase);
    ShapeSenseTable(m_vSenseRandom);

    // 5. slots and reserve from the skill lists
    BuildSkillSlots(false);

    // 6. skills that left their list
    for (size_t l = 0; l < g_vecSkillList.size(); ++l) {
        const int skills = static_cast<int>(g_vecSkillList[l].m_vSkill.size());
        for (cAcqSkill &e : m_vSlotSkill[l]) {
            // A slot skill out of range is emptied to 0 and the slot stays. A reserve skill out of
            // range is removed below.
            if (e.m_nSkill < 0 || e.m_nSkill >= skills) e.m_nSkill = 0;
        }
        VECTOR_CLASS<cAcqSkill> &reserve = m_vReserveSkill[l];
        // Walks from the end, so an erase does not shift entries that are still to be checked.
        for (size_t i = reserve.size(); i-- > 0;) {
            if (reserve[i].m_nSkill < 0 || reserve[i].m_nSkill >= skills) reserve.erase(reserve.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    // 7. learn entries that point nowhere
    for (size_t i = m_vLearn.size(); i-- > 0;) {
        // Learn entries that FindSkill rejects are removed, also walking from the end.
        if (!FindSkill(m_vLearn[i].m_nList, m_vLearn[i].m_nSkill)) m_vLearn.erase(m_vLearn.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // 8. remembered command selections
    FixSelection(m_vSlotSkill, m_nMapSkillList, m_nMapSkillEntry);
    // All three selections are checked against the slot table after its skills were fixed above.
    FixSelection(m_vSlotSkill, m_nBattleSkillList, m_nBattleSkillEntry);
    FixSelection(m_vSlotSkill, m_nQuickList, m_nQuickEntry);
}
