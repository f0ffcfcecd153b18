#pragma once
// The battle-engine tests' tables and helpers: UnitFixture's project with
// the system settings at their defaults (manual battle, time mode), three
// plain terrains, no compatibility types, a recorded system-sound service,
// no live battle scene and the battle set-up record cleared; all restored
// after each test.
//
// Scripted draws. Every random draw goes through RandomDraw (PinnedRandom
// plays a list). The rules draw in this order: the hit roll, the critical
// roll, then the damage percentage (ApplyDamage: min + draw % (max - min + 1)).
// ChanceRoll(p) makes exactly one draw for p > 0 (hits when p >= draw % 100
// + 1) and none for p <= 0, so a critical rate of 0 draws nothing; the
// battle AI draws draw % (sum of priority values) only when it has
// candidates.
#include <string>
#include <vector>

#include "data/CompatiType.h"
#include "data/Database.h"
#include "data/Land.h"
#include "game/battle/BattleEngine.h"
#include "game/battle/BattleRequest.h"
#include "game/battle/BattleServices.h"
#include "game/battle/tests/UnitFixture.h"

class BattleFixture : public UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        m_lands = g_vecLand;
        m_types = g_Database.m_vCompatiType;
        m_request = g_BattleRequest;
        m_justActed = cBattleEngine::s_bAttackerJustActed;
        g_System.SetDefault();
        g_System.m_nBattleMode = kBattleModeManual;
        g_vecLand.assign(3, cLand());
        for (int i = 0; i < 3; ++i) g_vecLand[static_cast<size_t>(i)].m_nIndex = i;
        g_Database.m_vCompatiType.clear();
        g_BattleRequest = BATTLE_REQUEST();
        cBattleEngine::s_bAttackerJustActed = 0;
        Sounds().clear();
        m_sound = SetBattleSystemSoundFn(&RecordSound);
        m_live = SetLiveBattleScene(nullptr);
    }
    void TearDown() override
    {
        SetLiveBattleScene(m_live);
        SetBattleSystemSoundFn(m_sound);
        cBattleEngine::s_bAttackerJustActed = m_justActed;
        g_BattleRequest = m_request;
        g_Database.m_vCompatiType = m_types;
        g_vecLand = m_lands;
        UnitFixture::TearDown();
    }

    static std::vector<int> &Sounds()
    {
        static std::vector<int> s;
        return s;
    }

    // A battle character of class 1 on a side with the nine parameters
    // (maximum and current alike) and the skill slots of the lists.
    static void MakeChara(cBattleChara &c, int side, const std::vector<int> &params)
    {
        c.ResetBattleState();
        c.m_nSide = side;
        c.m_nClass = 1;
        for (int i = 0; i < kParamCount; ++i) {
            const int v = i < static_cast<int>(params.size()) ? params[static_cast<size_t>(i)] : 10;
            c.m_Param[i].m_nValue = c.m_Param[i].m_nCurrent = v;
        }
        c.m_vAcqSkill.assign(g_vecSkillList.size(), VECTOR_CLASS<cAcqSkill>(4));
    }
    // The engine's two characters as attacker (left) and defender (right)
    // with the given parameters; the clock at 0, no plan yet.
    static void Pair(cBattleEngine &e, const std::vector<int> &left, const std::vector<int> &right)
    {
        MakeChara(e.m_Left, 0, left);
        MakeChara(e.m_Right, 1, right);
        e.m_lpAttacker = &e.m_Left;
        e.m_lpDefender = &e.m_Right;
        e.m_Left.m_bAttacker = 1;
        e.m_bLeftActs = 1;
    }
    static std::vector<int> Ticks(const cBattleChara &c)
    {
        std::vector<int> t;
        for (const cActTimeInfo &a : c.m_vActTime) t.push_back(a.m_nTick);
        return t;
    }

private:
    static void RecordSound(int n) { Sounds().push_back(n); }

    VECTOR_CLASS<cLand> m_lands;
    VECTOR_CLASS<cCompatiType> m_types;
    BATTLE_REQUEST m_request;
    int m_justActed = 0;
    SystemSoundFn m_sound = nullptr;
    cBattleEngine *m_live = nullptr;
};
