#pragma once
// The map scene's phases one frame at a time with scripted keys, on the
// device-less scene of EventFixture: the system settings and the roster are
// put back after each test, every trigger code for which a page presented a
// frame is recorded in order (Fired), and the sound effects that reached the
// recording window are read back (Sounds).
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "data/Friend.h"
#include "data/System.h"
#include "game/map/EventActionsUnits.h"
#include "game/map/tests/events/EventFixture.h"
#include "game/shell/Input.h"

namespace eventtest {

inline std::vector<int> &Fired()
{
    static std::vector<int> list;
    return list;
}
inline void RecordPresent()
{
    if (g_lpMapScene) Fired().push_back(g_lpMapScene->m_nTriggerCode);
}

constexpr uint16_t kB1 = 1, kB2 = 2, kB3 = 4, kB8 = 128;

class MapPhaseTest : public EventSceneTest {
protected:
    void SetUp() override
    {
        EventSceneTest::SetUp();
        system_ = g_System;
        for (cFriend &f : g_vecRoster) roster_.push_back(f);
        for (cFriend &f : g_vecRoster) {
            f.SetDefault();
            f.m_nClass = 0;
        }
        engine_ = eventtest::kCountingEngine;
        engine_.present = &RecordPresent;
        SetEventEngine(&engine_);
        Fired().clear();
        map->m_nStartGroup = 1;
        g_lstGuestFriend.clear();
    }
    void TearDown() override
    {
        g_System = system_;
        for (size_t i = 0; i < roster_.size(); ++i) g_vecRoster[i] = roster_[i];
        g_lstGuestFriend.clear();
        EventSceneTest::TearDown();
    }
    // One frame of the current phase with these keys freshly pressed.
    void Step(uint16_t buttons = 0, uint16_t direction = 0)
    {
        INPUT_STATE &in = g_vecInput.At(0);
        in.m_wButton = buttons;
        in.m_wDirection = direction;
        (map->*cMapScene::kPhases[map->m_nPhase])();
        in.m_wButton = 0;
        in.m_wDirection = 0;
    }
    void Go(int phase, int step = 0)
    {
        map->m_nPhase = phase;
        map->m_nStep = step;
    }
    // Sound effects played since the last call.
    std::vector<int> Sounds()
    {
        std::vector<int> ids;
        for (const eventtest::WindowCommand &c : Commands())
            if (c.message == WM_PLAY_SE) ids.push_back(int(c.wParam));
        Commands().clear();
        return ids;
    }
    // A page of every code with one marked action.
    void PagesFor(std::initializer_list<int> codes)
    {
        for (int code : codes) AddEvent(0, 9, {Page(code, {Mark(code + 1)})});
    }
    cFriend &Roster(int slot, const char *name)
    {
        cFriend &f = g_vecRoster[size_t(slot)];
        f.m_nClass = kClass;
        f.m_strName = name;
        return f;
    }
    const CURSOR_MEMORY &Cur() { return *g_MapCursor.m_lpCurrent; }
    void CursorTo(int x, int y) { map->SetCursorCell(x, y); }

    cSystem system_;
    std::vector<cFriend> roster_;
    EVENT_ENGINE engine_{};
};

}  // namespace eventtest
