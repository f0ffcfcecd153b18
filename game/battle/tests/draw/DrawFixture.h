#pragma once
// The unit tables of UnitFixture with the engine's draw recorder installed:
// every drawing call is captured instead of drawn, so the window rules run
// without a device. Also a settable scene type and helpers that name the
// fonts and sheets the windows draw with.
#include <gtest/gtest.h>

#include <string>

#include "game/battle/SceneQuery.h"
#include "game/battle/tests/UnitFixture.h"
#include "game/battle/UnitWindows.h"
#include "game/shell/DrawRecorder.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"

class DrawFixture : public UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        m_previous = SetDrawRecorder(&rec);
        SceneType() = -1;
        SetCurrentSceneTypeFn(&DrawFixture::Scene);
        // Terms 0 .. 60 named "T<n>" unless a test sets them.
        g_System.m_vecTerm.resize(61);
        for (int i = 0; i < 61; ++i) g_System.m_vecTerm[static_cast<size_t>(i)] = "T" + std::to_string(i);
        // List 0: three categories with symbols 40, 41, 42.
        cSkillList &l = g_vecSkillList[0];
        l.m_strName = "List";
        l.m_bShowSpInHeader = 0;
        l.m_vCateg.resize(3);
        for (int c = 0; c < 3; ++c) l.m_vCateg[static_cast<size_t>(c)].m_nSymbol = 40 + c;
    }
    void TearDown() override
    {
        SetDrawRecorder(m_previous);
        UnitFixture::TearDown();
    }

    static int &SceneType()
    {
        static int type = -1;
        return type;
    }
    static int Scene() { return SceneType(); }

    static SURFACE_DATA *Marks() { return &g_SystemSurface[kMarkSheetImage]; }
    static SURFACE_DATA *Symbols() { return &g_SystemSurface[kSymbolSheetImage]; }
    static const FONT_CLASS *Font(int n) { return &g_Font[n]; }

    DRAW_RECORDER rec;
    SURFACE_DATA dest = {};

private:
    DRAW_RECORDER *m_previous = nullptr;
};
