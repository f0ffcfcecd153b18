// The rows of the record choosers and the container instances that the
// enemy and movement-AI dialogs use.
//  - enemies: "未設定" for enemy 0, then "001 name"; an empty name leaves the
//    number and a blank
//  - skill lists: from "01" for list 0
//  - variables: from variable 1 as "001 name"; variable 0 has no row
//  - tables too short for their start give no rows
//  - movement-AI templates: assignment copies deeply, Remove by address,
//    EraseAt inside and outside, checked list access reports a bad index
#include <gtest/gtest.h>

#include "data/Enemy.h"
#include "data/GValInfo.h"
#include "data/MoveAI.h"
#include "data/SkillList.h"
#include "data/tests/TestSupport.h"
#include "editor/stage/ChooserNames.h"

namespace {

TEST(ChooserNames, Rows)
{
    VECTOR_CLASS<cEnemy> enemies(3);
    enemies[0].m_strName = "ignored";
    enemies[1].m_strName = "スライム";
    enemies[2].m_strName = "";
    VECTOR_CLASS<cSkillList> lists(2);
    lists[0].m_strName = "剣";
    lists[1].m_strName = "魔法";
    VECTOR_CLASS<cGValInfo> vars(3);
    vars[0].m_strName = "zero";
    vars[1].m_strName = "gold";

    struct Case {
        const char *name;
        VECTOR_CLASS<std::string> rows;
        std::vector<std::string> expected;
    } cases[3];
    cases[0].name = "enemies";
    MakeEnemyNameList(cases[0].rows, enemies);
    cases[0].expected = {"未設定", "001 スライム", "002 "};
    cases[1].name = "skill lists";
    MakeSkillListNameList(cases[1].rows, lists);
    cases[1].expected = {"01 剣", "02 魔法"};
    cases[2].name = "variables";
    MakeNameList(cases[2].rows, vars);
    cases[2].expected = {"001 gold", "002 "};
    for (const Case &c : cases) {
        EXPECT_EQ(std::vector<std::string>(c.rows.begin(), c.rows.end()), c.expected) << c.name;
    }

    // Plain names, and a start past the end.
    VECTOR_CLASS<std::string> rows(5, "old");
    MakeNameList(rows, lists, nullptr, 1, 0, 0, 0);
    ASSERT_EQ(rows.Count(), 1);
    EXPECT_EQ(rows[0], "魔法");
    MakeNameList(rows, lists, "none", 4, 1, 3, 0);
    EXPECT_EQ(rows.Count(), 0);
    MakeNameList(rows, VECTOR_CLASS<cGValInfo>());
    EXPECT_EQ(rows.Count(), 0);
}

TEST(ChooserNames, MoveAITemplateContainers)
{
    VECTOR_CLASS<cMoveAITemplate> a(3);
    for (int i = 0; i < 3; ++i) {
        a[i].m_strName = std::string(1, char('A' + i));
        a[i].m_vMoveAI.resize(i + 1);
    }
    VECTOR_CLASS<cMoveAITemplate> b(7);
    b = a;
    ASSERT_EQ(b.Count(), 3);
    a[2].m_vMoveAI.clear();
    EXPECT_EQ(b[2].m_vMoveAI.Count(), 3);  // a copy, not shared

    LIST_CLASS<cMoveAITemplate> list(1);
    list.assign(a.begin(), a.end());
    EXPECT_EQ(list.At(1).m_strName, "B");

    EXPECT_EQ(b.Remove(&b[1]), 1);
    EXPECT_EQ(b[1].m_strName, "C");
    EXPECT_EQ(b.Remove(&a[0]), 0);  // not an element of b
    EXPECT_EQ(b.EraseAt(2), 0);
    EXPECT_EQ(b.EraseAt(-1), 0);
    EXPECT_EQ(b.EraseAt(0), 1);
    ASSERT_EQ(b.Count(), 1);

    std::swap(a[0], a[1]);
    EXPECT_EQ(a[0].m_strName, "B");
    EXPECT_EQ(a[0].m_vMoveAI.Count(), 2);
}

}  // namespace
