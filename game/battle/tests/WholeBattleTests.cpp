// Whole battles of the default project, headless: the ally and the enemy of
// the shipped project fight with scripted draws and a normal attack of the
// logs' values, the test playing the
// battle scene's turn (clock phase, the player's "攻撃" or the battle AI,
// execution, end check; the write-back at the end), and its log is compared
// with the log worked by hand beside this file: WholeBattleTime.log (time
// mode, ends by time) and WholeBattleSimple.log (simple mode, ends by a
// defeat).
#include <algorithm>
#include <cstdio>
#include <fstream>

#include "game/battle/ActTimeLine.h"
#include "game/battle/tests/BattleFixture.h"
#include "game/battle/tests/DefaultProject.h"

#ifndef QM_BATTLE_TEST_DIR
#define QM_BATTLE_TEST_DIR "."
#endif

namespace {

// The draws of the script in order, and those taken so far.
struct Script {
    static std::vector<int> &Draws()
    {
        static std::vector<int> d;
        return d;
    }
    static size_t &Taken()
    {
        static size_t n = 0;
        return n;
    }
    static int Next()
    {
        const size_t i = Taken()++;
        return i < Draws().size() ? Draws()[i] : 0;
    }
};

std::string Join(const std::vector<int> &v, size_t from = 0, size_t to = ~size_t(0))
{
    std::string s;
    for (size_t i = from; i < v.size() && i < to; ++i) s += (s.empty() ? "" : ",") + std::to_string(v[i]);
    return s;
}

std::vector<std::string> ExpectedLog(const char *name)
{
    std::string path = std::string(QM_BATTLE_TEST_DIR) + "/" + name;
    if (!path.empty() && path[0] == '/') path = "Z:" + path;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    return lines;
}

class WholeBattleTest : public BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        m_friends = g_vecFriend;
        m_enemies = g_vecEnemy;
        m_previousRandom = SetRandomFn(&Script::Next);
        m_previousRemove = SetRemoveUnitFromMapFn(&Removed);
        s_removed = nullptr;
    }
    void TearDown() override
    {
        SetRemoveUnitFromMapFn(m_previousRemove);
        SetRandomFn(m_previousRandom);
        g_vecFriend = m_friends;
        g_vecEnemy = m_enemies;
        BattleFixture::TearDown();
    }

    // The project's tables with the normal attack (skill 1 of list 0, the
    // attack of every class) as the logs work it: hit 100, critical 0,
    // 効果値 1. The shipped sample's attack has values of its own.
    static void LoadProjectWithLogAttack()
    {
        LoadDefaultProject();
        if (::testing::Test::HasFatalFailure()) return;
        cSkill &attack = g_vecSkillList.At(0).m_vSkill.At(1);
        attack.m_nHitRate = 100;
        attack.m_nCriticalRate = 0;
        attack.m_nEffectValue = 1;
        attack.m_nDamageRate = 100;
    }

    // Ally 1 and enemy 1 of the project, set up as the game does, with the
    // parameters of the logs (HP, SP, 攻撃, 守備, 魔力, 抵抗, 技能, 反応, 敏捷).
    static void Prepare(cChara &unit, const std::vector<int> &params)
    {
        unit.FixReferences();
        unit.ApplyClass(false);
        unit.RenewParam();
        for (int i = 0; i < kParamCount; ++i)
            unit.m_Param[i].m_nValue = unit.m_Param[i].m_nCurrent = params[static_cast<size_t>(i)];
        UnitOnMap(unit) = 1;
    }

    // Plays the battle as the battle scene's phases do and logs it.
    std::vector<std::string> Fight(cFriend &ally, cEnemy &enemy)
    {
        std::vector<std::string> log;
        char line[256];
        g_BattleRequest = BATTLE_REQUEST();
        g_BattleRequest.m_lpLeftFriend = &ally;
        g_BattleRequest.m_lpRightEnemy = &enemy;
        g_BattleRequest.m_nLand = 1;
        g_BattleRequest.m_bLeftCharges = 1;
        cBattleEngine e;
        SetLiveBattleScene(&e);
        e.SetUpBattle(g_BattleRequest);
        std::snprintf(line, sizeof line, "start end=%d L act=%d R act=%d plan L=%s R=%s", e.m_nClockEnd,
                      e.m_Left.m_nActValue, e.m_Right.m_nActValue, Join(Ticks(e.m_Left)).c_str(),
                      Join(Ticks(e.m_Right)).c_str());
        log.push_back(line);
        for (int guard = 0; guard < 1000; ++guard) {
            const int r = e.AdvanceClock();
            if (g_System.m_nTurnMode == kTurnModeTime) e.RebuildTimeLine(0);
            if (r == kClockNobody) continue;
            if (r == kClockOver) {
                std::snprintf(line, sizeof line, "over tick %d", e.m_nClock);
                log.push_back(line);
                break;
            }
            cBattleChara *actor = r == kClockLeft ? &e.m_Left : &e.m_Right;
            cBattleChara *other = r == kClockLeft ? &e.m_Right : &e.m_Left;
            e.ResetActionState(actor);
            e.m_lpActor = actor;
            e.m_lpActTarget = other;
            const size_t mark = Script::Taken();
            if (actor->m_bEnemy) {
                e.RunBattleAI(actor, other);
            } else {
                // The player chooses "攻撃".
                e.m_nActKind = kActNormal;
                e.m_bQuick = 0;
                e.m_lpAcqSkill = nullptr;
                e.m_lpHasSkill = nullptr;
            }
            if (e.m_nActKind == kActNone) continue;
            e.PrepareCalc();
            e.ExecuteCurrentAction();
            const std::vector<int> taken(Script::Draws().begin(),
                                         Script::Draws().begin() + static_cast<long>(std::min(Script::Taken(), Script::Draws().size())));
            std::snprintf(line, sizeof line, "tick %d %c %s hit=%d crit=%d amount=%d draws=%s%s L HP=%d SP=%d R HP=%d SP=%d",
                          e.m_nClock, r == kClockLeft ? 'L' : 'R', e.m_nActKind == kActNormal ? "attack" : "skill",
                          e.m_Calc.m_nHitRate, e.m_Calc.m_nCritRate, e.m_Calc.m_nAmount,
                          Join(taken, mark).c_str(), other->m_Digits.m_nKind == kDigitsMiss ? " miss" : "",
                          e.m_Left.Now(kParamHP), e.m_Left.Now(kParamSP), e.m_Right.Now(kParamHP), e.m_Right.Now(kParamSP));
            log.push_back(line);
            if (e.m_Left.m_nDown || e.m_Right.m_nDown) {
                log.push_back(e.m_Right.m_nDown ? "down R" : "down L");
                break;
            }
        }
        e.m_Left.RenewMapChara();
        e.m_Right.RenewMapChara();
        SetLiveBattleScene(nullptr);
        for (cChara *unit : {static_cast<cChara *>(&ally), static_cast<cChara *>(&enemy)}) {
            std::snprintf(line, sizeof line, "%s HP=%d SP=%d defeated=%d%s", unit == &ally ? "ally" : "enemy",
                          unit->m_Param[kParamHP].m_nCurrent, unit->m_Param[kParamSP].m_nCurrent, UnitDefeated(*unit),
                          s_removed == unit ? " removed" : "");
            log.push_back(line);
        }
        return log;
    }

    static cChara *s_removed;

private:
    static void Removed(cChara *unit) { s_removed = unit; }
    VECTOR_CLASS<cFriend> m_friends;
    VECTOR_CLASS<cEnemy> m_enemies;
    RandomFn m_previousRandom = nullptr;
    RemoveUnitFn m_previousRemove = nullptr;
};

cChara *WholeBattleTest::s_removed = nullptr;

}  // namespace

TEST_F(WholeBattleTest, TimeModeMatchesTheLogWorkedByHand)
{
    LoadProjectWithLogAttack();
    if (HasFatalFailure()) return;
    ASSERT_EQ(kTurnModeTime, g_System.m_nTurnMode);
    cFriend ally = g_vecFriend[1];
    cEnemy enemy = g_vecEnemy[1];
    ASSERT_EQ(1, enemy.m_vBattleAI.Count());  // as shipped: one "攻撃"
    Prepare(ally, {30, 5, 12, 4, 0, 0, 8, 5, 14});
    Prepare(enemy, {40, 3, 10, 3, 0, 0, 3, 4, 6});
    Script::Draws() = {0, 20, 7, 30, 5, 42, 0, 99, 10, 3, 95};
    Script::Taken() = 0;
    EXPECT_EQ(ExpectedLog("WholeBattleTime.log"), Fight(ally, enemy));
    EXPECT_EQ(Script::Draws().size(), Script::Taken());
}

TEST_F(WholeBattleTest, SimpleModeMatchesTheLogWorkedByHand)
{
    LoadProjectWithLogAttack();
    if (HasFatalFailure()) return;
    g_System.m_nTurnMode = kTurnModeSimple;
    ASSERT_EQ(0, g_System.m_nOrderType);
    cFriend ally = g_vecFriend[1];
    cEnemy enemy = g_vecEnemy[1];
    Prepare(ally, {30, 5, 12, 4, 0, 0, 8, 5, 26});
    Prepare(enemy, {25, 3, 10, 3, 0, 0, 3, 4, 6});
    Script::Draws() = {0, 20, 0, 50, 20, 1, 10, 2, 0};
    Script::Taken() = 0;
    EXPECT_EQ(ExpectedLog("WholeBattleSimple.log"), Fight(ally, enemy));
    EXPECT_EQ(Script::Draws().size(), Script::Taken());
}
