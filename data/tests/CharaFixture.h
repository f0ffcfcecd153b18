#pragma once
// Project tables for character tests: three classes, one skill list and
// system settings with known values, restored after each test; and a pinned
// random source.
#include <gtest/gtest.h>

#include <vector>

#include "data/Class.h"
#include "data/Database.h"
#include "data/Project.h"
#include "data/Random.h"
#include "data/Report.h"
#include "data/SkillList.h"
#include "data/System.h"
#include "tests/common/TempDir.h"

// Plays a fixed list of draws, then repeats it from the start.
class PinnedRandom {
public:
    explicit PinnedRandom(std::vector<int> draws) : m_previous(SetRandomFn(&PinnedRandom::Next))
    {
        Draws() = std::move(draws);
        Pos() = 0;
    }
    ~PinnedRandom() { SetRandomFn(m_previous); }
    static int Count() { return Pos(); }

private:
    static std::vector<int> &Draws()
    {
        static std::vector<int> d;
        return d;
    }
    static int &Pos()
    {
        static int p = 0;
        return p;
    }
    static int Next()
    {
        const std::vector<int> &d = Draws();
        const int v = d.empty() ? 0 : d[static_cast<size_t>(Pos()) % d.size()];
        ++Pos();
        return v;
    }
    RandomFn m_previous;
};

class CharaFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateReportFile("report.txt");
        m_classes = g_vecClass;
        m_lists = g_vecSkillList;
        m_system = g_System;
        g_System.m_nBattleMode = 0;
        g_vecSkillList.assign(1, cSkillList());
        RenumberSkillLists(g_vecSkillList);
        g_vecClass.assign(3, cClass());
        g_vecClass[1].m_nMaxLevel = 5;
        g_vecClass[2].m_nMaxLevel = 10;
    }
    void TearDown() override
    {
        g_vecClass = m_classes;
        g_vecSkillList = m_lists;
        g_System = m_system;
    }
    TempDir m_dir;

private:
    VECTOR_CLASS<cClass> m_classes;
    VECTOR_CLASS<cSkillList> m_lists;
    cSystem m_system;
};
