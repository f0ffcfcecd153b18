// The computer units' movement AI on the device-less map scene: the entry
// walk (conditions, the once flag and the held mark, the planned cell reset
// when nothing is accepted), the attack chooser's target types with scripted
// draws and a hand-worked effectiveness score, the support chooser, the
// destination chooser against the AI switch, and the hand-off at the end of
// an action (a battle record or a recovery used on the map).
#include <cstdlib>
#include <deque>
#include <vector>

#include "data/Enemy.h"
#include "data/Random.h"
#include "data/SkillList.h"
#include "game/battle/AiBattleCalc.h"
#include "game/map/tests/events/MapPhaseFixture.h"

namespace {


enum : int { kNearest = 0, kPhysical = 1, kMagic = 2, kBoth = 3, kLowestHp = 4, kLeader = 5, kRandom = 6 };
enum : int { kNearestOwn = 7, kWeakestOwn = 8, kSelf = 9, kDestination = 10 };
enum : int { kMove = 0, kFight = 1, kRecover = 2 };
constexpr int kHealSkill = 2;
constexpr int kMightySkill = 3;

std::vector<int> &Draws()
{
    static std::vector<int> d;
    return d;
}
int NextDraw()
{
    if (Draws().empty()) return 0;
    const int v = Draws().front();
    Draws().erase(Draws().begin());
    return v;
}

class ComputerTest : public eventtest::MapStepTest {
protected:
    void SetUp() override
    {
        MapStepTest::SetUp();
        system_ = g_System;
        lists_ = g_vecSkillList;
        g_System.SetDefault();
        g_System.m_nBattleMode = kBattleModeManual;
        g_System.m_nDamageCap = 9999;
        g_System.m_nTurnMode = 1;  // simple: actions from the agility difference
        g_System.m_bAITargetSwitch = 0;
        // List 0: 1 the class's attack (power 30, hit 80, no critical,
        // ignoring the values), 2 a map heal of 10 HP on the own side.
        g_vecSkillList.assign(1, cSkillList());
        RenumberSkillLists(g_vecSkillList);
        VECTOR_CLASS<cSkill> &skills = g_vecSkillList[0].m_vSkill;
        skills.resize(4);
        for (size_t i = 0; i < skills.size(); ++i) skills[i].m_nIndex = int(i);
        cSkill &attack = skills[1];
        attack.m_nKind = 0;
        attack.m_nTarget = 1;
        attack.m_nEffectValue = 30;
        attack.m_nDamageRate = 100;
        attack.m_nHitRate = 80;
        attack.m_nCriticalRate = 0;
        attack.m_bIgnoreStats = 1;
        cSkill &heal = skills[kHealSkill];
        heal.m_nKind = 2;
        heal.m_nTarget = 0;
        heal.m_bMapSkill = 1;
        heal.m_bIgnoreStats = 1;
        heal.m_nEffectValue = 10;
        heal.m_nDamageRate = 100;
        heal.m_nHitRate = 100;
        heal.m_nSpCost = 0;
        // 3: a physical skill of power 90, otherwise as the attack.
        skills[kMightySkill] = attack;
        skills[kMightySkill].m_nIndex = kMightySkill;
        skills[kMightySkill].m_nEffectValue = 90;
        g_vecClass[kClass].m_nAttackList = 0;
        g_vecClass[kClass].m_nAttackSkill = 1;
        previousRandom_ = SetRandomFn(&NextDraw);
        Draws().clear();
    }
    void TearDown() override
    {
        SetRandomFn(previousRandom_);
        g_System = system_;
        g_vecSkillList = lists_;
        MapStepTest::TearDown();
    }

    // A computer unit of the class on (x, y) with 100 HP.
    cEnemy *Enemy(int x, int y, std::vector<cMoveAI> ai = {})
    {
        enemies_.emplace_back();
        cEnemy *u = &enemies_.back();
        u->m_nClass = kClass;
        u->m_bEnemy = 1;
        for (cParam &p : u->m_Param) p.m_nValue = p.m_nCurrent = 10;
        u->m_Param[kParamHP].m_nValue = u->m_Param[kParamHP].m_nCurrent = 100;
        u->m_vSlotSkill.assign(1, VECTOR_CLASS<cAcqSkill>(2));
        for (cAcqSkill &s : u->m_vSlotSkill[0]) s.m_nList = 0;
        u->m_vMoveAI.assign(ai.begin(), ai.end());
        u->m_vBattleAI.clear();
        UnitOnMap(*u) = 1;
        UnitDefeated(*u) = 0;
        map->SetUnitPos(u, x, y);
        map->m_lstEnemy.push_back(u);
        return u;
    }
    // An ally with its HP (maximum 100).
    cChara *Ally(int x, int y, int hp = 100)
    {
        cChara *u = Unit(0, x, y);
        for (cParam &p : u->m_Param) p.m_nValue = p.m_nCurrent = 10;
        u->m_Param[kParamHP].m_nValue = 100;
        u->m_Param[kParamHP].m_nCurrent = hp;
        return u;
    }
    static cMoveAI Entry(int target, int action, int area = 0)
    {
        cMoveAI e;
        e.m_nTarget = target;
        e.m_nAction = action;
        e.m_nArea = area;
        e.m_nSkillList = 0;
        e.m_nSkill = kHealSkill;
        return e;
    }
    // The grids of the unit's cell, as phase 30 fills them before the choice.
    void Prepare(cChara *u)
    {
        const int x = UnitX(*u), y = UnitY(*u);
        map->ComputePathRegion(u, x, y);
        map->ComputeMoveRange(u, x, y);
        map->ComputeAttackReach(u, x, y);
        map->MarkActRange(u, x, y, 1);
    }
    cChara *Choose(cChara *u)
    {
        Prepare(u);
        return map->ChooseComputerAction(u);
    }
    static std::pair<int, int> Planned(cChara *u) { return {UnitMoveToX(*u), UnitMoveToY(*u)}; }
    static std::pair<int, int> Cell(cChara *u) { return {UnitX(*u), UnitY(*u)}; }
    // Whether the unit's planned cell is one of the four next to the other's.
    static bool PlansBeside(cChara *u, cChara *other)
    {
        return std::abs(UnitMoveToX(*u) - UnitX(*other)) + std::abs(UnitMoveToY(*u) - UnitY(*other)) == 1;
    }
    std::deque<cEnemy> enemies_;

private:
    cSystem system_;
    VECTOR_CLASS<cSkillList> lists_;
    RandomFn previousRandom_ = nullptr;
};

TEST_F(ComputerTest, AUnitWithoutEntriesStaysAndDoesNothing)
{
    Ally(6, 5);
    cEnemy *e = Enemy(5, 5);
    UnitMoveToX(*e) = 9;
    UnitMoveToY(*e) = 9;
    map->m_nBattleCmd = 1;
    EXPECT_EQ(nullptr, Choose(e));
    EXPECT_EQ(0, map->m_nBattleCmd);
    EXPECT_EQ(Cell(e), Planned(e));
    EXPECT_EQ(0, UnitAiStarted(*e));
}

TEST_F(ComputerTest, ConditionsWithNothingEnabled)
{
    Ally(10, 5);
    // "Any" with nothing switched on never accepts; the held mark stays clear.
    cMoveAI any = Entry(kNearest, kMove);
    any.m_bHasCond = 1;
    any.m_nCondJoin = 1;
    cEnemy *e = Enemy(2, 5, {any});
    EXPECT_EQ(nullptr, Choose(e));
    EXPECT_EQ(Cell(e), Planned(e));
    EXPECT_EQ(0, e->m_vMoveAI[0].m_nRunState);
    // "All" with nothing switched on always accepts: the unit approaches.
    e->m_vMoveAI[0].m_nCondJoin = 0;
    EXPECT_EQ(nullptr, Choose(e));
    EXPECT_EQ(std::make_pair(6, 5), Planned(e));
    EXPECT_EQ(1, e->m_vMoveAI[0].m_nRunState);
    EXPECT_EQ(1, UnitAiStarted(*e));
}

TEST_F(ComputerTest, StatusConditionAndTheOnceFlag)
{
    Ally(10, 5);
    // HP at most 50 % of the maximum.
    cMoveAI weak = Entry(kNearest, kMove);
    weak.m_bHasCond = 1;
    weak.m_bCondStatus = 1;
    weak.m_nCondStatusParam = 0;
    weak.m_bCondStatusPercent = 1;
    weak.m_nCondStatusValue = 50;
    weak.m_nCondStatusCompare = 3;  // <=
    cEnemy *e = Enemy(2, 5, {weak});
    EXPECT_EQ(nullptr, Choose(e));
    EXPECT_EQ(Cell(e), Planned(e));
    e->m_Param[kParamHP].m_nCurrent = 50;
    Choose(e);
    EXPECT_EQ(std::make_pair(6, 5), Planned(e));
    // Healed again: without the once flag the condition fails anew...
    e->m_Param[kParamHP].m_nCurrent = 100;
    Choose(e);
    EXPECT_EQ(Cell(e), Planned(e));
    // ...with it, the mark held once accepts without checking.
    e->m_vMoveAI[0].m_bCondLatch = 1;
    Choose(e);
    EXPECT_EQ(std::make_pair(6, 5), Planned(e));
    // SP in percent of a maximum of 0 compares 0.
    cMoveAI noSp = Entry(kNearest, kMove);
    noSp.m_bHasCond = 1;
    noSp.m_bCondStatus = 1;
    noSp.m_nCondStatusParam = 1;
    noSp.m_bCondStatusPercent = 1;
    noSp.m_nCondStatusValue = 0;
    noSp.m_nCondStatusCompare = 0;  // ==
    cEnemy *f = Enemy(2, 8, {noSp});
    f->m_Param[kParamSP].m_nValue = f->m_Param[kParamSP].m_nCurrent = 0;
    Choose(f);
    EXPECT_EQ(1, f->m_vMoveAI[0].m_nRunState);
}

TEST_F(ComputerTest, StartedAndVariableConditionsWithAny)
{
    Ally(10, 5);
    cMoveAI e1 = Entry(kNearest, kMove);
    e1.m_bHasCond = 1;
    e1.m_nCondJoin = 1;
    e1.m_bCondActed = 1;
    e1.m_bCondVar = 1;
    e1.m_nCondVar = 7;
    e1.m_nCondVarValue = 3;
    e1.m_nCondVarCompare = 0;
    cEnemy *e = Enemy(2, 5, {e1});
    EXPECT_EQ(nullptr, Choose(e));
    EXPECT_EQ(Cell(e), Planned(e));
    g_Party.m_vGVal[7] = 3;  // the variable alone is enough
    Choose(e);
    EXPECT_EQ(std::make_pair(6, 5), Planned(e));
    g_Party.m_vGVal[7] = 0;  // the unit has started now
    Choose(e);
    EXPECT_EQ(std::make_pair(6, 5), Planned(e));
}

TEST_F(ComputerTest, ARefusedFightResetsThePlannedCellAndKeepsTheMark)
{
    Ally(11, 5);
    cMoveAI fight = Entry(kNearest, kFight);
    fight.m_bHasCond = 1;  // "all" with nothing on: accepted, then refused by the chooser
    cEnemy *e = Enemy(2, 5, {fight});
    map->m_nBattleCmd = 1;
    EXPECT_EQ(nullptr, Choose(e));
    EXPECT_EQ(0, map->m_nBattleCmd);
    EXPECT_EQ(Cell(e), Planned(e));
    EXPECT_EQ(1, e->m_vMoveAI[0].m_nRunState);
    EXPECT_EQ(0, UnitAiStarted(*e));
    // A later entry decides: the unit only approaches.
    e->m_vMoveAI.push_back(Entry(kNearest, kMove));
    EXPECT_EQ(nullptr, Choose(e));
    EXPECT_EQ(std::make_pair(6, 5), Planned(e));
    // Within reach the fight is accepted with the ally as the target.
    cEnemy *close = Enemy(8, 5, {Entry(kNearest, kFight)});
    EXPECT_EQ(map->m_lstFriend.front(), Choose(close));
    EXPECT_EQ(1, map->m_nBattleCmd);
    EXPECT_TRUE(PlansBeside(close, map->m_lstFriend.front()));
}

TEST_F(ComputerTest, AttackTargetTypesAndTies)
{
    cChara *a = Ally(7, 3, 60);
    cChara *b = Ally(7, 7, 40);
    cChara *c = Ally(3, 8, 40);
    cEnemy *e = Enemy(5, 5);
    Prepare(e);
    struct Case {
        int type;
        std::vector<int> draws;
        cChara *want;
    } cases[] = {
        {kNearest, {}, a},         // a and b both 4 away: the earlier wins
        {kLowestHp, {}, b},        // b and c both 40: the earlier wins
        {kLeader, {}, c},          // every leader replaces the best: the last
        {kRandom, {5, 9000, 200}, b},
        {kRandom, {10000, 10001, 0}, a},  // 10001 % 10001 is 0
    };
    UnitLeader(*a) = 1;
    UnitLeader(*c) = 1;
    for (const Case &k : cases) {
        Draws() = k.draws;
        cChara *out = nullptr;
        EXPECT_EQ(1, map->ChooseAttackTarget(e, Entry(k.type, kFight), &out)) << k.type;
        EXPECT_EQ(k.want, out) << k.type;
        EXPECT_TRUE(Draws().empty()) << k.type;
        Prepare(e);
    }
    // A recovery is never an attack action.
    cChara *out = nullptr;
    EXPECT_EQ(0, map->ChooseAttackTarget(e, Entry(kNearest, kRecover), &out));
}

TEST_F(ComputerTest, SearchAreaOwnCellAndNeighbours)
{
    Ally(5, 7, 10);  // two cells away, the lowest HP
    cChara *next = Ally(6, 5, 90);
    cEnemy *e = Enemy(5, 5);
    Prepare(e);
    cChara *out = nullptr;
    EXPECT_EQ(1, map->ChooseAttackTarget(e, Entry(kLowestHp, kFight, 2), &out));
    EXPECT_EQ(next, out);
    map->MoveUnit(next, 9, 9, nullptr);
    Prepare(e);
    EXPECT_EQ(0, map->ChooseAttackTarget(e, Entry(kLowestHp, kFight, 2), &out));
    EXPECT_EQ(nullptr, out);
}

// The effectiveness score by hand: the attack of power 30 ignores the
// values, hits 80 % and has no critical, so damage 30, hit 0.8, crit 0; the
// unit's agility 20 against 10 gives it 1 + 10 / 10 = 2 actions in simple
// mode. Score = 30 x 0.8 x (0 + 1) x 2 - HP.
TEST_F(ComputerTest, EffectivenessScoreWorkedByHand)
{
    cChara *strong = Ally(6, 4, 60);
    cChara *weak = Ally(6, 6, 50);
    cEnemy *e = Enemy(5, 5);
    e->m_Param[kParamAgility].m_nValue = e->m_Param[kParamAgility].m_nCurrent = 20;
    cBattleAI attack;
    attack.m_nAction = cBattleAI::kActAttack;
    // A mighty skill the unit holds, which the ignore flag leaves out of the
    // rating (counted, the mean damage would be 60).
    e->m_vSlotSkill[0][0].m_nSkill = kMightySkill;
    cBattleAI ignored;
    ignored.m_nAction = cBattleAI::kActSkill;
    ignored.m_nSkillList = 0;
    ignored.m_nSkill = kMightySkill;
    ignored.m_bIgnoreForTarget = 1;
    e->m_vBattleAI.push_back(ignored);
    e->m_vBattleAI.push_back(attack);
    Prepare(e);
    for (int type : {kPhysical, kMagic, kBoth}) {
        int score = 0;
        ASSERT_EQ(1, map->ComputerEffectScore(e, Entry(type, kFight), strong, &score)) << type;
        EXPECT_EQ(48 - 60, score) << type;
        ASSERT_EQ(1, map->ComputerEffectScore(e, Entry(type, kFight), weak, &score)) << type;
        EXPECT_EQ(48 - 50, score) << type;
        cChara *out = nullptr;
        EXPECT_EQ(1, map->ChooseAttackTarget(e, Entry(type, kFight), &out)) << type;
        EXPECT_EQ(weak, out) << type;
        Prepare(e);
    }
    // Counted, the two entries give the mean damage (90 + 30) / 2 = 60.
    e->m_vBattleAI[0].m_bIgnoreForTarget = 0;
    int score = 0;
    ASSERT_EQ(1, map->ComputerEffectScore(e, Entry(kPhysical, kFight), weak, &score));
    EXPECT_EQ(96 - 50, score);
    // Without any usable entry the default attack is weighed.
    e->m_vBattleAI.clear();
    ASSERT_EQ(1, map->ComputerEffectScore(e, Entry(kPhysical, kFight), weak, &score));
    EXPECT_EQ(48 - 50, score);
    // Automatic battle: the equipped skill, which must be usable.
    g_System.m_nBattleMode = kBattleModeAuto;
    e->m_vSlotSkill[0][0].m_nSkill = 1;
    e->m_vSlotSkill[0][0].m_bEquipped = 1;
    ASSERT_EQ(1, map->ComputerEffectScore(e, Entry(kPhysical, kFight), weak, &score));
    EXPECT_EQ(48 - 50, score);
    e->m_vSlotSkill[0][0].m_bEquipped = 0;
    EXPECT_EQ(0, map->ComputerEffectScore(e, Entry(kPhysical, kFight), weak, &score));
}

TEST_F(ComputerTest, SupportTargets)
{
    Ally(10, 9);
    cEnemy *healer = Enemy(2, 5, {Entry(kWeakestOwn, kRecover)});
    healer->m_vSlotSkill[0][1].m_nSkill = kHealSkill;
    cEnemy *hurt = Enemy(4, 5);
    cEnemy *worse = Enemy(5, 6);
    // Nobody misses HP: no target, the unit stays.
    EXPECT_EQ(nullptr, Choose(healer));
    EXPECT_EQ(Cell(healer), Planned(healer));
    // The largest deficit wins.
    hurt->m_Param[kParamHP].m_nCurrent = 80;
    worse->m_Param[kParamHP].m_nCurrent = 70;
    EXPECT_EQ(worse, Choose(healer));
    EXPECT_EQ(2, map->m_nBattleCmd);
    EXPECT_EQ(0, map->m_nSkillList);
    EXPECT_EQ(1, map->m_nSkillSel);
    // Type 9: the unit itself, only when it misses HP.
    healer->m_vMoveAI.assign(1, Entry(kSelf, kRecover));
    EXPECT_EQ(nullptr, Choose(healer));
    healer->m_Param[kParamHP].m_nCurrent = 99;
    EXPECT_EQ(healer, Choose(healer));
    EXPECT_EQ(Cell(healer), Planned(healer));
    // Type 7: the nearest other unit of the side; a fight is never support.
    cChara *out = nullptr;
    Prepare(healer);
    EXPECT_EQ(1, map->ChooseSupportTarget(healer, Entry(kNearestOwn, kMove), &out));
    EXPECT_EQ(nullptr, out);
    EXPECT_TRUE(PlansBeside(healer, hurt));
    Prepare(healer);
    EXPECT_EQ(0, map->ChooseSupportTarget(healer, Entry(kNearestOwn, kFight), &out));
    // Without the skill in its list the recovery entry is refused.
    healer->m_vSlotSkill[0][1].m_nSkill = 0;
    EXPECT_EQ(nullptr, Choose(healer));
}

// The destination cell is a rock beside the unit's region: without the AI
// switch the unit heads for the entry cell of that region next to it; with
// the switch it heads for the rock itself, which no fill reaches, so the
// entry is refused and the unit stays.
TEST_F(ComputerTest, DestinationThroughTheEntryCellOrStraight)
{
    g_vecLand.resize(2);
    g_vecLand[1].m_nMoveCost = 1;
    g_vecLand[1].m_bImpassable = 1;
    *g_Stage.Cell(7, 1) = 1;
    g_Stage.m_vecGroupPos[1].m_vecPos.assign({POINT{7, 1}});
    cMoveAI go = Entry(kDestination, kMove);
    go.m_nDestination = 1;
    cEnemy *e = Enemy(2, 6, {go});
    EXPECT_EQ(nullptr, Choose(e));
    EXPECT_EQ(0, map->m_nBattleCmd);
    EXPECT_EQ(1, UnitAiStarted(*e));
    const std::pair<int, int> viaEntry = Planned(e);
    EXPECT_EQ(4, std::abs(viaEntry.first - 2) + std::abs(viaEntry.second - 6));
    EXPECT_LE(std::abs(viaEntry.first - 6) + std::abs(viaEntry.second - 1), 5);
    g_System.m_bAITargetSwitch = 1;
    UnitAiStarted(*e) = 0;
    Choose(e);
    EXPECT_EQ(Cell(e), Planned(e));
    EXPECT_EQ(0, UnitAiStarted(*e));
    // An empty group, or an action other than moving, is refused.
    g_System.m_bAITargetSwitch = 0;
    Prepare(e);
    EXPECT_EQ(0, map->ChooseDestination(e, [&] {
        cMoveAI f = go;
        f.m_nAction = kFight;
        return f;
    }()));
    g_Stage.m_vecGroupPos[1].m_vecPos.clear();
    EXPECT_EQ(0, map->ChooseDestination(e, go));
}

TEST_F(ComputerTest, SetupBattleFromAComputerAttack)
{
    g_vecLand.resize(3);
    *g_Stage.Cell(6, 5) = 2;
    cChara *ally = Ally(6, 5);
    cEnemy *e = Enemy(5, 5);
    map->m_bFriendTurn = 0;
    map->m_nBattleCmd = 1;
    EXPECT_EQ(1, map->SetupBattle(e, ally));
    EXPECT_EQ(ally, g_BattleRequest.m_lpLeftFriend);
    EXPECT_EQ(e, g_BattleRequest.m_lpRightEnemy);
    EXPECT_EQ(nullptr, g_BattleRequest.m_lpRightFriend);
    EXPECT_EQ(nullptr, g_BattleRequest.m_lpLeftEnemy);
    EXPECT_EQ(0, g_BattleRequest.m_bLeftCharges);
    EXPECT_EQ(0, g_BattleRequest.m_bTraining);
    EXPECT_EQ(2, g_BattleRequest.m_nLand);
    // Nothing to do for a plain move.
    map->m_nBattleCmd = 0;
    EXPECT_EQ(0, map->SetupBattle(e, ally));
}

TEST_F(ComputerTest, SetupBattleUsesARecoveryOnTheMap)
{
    cEnemy *healer = Enemy(5, 5);
    cEnemy *hurt = Enemy(5, 6);
    healer->m_vSlotSkill[0][1].m_nSkill = kHealSkill;
    hurt->m_Param[kParamHP].m_nCurrent = 50;
    map->m_nBattleCmd = 2;
    map->m_nSkillList = 0;
    map->m_nSkillSel = 1;
    Sounds();
    EXPECT_EQ(0, map->SetupBattle(healer, hurt));
    EXPECT_EQ(60, hurt->m_Param[kParamHP].m_nCurrent);
    EXPECT_EQ(std::vector<int>{16}, Sounds());
}

// Phases 29 and 30 over a whole computer turn: one unit walks up to an ally
// and the battle is set up (phase 28); the other, without entries, ends its
// action; then the allies' turn begins with the cursor on the leader.
TEST_F(ComputerTest, ComputerTurnThroughThePhases)
{
    cChara *leader = Leader(1, 1);
    for (cParam &p : leader->m_Param) p.m_nValue = p.m_nCurrent = 10;
    cChara *ally = Ally(9, 5);
    cEnemy *walker = Enemy(5, 5, {Entry(kNearest, kFight)});
    cEnemy *idle = Enemy(11, 9);
    map->m_bFriendTurn = 0;
    map->m_nPhase = kMapPhaseComputerNext;
    map->m_nStep = 0;
    auto frame = [&] { (map->*cMapScene::kPhases[map->m_nPhase])(); };
    frame();
    EXPECT_EQ(30, map->m_nPhase);
    EXPECT_EQ(walker, map->m_lpAiUnit);
    EXPECT_EQ(walker, map->m_lpSelUnit);
    for (int i = 0; i < 400 && map->m_nPhase == 30; ++i) {
        frame();
        Sleep(5);
    }
    EXPECT_EQ(28, map->m_nPhase);
    EXPECT_EQ(std::make_pair(8, 5), Cell(walker));
    EXPECT_EQ(ally, g_BattleRequest.m_lpLeftFriend);
    EXPECT_EQ(walker, g_BattleRequest.m_lpRightEnemy);
    // Back from the battle, the walker has acted; the idle unit's turn.
    UnitActed(*walker) = 1;
    map->m_nPhase = kMapPhaseComputerNext;
    frame();
    EXPECT_EQ(idle, map->m_lpAiUnit);
    for (int i = 0; i < 400 && map->m_nPhase == 30; ++i) {
        frame();
        Sleep(5);
    }
    EXPECT_EQ(kMapPhaseComputerNext, map->m_nPhase);
    EXPECT_EQ(std::make_pair(11, 9), Cell(idle));
    EXPECT_EQ(1, UnitActed(*idle));
    frame();
    EXPECT_EQ(kMapPhaseFriendTurn, map->m_nPhase);
    EXPECT_EQ(1, map->m_bFriendTurn);
    EXPECT_EQ(1, Cursor().nColumn);
    EXPECT_EQ(1, Cursor().nRow);
}

}  // namespace
