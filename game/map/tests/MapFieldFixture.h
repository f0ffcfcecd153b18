#pragma once
// A stage drawn in text for the map-rule tests, with four terrains, a walking
// and a flying class, and units made to order; the stage, terrain and class
// tables are restored after each test.
//
// Terrain characters: '.' plain (cost 1), '#' impassable, '~' costly (3),
// 'M' above every class's movement (9).
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "data/Class.h"
#include "data/Land.h"
#include "data/Project.h"
#include "data/Report.h"
#include "data/Stage.h"
#include "game/battle/Unit.h"
#include "game/map/MoveRange.h"

class MapFieldFixture : public ::testing::Test {
protected:
    static constexpr int kWalker = 1;  // class 1: walks, movement 4
    static constexpr int kFlyer = 2;   // class 2: flies, movement 4

    void SetUp() override
    {
        CreateReportFile("report.txt");
        m_stage = g_Stage;
        m_lands = g_vecLand;
        m_classes = g_vecClass;
        g_vecLand.assign(4, cLand());
        const int costs[4] = {1, 1, 3, 9};
        for (int i = 0; i < 4; ++i) {
            g_vecLand[size_t(i)].m_nIndex = i;
            g_vecLand[size_t(i)].m_nMoveCost = costs[i];
            g_vecLand[size_t(i)].m_bImpassable = 0;
        }
        g_vecLand[1].m_bImpassable = 1;
        g_vecClass.assign(3, cClass());
        g_vecClass[kWalker].m_nMove = 4;
        g_vecClass[kWalker].m_bFly = 0;
        g_vecClass[kFlyer].m_nMove = 4;
        g_vecClass[kFlyer].m_bFly = 1;
    }
    void TearDown() override
    {
        g_Stage = m_stage;
        g_vecLand = m_lands;
        g_vecClass = m_classes;
    }

    // Rows of terrain characters, all of one width; sizes the field's grids.
    void Draw(const std::vector<std::string> &rows)
    {
        const int h = int(rows.size()), w = int(rows[0].size());
        g_Stage.Resize(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const char c = rows[size_t(y)][size_t(x)];
                *g_Stage.Cell(x, y) = c == '#' ? 1 : c == '~' ? 2 : c == 'M' ? 3 : 0;
            }
        field.SizeGrids();
    }
    // A plain w x h stage.
    void Plain(int w, int h) { Draw(std::vector<std::string>(size_t(h), std::string(size_t(w), '.'))); }

    // A present unit of the class and side standing on (x, y).
    cChara *Unit(int cls, int enemy, int x, int y)
    {
        m_units.emplace_back();
        cChara *u = &m_units.back();
        u->m_nClass = cls;
        u->m_bEnemy = enemy;
        UnitOnMap(*u) = 1;
        UnitDefeated(*u) = 0;
        if (x >= 0) field.SetUnitPos(u, x, y);
        return u;
    }
    int At(const VECTOR_CLASS<int> &grid, int x, int y) const { return grid.At(field.GetCellIndex(x, y)); }
    // The grid as rows of digits (values above 9 as '+').
    std::vector<std::string> Picture(const VECTOR_CLASS<int> &grid) const
    {
        std::vector<std::string> out;
        for (int y = 0; y < g_Stage.m_nHeight; ++y) {
            std::string row;
            for (int x = 0; x < g_Stage.m_nWidth; ++x) {
                const int v = At(grid, x, y);
                row += v > 9 ? '+' : char('0' + v);
            }
            out.push_back(row);
        }
        return out;
    }

    cMapField field;

private:
    std::deque<cChara> m_units;
    cStage m_stage;
    VECTOR_CLASS<cLand> m_lands;
    VECTOR_CLASS<cClass> m_classes;
};
