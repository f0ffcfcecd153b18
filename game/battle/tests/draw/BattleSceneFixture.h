#pragma once
// The battle scene on the draw recorder: DrawFixture's tables with the system
// settings at their defaults (manual battle, time mode, 60 frames a second),
// three plain terrains, the battle's system sounds recorded, and a training
// battle of two class-1 allies set up through the set-up record's setter.
// Phases run one frame at a time with scripted buttons, straight through the
// scene's phase table (no input filter).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/Land.h"
#include "game/battle/BattleRequest.h"
#include "game/battle/BattleScene.h"
#include "game/battle/BattleServices.h"
#include "game/battle/tests/draw/DrawFixture.h"
#include "game/shell/GameScene.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"

class BattleSceneFixture : public DrawFixture {
protected:
    static constexpr uint16_t kZ = 1, kX = 2, kC = 4, kV = 8;

    void SetUp() override
    {
        DrawFixture::SetUp();
        m_lands = g_vecLand;
        m_request = g_BattleRequest;
        m_live = SetLiveBattleScene(nullptr);
        m_fadeSpeed = g_Game.m_nFadeSpeed;
        g_Game.m_nFadeSpeed = 30;
        g_System.SetDefault();
        g_System.m_nBattleMode = kBattleModeManual;
        g_System.m_vecTerm.resize(61);
        for (int i = 0; i < 61; ++i) g_System.m_vecTerm[static_cast<size_t>(i)] = "T" + std::to_string(i);
        g_vecLand.assign(3, cLand());
        for (int i = 0; i < 3; ++i) {
            g_vecLand[static_cast<size_t>(i)].m_nIndex = i;
            g_vecLand[static_cast<size_t>(i)].m_strName = "Land" + std::to_string(i);
        }
        m_nAttack = AddSkill(0);  // class 1's normal attack: skill 1 of list 0
        Sounds().clear();
        m_sound = SetBattleSystemSoundFn(&RecordSound);
        left = MakeAlly();
        right = MakeAlly();
        left.m_strName = "Lefty";
        right.m_strName = "Righty";
        lands.assign({-1, 1});
        g_BattleRequest.SetAllyAlly(&left, &right, lands, 1, 0, 1);
    }
    void TearDown() override
    {
        scene.reset();
        Input(0, 0);
        g_Cursor.Reset();
        SetBattleSystemSoundFn(m_sound);
        SetLiveBattleScene(m_live);
        g_Game.m_nFadeSpeed = m_fadeSpeed;
        g_BattleRequest = m_request;
        g_vecLand = m_lands;
        DrawFixture::TearDown();
    }

    // Creates the scene and runs its Enter.
    cBattleScene &Start()
    {
        scene.reset(new cBattleScene());
        scene->m_nFrameRate = 60;
        scene->Enter();
        scene->m_nPhase = 0;
        return *scene;
    }
    static void Input(uint16_t direction, uint16_t buttons)
    {
        g_vecInput.At(0).m_wDirection = direction;
        g_vecInput.At(0).m_wButton = buttons;
    }
    // One frame of the current phase with these buttons; the records and
    // sounds are those of this frame.
    void Step(uint16_t buttons = 0, uint16_t direction = 0)
    {
        rec.Clear();
        Sounds().clear();
        Input(direction, buttons);
        (scene.get()->*cBattleScene::kPhases[scene->m_nPhase])();
        Input(0, 0);
    }
    // Runs frames without buttons until the phase is reached (at most n).
    bool RunTo(int phase, int n = 2000)
    {
        for (int i = 0; i < n && scene->m_nPhase != phase; ++i) Step();
        return scene->m_nPhase == phase;
    }

    static std::vector<int> &Sounds()
    {
        static std::vector<int> s;
        return s;
    }
    static SURFACE_DATA *Digits() { return &g_SystemSurface[kBattleDigitsImage]; }
    static SURFACE_DATA *Ui() { return &g_SystemSurface[kBattleUiImage]; }

    cFriend left, right;
    VECTOR_CLASS<int> lands;
    std::unique_ptr<cBattleScene> scene;
    int m_nAttack = 0;

private:
    static void RecordSound(int n) { Sounds().push_back(n); }
    VECTOR_CLASS<cLand> m_lands;
    BATTLE_REQUEST m_request;
    cBattleEngine *m_live = nullptr;
    SystemSoundFn m_sound = nullptr;
    int m_fadeSpeed = 0;
};
