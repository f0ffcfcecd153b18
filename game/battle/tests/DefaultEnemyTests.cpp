// The generated default project's enemy healer spawned as a computer unit:
// it holds the map recovery skill its movement AI heals with.
#include <gtest/gtest.h>

#include "data/CharaTables.h"
#include "data/Stage.h"
#include "game/battle/Unit.h"
#include "game/battle/UnitDatabase.h"
#include "game/battle/tests/DefaultProject.h"
#include "game/map/MoveRange.h"

namespace {

TEST(DefaultEnemy, SpawnedEnemyHoldsTheSampleHeal)
{
    // Copies of the stage and of every table LoadDefaultProject overwrites, so the end of the test
    // can put them back for later tests.
    const cSystem system = g_System;
    const VECTOR_CLASS<cSkillList> lists = g_vecSkillList;
    const VECTOR_CLASS<cClass> classes = g_vecClass;
    const VECTOR_CLASS<cFriend> friends = g_vecFriend;
    const VECTOR_CLASS<cEnemy> enemies = g_vecEnemy;
    const VECTOR_CLASS<cLand> lands = g_vecLand;
    cStage stage;
    stage.Copy(g_Stage);
    LoadDefaultProject();
    int heal = 0;
    // Scans skill list 0 from entry 1 for a kind 2 map skill; the last match wins, and 0 stays as
    // "not found" because entry 0 is never checked.
    for (int i = 1; i < g_vecSkillList.At(0).m_vSkill.Count(); ++i)
        if (g_vecSkillList[0].m_vSkill[size_t(i)].m_nKind == 2 && g_vecSkillList[0].m_vSkill[size_t(i)].m_bMapSkill)
            heal = i;
    ASSERT_NE(0, heal);
    // The enemy record that learns it.
    int healer = 0;
    // Same scan over enemy records from 1: the last enemy whose learn list names list 0 and that
    // skill.
    for (int i = 1; i < g_vecEnemy.Count(); ++i)
        for (const cLearnSkill &learn : g_vecEnemy[size_t(i)].m_vLearn)
            if (learn.m_nList == 0 && learn.m_nSkill == heal) healer = i;
    ASSERT_NE(0, healer);
    // A 20 by 15 map keeps (14, 2) inside it; the field's grids are sized after the resize.
    g_Stage.Resize(20, 15);
    cMapField field;
    field.SizeGrids();
    cPutEnemy p;
    p.m_nEnemy = healer;
    p.m_nX = 14;
    p.m_nY = 2;
    LIST_CLASS<cEnemy> storage;
    LIST_CLASS<cChara *> units;
    ASSERT_EQ(1, SpawnEnemy(storage, units, field, 0, p, 1));
    ASSERT_EQ(1u, units.size());
    const cChara &unit = *units.front();
    const int entry = unit.FindAcqSkill(0, heal);
    // The returned entry must lie inside slot list 0 before it is used as an index.
    ASSERT_TRUE(charatables::InRange(unit.m_vSlotSkill.At(0), entry));
    EXPECT_EQ(heal, unit.m_vSlotSkill[0][size_t(entry)].m_nSkill);

    g_Stage.Copy(stage);
    g_System = system;
    g_vecSkillList = lists;
    g_vecClass = classes;
    g_vecFriend = friends;
    g_vecEnemy = enemies;
    g_vecLand = lands;
}

}  // namespace
