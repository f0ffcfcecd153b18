// Skills read from older files, their reference repairs, shop goods and action skills.
//  - old streams built byte by byte: v4 (a string where the sound index stands),
//    v38 (two extra integers after the colour shift), v39, v78 (no damage rate),
//    v121 (integer learning bonus), v260 kind 8 -> 9, v261 kind 8 kept
//  - compatibility type and element past their tables: read and written as 0
//  - shop goods naming a list or skill past the skill tables
//  - IsActionSkill: placeholder, equipment kinds, battle flag
//  - learning classes past the class table (negative too), placeholders included
#include <gtest/gtest.h>

#include "data/Class.h"
#include "data/Database.h"
#include "data/ShopSkill.h"
#include "data/Skill.h"
#include "data/SkillList.h"
#include "data/System.h"
#include "data/tests/SkillTestBytes.h"
#include "data/tests/SkillStreams.h"
#include "tests/common/TempDir.h"

using namespace skilltest;

TEST(Skill, OldStreamsReadAndUpgrade)
{
    TempDir dir;
    struct Case {
        int version;
        int kind, expectKind, expectWeaponKind;
        int expectScale, expectDamage, expectSound;
        double expectLearnSense;
    } cases[] = {
        // version  kind  ->kind  weapon  scale  damage  sound  learn bonus
        {4,         8,    9,      0,      200,   100,    1,     7.0},
        {35,        8,    9,      0,      200,   100,    4,     7.0},
        {38,        3,    3,      0,      150,   100,    4,     7.0},
        {39,        3,    3,      0,      150,   100,    4,     7.0},
        {78,        7,    7,      0,      150,   100,    4,     7.0},
        {79,        7,    7,      0,      150,   60,     4,     7.0},
        {121,       9,    9,      0,      150,   60,     4,     7.0},
        {122,       9,    9,      0,      150,   60,     4,     2.5},
        {260,       8,    9,      0,      150,   60,     4,     2.5},
        {261,       8,    8,      1,      150,   60,     4,     2.5},
    };
    for (const Case &c : cases) {
        SkillFixture fx;
        fx.kind = c.kind;
        Bytes b;
        Put32(b, static_cast<uint32_t>(c.version));
        PutSkill(b, c.version, fx);
        TempDir::WriteBytes("skill.dat", b);

        cSkill skill;
        ASSERT_EQ(1, skill.Load("skill.dat")) << c.version;
        EXPECT_EQ(fx.index, skill.m_nIndex) << c.version;
        EXPECT_EQ(c.expectKind, skill.m_nKind) << c.version;
        EXPECT_EQ(c.expectWeaponKind, skill.m_nWeaponKind) << c.version;
        EXPECT_EQ(c.expectScale, skill.m_nScale) << c.version;
        EXPECT_EQ(c.expectDamage, skill.m_nDamageRate) << c.version;
        EXPECT_EQ(c.expectSound, skill.m_nSound) << c.version;
        EXPECT_EQ(c.expectLearnSense, skill.m_dLearnRateSense) << c.version;
        // Fields after every gated place prove the stream stayed aligned.
        EXPECT_EQ(fx.learnRate, skill.m_nLearnRate) << c.version;
        EXPECT_EQ(fx.name, skill.m_strName) << c.version;
        EXPECT_EQ(fx.tail, skill.m_strReserved) << c.version;
        EXPECT_EQ(c.version >= kVerSkillHsv ? fx.hue : 0, skill.m_sHue) << c.version;
    }
}

TEST(Skill, ReferencesPastTheirTablesBecomeZero)
{
    TempDir dir;
    const int types = static_cast<int>(g_Database.m_vCompatiType.size());
    const int elements = static_cast<int>(g_System.m_vecElem.size());
    ASSERT_GT(types, 1);
    ASSERT_GT(elements, 1);

    struct Case { int compati, element, expectCompati, expectElement; } cases[] = {
        {types - 1, elements - 1, types - 1, elements - 1},
        {types, elements, 0, 0},
        {types + 100, elements + 100, 0, 0},
        {-1, -5, 0, 0},
    };
    for (const Case &c : cases) {
        // From a file: repaired as it is read.
        SkillFixture fx;
        fx.compati = c.compati;
        fx.element = c.element;
        Bytes b;
        Put32(b, 261);
        PutSkill(b, 261, fx);
        TempDir::WriteBytes("skill.dat", b);
        cSkill read;
        ASSERT_EQ(1, read.Load("skill.dat"));
        EXPECT_EQ(c.expectCompati, read.m_nCompatiType) << c.compati;
        EXPECT_EQ(c.expectElement, read.m_nElement) << c.element;

        // From memory: repaired before it is written.
        cSkill held;
        held.m_nCompatiType = c.compati;
        held.m_nElement = c.element;
        ASSERT_EQ(1, held.Save("held.dat"));
        EXPECT_EQ(c.expectCompati, held.m_nCompatiType);
        cSkill back;
        ASSERT_EQ(1, back.Load("held.dat"));
        EXPECT_EQ(c.expectCompati, back.m_nCompatiType);
        EXPECT_EQ(c.expectElement, back.m_nElement);
    }
}

TEST(Skill, ActionSkills)
{
    struct Case { int index, kind, battle; bool action; } cases[] = {
        {0, 0, 1, false},   // the placeholder, whatever its flags
        {1, 0, 1, true},
        {1, 6, 1, true},
        {1, 0, 0, false},
        {2, 7, 1, false}, {2, 8, 1, false}, {2, 9, 1, false},
    };
    for (const Case &c : cases) {
        cSkill s;
        s.m_nIndex = c.index;
        s.m_nKind = c.kind;
        s.m_bBattleSkill = c.battle;
        EXPECT_EQ(c.action, s.IsActionSkill()) << c.index << "/" << c.kind << "/" << c.battle;
    }
}

TEST(Skill, ShopGoodsAgainstTheSkillTables)
{
    VECTOR_CLASS<cSkillList> saved;
    saved.swap(g_vecSkillList);

    // No skill list at all: the entry is list 0, skill 1.
    cShopSkill none;
    EXPECT_EQ(0, none.m_nList);
    EXPECT_EQ(1, none.m_nSkill);

    g_vecSkillList.resize(2);
    g_vecSkillList[1].m_vSkill.resize(4);
    struct Case { int list, skill, expectList, expectSkill; } cases[] = {
        {1, 3, 1, 3}, {1, 4, 1, 1}, {0, 1, 0, 1}, {0, 2, 0, 1}, {2, 3, 0, 1}, {-1, 0, 0, 1}, {1, -2, 1, 1},
    };
    for (const Case &c : cases) {
        cShopSkill goods;
        goods.m_nList = c.list;
        goods.m_nSkill = c.skill;
        goods.FixReferences();
        EXPECT_EQ(c.expectList, goods.m_nList) << c.list << "/" << c.skill;
        EXPECT_EQ(c.expectSkill, goods.m_nSkill) << c.list << "/" << c.skill;
    }
    g_vecSkillList.swap(saved);
}

TEST(Skill, ShopGoodsBeforeVersion55HoldOnlyTheSkill)
{
    TempDir dir;
    Bytes b;
    Put32(b, 54);
    Put32(b, 6);
    TempDir::WriteBytes("goods.dat", b);
    cShopSkill goods;
    goods.m_nValue3 = 8;
    ASSERT_EQ(1, goods.Load("goods.dat"));
    EXPECT_EQ(6, goods.m_nSkill);
    EXPECT_EQ(8, goods.m_nValue3);

    b.clear();
    Put32(b, 55);
    Put32(b, 1); Put32(b, 6); Put32(b, 2); Put32(b, 3);
    TempDir::WriteBytes("goods.dat", b);
    ASSERT_EQ(1, goods.Load("goods.dat"));
    EXPECT_EQ(1, goods.m_nList);
    EXPECT_EQ(6, goods.m_nSkill);
    EXPECT_EQ(2, goods.m_nValue3);
    EXPECT_EQ(3, goods.m_nValue4);
}

TEST(Skill, LearningClassAgainstTheClassTable)
{
    VECTOR_CLASS<cSkillList> savedLists;
    VECTOR_CLASS<cClass> savedClasses;
    savedLists.swap(g_vecSkillList);
    savedClasses.swap(g_vecClass);

    FixSkillClassRefs();  // no skill list: nothing to do

    g_vecClass.resize(3);
    g_vecSkillList.resize(2);
    g_vecSkillList[0].m_vSkill[0].m_nLearnClass = 5;  // the placeholder too
    g_vecSkillList[0].m_vSkill[1].m_nLearnClass = 2;
    g_vecSkillList[1].m_vSkill[0].m_nLearnClass = 3;
    g_vecSkillList[1].m_vSkill[1].m_nLearnClass = -1;
    FixSkillClassRefs();
    EXPECT_EQ(0, g_vecSkillList[0].m_vSkill[0].m_nLearnClass);
    EXPECT_EQ(2, g_vecSkillList[0].m_vSkill[1].m_nLearnClass);
    EXPECT_EQ(0, g_vecSkillList[1].m_vSkill[0].m_nLearnClass);
    EXPECT_EQ(0, g_vecSkillList[1].m_vSkill[1].m_nLearnClass);

    g_vecSkillList.swap(savedLists);
    g_vecClass.swap(savedClasses);
}
