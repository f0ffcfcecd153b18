// The generated default project.
//  - every data file loads, in the order of the editor's project load, with
//    no load-failure report, and holds the new project's tables (1000
//    common variables, the default palette, the default stage)
//  - every data file written again from what was loaded is byte-identical
//  - "System.ini": one line per key of the system settings' key table, then
//    "Exit"
//  - one random-name list that the editor offers as "000 名前", a name a line
//  - media: every picture of the editor's picture table exists with its sheet
//    size, the tool-bar bitmaps are 24-bit BMPs of 16 x 15 cells, the five
//    preview waves are PCM files
//  - the initial event's and the sample stage's unit and party actions
//  - the sample stage's computer units: movement AI of every placement, the
//    healer record with its map recovery skill, the battle AI
//  - the sample game's database read back: the game's title, money and
//    difficulty on their own party variables, names of every class, ally,
//    enemy, skill and terrain the sample uses, fights of several hits, the
//    music and sound tables on files the project holds, the help topics
//  - what a new game meets: the shop's currency, prices, experience of a
//    battle, the recruiter's price and single offer, the world map's
//    picture and chips
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/CharaTables.h"
#include "data/Class.h"
#include "data/Database.h"
#include "data/EditConfig.h"
#include "data/Enemy.h"
#include "data/Event.h"
#include "data/Friend.h"
#include "data/GValInfo.h"
#include "data/Land.h"
#include "data/MoveAI.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/RandomNames.h"
#include "data/SkillList.h"
#include "data/Stage.h"
#include "data/System.h"
#include "data/SystemRecords.h"
#include "data/VectorSerial.h"
#include "data/WorldMap.h"
#include "data/tests/TestSupport.h"
#include "tools/make_default_project/SampleLooks.h"
#include "tools/make_default_project/DefaultProject.h"
#include "tools/make_default_project/SampleDatabase.h"
#include "tools/make_default_project/SampleEnemyAi.h"
#include "tools/make_default_project/SampleRecovery.h"
#include "tools/make_default_project/SampleStage.h"
#include "tools/make_default_project/SampleUnitEvents.h"
#include "tools/make_default_project/SampleWorldMap.h"

using charatables::InRange;
using testsupport::ReadAll;

namespace {

class DefaultProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_EQ(1, WriteDefaultProject(".", &error)) << error;
    }
    testsupport::TempFolder m_dir;
};

// Forgets what the generator left in the project-wide objects, so the loads
// below must bring everything back from the files.
void ClearProjectObjects()
{
    g_vecGValInfo.clear();
    g_Database.m_vPicture.clear();
    g_System.m_vecIni.clear();
    g_vecLand.clear();
    g_vecSkillList.clear();
    g_vecClass.clear();
    g_vecFriend.clear();
    g_vecEnemy.clear();
    g_Stage.m_strName = "cleared";
    g_vecMoveAITemplate.clear();
    g_vecEventPlt.clear();
    g_vecEventActPlt.clear();
    g_WorldMap.m_strName = "cleared";
    g_EditConfig.m_nUndoDepth = 0;
}

uint32_t Le32(const std::string &b, size_t at)
{
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
           static_cast<uint8_t>(b[at + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint32_t Be32(const std::string &b, size_t at)
{
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24 | static_cast<uint8_t>(b[at + 1]) << 16 |
           static_cast<uint8_t>(b[at + 2]) << 8 | static_cast<uint8_t>(b[at + 3]);
}

}  // namespace

TEST_F(DefaultProjectTest, LoadsWithoutReportAndRewritesByteIdentically)
{
    std::map<std::string, std::string> written;
    for (int i = 0; i < kDefaultDataFileCount; ++i) {
        written[kDefaultDataFiles[i]] = ReadAll(kDefaultDataFiles[i]);
        EXPECT_GE(written[kDefaultDataFiles[i]].size(), 4u) << kDefaultDataFiles[i];
    }

    testsupport::BoxRecorder boxes;
    ClearProjectObjects();
    cEvent startEvent, defaultPlt;
    VECTOR_CLASS<cEvent> defaultPalette;
    // The editor's project load order.
    EXPECT_EQ(1, LoadVectorFile(g_vecGValInfo, g_strPathGValInfo));
    EXPECT_EQ(1, g_Database.LoadResources());
    EXPECT_EQ(1, g_System.Load(g_strPathSystem));
    EXPECT_EQ(1, g_TestPlay.Load(g_strPathTestPlay));
    EXPECT_EQ(1, LoadVectorFile(g_vecLand, g_strPathLand));
    EXPECT_EQ(1, LoadVectorFile(g_vecSkillList, g_strPathSkill));
    EXPECT_EQ(1, LoadVectorFile(g_vecClass, g_strPathClass));
    EXPECT_EQ(1, LoadVectorFile(g_vecFriend, g_strPathFriend));
    EXPECT_EQ(1, LoadVectorFile(g_vecEnemy, g_strPathEnemy));
    EXPECT_EQ(1, g_Stage.Load(g_strPathDefaultStage));
    EXPECT_EQ(1, LoadVectorFile(g_vecMoveAITemplate, g_strPathMoveAITemplate));
    EXPECT_EQ(1, LoadVectorFile(g_vecEventPlt, g_strPathEventPlt));
    EXPECT_EQ(1, LoadVectorFile(defaultPalette, kDefaultEventPltPath));
    EXPECT_EQ(1, LoadVectorFile(g_vecEventActPlt, g_strPathEventActionPlt));
    EXPECT_EQ(1, g_WorldMap.Load(g_strPathWorldMap));
    EXPECT_EQ(1, startEvent.Load(g_strPathStartEvent));
    EXPECT_EQ(1, g_EditConfig.Load(g_strPathEditConfig));
    EXPECT_TRUE(boxes.calls.empty()) << boxes.calls.front().text;

    EXPECT_EQ(1000u, g_vecGValInfo.size());
    ASSERT_EQ(1u, g_vecEventPlt.size());
    EXPECT_EQ("デフォルト", g_vecEventPlt[0].m_strName);
    EXPECT_EQ(1u, defaultPalette.size());
    EXPECT_EQ(7u, g_System.m_vecIni.size());
    EXPECT_EQ(cStage().m_strName, g_Stage.m_strName);
    EXPECT_EQ(cWorldMap().m_strName, g_WorldMap.m_strName);
    EXPECT_EQ(3, g_EditConfig.m_nUndoDepth);
    EXPECT_EQ(std::string(g_strPathDefaultStage), g_EditConfig.m_strDefaultStage);

    // Written again from what was loaded, every file keeps its bytes.
    for (const auto &file : written) DeleteFileA(file.first.c_str());
    std::string error;
    ASSERT_EQ(1, WriteDefaultData(startEvent, &error)) << error;
    for (const auto &file : written) EXPECT_TRUE(ReadAll(file.first.c_str()) == file.second) << file.first;
}

TEST_F(DefaultProjectTest, SampleStageEndsAndTheInitialEventFillsTheParty)
{
    ASSERT_EQ(1, LoadVectorFile(g_vecFriend, g_strPathFriend));
    cStage stage;
    ASSERT_EQ(1, stage.Load(kSampleStagePath));
    const cEvent *ending = stage.GetEventAt(kSampleEndingX, kSampleEndingY);
    ASSERT_NE(ending, nullptr);
    ASSERT_EQ(2u, ending->m_vecPage.size());
    const cEventPage &victory = ending->m_vecPage[0];
    EXPECT_EQ(9, victory.m_nTrigger);
    EXPECT_EQ(1, victory.m_nArea);
    EXPECT_EQ(2, victory.m_nSubject);
    EXPECT_EQ(1, victory.m_nExists);
    ASSERT_EQ(1u, victory.m_vecAct.size());
    EXPECT_EQ(24, victory.m_vecAct[0].m_nKind);
    EXPECT_EQ(14, ending->m_vecPage[1].m_nTrigger);
    EXPECT_EQ(25, ending->m_vecPage[1].m_vecAct.At(0).m_nKind);
    ASSERT_EQ(1u, stage.m_vecWinCond.size());
    EXPECT_EQ("敵を全滅させる", stage.m_vecWinCond[0].m_strText);
    EXPECT_EQ("リーダーが倒される", stage.m_vecLoseCond.At(0).m_strText);
    cEvent start;
    ASSERT_EQ(1, start.Load(g_strPathStartEvent));
    // The party actions for the leader and the archer, first.
    const VECTOR_CLASS<cEventAct> &acts = start.m_vecPage.At(0).m_vecAct;
    ASSERT_GE(acts.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(23, acts[i].m_nKind);
        EXPECT_EQ(i == 0 ? kSampleAllyLeader : kSampleAllyArcher, acts[i].m_vecInt.At(0));
        EXPECT_EQ(1, acts[i].m_vecInt.At(1));
    }
}

// Read back as the game reads them: the first group attacks the nearest ally
// (its unit on the healer's cell mends the most hurt of its side first); the
// second group attacks once an ally is within the group's reach and heads
// for the camp (position group 1) otherwise.
TEST_F(DefaultProjectTest, SampleStageComputerUnits)
{
    ASSERT_EQ(1, LoadVectorFile(g_vecSkillList, g_strPathSkill));
    ASSERT_EQ(1, LoadVectorFile(g_vecEnemy, g_strPathEnemy));
    const int heal = kSampleHealSkill;
    const cEnemy &enemy = g_vecEnemy.At(kSampleEnemyHealer);
    ASSERT_EQ(1, enemy.m_vLearn.Count());
    EXPECT_EQ(kSampleHealList, enemy.m_vLearn[0].m_nList);
    EXPECT_EQ(heal, enemy.m_vLearn[0].m_nSkill);
    EXPECT_EQ(1, enemy.m_vLearn[0].m_nLevel);
    ASSERT_EQ(1, enemy.m_vBattleAI.Count());
    EXPECT_EQ(cBattleAI::kActAttack, enemy.m_vBattleAI[0].m_nAction);
    cStage stage;
    ASSERT_EQ(1, stage.Load(kSampleStagePath));
    ASSERT_EQ(5u, stage.m_vecEnemy.size());
    int healers = 0;
    for (const cPutEnemy &e : stage.m_vecEnemy) {
        const VECTOR_CLASS<cMoveAI> &ai = e.m_vecMoveAI;
        ASSERT_FALSE(ai.empty());
        if (e.m_nEnemyGroup == 2) {
            ASSERT_EQ(2, ai.Count());
            EXPECT_EQ(1, ai[0].m_bHasCond);
            EXPECT_EQ(1, ai[0].m_bCondNearAlly);
            // Once drawn out, the group does not go back into the camp.
            EXPECT_EQ(1, ai[0].m_bCondLatch);
            EXPECT_EQ(0, ai[0].m_nTarget);
            EXPECT_EQ(1, ai[0].m_nAction);
            EXPECT_EQ(10, ai[1].m_nTarget);
            EXPECT_EQ(0, ai[1].m_nAction);
            EXPECT_EQ(1, ai[1].m_nDestination);
        } else if (e.m_nX == kSampleHealerX && e.m_nY == kSampleHealerY) {
            ++healers;
            EXPECT_EQ(kSampleEnemyHealer, e.m_nEnemy);
            ASSERT_EQ(2, ai.Count());
            EXPECT_EQ(8, ai[0].m_nTarget);
            EXPECT_EQ(2, ai[0].m_nAction);
            EXPECT_EQ(0, ai[0].m_nSkillList);
            EXPECT_EQ(heal, ai[0].m_nSkill);
        } else {
            ASSERT_EQ(1, ai.Count());
            EXPECT_EQ(0, ai[0].m_nTarget);
            EXPECT_EQ(1, ai[0].m_nAction);
        }
    }
    EXPECT_EQ(1, healers);
}

TEST_F(DefaultProjectTest, SystemIniListsTheKeyTableThenExit)
{
    EXPECT_EQ("WindowMode=2\r\nColor=0\r\nVSync=2\r\nFrameRate=60\r\nShowFps=2\r\nEnglish=0\r\n"
              "Midi_DirectMusic=1\r\nExit\r\n",
              ReadAll("System.ini"));
}

TEST_F(DefaultProjectTest, OneRandomNameList)
{
    VECTOR_CLASS<std::string> lists;
    LoadRandomNameLists(lists);
    ASSERT_EQ(1u, lists.size());
    EXPECT_EQ("000 名前", lists[0]);
    std::string expected;
    for (int i = 0; i < kDefaultRandomNameCount; ++i) expected += std::string(kDefaultRandomNames[i]) + "\r\n";
    EXPECT_EQ(expected, ReadAll(kDefaultRandomNamePath));
}

TEST_F(DefaultProjectTest, Media)
{
    struct Picture { const char *path; uint32_t w, h; };
    std::vector<Picture> pictures = {
        {"image\\MapChip.png", 256, 1024}, {"image\\MapChara.png", 512, 640},
        {"image\\Event.png", 1024, 1024}, {"image\\WorldMapChip.png", 256, 1024},
        {"image\\WorldEvent.png", 64, 512}, {"image\\Symbol.png", 512, 256},
        {"image\\Accessory.png", 128, 192}, {"image\\WorldBack.png", 640, 480},
        {"image\\Time.png", 512, 64}, {"image\\Number.png", 160, 128}, {"image\\Back_Battle.png", 640, 480},
        {"image\\Window.png", 640, 480}, {"image\\Title.png", 640, 480}, {"image\\Word.png", 320, 256},
        {"image\\GameMode.png", 192, 128}, {"image\\Number_b.png", 80, 8}};
    static const char *const kNumbers[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    std::vector<std::string> names;
    for (const char *n : kNumbers) {
        names.push_back(std::string("image\\Character") + n + ".png");
        names.push_back(std::string("image\\Character") + n + "_color.png");
        names.push_back(std::string("image\\Effect") + n + ".png");
    }
    for (size_t i = 0; i < names.size(); ++i) {
        const bool effect = i % 3 == 2;
        // Effects: sixteen 64-pixel effects across, eight frames down.
        pictures.push_back({names[i].c_str(), effect ? 1024u : 384u, effect ? 512u : 960u});
    }
    for (const Picture &p : pictures) {
        SCOPED_TRACE(p.path);
        const std::string b = ReadAll(p.path);
        ASSERT_GT(b.size(), 24u);
        EXPECT_EQ(std::string("\x89PNG\r\n\x1a\n", 8), b.substr(0, 8));
        EXPECT_EQ(p.w, Be32(b, 16));
        EXPECT_EQ(p.h, Be32(b, 20));
    }

    struct Tool { const char *path; uint32_t buttons; };
    const Tool tools[] = {{"e_image\\ToolBar_Palette.bmp", 3}, {"e_image\\ToolBar_TestPlay.bmp", 1},
                          {"e_image\\ToolBar_Pen.bmp", 4}, {"e_image\\ToolBar_WorldPalette.bmp", 2}};
    for (const Tool &t : tools) {
        SCOPED_TRACE(t.path);
        const std::string b = ReadAll(t.path);
        ASSERT_GT(b.size(), 54u);
        EXPECT_EQ("BM", b.substr(0, 2));
        EXPECT_EQ(b.size(), Le32(b, 2));
        EXPECT_EQ(16 * t.buttons, Le32(b, 18));
        EXPECT_EQ(15u, Le32(b, 22));
        EXPECT_EQ(24u, Le32(b, 28) & 0xFFFF);
        // The picture a tool bar loads from the file.
        HBITMAP bmp = static_cast<HBITMAP>(LoadImageA(nullptr, t.path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
        EXPECT_NE(nullptr, bmp);
        if (bmp) DeleteObject(bmp);
    }

    for (const char *w : {"wave\\決定.wav", "wave\\キャンセル.wav", "wave\\エラー.wav", "wave\\コピー.wav", "wave\\free.wav"}) {
        SCOPED_TRACE(w);
        const std::string b = ReadAll(w);
        ASSERT_GT(b.size(), 44u);
        EXPECT_EQ("RIFF", b.substr(0, 4));
        EXPECT_EQ("WAVEfmt ", b.substr(8, 8));
        EXPECT_EQ(1u, Le32(b, 20) & 0xFFFF);  // PCM
        EXPECT_EQ(b.size() - 8, Le32(b, 4));
    }
}

namespace {

std::vector<int> Kinds(const cEventPage &page)
{
    std::vector<int> kinds;
    for (const cEventAct &a : page.m_vecAct) kinds.push_back(a.m_nKind);
    return kinds;
}

}  // namespace

// The initial event puts ally 1 in the party and gives money, stock, shop
// goods and a recruit; the sample
// stage's "援軍" event places a guest before the start and nothing else: no
// page of any event brings enemies (kind 7), so the five placed ones are all
// the stage has. Both are read back as the game reads them.
TEST_F(DefaultProjectTest, UnitAndPartyEvents)
{
    ASSERT_EQ(1, LoadVectorFile(g_vecSkillList, g_strPathSkill));
    ASSERT_EQ(1, LoadVectorFile(g_vecFriend, g_strPathFriend));
    ASSERT_EQ(1, LoadVectorFile(g_vecEnemy, g_strPathEnemy));
    ASSERT_EQ(1, LoadVectorFile(g_vecLand, g_strPathLand));
    cEvent start;
    ASSERT_EQ(1, start.Load(g_strPathStartEvent));
    ASSERT_EQ(1u, start.m_vecPage.size());
    EXPECT_EQ(Kinds(start.m_vecPage[0]), (std::vector<int>{23, 23, 17, 19, 20, 20, 20, 19}));
    EXPECT_EQ(start.m_vecPage[0].m_vecAct[2].m_vecInt[0], kSampleStartMoney);
    EXPECT_EQ(start.m_vecPage[0].m_vecAct[3].m_vecInt[1], kSampleSwordSkill);
    EXPECT_EQ(start.m_vecPage[0].m_vecAct[3].m_vecInt[2], kSampleStartStock);
    // The recruiter offers the heavy knight once: by his record's switch,
    // and no action adds him (or anyone) a second time.
    for (int ally = 1; ally < g_vecFriend.Count(); ++ally)
        EXPECT_EQ(g_vecFriend[ally].m_bInitialRecruit, ally == kSampleAllyHeavy ? 1 : 0) << ally;
    for (const cEventAct &a : start.m_vecPage[0].m_vecAct) EXPECT_NE(a.m_nKind, 22) << "a recruit added by the event";

    ASSERT_EQ(1, g_Stage.Load(kSampleStagePath));
    const cEvent *reinforcements = nullptr;
    for (const cEvent &e : g_Stage.m_vecEvent)
        if (e.m_strName == "援軍") reinforcements = &e;
    ASSERT_NE(reinforcements, nullptr);
    ASSERT_EQ(reinforcements->m_vecPage.size(), 1u);
    const cEventPage &guest = reinforcements->m_vecPage[0];
    EXPECT_EQ(guest.m_nTrigger, 21);
    ASSERT_EQ(Kinds(guest), (std::vector<int>{8}));
    EXPECT_EQ(guest.m_vecAct[0].m_vecInt[0], kSampleAllyHealer);
    EXPECT_EQ(guest.m_vecAct[0].m_vecInt[3], kSampleGuestX);
    EXPECT_EQ(guest.m_vecAct[0].m_vecInt[4], kSampleGuestY);
    EXPECT_EQ(guest.m_vecAct[0].m_vecInt[5], 1);  // joins after the clear
    for (const cEvent &e : g_Stage.m_vecEvent)
        for (const cEventPage &p : e.m_vecPage)
            for (int kind : Kinds(p)) EXPECT_NE(kind, 7) << e.m_strName << ": enemies brought in";
    EXPECT_EQ(g_Stage.m_vecEnemy.size(), 5u);
}

TEST_F(DefaultProjectTest, LeaderAndHealerKnowTheMapRecoverySkillAndThePartyStartsWithItsStock)
{
    ASSERT_EQ(1, LoadVectorFile(g_vecSkillList, g_strPathSkill));
    ASSERT_EQ(1, LoadVectorFile(g_vecFriend, g_strPathFriend));
    const cSkillList &list = g_vecSkillList[kSampleHealList];
    ASSERT_EQ(size_t(kSampleSkillRows), list.m_vSkill.size());
    const cSkill &heal = list.m_vSkill[kSampleHealSkill];
    EXPECT_EQ(heal.m_nIndex, kSampleHealSkill);
    EXPECT_EQ(heal.m_strName, "ヒール");
    EXPECT_EQ(heal.m_nKind, 2);  // "回復"
    EXPECT_EQ(heal.m_nTarget, 0);
    EXPECT_EQ(heal.m_bMapSkill, 1);
    EXPECT_EQ(heal.m_bMapStock, 1);
    EXPECT_EQ(heal.m_bBattleSkill, 0);
    EXPECT_EQ(heal.m_nUseLimit, kSampleHealUses);
    EXPECT_EQ(heal.m_nEffectValue, kSampleHealValue);
    EXPECT_EQ(heal.m_nNeedSense, 0);
    // The menus of the map offer the list.
    EXPECT_NE(list.m_vSceneFlag[6], 0);
    EXPECT_NE(list.m_vSceneFlag[7], 0);

    ASSERT_EQ(size_t(kSampleAllyRows), g_vecFriend.size());
    for (int ally : {kSampleAllyLeader, kSampleAllyHealer}) {
        SCOPED_TRACE(ally);
        const VECTOR_CLASS<cLearnSkill> &learn = g_vecFriend[ally].m_vLearn;
        ASSERT_EQ(1u, learn.size());
        EXPECT_EQ(learn[0].m_nList, kSampleHealList);
        EXPECT_EQ(learn[0].m_nSkill, kSampleHealSkill);
        EXPECT_EQ(learn[0].m_nLevel, 1);
    }

    cEvent start;
    ASSERT_EQ(1, start.Load(g_strPathStartEvent));
    const cEventAct &stock = start.m_vecPage[0].m_vecAct.back();
    EXPECT_EQ(stock.m_nKind, 19);
    EXPECT_EQ(stock.m_vecInt, (VECTOR_CLASS<int>{kSampleHealList, kSampleHealSkill, kSampleHealStock}));
}

namespace {

bool FileExists(const std::string &path)
{
    const DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

// Damage of one normal attack of `attacker` on `defender` at level 1, as
// the battle reckons it: 攻撃 + 効果値 - 守備.
int Damage(const cClass &attacker, const cClass &defender)
{
    const cSkill &attack = g_vecSkillList.At(attacker.m_nAttackList).m_vSkill.At(attacker.m_nAttackSkill);
    return attacker.m_nParamInit[kParamAttack] + attack.m_nEffectValue - defender.m_nParamInit[kParamDefence];
}

}  // namespace

// The system settings and resource tables as the game reads them: the
// game's title; money, difficulty and scouting power on party variables of
// their own (the common variables differ too), a new game at difficulty 0; every music and
// sound row and every system sound on a file of the project; situation
// music on rows with files; help topics that name the keys.
TEST_F(DefaultProjectTest, SampleSystemReadsBack)
{
    ASSERT_EQ(1, g_System.Load(g_strPathSystem));
    ASSERT_EQ(1, g_Database.LoadResources());
    EXPECT_EQ("クイルムーアの剣", g_System.m_strGameName);

    const VECTOR_CLASS<cPtVal> &vars = g_Database.m_vPtVal;
    const int money = g_System.m_nMoneyVar, difficulty = g_System.m_nDifficultyVar;
    EXPECT_NE(money, difficulty);
    ASSERT_TRUE(InRange(vars, money));
    ASSERT_TRUE(InRange(vars, difficulty));
    EXPECT_NE(vars[money].m_nVar, vars[difficulty].m_nVar);
    EXPECT_EQ("所持金", vars[money].m_strName);
    EXPECT_EQ("難易度", vars[difficulty].m_strName);
    EXPECT_EQ(0, g_System.m_nDifficultyInit);
    // Every level gained adds to the scouting power: never to the money or
    // the difficulty.
    if (g_System.m_bUseScout) {
        const int scout = g_System.m_nScoutVar;
        ASSERT_TRUE(InRange(vars, scout));
        for (int other : {money, difficulty}) {
            EXPECT_NE(scout, other);
            EXPECT_NE(vars[scout].m_nVar, vars[other].m_nVar);
        }
        EXPECT_EQ("スカウト力", vars[scout].m_strName);
    }

    ASSERT_GE(g_Database.m_vBgm.size(), 3u);
    std::vector<std::string> music;
    for (size_t i = 1; i < g_Database.m_vBgm.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(g_Database.m_vBgm[i].m_strName.empty());
        EXPECT_TRUE(FileExists(g_Database.m_vBgm[i].m_strFile)) << g_Database.m_vBgm[i].m_strFile;
        music.push_back(g_Database.m_vBgm[i].m_strFile);
    }
    EXPECT_EQ(music, (std::vector<std::string>{"bgm\\Free.ogg", "bgm\\Title.ogg"}));
    for (int slot = 0; slot < kBgmSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        const int row = g_System.m_vecBgm.At(slot);
        ASSERT_TRUE(row >= 1 && row < g_Database.m_vBgm.Count());
    }
    ASSERT_GE(g_Database.m_vSound.size(), 6u);
    for (size_t i = 1; i < g_Database.m_vSound.size(); ++i)
        EXPECT_TRUE(FileExists(g_Database.m_vSound[i].m_strFile)) << g_Database.m_vSound[i].m_strFile;
    ASSERT_EQ(size_t(kSeSlotCount), g_System.m_vecSeFile.size());
    for (const std::string &file : g_System.m_vecSeFile) EXPECT_TRUE(FileExists(file)) << file;

    std::string help;
    for (const cEdHelp &topic : g_Database.m_vHelp) {
        EXPECT_FALSE(topic.m_strParent.empty());
        EXPECT_FALSE(topic.m_strTitle.empty());
        for (const cEdHelpText &line : topic.m_vText) help += line.m_strText + "\n";
    }
    for (const char *key : {"方向キー", "Ｚキー", "Ｘキー"}) EXPECT_NE(std::string::npos, help.find(key)) << key;

    // Windows are opaque; every terrain of the sample fights on a picture of
    // its own that the project holds.
    EXPECT_EQ(255, g_System.m_sWindowAlpha);
    ASSERT_EQ(1, LoadVectorFile(g_vecLand, g_strPathLand));
    for (size_t i = 1; i < g_vecLand.size(); ++i) {
        SCOPED_TRACE(g_vecLand[i].m_strName);
        const int back = g_vecLand[i].m_nBattleBack;
        ASSERT_TRUE(back >= 2 && InRange(g_Database.m_vBack, back));
        EXPECT_EQ(kBackDrawImage, g_Database.m_vBack[size_t(back)].m_nDrawKind);
        EXPECT_TRUE(FileExists(g_Database.m_vBack[size_t(back)].m_strFile)) << g_Database.m_vBack[size_t(back)].m_strFile;
    }
}

// The characters, skills and terrains as the game reads them: four ally
// classes with the enemies' four after them, each named, with values of
// their own and growth to the level limit; every ally the initial event and
// the stage bring, every enemy placed, every skill the classes attack with
// or the shop sells, and every terrain of the stage's cells has a name
// (and a class that has one); a normal attack between any two classes
// hurts without ending the fight in one or two blows.
TEST_F(DefaultProjectTest, SampleRecordsAreNamedAndFightsTakeSeveralHits)
{
    ASSERT_EQ(1, g_System.Load(g_strPathSystem));
    ASSERT_EQ(1, g_Database.LoadResources());
    ASSERT_EQ(1, LoadVectorFile(g_vecLand, g_strPathLand));
    ASSERT_EQ(1, LoadVectorFile(g_vecSkillList, g_strPathSkill));
    ASSERT_EQ(1, LoadVectorFile(g_vecClass, g_strPathClass));
    ASSERT_EQ(1, LoadVectorFile(g_vecFriend, g_strPathFriend));
    ASSERT_EQ(1, LoadVectorFile(g_vecEnemy, g_strPathEnemy));
    cStage stage;
    ASSERT_EQ(1, stage.Load(kSampleStagePath));
    cEvent start;
    ASSERT_EQ(1, start.Load(g_strPathStartEvent));

    const std::vector<std::string> classNames = {"",     "剣士", "弓兵",   "僧侶",  "重騎士",
                                                 "山賊", "狩人", "呪術師", "鉄甲兵"};
    ASSERT_EQ(classNames.size(), g_vecClass.size());
    for (size_t c = 1; c < g_vecClass.size(); ++c) {
        const cClass &cls = g_vecClass[c];
        SCOPED_TRACE(cls.m_strName);
        EXPECT_EQ(classNames[c], cls.m_strName);
        // Allies wear the blue figures, the enemies the red ones, in class order.
        EXPECT_EQ(c <= 4 ? kFirstAllyLook + int(c) - 1 : kFirstEnemyLook + int(c) - 5, cls.m_nGraphic);
        EXPECT_GE(cls.m_nParamInit[kParamHP], 15);
        for (int p = 0; p < kParamCount; ++p) EXPECT_GT(cls.m_nParamFinal[p], cls.m_nParamInit[p]) << p;
        for (size_t o = 1; o < c; ++o)
            EXPECT_FALSE(std::equal(cls.m_nParamInit, cls.m_nParamInit + kParamCount, g_vecClass[o].m_nParamInit))
                << "the values of " << g_vecClass[o].m_strName;
    }
    for (size_t a = 1; a <= 4; ++a)
        for (size_t b = 5; b <= 8; ++b) {
            SCOPED_TRACE(g_vecClass[a].m_strName + " / " + g_vecClass[b].m_strName);
            for (const auto &fight : {std::make_pair(a, b), std::make_pair(b, a)}) {
                const int damage = Damage(g_vecClass[fight.first], g_vecClass[fight.second]);
                EXPECT_GT(damage, 0);
                EXPECT_GT(g_vecClass[fight.second].m_nParamInit[kParamHP], 2 * damage);
            }
        }

    auto expectAllyNamed = [](int ally) {
        ASSERT_TRUE(InRange(g_vecFriend, ally)) << ally;
        const cFriend &f = g_vecFriend[ally];
        EXPECT_FALSE(f.m_strName.empty()) << ally;
        EXPECT_EQ(0, f.m_bRandomName) << ally;
        ASSERT_TRUE(InRange(g_vecClass, f.m_nClass)) << ally;
        EXPECT_FALSE(g_vecClass[f.m_nClass].m_strName.empty()) << ally;
    };
    auto expectSkillNamed = [](int list, int skill) {
        ASSERT_TRUE(InRange(g_vecSkillList, list));
        ASSERT_TRUE(InRange(g_vecSkillList[list].m_vSkill, skill)) << skill;
        EXPECT_FALSE(g_vecSkillList[list].m_vSkill[skill].m_strName.empty()) << skill;
        // The list's name heads its tab in the game's skill windows.
        EXPECT_FALSE(g_vecSkillList[list].m_strName.empty()) << list;
    };
    int shopGoods = 0;
    for (const cEventAct &a : start.m_vecPage.At(0).m_vecAct) {
        if (a.m_nKind == 23 || a.m_nKind == 22) expectAllyNamed(a.m_vecInt.At(0));
        if (a.m_nKind == 19) expectSkillNamed(a.m_vecInt.At(0), a.m_vecInt.At(1));
        if (a.m_nKind == 20) {
            ++shopGoods;
            expectSkillNamed(a.m_vecInt.At(0), a.m_vecInt.At(1));
            EXPECT_GT(g_vecSkillList[0].m_vSkill.At(a.m_vecInt.At(1)).m_nPrice, 0) << a.m_vecInt.At(1);
        }
    }
    EXPECT_GE(shopGoods, 2);
    for (const cEvent &e : stage.m_vecEvent)
        for (const cEventPage &page : e.m_vecPage)
            for (const cEventAct &a : page.m_vecAct)
                if (a.m_nKind == 8) expectAllyNamed(a.m_vecInt.At(0));
    for (size_t c = 1; c < g_vecClass.size(); ++c)
        expectSkillNamed(g_vecClass[c].m_nAttackList, g_vecClass[c].m_nAttackSkill);
    expectSkillNamed(kSampleHealList, kSampleHealSkill);
    for (const cSkill &s : g_vecSkillList[0].m_vSkill)
        if (s.m_nKind >= 7) {
            EXPECT_GT(s.m_nPrice, 0) << s.m_strName;  // the equipment is sold
        }

    ASSERT_FALSE(stage.m_vecEnemy.empty());
    for (const cPutEnemy &p : stage.m_vecEnemy) {
        ASSERT_TRUE(InRange(g_vecEnemy, p.m_nEnemy));
        const cEnemy &e = g_vecEnemy[p.m_nEnemy];
        EXPECT_FALSE(e.m_strName.empty()) << p.m_nEnemy;
        ASSERT_TRUE(InRange(g_vecClass, e.m_nClass));
        EXPECT_GT(e.m_nClass, 4) << e.m_strName << ": an enemy class";
    }

    const std::vector<std::string> landNames = {"", "草原", "岩山", "森", "水", "道", "壁", "砦"};
    ASSERT_EQ(landNames.size(), g_vecLand.size());
    for (size_t i = 1; i < g_vecLand.size(); ++i) {
        EXPECT_EQ(landNames[i], g_vecLand[i].m_strName);
        EXPECT_EQ(int(i), g_vecLand[i].m_nGraphic);
    }
    EXPECT_TRUE(g_vecLand[kLandWater].m_bImpassable);
    EXPECT_TRUE(g_vecLand[kLandWall].m_bImpassable);
    EXPECT_GT(g_vecLand[kLandRock].m_nMoveCost, 1);
    EXPECT_GT(g_vecLand[kLandForest].m_nParamMod[kParamDefence], 0);
    EXPECT_GT(g_vecLand[kLandFort].m_nParamMod[kParamDefence], g_vecLand[kLandForest].m_nParamMod[kParamDefence]);
    std::vector<int> used(g_vecLand.size(), 0);
    for (int y = 0; y < stage.m_nHeight; ++y)
        for (int x = 0; x < stage.m_nWidth; ++x) {
            const int land = *stage.Cell(x, y);
            ASSERT_TRUE(land >= 1 && land < g_vecLand.Count()) << x << "," << y;
            used[size_t(land)] = 1;
        }
    // The stage shows every terrain.
    EXPECT_EQ(std::vector<int>(used.begin() + 1, used.end()), std::vector<int>(used.size() - 1, 1));
}

// What a new player meets first: the shop trades for the money the party
// has (not the difficulty), at prices that money pays; the recruiter asks a
// price; a battle gives experience (a new project's system gives none: its
// limits are both 0) and no enemy's award is fixed at nothing.
TEST_F(DefaultProjectTest, ShopTradesForMoneyAndBattlesGiveExperience)
{
    ASSERT_EQ(1, g_System.Load(g_strPathSystem));
    ASSERT_EQ(1, g_Database.LoadResources());
    ASSERT_EQ(1, LoadVectorFile(g_vecSkillList, g_strPathSkill));
    ASSERT_EQ(1, LoadVectorFile(g_vecEnemy, g_strPathEnemy));
    const cSkillList &list = g_vecSkillList.At(0);
    EXPECT_EQ(list.m_nTradeVar, g_System.m_nMoneyVar);
    ASSERT_TRUE(InRange(g_Database.m_vPtVal, list.m_nTradeVar));
    EXPECT_EQ("所持金", g_Database.m_vPtVal[size_t(list.m_nTradeVar)].m_strName);
    for (int skill : {kSampleSwordSkill, kSampleFireSkill, kSampleHealSkill}) {
        SCOPED_TRACE(skill);
        const int price = list.m_vSkill.At(skill).m_nPrice;
        EXPECT_GT(price, 0);
        EXPECT_LE(price, kSampleStartMoney);
    }
    // A sword in the stock can be learnt into a slot.
    EXPECT_TRUE(list.m_bConfirmLearn || list.m_bForgetToStock);
    EXPECT_GT(g_System.m_nHireBase, 0);
    EXPECT_EQ(g_System.m_nHireVar, g_System.m_nMoneyVar);

    EXPECT_GE(g_System.m_nExpMin, 1);
    EXPECT_GE(g_System.m_nExpMax, 100);
    // A finishing blow on an enemy of the ally's level: base x finish.
    const int kill = int(g_System.m_nExpBase * g_System.m_dExpFinishRate);
    EXPECT_GT(g_System.m_nExpBase, 0);
    EXPECT_GT(kill, g_System.m_nExpBase);
    EXPECT_LT(kill, 100) << "a level a kill";
    for (int e = 1; e < g_vecEnemy.Count(); ++e) {
        SCOPED_TRACE(g_vecEnemy[e].m_strName);
        EXPECT_TRUE(!g_vecEnemy[e].m_bFixedExp || g_vecEnemy[e].m_nFixedExp > 0);
    }

    // The help tells how the sword is put on and that the placement comes
    // first.
    std::string help;
    for (const cEdHelp &topic : g_Database.m_vHelp)
        for (const cEdHelpText &line : topic.m_vText) help += line.m_strText + "\n";
    for (const char *word : {"鉄の剣", "「覚える」", "「装備」", "「配置」", "「戦闘」"})
        EXPECT_NE(std::string::npos, help.find(word)) << word;
}

// The world map shows its meadow picture under a land of chips: the picture
// is a file of the project, the chip table has the chip picture's rows
// (each named, on a graphic of the sheet), the land uses several of them,
// sea round the edge cannot be crossed, and the start, the way west and
// the stage's entrance can.
// The stage's opening shows the enemy camp and then brings the cursor (and
// the view) back to the allies' start cells: its last action moves the
// cursor to the start group's centre, as a cell (an action cannot name
// position group 0).
TEST_F(DefaultProjectTest, OpeningEndsOnTheStartCells)
{
    cStage stage;
    ASSERT_EQ(1, stage.Load(kSampleStagePath));
    const cEventPage *opening = nullptr;
    for (const cEvent &e : stage.m_vecEvent)
        for (const cEventPage &p : e.m_vecPage)
            if (p.m_nTrigger == kSampleOpeningTrigger && !p.m_vecAct.empty() && p.m_vecAct.At(0).m_nKind == 4) opening = &p;
    ASSERT_NE(opening, nullptr);
    const cEventAct &last = opening->m_vecAct.At(opening->m_vecAct.Count() - 1);
    EXPECT_EQ(last.m_nKind, 4);
    EXPECT_EQ(last.m_vecInt.At(0), 3);  // "ステージ座標で指定"
    const cGroupPos &start = stage.m_vecGroupPos.At(stage.m_nAllyStartGroup);
    EXPECT_EQ(last.m_vecInt.At(2), start.m_nX);
    EXPECT_EQ(last.m_vecInt.At(3), start.m_nY);
}

TEST_F(DefaultProjectTest, WorldMapHasItsPictureAndChips)
{
    ASSERT_EQ(1, g_WorldMap.Load(g_strPathWorldMap));
    const cWorldMap &map = g_WorldMap;
    EXPECT_EQ(1, map.m_bUseBackImage);
    EXPECT_TRUE(FileExists(map.m_strBackImage)) << map.m_strBackImage;
    EXPECT_TRUE(FileExists("image\\WorldMapChip.png"));
    ASSERT_EQ(size_t(kWorldChipRows), map.m_vecWorldChip.size());
    for (int i = 0; i < kWorldChipRows; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(map.m_vecWorldChip[size_t(i)].m_nGraphic, i);
        EXPECT_FALSE(map.m_vecWorldChip[size_t(i)].m_strName.empty());
    }
    std::set<int> used;
    for (int y = 0; y < map.m_nHeight; ++y)
        for (int x = 0; x < map.m_nWidth; ++x) used.insert(*g_WorldMap.Cell(x, y));
    EXPECT_GE(used.size(), 6u);
    EXPECT_EQ(*g_WorldMap.Cell(0, 0), kWorldChipSea);
    EXPECT_EQ(1, map.m_vecWorldChip[kWorldChipSea].m_bImpassable);
    ASSERT_EQ(1u, map.m_vecEvent.size());
    const int ey = map.m_vecEvent[0].m_nY;
    for (int x = map.m_vecEvent[0].m_nX; x <= map.m_nStartX + 1; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(ey, map.m_nStartY);
        EXPECT_EQ(0, map.m_vecWorldChip.At(*g_WorldMap.Cell(x, ey)).m_bImpassable);
    }
}
