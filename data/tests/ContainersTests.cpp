// Checked containers. A failed access is seen three ways: the report line
// (and trace line), the close reaction recorded by the seam, and the element
// handed back.
//  - vector At(-1) and At(3) of three elements: element 0 comes back;
//    At(2) reports nothing
//  - empty vector At(0): the default element, size of the element type
//  - list At(5) of two elements: the same default object twice; writes stay
//  - close policy: program-wide reaction, a component scope overriding it
//    (nested, restored), and the real default seam on a real window
//  - EraseAt/Remove/InsertBefore/InsertAt on and beyond the edges
//  - IterAt, Fill, ShiftRight, equality of int vectors and vectors of them
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data/Containers.h"
#include "data/tests/TestSupport.h"

using testsupport::CloseRecorder;
using testsupport::ReadAll;
using testsupport::TempFolder;

namespace {

struct Record {
    int value = 7;
    char name[10] = "rec";
    double weight = 1.5;
};

std::string Expected(char kind, int index, int count, size_t size)
{
    char text[64];
    std::snprintf(text, sizeof text, "err %c[%d] ( %d , %d )", kind, index, count, static_cast<int>(size));
    return text;
}

class ContainersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, CreateReportFile("report.txt"));
        SetEcLog(1, "ec.txt");
        g_bEcLogStarted = 0;
        SetProgramCloseReaction(CloseReaction::DestroyMainWindow);
    }
    void TearDown() override
    {
        SetProgramCloseReaction(CloseReaction::PostCloseMessage);
        SetEcLog(0, "");
        g_bEcLogStarted = 0;
        g_szReportFile[0] = '\0';
    }
    // Report lines written so far (each ends in CR LF on disk).
    std::string Reported() { return ReadAll("report.txt"); }
    std::string Traced() { return ReadAll("ec.txt"); }

    TempFolder folder;
    CloseRecorder closes;
};

}  // namespace

TEST_F(ContainersTest, VectorOutsideReportsClosesAndReturnsElementZero)
{
    VECTOR_CLASS<int> v = {10, 20, 30};
    int &low = v.At(-1);
    EXPECT_EQ(&v[0], &low);
    int &high = v.At(3);
    EXPECT_EQ(&v[0], &high);
    const std::string lines = "err V[-1] ( 3 , 4 )\r\nerr V[3] ( 3 , 4 )\r\n";
    EXPECT_EQ(lines, Reported());
    EXPECT_EQ(lines, Traced());
    ASSERT_EQ(2u, closes.calls().size());
    EXPECT_EQ(CloseReaction::DestroyMainWindow, closes.calls()[0]);

    EXPECT_EQ(30, v.At(2));  // the last element, no report
    EXPECT_EQ(lines, Reported());
    EXPECT_EQ(2u, closes.calls().size());

    // Writing through the failed access changes element 0.
    v.At(99) = 11;
    EXPECT_EQ(11, v[0]);
}

TEST_F(ContainersTest, EmptyVectorReturnsTheDefaultElement)
{
    VECTOR_CLASS<Record> v;
    Record &r = v.At(0);
    EXPECT_EQ(&ContainerDefaultElement<Record>(), &r);
    EXPECT_EQ(7, r.value);
    EXPECT_EQ(Expected('V', 0, 0, sizeof(Record)) + "\r\n", Reported());
    ASSERT_EQ(1u, closes.calls().size());
    EXPECT_TRUE(v.empty());  // nothing was added
}

TEST_F(ContainersTest, ListOutsideReturnsTheSameDefaultTwice)
{
    LIST_CLASS<Record> list;
    list.push_back(Record());
    list.push_back(Record());
    list.back().value = 2;
    EXPECT_EQ(2, list.At(1).value);
    EXPECT_EQ("", Reported());

    Record &first = list.At(5);
    first.value = 99;  // the shared default keeps the write
    Record &second = list.At(5);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(99, second.value);
    EXPECT_EQ(2u, list.size());
    const std::string line = Expected('L', 5, 2, sizeof(Record)) + "\r\n";
    EXPECT_EQ(line + line, Reported());
    EXPECT_EQ(line + line, Traced());
    EXPECT_EQ(2u, closes.calls().size());
    first.value = 7;

    LIST_CLASS<int> ints;
    EXPECT_EQ(&ContainerDefaultElement<int>(), &ints.At(-1));
    EXPECT_EQ(line + line + "err L[-1] ( 0 , 4 )\r\n", Reported());
}

TEST_F(ContainersTest, ClosePolicyIsChosenPerProgramAndComponent)
{
    VECTOR_CLASS<int> v = {1};
    v.At(1);  // the editor's own code
    {
        CloseReactionScope shared(CloseReaction::PostCloseMessage);  // e.g. the music component
        EXPECT_EQ(CloseReaction::PostCloseMessage, CurrentCloseReaction());
        v.At(1);
        {
            CloseReactionScope inner(CloseReaction::DestroyMainWindow);
            v.At(1);
        }
        v.At(1);
    }
    v.At(1);
    SetProgramCloseReaction(CloseReaction::PostCloseMessage);  // the game
    v.At(1);

    const std::vector<CloseReaction> expected = {
        CloseReaction::DestroyMainWindow, CloseReaction::PostCloseMessage,
        CloseReaction::DestroyMainWindow, CloseReaction::PostCloseMessage,
        CloseReaction::DestroyMainWindow, CloseReaction::PostCloseMessage,
    };
    EXPECT_EQ(expected, closes.calls());
}

namespace {
LRESULT CALLBACK QuietProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    return DefWindowProcA(hwnd, msg, wp, lp);
}
}  // namespace

// The default seam really ends the window: destroyed at once, or a WM_CLOSE
// waiting in the queue.
TEST(CloseMainWindowSeam, DefaultDestroysOrPostsClose)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = QuietProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "QmContainersTestMain";
    RegisterClassA(&wc);
    HWND saved = g_hMainWnd;

    g_hMainWnd = CreateWindowA(wc.lpszClassName, "main", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                               nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(nullptr, g_hMainWnd);
    EXPECT_NE(0, CloseMainWindow(CloseReaction::PostCloseMessage));
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, g_hMainWnd, WM_CLOSE, WM_CLOSE, PM_REMOVE));
    EXPECT_TRUE(IsWindow(g_hMainWnd));

    EXPECT_NE(0, CloseMainWindow(CloseReaction::DestroyMainWindow));
    EXPECT_FALSE(IsWindow(g_hMainWnd));

    g_hMainWnd = nullptr;  // no main window yet: nothing to do
    EXPECT_EQ(0, CloseMainWindow(CloseReaction::PostCloseMessage));
    g_hMainWnd = saved;
}

TEST_F(ContainersTest, EraseRemoveAndInsertAtTheEdges)
{
    VECTOR_CLASS<int> v = {1, 2, 3};
    EXPECT_EQ(0, v.EraseAt(-1));
    EXPECT_EQ(0, v.EraseAt(3));
    int outside = 2;
    EXPECT_EQ(0, v.Remove(&outside));
    EXPECT_EQ(0, v.InsertBefore(&outside, 9));
    EXPECT_EQ((VECTOR_CLASS<int>{1, 2, 3}), v);

    EXPECT_EQ(1, v.Remove(&v[1]));
    EXPECT_EQ((VECTOR_CLASS<int>{1, 3}), v);
    EXPECT_EQ(1, v.InsertBefore(&v[1], v[0]));  // a value from the vector itself
    EXPECT_EQ((VECTOR_CLASS<int>{1, 1, 3}), v);
    EXPECT_EQ(1, v.EraseAt(0));
    EXPECT_EQ((VECTOR_CLASS<int>{1, 3}), v);

    struct Case {
        int index;
        VECTOR_CLASS<int> after;
    } cases[] = {
        {0, {5, 1, 3}},   // before the first
        {1, {1, 5, 3}},
        {2, {1, 3, 5}},   // at the end: appended
        {-1, {1, 3, 5}},  // negative: appended
        {99, {1, 3, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        VECTOR_CLASS<int> w = v;
        w.InsertAt(c.index, 5);
        EXPECT_EQ(c.after, w);
    }
    VECTOR_CLASS<int> empty;
    empty.InsertAt(0, 4);
    EXPECT_EQ((VECTOR_CLASS<int>{4}), empty);

    EXPECT_EQ("", Reported());  // none of these report
    EXPECT_TRUE(closes.calls().empty());
}

TEST_F(ContainersTest, IterFillShiftAndEquality)
{
    VECTOR_CLASS<int> v = {10, 20, 30, 40};
    EXPECT_EQ(30, *v.IterAt(2));
    EXPECT_EQ(v.end(), v.IterAt(4));
    EXPECT_EQ("", Reported());
    EXPECT_EQ(v.end(), v.IterAt(5));
    EXPECT_EQ("err V[5] ( 4 , 4 )\r\n", Reported());
    EXPECT_EQ(1u, closes.calls().size());

    struct Case {
        int index;
        VECTOR_CLASS<int> after;
    } shifts[] = {
        {1, {10, 20, 20, 30}},
        {0, {10, 10, 20, 30}},
        {3, {10, 20, 30, 40}},  // i >= count - 1: nothing
        {-1, {10, 20, 30, 40}},
    };
    for (const Case &c : shifts) {
        SCOPED_TRACE(c.index);
        VECTOR_CLASS<int> w = v;
        w.ShiftRight(c.index);
        EXPECT_EQ(c.after, w);
    }

    VECTOR_CLASS<int> filled = v;
    filled.Fill(-3);
    EXPECT_EQ((VECTOR_CLASS<int>{-3, -3, -3, -3}), filled);

    EXPECT_FALSE((VECTOR_CLASS<int>{1, 2}) == (VECTOR_CLASS<int>{1, 2, 3}));
    EXPECT_FALSE((VECTOR_CLASS<int>{1, 2}) == (VECTOR_CLASS<int>{1, 3}));
    EXPECT_TRUE(VECTOR_CLASS<int>() == VECTOR_CLASS<int>());
    VECTOR_CLASS<VECTOR_CLASS<int>> a = {{1, 2}, {}}, b = {{1, 2}, {}}, c = {{1, 2}, {0}};
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    EXPECT_FALSE((a == VECTOR_CLASS<VECTOR_CLASS<int>>{{1, 2}}));
}
