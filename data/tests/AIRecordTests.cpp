// Movement-AI and battle-AI records.
//  - movement-AI upgrades by file version: target rows renumbered below 48
//    and below 50 (5 -> 7 from v47), the condition switch derived up to v112
//    and kept from v113, destination -1 or past the stage's groups becomes 0
//  - skill references: battle AI only for skill and quick actions
//  - the run state is not streamed but copied; defaults of both records
//  - battle AI: v249 lacks the ignore flag; conditions round-trip
#include <gtest/gtest.h>

#include "data/BattleAI.h"
#include "data/MoveAI.h"
#include "data/Report.h"
#include "data/SkillList.h"
#include "data/Stage.h"
#include "data/tests/StreamBytes.h"
#include "tests/common/TempDir.h"

namespace {

class AIRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateReportFile("report.txt");
        m_groups = g_Stage.m_vecGroupPos;
        m_lists = g_vecSkillList;
        g_Stage.m_vecGroupPos.resize(3);
        g_vecSkillList.assign(2, cSkillList());   // two skills each
    }
    void TearDown() override
    {
        g_Stage.m_vecGroupPos = m_groups;
        g_vecSkillList = m_lists;
    }
    TempDir m_dir;
    VECTOR_CLASS<cGroupPos> m_groups;
    VECTOR_CLASS<cSkillList> m_lists;
};

struct OldMoveAI {
    int target = 0;
    int destination = 0;
    int hasCond = 0;  // only from v113
    int condVar = 0;
};

// One movement-AI entry in the stream of the given version.
void AppendMoveAI(StreamBytes &b, int version, const OldMoveAI &e)
{
    b.I32(1).I32(e.target).I32(2).I32(0).I32(0).I32(e.destination);
    if (version >= 113) b.I32(e.hasCond);
    if (version >= 44) {
        b.I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0);  // near ally .. status compare
        b.I32(e.condVar).I32(5).I32(-7).I32(2);               // variable condition
    }
    if (version >= 51) b.I32(0);
    if (version >= 112) b.I32(1);
    if (version >= 45) b.I32(99);
}

cMoveAI ReadOne(int version, const OldMoveAI &e)
{
    StreamBytes b(version);
    b.I32(1);
    AppendMoveAI(b, version, e);
    TempDir::WriteBytes("ai.dat", b.bytes());
    VECTOR_CLASS<cMoveAI> table;
    EXPECT_EQ(1, LoadVectorFile(table, "ai.dat")) << version;
    return table.empty() ? cMoveAI() : table[0];
}

}  // namespace

TEST_F(AIRecordTest, MoveAIUpgradesByVersion)
{
    struct Case { int version; OldMoveAI in; int target, hasCond, destination; } cases[] = {
        {47, {5, 0, 0, 0}, 7, 0, 0},
        {47, {3, 0, 0, 0}, 4, 0, 0},
        {47, {2, 0, 0, 0}, 2, 0, 0},
        {49, {5, 0, 0, 0}, 6, 0, 0},
        {49, {3, 0, 0, 0}, 4, 0, 0},
        {50, {5, 0, 0, 0}, 5, 0, 0},
        {112, {0, 0, 0, 1}, 0, 1, 0},   // only the variable condition set
        {112, {0, 0, 0, 0}, 0, 0, 0},
        {113, {0, 0, 0, 1}, 0, 0, 0},   // the stored switch is kept
        {113, {0, -1, 1, 0}, 0, 1, 0},  // destination -1
        {113, {0, 2, 0, 0}, 0, 0, 2},   // the last of three position groups
        {113, {0, 3, 0, 0}, 0, 0, 0},   // past them
        {261, {10, 0, 0, 0}, 10, 0, 0},
    };
    for (const Case &c : cases) {
        const cMoveAI ai = ReadOne(c.version, c.in);
        EXPECT_EQ(c.target, ai.m_nTarget) << c.version << " target " << c.in.target;
        EXPECT_EQ(c.hasCond, ai.m_bHasCond) << c.version;
        EXPECT_EQ(c.destination, ai.m_nDestination) << c.version;
        EXPECT_EQ(2, ai.m_nAction) << c.version;
        if (c.version >= 45) {
            EXPECT_EQ(99, ai.m_nReserved) << c.version;
        }
    }
    // A v43 entry has no condition block: the variable keeps its default 1.
    const cMoveAI old = ReadOne(43, {});
    EXPECT_EQ(1, old.m_nCondVar);
    EXPECT_EQ(0, old.m_nCondJoin);
}

TEST_F(AIRecordTest, MoveAIDefaultsCopyAndTemplates)
{
    cMoveAI ai;
    EXPECT_EQ(1, ai.m_nCondVar);
    EXPECT_FALSE(ai.HasCondition());
    ai.m_bCondActed = 1;
    EXPECT_TRUE(ai.HasCondition());
    ai.m_nRunState = 4;
    cMoveAI copy;
    copy.Copy(ai);
    EXPECT_EQ(4, copy.m_nRunState);
    cMoveAI assigned = ai;
    EXPECT_EQ(4, assigned.m_nRunState);
    ai.SetDefault();
    EXPECT_EQ(0, ai.m_nRunState);

    // Templates: v48 has neither name nor description, v57 only the name.
    for (int version : {48, 57, 261}) {
        StreamBytes b(version);
        b.I32(1);
        if (version >= 49) b.Str("巡回");
        if (version >= 58) b.Str("説明");
        b.I32(1);
        AppendMoveAI(b, version, {3, 0, 0, 0});
        TempDir::WriteBytes("tpl.dat", b.bytes());
        VECTOR_CLASS<cMoveAITemplate> table;
        ASSERT_EQ(1, LoadVectorFile(table, "tpl.dat")) << version;
        ASSERT_EQ(1u, table.size());
        EXPECT_EQ(version >= 49 ? "巡回" : "", table[0].m_strName);
        EXPECT_EQ(version >= 58 ? "説明" : "", table[0].m_strHelp);
        ASSERT_EQ(1u, table[0].m_vMoveAI.size()) << version;
        EXPECT_EQ(version < 50 ? 4 : 3, table[0].m_vMoveAI[0].m_nTarget) << version;
    }
}

TEST_F(AIRecordTest, BattleAIStreams)
{
    cBattleAI ai;
    EXPECT_EQ(1, ai.m_nSkill);
    EXPECT_EQ(1, ai.m_nPriorityLevel);
    EXPECT_EQ(10, ai.m_nPriorityValue);

    StreamBytes b(249);
    b.I32(1);
    b.I32(0).I32(3).I32(77).I32(9).I32(5).I32(60);  // no ignore flag before 250
    b.I32(1).I32(1).I32(0).I32(50).I32(2).I32(1);    // one condition
    TempDir::WriteBytes("bai.dat", b.bytes());
    VECTOR_CLASS<cBattleAI> table;
    ASSERT_EQ(1, LoadVectorFile(table, "bai.dat"));
    ASSERT_EQ(1u, table.size());
    EXPECT_EQ(77, table[0].m_nReserved);
    EXPECT_EQ(60, table[0].m_nPriorityValue);
    EXPECT_EQ(0, table[0].m_bIgnoreForTarget);
    ASSERT_EQ(1u, table[0].m_vCond.size());
    EXPECT_EQ(50, table[0].m_vCond[0].m_nValue);
    EXPECT_EQ(1, table[0].m_vCond[0].m_bPercent);

    table[0].m_bIgnoreForTarget = 1;
    ASSERT_EQ(1, SaveVectorFile(table, "bai.dat"));
    VECTOR_CLASS<cBattleAI> back;
    ASSERT_EQ(1, LoadVectorFile(back, "bai.dat"));
    ASSERT_EQ(1u, back.size());
    EXPECT_EQ(1, back[0].Compare(table[0]));
}

TEST_F(AIRecordTest, SkillReferencesOfAIEntries)
{
    // Battle AI: an attack keeps whatever it names; skill and quick actions
    // fall back to list 0, then skill 0.
    struct Case { int action, list, skill, listAfter, skillAfter; } cases[] = {
        {0, 5, 9, 5, 9},
        {1, 5, 1, 0, 1},
        {2, 1, 2, 1, 0},
        {1, 1, 1, 1, 1},
        {2, -1, -1, 0, 0},
    };
    for (const Case &c : cases) {
        cBattleAI ai;
        ai.m_nAction = c.action;
        ai.m_nSkillList = c.list;
        ai.m_nSkill = c.skill;
        ai.FixReferences();
        EXPECT_EQ(c.listAfter, ai.m_nSkillList) << c.action << " " << c.list;
        EXPECT_EQ(c.skillAfter, ai.m_nSkill) << c.action << " " << c.list;
    }
    cMoveAI move;
    move.m_nSkillList = 2;
    move.m_nSkill = 1;
    move.FixReferences();
    EXPECT_EQ(0, move.m_nSkillList);
    EXPECT_EQ(1, move.m_nSkill);
    g_vecSkillList.clear();
    move.m_nSkill = 1;
    move.FixReferences();
    EXPECT_EQ(0, move.m_nSkill) << "no skill lists at all";
}
