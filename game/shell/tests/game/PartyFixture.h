#pragma once
// A small project for the party, save-slot and menu tests: two skill lists
// (four and three skills, stock maximum 99, the second skill of list 0 sorted
// by its sort number), two party variables (money: common variable 1, 0 ..
// 999999, unit "G", shown with the slots; difficulty: common variable 2,
// 0 .. 10), three enemies, a 10 x 8 world map starting at (2, 3), no classes,
// and a party of a new game with two used roster slots.
#include <gtest/gtest.h>

#include "data/Database.h"
#include "data/DataFile.h"
#include "data/Enemy.h"
#include "data/Friend.h"
#include "data/PartyVal.h"
#include "data/Project.h"
#include "data/Skill.h"
#include "data/SkillList.h"
#include "data/System.h"
#include "data/Class.h"
#include "data/WorldMap.h"
#include "game/battle/Party.h"
#include "game/battle/Unit.h"
#include "game/menus/SaveSlots.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/tests/game/GameFixture.h"

namespace gametest {

inline void SetUpSmallProject()
{
    g_vecClass.clear();
    g_vecSkillList.assign(2, cSkillList());
    const int sizes[2] = {4, 3};
    for (int l = 0; l < 2; ++l) {
        g_vecSkillList[l].m_vSkill.assign(sizes[l], cSkill());
        for (int k = 0; k < sizes[l]; ++k) {
            g_vecSkillList[l].m_vSkill[k].m_nIndex = k;
            g_vecSkillList[l].m_vSkill[k].m_nMaxStock = 99;
        }
        g_vecSkillList[l].m_nIndex = l;
    }
    g_vecSkillList[0].m_vSkill[2].m_bUseSortNo = 1;
    g_vecSkillList[0].m_vSkill[2].m_dSortNo = 0.5;
    g_Database.m_vPtVal.assign(2, cPtVal());
    cPtVal &money = g_Database.m_vPtVal[0];
    money.m_strName = "Money";
    money.m_strUnit = "G";
    money.m_nVar = 1;
    money.m_nMin = 0;
    money.m_nMax = 999999;
    money.m_bShowSave = 1;
    cPtVal &difficulty = g_Database.m_vPtVal[1];
    difficulty.m_nVar = 2;
    difficulty.m_nMin = 0;
    difficulty.m_nMax = 10;
    g_System.m_nMoneyVar = 0;
    g_System.m_nDifficultyVar = 1;
    g_System.m_bUseScout = 0;
    g_vecEnemy.assign(3, cEnemy());
    g_vecFriend.assign(3, cFriend());
    for (int i = 0; i < 3; ++i) {
        g_vecFriend[i].m_nIndex = i;
        g_vecFriend[i].m_strName = "ally" + std::to_string(i);
        // Made from the database, an ally keeps its name (no random name).
        g_vecFriend[i].m_bRandomName = 0;
    }
    g_WorldMap.m_nWidth = 10;
    g_WorldMap.m_nHeight = 8;
    g_WorldMap.m_nStartX = 2;
    g_WorldMap.m_nStartY = 3;
}

// A party as a new game leaves it, with money 500, two used roster slots
// (0 the leader "Lead", 5 "Second") and one skill in stock.
inline void SetUpNewParty()
{
    for (cFriend &member : g_vecRoster) {
        member.SetDefault();
        member.m_nClass = 0;
    }
    g_Party.ResetForNewGame();
    g_Party.m_vStock.clear();
    g_Party.Validate();
    g_Party.SetMoney(500);
    g_vecRoster[0].m_nClass = 1;
    g_vecRoster[0].m_strName = "Lead";
    g_vecRoster[5].m_nClass = 1;
    g_vecRoster[5].m_strName = "Second";
    g_Party.SetLeader(0);
    g_Party.ChangeStock(1, 2, 3);
}

// The project tables as a fresh program has them.
inline void TearDownSmallProject()
{
    g_vecSkillList.clear();
    g_Database.SetDefault();
    g_vecEnemy.clear();
    g_vecFriend.clear();
    g_Party.Init();
    g_vecSaveFileInfo.clear();
}

class PartyTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        CreateDirectoryA("user_data", nullptr);
        g_nDataVersion = 261;
        SetUpSmallProject();
        SetUpNewParty();
    }
    void TearDown() override
    {
        TearDownSmallProject();
        GameTest::TearDown();
    }
};

}  // namespace gametest
