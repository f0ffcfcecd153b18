#include "tools/make_default_project/SampleEnemyAi.h"

#include "data/Enemy.h"
#include "data/Project.h"
#include "data/SkillList.h"

const char kSampleHealSkillName[] = "ヒール";

namespace {

// Target types, actions and judgement of a movement-AI entry.
constexpr int kAiNearestAlly = 0;
constexpr int kAiWeakestOwn = 8;
constexpr int kAiDestination = 10;
constexpr int kAiMove = 0;
constexpr int kAiFight = 1;
constexpr int kAiRecover = 2;
// The enemy camp, position group 1.
constexpr int kCampGroup = 1;

cMoveAI Entry(int target, int action)
{
    cMoveAI ai;
    ai.m_nArea = 0;  // "マップ全範囲内"
    ai.m_nTarget = target;
    ai.m_nAction = action;
    return ai;
}

cBattleAI Attack()
{
    cBattleAI ai;
    ai.m_nAction = cBattleAI::kActAttack;
    ai.m_nPriorityLevel = 1;
    ai.m_nPriorityValue = 10;
    return ai;
}

}  // namespace

void AddSampleEnemyRecords()
{
    // A recovery of 20 HP on a unit of the user's side, usable from the
    // map's skill command, costing nothing.
    VECTOR_CLASS<cSkill> &skills = g_vecSkillList[0].m_vSkill;
    cSkill heal;
    heal.m_nIndex = skills.Count();
    heal.m_strName = kSampleHealSkillName;
    heal.m_nKind = 2;     // "回復"
    heal.m_nTarget = 0;   // "自分" (the user's side)
    heal.m_bMapSkill = 1;
    heal.m_nSpCost = 0;
    heal.m_nHitRate = 100;
    heal.m_nEffectValue = kSampleHealValue;
    heal.m_nDamageRate = 100;
    heal.m_bIgnoreStats = 1;
    skills.push_back(heal);

    cEnemy &enemy = g_vecEnemy[1];
    enemy.m_vBattleAI.assign(1, Attack());
    cLearnSkill learn;
    learn.m_nList = 0;
    learn.m_nSkill = heal.m_nIndex;
    learn.m_nLevel = 1;
    enemy.m_vLearn.assign(1, learn);
}

int SampleHealSkill()
{
    if (g_vecSkillList.empty()) return 0;
    const VECTOR_CLASS<cSkill> &skills = g_vecSkillList[0].m_vSkill;
    for (int i = 1; i < skills.Count(); ++i)
        if (skills[size_t(i)].m_strName == kSampleHealSkillName) return i;
    return 0;
}

void SetSampleEnemyAi(cStage &stage)
{
    for (cPutEnemy &e : stage.m_vecEnemy) {
        e.m_vecMoveAI.clear();
        if (e.m_nEnemyGroup == 2) {
            // An ally within the group's reach: attack; otherwise on to the camp.
            cMoveAI fight = Entry(kAiNearestAlly, kAiFight);
            fight.m_bHasCond = 1;
            fight.m_bCondNearAlly = 1;
            fight.m_nCondJoin = 0;  // all conditions
            cMoveAI camp = Entry(kAiDestination, kAiMove);
            camp.m_nDestination = kCampGroup;
            e.m_vecMoveAI.push_back(fight);
            e.m_vecMoveAI.push_back(camp);
        } else if (e.m_nX == kSampleHealerX && e.m_nY == kSampleHealerY) {
            // Mend the most hurt unit of the side, else follow toward the allies.
            cMoveAI mend = Entry(kAiWeakestOwn, kAiRecover);
            mend.m_nSkillList = 0;
            mend.m_nSkill = SampleHealSkill();
            e.m_vecMoveAI.push_back(mend);
            e.m_vecMoveAI.push_back(Entry(kAiNearestAlly, kAiMove));
        } else {
            e.m_vecMoveAI.push_back(Entry(kAiNearestAlly, kAiFight));
        }
    }
}
