// The animation sequencer.
// Cases (table of sequences and the frames Step returns): a loop through -2,
// a hold through -1, a jump through -3 that shows the new sequence's first
// frame at once and then for its hold, zero holds (an entry reached by a
// step shows one tick, the first entry after a start none). Also: no
// sequences give frame 0 without a report; the flag of the showing entry
// refuses an unforced switch and not a forced one; SetEntries restarts at
// sequence 0; running past a sequence's end and jumping to a missing
// sequence are reported to the report file and post WM_CLOSE (the close of
// shared code) instead of reading outside the vectors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AnimSeq.h"
#include "data/Report.h"
#include "data/tests/TestSupport.h"

namespace {

using testsupport::CloseRecorder;
using testsupport::ReadAll;
using testsupport::TempFolder;

ANIM_SEQUENCE Seq(std::initializer_list<ANIM_SEQ_ENTRY> entries)
{
    ANIM_SEQUENCE s;
    for (const ANIM_SEQ_ENTRY &e : entries)
        s.push_back(e);
    return s;
}

VECTOR_CLASS<ANIM_SEQUENCE> List(std::initializer_list<ANIM_SEQUENCE> sequences)
{
    VECTOR_CLASS<ANIM_SEQUENCE> list;
    for (const ANIM_SEQUENCE &s : sequences)
        list.push_back(s);
    return list;
}

std::vector<int> StepFrames(ANIM_SEQ_CLASS &anim, int steps)
{
    std::vector<int> frames;
    for (int i = 0; i < steps; ++i)
        frames.push_back(anim.Step());
    return frames;
}

class AnimSeqTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_szReportFile[0] = '\0';
        ASSERT_EQ(CreateReportFile("Report_Editor.txt"), 1);
    }
    void TearDown() override { g_szReportFile[0] = '\0'; }

    TempFolder folder;
    CloseRecorder closes;
};

TEST_F(AnimSeqTest, FramesOfEachControlCode)
{
    struct Case {
        const char *name;
        VECTOR_CLASS<ANIM_SEQUENCE> list;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {"loop", List({Seq({{5, 2, 0}, {6, 1, 0}, {-2, 0, 0}})}), {5, 5, 6, 5, 5, 6, 5}},
        {"hold", List({Seq({{5, 1, 0}, {6, 1, 0}, {-1, 0, 0}})}), {5, 6, 6, 6, 6}},
        {"jump", List({Seq({{5, 1, 0}, {-3, 1, 0}}), Seq({{7, 2, 0}, {8, 1, 0}, {-2, 0, 0}})}),
         {5, 7, 7, 7, 8, 7, 7}},
        // A hold of 0 shows an entry reached by stepping for one tick, but the
        // first entry after a start is passed over at once (its counter starts
        // at 0, and so does a jumped-to sequence's).
        {"zero holds", List({Seq({{5, 0, 0}, {6, 0, 0}, {-2, 0, 0}})}), {6, 5, 6, 5}},
        {"jump back and forth", List({Seq({{1, 1, 0}, {-3, 1, 0}}), Seq({{2, 0, 0}, {-3, 0, 0}})}),
         {1, 2, 1, 1, 2, 1, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ANIM_SEQ_CLASS anim;
        anim.SetEntries(c.list);
        EXPECT_EQ(StepFrames(anim, static_cast<int>(c.frames.size())), c.frames);
    }
    EXPECT_TRUE(closes.calls().empty());
    EXPECT_EQ(ReadAll("Report_Editor.txt"), "");
}

TEST_F(AnimSeqTest, NoSequences)
{
    ANIM_SEQ_CLASS anim;
    EXPECT_EQ(anim.Step(), 0);
    EXPECT_EQ(anim.GetFrame(), 0);
    EXPECT_EQ(anim.SetSequence(0, 0), 1);
    EXPECT_EQ(anim.Step(), 0);
    EXPECT_TRUE(closes.calls().empty());
}

TEST_F(AnimSeqTest, FlagRefusesAnUnforcedSwitch)
{
    ANIM_SEQ_CLASS anim;
    anim.SetEntries(List({Seq({{5, 2, 1}, {6, 2, 0}, {-2, 0, 0}}), Seq({{9, 1, 0}, {-1, 0, 0}})}));
    EXPECT_EQ(anim.Step(), 5);
    EXPECT_EQ(anim.SetSequence(1, 0), 0);  // entry 5 carries the flag
    EXPECT_EQ(anim.m_nSequence, 0);
    EXPECT_EQ(anim.Step(), 5);             // nothing changed: second tick of 5
    EXPECT_EQ(anim.Step(), 6);
    EXPECT_EQ(anim.SetSequence(1, 0), 1);  // entry 6 has no flag
    EXPECT_EQ(anim.GetFrame(), 9);
    EXPECT_EQ(anim.Step(), 9);

    anim.SetSequence(0, 1);
    EXPECT_EQ(anim.Step(), 5);
    EXPECT_EQ(anim.SetSequence(1, 1), 1);  // forced
    EXPECT_EQ(anim.m_nSequence, 1);
    EXPECT_EQ(anim.m_nPos, 0);
    EXPECT_EQ(anim.m_nCount, 0);

    // SetEntries starts again at sequence 0, entry 0.
    anim.SetEntries(List({Seq({{3, 1, 0}, {-1, 0, 0}})}));
    EXPECT_EQ(anim.m_nSequence, 0);
    EXPECT_EQ(anim.GetFrame(), 3);
    EXPECT_EQ(anim.m_vSequence.size(), 1u);
    EXPECT_TRUE(closes.calls().empty());
}

TEST_F(AnimSeqTest, RunningPastTheEndIsReported)
{
    ANIM_SEQ_CLASS anim;
    anim.SetEntries(List({Seq({{5, 1, 0}, {6, 1, 0}})}));  // no control code at the end
    EXPECT_EQ(anim.Step(), 5);
    EXPECT_EQ(anim.Step(), 6);
    EXPECT_TRUE(closes.calls().empty());
    EXPECT_EQ(anim.Step(), 5);  // entry 2 does not exist: entry 0 stands in
    ASSERT_FALSE(closes.calls().empty());
    for (CloseReaction how : closes.calls())
        EXPECT_EQ(how, CloseReaction::PostCloseMessage);
    EXPECT_EQ(ReadAll("Report_Editor.txt").rfind("err V[2] ( 2 , 12 )", 0), 0u);
}

TEST_F(AnimSeqTest, JumpToAMissingSequenceIsReported)
{
    ANIM_SEQ_CLASS anim;
    anim.SetEntries(List({Seq({{5, 1, 0}, {-3, 4, 0}}), Seq({{7, 1, 0}, {-2, 0, 0}})}));
    EXPECT_EQ(anim.Step(), 5);
    EXPECT_EQ(anim.Step(), 5);  // sequence 4 does not exist: sequence 0 stands in
    ASSERT_FALSE(closes.calls().empty());
    EXPECT_EQ(closes.calls()[0], CloseReaction::PostCloseMessage);
    EXPECT_EQ(ReadAll("Report_Editor.txt").rfind("err V[4] ( 2 , 24 )", 0), 0u);

    const ANIM_SEQUENCE &fallback = anim.GetSequence(-1);
    EXPECT_EQ(&fallback, &anim.m_vSequence[0]);
}

}  // namespace
