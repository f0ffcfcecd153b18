#include "tools/make_default_project/SampleStage.h"

#include <cstring>
#include <initializer_list>
#include <utility>

#include "data/Event.h"
#include "data/Friend.h"
#include "data/Project.h"
#include "tools/make_default_project/SampleDatabase.h"
#include "tools/make_default_project/SampleEnemyAi.h"
#include "tools/make_default_project/SampleLooks.h"
#include "tools/make_default_project/SampleUnitEvents.h"

const char kSampleStagePath[] = "data\\stg\\Sample.stg2";

namespace {

constexpr int kActMessage = 1;   // "メッセージ"
constexpr int kActEventVar = 10; // "イベント変数の操作"
constexpr int kActStock = 19;    // "ストックの操作"

// One character per cell: '.' grass, '^' rocky hills, 'f' forest, '~' water,
// '=' road, '#' wall, 'F' fort. The allies start on the road at the bottom
// left; the bandits hold the fort at the top right behind a river.
const char *const kSampleRows[15] = {
    "..^^.......##.......",
    "..ff.......#....^^..",
    "..ff.....==#..FFF...",
    "......ff.=....FFF...",
    ".....fff.=...ff.....",
    "..^......=..fff.....",
    "..^......=..........",
    "..^....~~=~~........",
    ".........=~~....ff..",
    "....ff...=......ff..",
    "....ff...=..........",
    ".........=.....^^...",
    "..=======...........",
    "..ff................",
    "....................",
};

struct LandRow {
    char cell;
    const char *name;
    const char *help;
    int moveCost;
    int impassable;
    int defence;  // added to 守備 of a unit standing on it
};
// Rows 1 to 7 of the terrain table, in the order of the map chips.
const LandRow kLands[kSampleLandRows - 1] = {
    {'.', "草原", "見通しのよい草地", 1, 0, 0},
    {'^', "岩山", "守備+3　移動に手間がかかる", 3, 0, 3},
    {'f', "森", "守備+2", 2, 0, 2},
    {'~', "水", "通れない", 1, 1, 0},
    {'=', "道", "歩きやすい道", 1, 0, 0},
    {'#', "壁", "通れない", 1, 1, 0},
    {'F', "砦", "守備+4", 1, 0, 4},
};

int LandOf(char c)
{
    for (int i = 0; i < kSampleLandRows - 1; ++i)
        if (kLands[i].cell == c) return i + 1;
    return kLandGrass;
}

}  // namespace

void SetSampleLands(VECTOR_CLASS<cLand> &lands)
{
    lands.resize(kSampleLandRows);
    for (int i = 1; i < kSampleLandRows; ++i) {
        const LandRow &row = kLands[i - 1];
        cLand &l = lands[size_t(i)];
        l.m_nIndex = i;
        l.m_strName = row.name;
        l.m_strHelp = row.help;
        l.m_nGraphic = i;
        l.m_nBattleBack = kSampleFirstBattleBack + i - 1;
        l.m_nMoveCost = row.moveCost;
        l.m_bImpassable = row.impassable;
        l.m_bParamModPercent = 0;
        l.m_nParamMod[kParamDefence] = row.defence;
    }
}

void BuildSampleStage(cStage &stage)
{
    stage.SetDefault();
    stage.m_strName = "はじまりの草原";
    stage.Resize(20, 15);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 20; ++x) {
            const char c = kSampleRows[y][x];
            *stage.Cell(x, y) = LandOf(c);
        }
    // Start group 0 round (3, 12); group 1 is where the second group waits.
    stage.m_vecGroupPos.assign(2, cGroupPos());
    cGroupPos &start = stage.m_vecGroupPos[0];
    start.m_strName = "味方の初期位置";
    start.m_nX = kSampleStartX;
    start.m_nY = kSampleStartY;
    for (POINT p : {POINT{2, 11}, POINT{3, 11}, POINT{4, 11}, POINT{3, 12}, POINT{2, 12}, POINT{4, 12}})
        start.m_vecPos.push_back(p);
    cGroupPos &camp = stage.m_vecGroupPos[1];
    camp.m_strName = "敵の陣地";
    camp.m_nX = kSampleCampX;
    camp.m_nY = kSampleCampY;
    camp.m_vecPos.push_back(POINT{kSampleCampX, kSampleCampY});
    stage.m_nAllyStartGroup = 0;
    stage.m_bAllGroupsAtStart = 1;

    // The first group round the fort (its healer on the healer's cell),
    // the second by the forest to the east.
    struct Placement {
        int x, y, group, enemy;
    } placements[] = {
        {12, 3, 1, kSampleEnemyFighter}, {kSampleHealerX, kSampleHealerY, 1, kSampleEnemyHealer},
        {13, 6, 1, kSampleEnemyArcher},  {16, 9, 2, kSampleEnemyFighter},
        {18, 10, 2, kSampleEnemyHeavy},
    };
    for (const Placement &p : placements) {
        cPutEnemy e;
        e.m_nEnemy = p.enemy;
        e.m_nX = p.x;
        e.m_nY = p.y;
        e.m_bEnemyGroup = 1;
        e.m_nEnemyGroup = p.group;
        stage.m_vecEnemy.push_back(e);
    }
    SetSampleEnemyAi(stage);
    AddSampleChest(stage);
    cEvent sign;
    sign.m_strName = "看板";
    sign.m_vecPage[0].m_nGraphic = kEventGraphicSign;
    stage.PutEvent(sign, 9, 2);
    // Before the stage-start menu the sign shows the enemy camp: the cursor
    // goes to the camp's centre, the stage music changes, a sound plays and
    // the view stays there for a second; then the cursor goes back to the
    // allies' start cells, where the player places the party.
    cEventPage opening;
    opening.SetDefault();
    opening.m_nGraphic = 2;
    opening.m_nTrigger = kSampleOpeningTrigger;
    auto act = [&opening](int kind, std::initializer_list<int> ints) { AddAct(opening, kind, ints); };
    act(4, {2, 1, 0, 0});             // cursor to position group 1
    act(15, {2, kSampleOpeningMusic}); // the stage's music
    act(14, {1});                      // database sound 1
    act(3, {kSampleOpeningWait});      // tenths of a second
    // Back to the start group's centre by its cell: an action cannot name
    // position group 0.
    act(4, {3, 1, kSampleStartX, kSampleStartY});
    for (cEvent &e : stage.m_vecEvent)
        if (e.m_strName == "看板") e.m_vecPage.push_back(opening);
    AddSampleUnitEvent(stage);
    AddSampleEndings(stage);
}

void AddSampleChest(cStage &stage)
{
    // The closed chest's page: shown while the event's own variable is 0,
    // run when an action of an ally ends on the chest's cell.
    cEventPage closed;
    closed.SetDefault();
    closed.m_nGraphic = kEventGraphicChest;
    closed.m_bEventVar = 1;
    closed.m_nEventVarValue = 0;
    closed.m_nEventVarCompare = 0;  // "である"
    closed.m_nTrigger = kSampleChestTrigger;
    closed.m_nArea = 2;     // "このイベントの位置"
    closed.m_nSubject = 1;  // "味方"
    closed.m_nExists = 0;   // "いるなら"
    // The message as the event window makes a new one: at the bottom, in
    // a box, until the decide key.
    cEventAct message;
    message.m_nKind = kActMessage;
    message.m_vecInt.assign(size_t(g_EventActionType[kActMessage].nIntCount), 0);
    for (const auto &v : {std::pair<int, int>{0, 3}, {5, 1}, {6, 1}, {8, 30}, {10, 1}, {12, 1}, {17, 1}, {23, 255},
                          {24, 1}, {25, 100}})
        message.m_vecInt[size_t(v.first)] = v.second;
    message.m_vecStr.assign(1, kSampleChestMessage);
    closed.m_vecAct.push_back(message);
    AddAct(closed, kActStock, {0, kSampleSwordSkill, kSampleChestSwords});  // "ストックの操作": list, skill, count
    AddAct(closed, kActEventVar, {0, 1});                                   // "イベント変数の操作": := 1
    // The open chest's page: shown once the variable is 1; it runs nothing
    // (its trigger, the stage's clear, has no action to run).
    cEventPage open;
    open.SetDefault();
    open.m_nGraphic = kEventGraphicOpenChest;
    open.m_bEventVar = 1;
    open.m_nEventVarValue = 1;
    open.m_nEventVarCompare = 0;
    open.m_nTrigger = kSampleChestOpenTrigger;
    cEvent chest;
    chest.m_strName = "宝箱";
    chest.m_vecPage.assign(1, closed);
    chest.m_vecPage.push_back(open);
    stage.PutEvent(chest, kSampleChestX, kSampleChestY);
}

void AddSampleEndings(cStage &stage)
{
    // Victory once no enemy is left anywhere after an action; defeat when
    // the leader falls in a battle. The event has no picture of its own.
    auto page = [](int trigger, int kind) {
        cEventPage p;
        p.SetDefault();
        p.m_nGraphic = kSampleEndingGraphic;
        p.m_nTrigger = trigger;
        cEventAct a;
        a.m_nKind = kind;
        p.m_vecAct.push_back(a);
        return p;
    };
    cEventPage victory = page(kSampleVictoryTrigger, 24);
    victory.m_nArea = 1;     // "マップ全範囲内"
    victory.m_nSubject = 2;  // "敵"
    victory.m_nExists = 1;   // "いないなら"
    cEvent ending;
    ending.m_strName = "勝敗";
    ending.m_vecPage.clear();
    ending.m_vecPage.push_back(victory);
    ending.m_vecPage.push_back(page(kSampleDefeatTrigger, 25));
    stage.PutEvent(ending, kSampleEndingX, kSampleEndingY);
    stage.m_vecWinCond.assign(1, cEndCond());
    stage.m_vecWinCond[0].m_strText = "敵を全滅させる";
    stage.m_vecWinCond[0].m_nKind = 3;  // the enemy camp
    stage.m_vecWinCond[0].m_nGroupPos = 1;
    stage.m_vecLoseCond.assign(1, cEndCond());
    stage.m_vecLoseCond[0].m_strText = "リーダーが倒される";
    stage.m_vecLoseCond[0].m_nKind = 1;  // the leader
}

void BuildSampleStartEvent(cEvent &start)
{
    start.SetDefault();
    // Kind 23 "パーティーの変更": ally, count; only allies the ally table has
    // (an action naming a missing one would be fitted to another record).
    for (int ally : {kSampleAllyLeader, kSampleAllyArcher}) {
        if (ally >= g_vecFriend.Count()) continue;
        cEventAct a;
        a.m_nKind = 23;
        a.m_vecInt.assign(size_t(g_EventActionType[23].nIntCount), 0);
        a.m_vecInt[0] = ally;
        a.m_vecInt[1] = 1;
        start.m_vecPage[0].m_vecAct.push_back(a);
    }
    AddSampleStartActions(start);
}

void AddSampleWorldEntry(cWorldMap &map)
{
    cWorldEvent entry;
    entry.m_strName = "はじまりの草原";
    // Two cells left of the start: the party begins beside it, not on it
    // (standing on an entrance asks at once).
    entry.m_nX = map.m_nStartX >= 2 ? map.m_nStartX - 2 : map.m_nStartX + 2;
    entry.m_nY = map.m_nStartY;
    cWorldEventPage &page = entry.m_vecPage[0];
    page.m_nKind = 0;
    page.m_nGraphic = 1;
    page.m_nStageNo = kSampleStageNo;
    page.m_strStageName = "はじまりの草原";
    page.m_strStagePath = kSampleStagePath;
    map.m_vecEvent.push_back(entry);
}
