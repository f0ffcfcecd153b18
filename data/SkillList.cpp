/*
 * Holds the project's skill lists and the data rules of one cSkillList. A new list starts with one
 * category, two skills, one slot, every scene flag on and the default menu texts. Serialize names
 * the fields in stream order. Read runs it, upgrades what older data versions lacked or held
 * differently, and then repairs category references; Write repairs them before writing.
 * CompleteFixedParts and ResetAsCleared bring the fixed-length vectors back to their default
 * lengths, and the renumbering functions make each stored m_nIndex match its position.
 */
#include "data/SkillList.h"

#include <algorithm>

VECTOR_CLASS<cSkillList> g_vecSkillList;

namespace {

// Default texts of the organisation menu and its confirmations, by position.
const char *const kDefaultCmd[] = {"覚える", "リザーブ", "装備", "復元", "売る", "忘れる", "戻る"};
const char *const kDefaultLearnCmd[] = {"習得する", "やっぱりやめる"};
const char *const kDefaultSellCmd[] = {"売る", "やっぱりやめる"};
const char *const kDefaultForgetCmd[] = {"忘れる", "やっぱりやめる"};
// The menu position that files before kVerSkillListSellCmd may still hold.
constexpr int kOldSellCmdPos = 4;

// Commands past the end of cmds get their default texts, enabled; the
// vector ends with the last default position.
template <size_t N>
void CompleteCommands(VECTOR_CLASS<cCmd> &cmds, const char *const (&texts)[N])
{
    const size_t had = cmds.size();
    // Entries already present keep their text and enabled flag, and resize(N) drops any beyond N.
    // Example: a learn list of one entry gains its second entry with the second default text, and
    // a main list of nine is cut to seven.
    cmds.resize(N);
    for (size_t i = had; i < N; ++i) {
        cmds[i].m_strName = texts[i];
        cmds[i].m_bEnable = 1;
    }
}

template <size_t N>
void SetCommands(VECTOR_CLASS<cCmd> &cmds, const char *const (&texts)[N])
{
    // Replaces whatever the vector held: all N entries get the default texts in order and are
    // enabled.
    cmds.clear();
    cmds.resize(N);
    for (size_t i = 0; i < N; ++i) {
        cmds[i].m_strName = texts[i];
        cmds[i].m_bEnable = 1;
    }
}

}  // namespace

cSkillList::cSkillList()
{
    Init();
    FixReferences();
    m_vCateg.assign(1, cCateg());
    m_vSkill.assign(2, cSkill());
    m_nSlotRule = kSlotRuleFree;
    m_nFreeSlotCount = 200;
    m_vSlot.assign(1, cSlot());
    m_bReserve = 1;
    m_nReserveCount = 200;
    m_bShowSpInHeader = 1;
    m_bShowNeedSense = 0;
    m_bShowSenseInStatus = 0;
    m_strSenseLabel = "スキル";
    m_bSameKindMulti = 1;
    m_bRestoreUses = 1;
    m_bStockUseAsLearn = 1;
    m_nTradeVar = 1;
    m_bForgetAllOnDeath = 0;
    m_bForgetAllOnRelease = 0;
    m_vSceneFlag.assign(kSkillListSceneCount, 1);
    SetCommands(m_vCmd, kDefaultCmd);
    SetCommands(m_vLearnCmd, kDefaultLearnCmd);
    SetCommands(m_vSellCmd, kDefaultSellCmd);
    SetCommands(m_vForgetCmd, kDefaultForgetCmd);
}

int cSkillList::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cSkillList> f(op, this, other, file, version);
    // The chain order is the order of the fields in the stream, so existing files depend on it.
    // From marks a field that only streams of that version or later hold, which is why Read gives
    // the test flags a value for files older than kVerSkillListTestAll.
    f(&cSkillList::m_nIndex)(&cSkillList::m_strName)(&cSkillList::m_nSlotRule)(&cSkillList::m_nFreeSlotCount);
    f(&cSkillList::m_bReserve)(&cSkillList::m_nReserveCount)(&cSkillList::m_bShowSpInHeader);
    f(&cSkillList::m_bShowNeedSense)(&cSkillList::m_bShowSenseInStatus)(&cSkillList::m_strSenseLabel);
    f.From(kVerSkillListReserved, &cSkillList::m_nReserved);
    f.From(kVerSkillListSameKind, &cSkillList::m_bSameKindMulti);
    f.From(kVerSkillListRestoreUses, &cSkillList::m_bRestoreUses);
    f.From(kVerSkillListStockAsLearn, &cSkillList::m_bStockUseAsLearn);
    f(&cSkillList::m_nTradeVar);
    f.From(kVerSkillListForgetAll, &cSkillList::m_bForgetAllOnDeath);
    f.From(kVerSkillListForgetAll, &cSkillList::m_bForgetAllOnRelease);
    f.From(kVerSkillListTestAll, &cSkillList::m_bTestLearnAll).From(kVerSkillListTestAll, &cSkillList::m_bTestObtainAll);
    f(&cSkillList::m_bForgetToStock)(&cSkillList::m_bConfirmLearn)(&cSkillList::m_bConfirmForget);
    f(&cSkillList::m_vSlot)(&cSkillList::m_vCateg)(&cSkillList::m_vSceneFlag);
    f(&cSkillList::m_vCmd)(&cSkillList::m_vLearnCmd);
    f.From(kVerSkillListSellCmd, &cSkillList::m_vSellCmd);
    f(&cSkillList::m_vForgetCmd)(&cSkillList::m_vSkill);
    return f.Result();
}

void cSkillList::Read(HANDLE file)
{
    cSerial::Read(file);
    // Files of the current data version skip every step; each step below tests its own version.
    if (g_nFileVersion < kVerSkillListCurrent) {
        if (g_nFileVersion < kVerSkillListTestAll) {
            m_bTestLearnAll = 1;
            m_bTestObtainAll = 1;
        }
        // The erase happens only when the menu is long enough to contain position 4.
        if (g_nFileVersion < kVerSkillListSellCmd && m_vCmd.Count() > kOldSellCmdPos) {
            m_vCmd.EraseAt(kOldSellCmdPos);
        }
        if (g_nFileVersion < kVerSkillListShopScene) {
            // Example: an older file with ten flags f0..f9 is padded to eleven. The loop copies f9
            // down to f2 one place up, into positions 10 to 3, and position 2 becomes 1, giving
            // f0, f1, 1, f2 ... f9. Shorter lists are padded with 0 first.
            m_vSceneFlag.resize(kSkillListSceneCount, 0);
            for (int k = kSkillListSceneCount - 1; k > kSkillListSceneShop; --k) m_vSceneFlag[k] = m_vSceneFlag[k - 1];
            m_vSceneFlag[kSkillListSceneShop] = 1;
        }
    }
    // Runs after the upgrades, so references are checked against the categories as finally read.
    FixReferences();
}

int cSkillList::Write(HANDLE file)
{
    // Repairing first keeps slot conditions that point past m_vCateg out of the written stream.
    FixReferences();
    return cSerial::Write(file);
}

void cSkillList::FixReferences()
{
    const size_t categories = m_vCateg.size();
    // Each skill's category goes through SkillFixIndex together with the category count and 0.
    for (cSkill &skill : m_vSkill) SkillFixIndex(skill.m_nCategory, categories, 0);
    for (cSlot &slot : m_vSlot) {
        auto &conds = slot.m_vCond;
        conds.erase(std::remove_if(conds.begin(), conds.end(),
                                   [categories](const cAcqCond &c) {
                                       // Casting through unsigned makes a negative category as
                                       // large as an out-of-range one, so it is removed too. With
                                       // 3 categories, -1 and 3 both go, while 0 to 2 stay.
                                       return static_cast<size_t>(static_cast<unsigned>(c.m_nCategory)) >= categories;
                                   }),
                    conds.end());
    }
}

void cSkillList::RenumberSkills()
{
    for (int i = 0; i < m_vSkill.Count(); ++i) m_vSkill[i].m_nIndex = i;
}

void cSkillList::CompleteFixedParts()
{
    // Missing scene flags are appended switched on, and extra ones are dropped.
    m_vSceneFlag.resize(kSkillListSceneCount, 1);
    CompleteCommands(m_vCmd, kDefaultCmd);
    CompleteCommands(m_vLearnCmd, kDefaultLearnCmd);
    CompleteCommands(m_vSellCmd, kDefaultSellCmd);
    CompleteCommands(m_vForgetCmd, kDefaultForgetCmd);
}

void cSkillList::ResetAsCleared()
{
    Init();
    FixReferences();
    CompleteFixedParts();
    // If the list has no category or no slot at this point, one default of each is added.
    if (m_vCateg.empty()) m_vCateg.assign(1, cCateg());
    if (m_vSlot.empty()) m_vSlot.assign(1, cSlot());
}

void RenumberSkillLists(VECTOR_CLASS<cSkillList> &lists)
{
    for (int i = 0; i < lists.Count(); ++i) {
        // Lists and their skills are numbered from 0 in table order.
        lists[i].m_nIndex = i;
        lists[i].RenumberSkills();
    }
}
