// Skill lists and their table file.
//  - a new list's defaults (menu texts, scene flags, placeholder skill)
//  - round trip of a table: read back equal, a second write byte-identical
//  - old files: v40 test flags set, v55 command "売る" dropped only when there
//    are more than 4 commands, v76 scene flags gain the shop at position 2,
//    v38 nested skills with the two extra integers
//  - categories past the list: skills fall back to 0, slots drop them (read and write)
//  - renumbering of lists and skills after a load
//  - the fixed parts completed (present entries kept, missing ones default,
//    surplus ones dropped) and the reset of a cleared list
#include <gtest/gtest.h>

#include "data/SkillList.h"
#include "data/tests/SkillStreams.h"
#include "data/tests/SkillTestBytes.h"
#include "tests/common/TempDir.h"

using namespace skilltest;

namespace {

// Copies each command's m_strName in order, so a whole menu compares with one list of strings and
// a failure prints every text.
std::vector<std::string> Names(const VECTOR_CLASS<cCmd> &cmds)
{
    std::vector<std::string> out;
    for (const cCmd &c : cmds) out.push_back(c.m_strName);
    return out;
}

// Writes a table file of one list of the given version and loads it.
bool LoadOldList(int version, const SkillListFixture &fx, VECTOR_CLASS<cSkillList> &table)
{
    Bytes b;
    // The table starts with the data version and a list count of 1. PutSkillList then writes only
    // the fields that version carries, so the loader must skip exactly the fields that version
    // lacks to stay aligned.
    Put32(b, static_cast<uint32_t>(version));
    Put32(b, 1);
    PutSkillList(b, version, fx);
    TempDir::WriteBytes("Skill.dat", b);
    // Only a return of 1 counts as a successful load; callers assert on it with the version as
    // message.
    return LoadVectorFile(table, "Skill.dat") == 1;
}

}  // namespace

TEST(SkillList, Defaults)
{
    cSkillList list;
    EXPECT_EQ(kSlotRuleFree, list.m_nSlotRule);
    EXPECT_EQ(200, list.m_nFreeSlotCount);
    EXPECT_EQ(200, list.m_nReserveCount);
    EXPECT_EQ("スキル", list.m_strSenseLabel);
    EXPECT_EQ(0, list.m_bTestLearnAll);
    EXPECT_EQ(1, list.m_nTradeVar);
    ASSERT_EQ(1u, list.m_vSlot.size());
    EXPECT_EQ(1, list.m_vSlot[0].m_bAnyCategory);
    ASSERT_EQ(1u, list.m_vCateg.size());
    EXPECT_EQ(1.0, list.m_vCateg[0].m_dRate);
    // A new list already holds two skills. Position 0 is the placeholder that RenumberAfterLoad
    // shows is never an action skill.
    ASSERT_EQ(2u, list.m_vSkill.size());
    // Eleven scene flags, every one 1. Files before version 77 carry ten and gain the shop flag at
    // position 2, as OldFilesUpgrade checks.
    EXPECT_EQ(VECTOR_CLASS<int>(11, 1), list.m_vSceneFlag);
    EXPECT_EQ((std::vector<std::string>{"覚える", "リザーブ", "装備", "復元", "売る", "忘れる", "戻る"}), Names(list.m_vCmd));
    EXPECT_EQ((std::vector<std::string>{"習得する", "やっぱりやめる"}), Names(list.m_vLearnCmd));
    EXPECT_EQ((std::vector<std::string>{"売る", "やっぱりやめる"}), Names(list.m_vSellCmd));
    EXPECT_EQ((std::vector<std::string>{"忘れる", "やっぱりやめる"}), Names(list.m_vForgetCmd));
    // Every command of all four menus starts enabled.
    for (const auto *cmds : {&list.m_vCmd, &list.m_vLearnCmd, &list.m_vSellCmd, &list.m_vForgetCmd}) {
        for (const cCmd &c : *cmds) EXPECT_EQ(1, c.m_bEnable);
    }
}

TEST(SkillList, TableRoundTrip)
{
    TempDir dir;
    // Two lists, but only list 1 is changed, so list 0 checks that an untouched default list
    // survives the round trip too.
    VECTOR_CLASS<cSkillList> table(2);
    cSkillList &l = table[1];
    l.m_nIndex = 1;
    l.m_strName = "魔法";
    l.m_nSlotRule = kSlotRuleRestricted;
    l.m_bForgetAllOnRelease = 1;
    l.m_bConfirmForget = 1;
    l.m_vCateg.resize(3);
    l.m_vCateg[2].m_strName = "炎";
    l.m_vCateg[2].m_dRate = 0.5;
    l.m_vSlot.resize(2);
    l.m_vSlot[1].m_bAnyCategory = 0;
    l.m_vSlot[1].m_vCond.resize(2);
    l.m_vSlot[1].m_vCond[1].m_nCategory = 2;
    l.m_vSceneFlag[4] = 0;
    l.m_vCmd[3].m_bEnable = 0;
    l.m_vSellCmd[0].m_strName = "売却";
    l.m_vSkill.resize(3);
    cSkill &s = l.m_vSkill[2];
    s.m_nIndex = 2;
    s.m_strName = "ファイア";
    s.m_nCategory = 2;
    // Index 8 of the sub-effect B array; the end of this test resets it to 0 to prove Compare
    // reaches this deep.
    s.m_nSubEffectB[8] = -5;
    s.m_dSortNo = 12.34;
    s.m_sBrightness = -200;
    s.m_byAlpha = 128;
    s.m_nWeaponKind = 1;
    // Kind 8 is kept only in a version-261 file; older files turn it into 9. So this also checks
    // that the saved table reads back as a current one.
    s.m_nKind = kSkillKindMagicWeapon;

    ASSERT_EQ(1, SaveVectorFile(table, "Skill.dat"));
    VECTOR_CLASS<cSkillList> back;
    ASSERT_EQ(1, LoadVectorFile(back, "Skill.dat"));
    ASSERT_EQ(2u, back.size());
    // Compare returns 1 when equal and 0 on any difference.
    EXPECT_EQ(1, back[0].Compare(table[0]));
    EXPECT_EQ(1, back[1].Compare(table[1]));
    EXPECT_EQ(kSkillKindMagicWeapon, back[1].m_vSkill[2].m_nKind) << "a current file keeps kind 8";

    // Writing the loaded copy again must give the same bytes, so nothing read is lost or written
    // back differently.
    const Bytes first = TempDir::ReadBytes("Skill.dat");
    ASSERT_EQ(1, SaveVectorFile(back, "Skill2.dat"));
    EXPECT_EQ(first, TempDir::ReadBytes("Skill2.dat"));

    // Compare notices a change deep inside.
    back[1].m_vSkill[2].m_nSubEffectB[8] = 0;
    EXPECT_EQ(0, back[1].Compare(table[1]));
}

TEST(SkillList, OldFilesUpgrade)
{
    TempDir dir;
    // "売る" sits at position 4 of the eight commands; the four-command list has none.
    const std::vector<std::string> eight = {"a", "b", "c", "d", "売る", "e", "f", "g"};
    const std::vector<std::string> four = {"a", "b", "c", "d"};
    const std::vector<int> tenFlags = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    const std::vector<int> elevenFlags = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    // The ten flags with a 1 inserted at index 2: {10, 11, 1, 12, …, 19}, eleven entries.
    const std::vector<int> shifted = {10, 11, 1, 12, 13, 14, 15, 16, 17, 18, 19};

    // Reading the cases: before 41 the file has no test fields, and only the v40 case expects them
    // set to 1. At 55, "売る" goes from eight commands but four are kept. At 76, a single flag {1}
    // is padded with 0 to ten, then 1 is inserted at 2, giving {1, 0, 1, 0, …, 0}. From 77 the
    // flags are read as they are.
    struct Case {
        int version;
        std::vector<std::string> cmds, expectCmds;
        std::vector<int> flags, expectFlags;
        int expectTestAll;
    } cases[] = {
        {40, eight, {"a", "b", "c", "d", "e", "f", "g"}, tenFlags, shifted, 1},
        {55, eight, {"a", "b", "c", "d", "e", "f", "g"}, tenFlags, shifted, 0},
        {55, four, four, tenFlags, shifted, 0},
        {56, eight, eight, tenFlags, shifted, 0},
        {76, eight, eight, tenFlags, shifted, 0},
        {76, eight, eight, {1}, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {77, eight, eight, elevenFlags, elevenFlags, 0},
        {261, eight, eight, elevenFlags, elevenFlags, 0},
    };
    for (const Case &c : cases) {
        SkillListFixture fx;
        fx.cmds = c.cmds;
        fx.sceneFlags = c.flags;
        // Two skills of category 0 and one slot with no conditions, so only the commands and flags
        // vary between cases.
        fx.skillCategories = {0, 0};
        fx.slotConds = {{}};
        VECTOR_CLASS<cSkillList> table;
        ASSERT_TRUE(LoadOldList(c.version, fx, table)) << c.version;
        ASSERT_EQ(1u, table.size());
        const cSkillList &l = table[0];
        EXPECT_EQ(c.expectCmds, Names(l.m_vCmd)) << c.version;
        EXPECT_EQ(std::vector<int>(c.expectFlags.begin(), c.expectFlags.end()),
                  std::vector<int>(l.m_vSceneFlag.begin(), l.m_vSceneFlag.end())) << c.version;
        EXPECT_EQ(c.expectTestAll, l.m_bTestLearnAll) << c.version;
        EXPECT_EQ(c.expectTestAll, l.m_bTestObtainAll) << c.version;
        // Before 56 the file has no sell menu and the default one appears; from 56 the fixture
        // writes the same two texts.
        EXPECT_EQ((std::vector<std::string>{"売る", "やっぱりやめる"}), Names(l.m_vSellCmd)) << c.version;
        // The label read from the file replaces the default "スキル" in every case.
        EXPECT_EQ("センス", l.m_strSenseLabel) << c.version;
        ASSERT_EQ(2u, l.m_vSkill.size()) << c.version;
        // The last skill's tail reads back as "end" only if every gated field before it was
        // skipped correctly.
        EXPECT_EQ("end", l.m_vSkill[1].m_strReserved) << c.version;
    }

    // Nested skills of a version-38 list carry the two extra integers.
    SkillListFixture fx;
    fx.cmds = four;
    fx.sceneFlags = tenFlags;
    // Three nested skills, each followed by version 38's two extra integers. Learn rate, name and
    // tail come back on all three only if the list loader skips those integers for each skill.
    fx.skillCategories = {0, 0, 0};
    VECTOR_CLASS<cSkillList> table;
    ASSERT_TRUE(LoadOldList(38, fx, table));
    ASSERT_EQ(3u, table[0].m_vSkill.size());
    for (const cSkill &s : table[0].m_vSkill) {
        EXPECT_EQ(33, s.m_nLearnRate);
        EXPECT_EQ("剣", s.m_strName);
        EXPECT_EQ("end", s.m_strReserved);
    }
}

TEST(SkillList, CategoriesPastTheListAreRepaired)
{
    TempDir dir;
    // Read: two categories, a skill of category 3 and slots naming 5 and -1.
    SkillListFixture fx;
    fx.categories = 2;
    fx.cmds = {"x"};
    fx.sceneFlags = std::vector<int>(11, 1);
    fx.skillCategories = {0, 1, 2, 3};
    // Valid categories are 0 and 1. Skills of 2 and 3 fall back to 0. The conditions {1, 5, 0, 2,
    // -1} keep only {1, 0}, and the slot naming 7 ends up with none.
    fx.slotConds = {{1, 5, 0, 2, -1}, {7}};
    VECTOR_CLASS<cSkillList> table;
    ASSERT_TRUE(LoadOldList(261, fx, table));
    const cSkillList &l = table[0];
    ASSERT_EQ(4u, l.m_vSkill.size());
    EXPECT_EQ(0, l.m_vSkill[0].m_nCategory);
    EXPECT_EQ(1, l.m_vSkill[1].m_nCategory);
    EXPECT_EQ(0, l.m_vSkill[2].m_nCategory);
    EXPECT_EQ(0, l.m_vSkill[3].m_nCategory);
    ASSERT_EQ(2u, l.m_vSlot.size());
    ASSERT_EQ(2u, l.m_vSlot[0].m_vCond.size());
    EXPECT_EQ(1, l.m_vSlot[0].m_vCond[0].m_nCategory);
    EXPECT_EQ(0, l.m_vSlot[0].m_vCond[1].m_nCategory);
    EXPECT_TRUE(l.m_vSlot[1].m_vCond.empty());

    // Write: removing the last category moves its skills and leaves the slots.
    cSkillList list;
    list.m_vCateg.resize(2);
    list.m_vSkill[1].m_nCategory = 1;
    list.m_vSlot[0].m_vCond.resize(3);
    list.m_vSlot[0].m_vCond[0].m_nCategory = 1;
    list.m_vSlot[0].m_vCond[2].m_nCategory = 1;
    list.m_vCateg.EraseAt(1);
    // Save repairs the list in memory before writing. The skill of the erased category 1 moves to
    // 0, and conditions naming 1 are dropped, so {1, 0, 1} becomes {0}.
    ASSERT_EQ(1, list.Save("list.dat"));
    EXPECT_EQ(0, list.m_vSkill[1].m_nCategory);
    ASSERT_EQ(1u, list.m_vSlot[0].m_vCond.size());
    EXPECT_EQ(0, list.m_vSlot[0].m_vCond[0].m_nCategory);
}

TEST(SkillList, RenumberAfterLoad)
{
    VECTOR_CLASS<cSkillList> table(3);
    table[0].m_nIndex = 7;
    table[2].m_nIndex = -1;
    table[2].m_vSkill.resize(4);
    for (cSkill &s : table[2].m_vSkill) s.m_nIndex = 9;
    // Each list's m_nIndex becomes its position in the table, and each skill's becomes its
    // position in its list, whatever was stored.
    RenumberSkillLists(table);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(i, table[i].m_nIndex);
        for (int k = 0; k < table[i].m_vSkill.Count(); ++k) EXPECT_EQ(k, table[i].m_vSkill[k].m_nIndex);
    }
    // Position 0 becomes the placeholder again: never an action.
    EXPECT_FALSE(table[2].m_vSkill[0].IsActionSkill());
    // A resized skill with default fields at position 1 is an action. So only the index of 0 made
    // the first one false.
    EXPECT_TRUE(table[2].m_vSkill[1].IsActionSkill());
}

TEST(SkillList, FixedPartsAreCompletedAndAClearedListKeepsThem)
{
    cSkillList l;
    l.m_vSceneFlag.assign(3, 0);
    l.m_vCmd.resize(2);
    l.m_vCmd[1].m_strName = "予約";
    l.m_vLearnCmd.clear();
    l.m_vSellCmd.resize(5);
    // Flags are padded with 1 up to eleven, so {0, 0, 0} becomes {0, 0, 0, 1, …, 1}. The two
    // present commands keep their texts and positions 2 to 6 get defaults. The empty learn menu is
    // refilled, and the five sell commands are cut to two.
    l.CompleteFixedParts();
    EXPECT_EQ((VECTOR_CLASS<int>{0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}), l.m_vSceneFlag);
    EXPECT_EQ((std::vector<std::string>{"覚える", "予約", "装備", "復元", "売る", "忘れる", "戻る"}), Names(l.m_vCmd));
    EXPECT_EQ((std::vector<std::string>{"習得する", "やっぱりやめる"}), Names(l.m_vLearnCmd));
    EXPECT_EQ(2, l.m_vSellCmd.Count());
    // An appended default command is enabled.
    EXPECT_EQ(1, l.m_vCmd[6].m_bEnable);

    l.m_strName = "剣技";
    l.m_vCateg.resize(3);
    l.m_vCateg[2].m_dRate = 4.0;
    // Clears the name and restores flags, menus, one category and one any-category slot.
    l.ResetAsCleared();
    EXPECT_EQ("", l.m_strName);
    EXPECT_EQ(VECTOR_CLASS<int>(11, 1), l.m_vSceneFlag);
    EXPECT_EQ((std::vector<std::string>{"忘れる", "やっぱりやめる"}), Names(l.m_vForgetCmd));
    ASSERT_EQ(1, l.m_vCateg.Count());
    EXPECT_EQ(1.0, l.m_vCateg[0].m_dRate);
    ASSERT_EQ(1, l.m_vSlot.Count());
    EXPECT_EQ(1, l.m_vSlot[0].m_bAnyCategory);
    // Unlike a new list, which has two skills, a cleared list holds none.
    EXPECT_EQ(0, l.m_vSkill.Count());
}
