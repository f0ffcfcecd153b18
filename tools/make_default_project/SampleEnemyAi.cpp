#include "tools/make_default_project/SampleEnemyAi.h"

#include "data/Enemy.h"
#include "data/Project.h"
#include "data/SkillList.h"
#include "tools/make_default_project/SampleDatabase.h"
#include "tools/make_default_project/SampleRecovery.h"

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
    for (size_t i = 1; i < g_vecEnemy.size(); ++i) g_vecEnemy[i].m_vBattleAI.assign(1, Attack());
    cLearnSkill learn;
    learn.m_nList = kSampleHealList;
    learn.m_nSkill = kSampleHealSkill;
    learn.m_nLevel = 1;
    g_vecEnemy[kSampleEnemyHealer].m_vLearn.assign(1, learn);
}

void SetSampleEnemyAi(cStage &stage)
{
    for (cPutEnemy &e : stage.m_vecEnemy) {
        e.m_vecMoveAI.clear();
        if (e.m_nEnemyGroup == 2) {
            // An ally within the group's reach: attack, and from then on
            // keep attacking (the group leaves the camp for good); until
            // then on to the camp.
            cMoveAI fight = Entry(kAiNearestAlly, kAiFight);
            fight.m_bHasCond = 1;
            fight.m_bCondNearAlly = 1;
            fight.m_bCondLatch = 1;
            fight.m_nCondJoin = 0;  // all conditions
            cMoveAI camp = Entry(kAiDestination, kAiMove);
            camp.m_nDestination = kCampGroup;
            e.m_vecMoveAI.push_back(fight);
            e.m_vecMoveAI.push_back(camp);
        } else if (e.m_nX == kSampleHealerX && e.m_nY == kSampleHealerY) {
            // Mend the most hurt unit of the side, else follow toward the allies.
            cMoveAI mend = Entry(kAiWeakestOwn, kAiRecover);
            mend.m_nSkillList = kSampleHealList;
            mend.m_nSkill = kSampleHealSkill;
            e.m_vecMoveAI.push_back(mend);
            e.m_vecMoveAI.push_back(Entry(kAiNearestAlly, kAiMove));
        } else {
            e.m_vecMoveAI.push_back(Entry(kAiNearestAlly, kAiFight));
        }
    }
}
