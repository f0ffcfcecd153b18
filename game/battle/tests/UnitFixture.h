#pragma once
// Project tables for the unit-rule tests: CharaFixture's classes and one
// skill list, with small slot and reserve counts and skills made to order;
// the party, the test-play switches and the scene query restored after each
// test.
#include <gtest/gtest.h>

#include "data/EditConfig.h"
#include "data/Enemy.h"
#include "data/Friend.h"
#include "data/GameFlags.h"
#include "data/tests/CharaFixture.h"
#include "game/battle/Party.h"
#include "game/battle/SceneQuery.h"
#include "game/battle/Unit.h"

class UnitFixture : public CharaFixture {
protected:
    void SetUp() override
    {
        CharaFixture::SetUp();
        m_party = g_Party;
        m_testPlay = g_TestPlay;
        g_Party = cParty();
        g_bTestPlay = 0;
        g_bReadingSaveSummary = 0;
        m_scene = SetCurrentSceneTypeFn(nullptr);
        // List 0: four free slots, a reserve of two, only the placeholder
        // skill; tests add their skills with AddSkill.
        cSkillList &l = g_vecSkillList[0];
        l.m_nFreeSlotCount = 4;
        l.m_nReserveCount = 2;
        l.m_vSkill.resize(1);
        RenumberSkillLists(g_vecSkillList);
        // Class 1: normal attack = skill 1 of list 0 (added by the tests).
        g_vecClass[1].m_nAttackList = 0;
        g_vecClass[1].m_nAttackSkill = 1;
    }
    void TearDown() override
    {
        SetCurrentSceneTypeFn(m_scene);
        g_bTestPlay = 0;
        g_bReadingSaveSummary = 0;
        g_TestPlay = m_testPlay;
        g_Party = m_party;
        CharaFixture::TearDown();
    }

    // Appends a skill to a list: a real skill of the given kind that any slot
    // takes (no sense needed) and costs nothing. Returns its number.
    static int AddSkill(int kind, int list = 0)
    {
        cSkillList &l = g_vecSkillList[static_cast<size_t>(list)];
        cSkill s;
        s.m_nKind = kind;
        s.m_nNeedSense = 0;
        s.m_nSpCost = 0;
        s.m_strName = "skill";
        l.m_vSkill.push_back(s);
        l.RenumberSkills();
        return l.m_vSkill.Count() - 1;
    }
    static cSkill &Skill(int skill, int list = 0)
    {
        return g_vecSkillList[static_cast<size_t>(list)].m_vSkill[static_cast<size_t>(skill)];
    }

    // An ally of class 1 with every parameter at 10 (HP and SP full) and the
    // slots of the skill lists.
    static cFriend MakeAlly()
    {
        cFriend f;
        f.m_nClass = 1;
        for (int i = 0; i < kParamCount; ++i) {
            f.m_nParamBase[i] = f.m_nParamTop[i] = 10;
            f.m_Param[i].m_nValue = f.m_Param[i].m_nCurrent = 10;
        }
        f.BuildSkillSlots(true);
        return f;
    }
    // Puts a skill straight into a slot, as a loaded record would hold it.
    static void Hold(cChara &c, int entry, int skill, int list = 0)
    {
        cAcqSkill &e = c.m_vSlotSkill[static_cast<size_t>(list)][static_cast<size_t>(entry)];
        e.m_nList = list;
        e.m_nSkill = skill;
    }

private:
    cParty m_party;
    cTestPlay m_testPlay;
    SceneTypeFn m_scene = nullptr;
};
