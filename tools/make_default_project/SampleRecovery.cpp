/*
 * Builds the map recovery skill, appends it to a skill list and renumbers the list, gives an ally
 * a level-1 entry to learn it, and appends to the start event's first page an action that stocks
 * it.
 */
#include "tools/make_default_project/SampleRecovery.h"

#include "data/AcqSkill.h"
#include "data/EventActionType.h"

namespace {

constexpr int kSkillKindRecovery = 2;  // "回復"
constexpr int kTargetOwnSide = 0;      // "自分"
constexpr int kCostByUses = 1;
constexpr int kActStock = 19;          // "ストックの操作"

}  // namespace

void AddSampleHealSkill(cSkillList &list)
{
    cSkill heal;
    heal.m_strName = "ヒール";
    heal.m_strHelp = "自分か隣の味方１人のHPを回復する";
    heal.m_nKind = kSkillKindRecovery;
    heal.m_nTarget = kTargetOwnSide;
    heal.m_nCostType = kCostByUses;
    heal.m_nUseLimit = kSampleHealUses;
    heal.m_nNeedSense = 0;
    heal.m_nEffectValue = kSampleHealValue;
    heal.m_nCriticalRate = 0;
    // "マップパートの「スキル」で使用可", "マップパートの「ストック」で使用可";
    // not a skill of the battle's commands.
    heal.m_bMapSkill = 1;
    heal.m_bMapStock = 1;
    heal.m_bBattleSkill = 0;
    list.m_vSkill.push_back(heal);
    list.RenumberSkills();
}

void GiveSampleHeal(cFriend &ally)
{
    cLearnSkill learn;
    learn.m_nList = kSampleHealList;
    learn.m_nSkill = kSampleHealSkill;
    learn.m_nLevel = 1;
    ally.m_vLearn.push_back(learn);
}

void AddSampleHealStock(cEvent &startEvent)
{
    // An event with no pages gets one empty page, so the stock action always has a page 0 to go
    // on.
    if (startEvent.m_vecPage.empty()) startEvent.m_vecPage.assign(1, cEventPage());
    cEventAct a;
    a.m_nKind = kActStock;
    // The action's integer slots are sized from its action type and start at 0; only list, skill
    // and amount are set here.
    a.m_vecInt.assign(size_t(g_EventActionType[kActStock].nIntCount), 0);
    a.m_vecInt[0] = kSampleHealList;
    a.m_vecInt[1] = kSampleHealSkill;
    a.m_vecInt[2] = kSampleHealStock;
    startEvent.m_vecPage[0].m_vecAct.push_back(a);
}
