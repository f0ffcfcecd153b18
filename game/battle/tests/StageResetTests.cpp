// The roster's resets between stages: the preparation's ClearMapState and
// the world map's ResetAfterStage (recovery, and the defeated mark by the
// system's "revive after clear" switch).
#include <gtest/gtest.h>

#include "data/Project.h"
#include "data/System.h"
#include "game/battle/UnitDatabase.h"
#include "game/battle/Unit.h"
#include "game/battle/tests/UnitFixture.h"

namespace {

class StageServicesTest : public UnitFixture {
protected:
    cFriend Used()
    {
        cFriend f = MakeAlly();
        UnitOnMap(f) = UnitPosLocked(f) = UnitActed(f) = UnitDefeated(f) = 1;
        UnitCurrentHp(f) = 2;
        return f;
    }
};

TEST_F(StageServicesTest, ClearMapStateLeavesHpAndTheDefeatedMark)
{
    cFriend f = Used();
    f.ClearMapState();
    EXPECT_EQ(0, UnitOnMap(f));
    EXPECT_EQ(0, UnitPosLocked(f));
    EXPECT_EQ(0, UnitActed(f));
    EXPECT_EQ(1, UnitDefeated(f));
    EXPECT_EQ(2, UnitCurrentHp(f));
}

TEST_F(StageServicesTest, ResetAfterStageRecoversAndRevivesBySwitch)
{
    const int saved = g_System.m_bReviveAfterClear;
    for (int revive : {0, 1}) {
        g_System.m_bReviveAfterClear = revive;
        cFriend f = Used();
        f.ResetAfterStage();
        EXPECT_EQ(0, UnitOnMap(f));
        EXPECT_EQ(0, UnitActed(f));
        EXPECT_EQ(10, UnitCurrentHp(f));
        EXPECT_EQ(revive ? 0 : 1, UnitDefeated(f)) << "revive after clear " << revive;
    }
    g_System.m_bReviveAfterClear = saved;
}

}  // namespace
