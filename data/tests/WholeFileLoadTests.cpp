// Records loaded from files of their own (System.dat, a stage, the world map,
// the initial event, the editor and test-play settings).
//  - a damaged file (cut short at several places) fails the load and leaves
//    the record exactly as it was, including the 55 terms of cSystem and the
//    window positions cEditConfig keeps outside its field list
//  - a missing file leaves it too; a good file replaces it whole
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/Database.h"
#include "data/EditConfig.h"
#include "data/Event.h"
#include "data/Stage.h"
#include "data/System.h"
#include "data/WorldMap.h"
#include "data/tests/TestBytes.h"
#include "tests/common/TempDir.h"

namespace {

using Bytes = std::vector<unsigned char>;

class WholeFileLoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateReportFile("report.txt");
        g_bConvert = 0;
        g_Database.SetDefault();
    }
    void TearDown() override { g_Database.SetDefault(); }

    // Saves `saved`, then loads cut-short copies of that file into `kept`
    // (which differs from `saved`): every load fails and `kept` stays equal
    // to its own copy. Finally the whole file loads and `kept` equals `saved`.
    template <class R>
    void CheckKeptOnDamage(const R &saved, R &kept, const std::function<bool(const R &, const R &)> &same)
    {
        R mutableSaved = saved;
        ASSERT_EQ(1, mutableSaved.Save("whole.dat"));
        const Bytes full = TempDir::ReadBytes("whole.dat");
        ASSERT_GT(full.size(), 12u);
        const R before = kept;
        for (size_t cut : {size_t(8), full.size() / 3, full.size() / 2, full.size() - 1}) {
            TempDir::WriteBytes("cut.dat", Bytes(full.begin(), full.begin() + cut));
            EXPECT_EQ(0, kept.Load("cut.dat")) << "cut at " << cut;
            EXPECT_TRUE(DataReadFailed());
            EXPECT_TRUE(same(kept, before)) << "cut at " << cut;
        }
        EXPECT_EQ(0, kept.Load("missing.dat"));
        EXPECT_TRUE(same(kept, before));
        EXPECT_EQ(1, kept.Load("whole.dat"));
        EXPECT_TRUE(same(kept, saved));
    }

    TempDir m_dir;
    BoxRecorder m_boxes;
};

template <class R>
bool SameFields(const R &a, const R &b) { return a.Compare(b) == 1; }

TEST_F(WholeFileLoadTest, SystemKeepsItsTerms)
{
    cSystem saved;
    saved.m_vecTerm[3] = "saved";
    cSystem kept;
    kept.m_vecTerm[3] = "kept";
    CheckKeptOnDamage<cSystem>(saved, kept, &SameFields<cSystem>);
    EXPECT_EQ(static_cast<size_t>(kSystemTermCount), kept.m_vecTerm.size());
}

TEST_F(WholeFileLoadTest, StageWorldMapAndEvent)
{
    cStage savedStage, keptStage;
    savedStage.m_strName = "saved";
    savedStage.Resize(4, 3);
    keptStage.m_strName = "kept";
    CheckKeptOnDamage<cStage>(savedStage, keptStage, &SameFields<cStage>);

    cWorldMap savedMap, keptMap;
    savedMap.m_strName = "saved";
    keptMap.m_strName = "kept";
    CheckKeptOnDamage<cWorldMap>(savedMap, keptMap, &SameFields<cWorldMap>);

    cEvent savedEvent, keptEvent;
    savedEvent.m_strName = "saved";
    keptEvent.m_strName = "kept";
    CheckKeptOnDamage<cEvent>(savedEvent, keptEvent, &SameFields<cEvent>);
}

TEST_F(WholeFileLoadTest, EditorSettingsKeepTheirWindowPositions)
{
    cEditConfig saved, kept;
    saved.m_strLastStage = "data\\stg\\a.stg2";
    saved.m_aWndPos[2].Set(10, 20, 300, 200);
    kept.m_strLastStage = "data\\stg\\b.stg2";
    kept.m_aWndPos[2].Set(1, 2, 30, 40);
    const auto same = [](const cEditConfig &a, const cEditConfig &b) {
        if (a.Compare(b) != 1) return false;
        for (int i = 0; i < kEditWindowCount; ++i) {
            if (a.m_aWndPos[i].Compare(b.m_aWndPos[i]) != 1) return false;
        }
        return true;
    };
    CheckKeptOnDamage<cEditConfig>(saved, kept, same);

    cTestPlay savedPlay, keptPlay;
    savedPlay.m_strGamePath = "saved.exe";
    keptPlay.m_strGamePath = "kept.exe";
    CheckKeptOnDamage<cTestPlay>(savedPlay, keptPlay, &SameFields<cTestPlay>);
}

}  // namespace
