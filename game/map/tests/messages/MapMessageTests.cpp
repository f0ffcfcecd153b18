// Kinds 1 and 2 on a map scene with a real device (the windows and pictures
// need surfaces):
// - message IDs through the page runner: an equal measured size updates the
//   window in place (same surface), another size replaces it at the same
//   place in the list, a fixed-size window is always updated in place,
//   erasing also removes the attached picture, an erase without an ID or
//   without a match ends at once; picture IDs likewise;
// - durations at 60 and 30 frames a second for a message and a picture:
//   N frames take N + 1 handler calls; system sound 13 requested when a
//   key-wait opens and again at the decide key; a stage-long one finishes
//   at once and stays;
// - placement worked by hand: places 0-10 with and without following the
//   screen, both screen edges, and the attached picture's places 0-8 with
//   the left and right limits of places 1, 2, 4, 5;
// - button 5 hides and shows a message marked for the A key;
// - a damaged attached-picture index shows the message without a picture
//   (box in a test play).
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "data/Database.h"
#include "data/Event.h"
#include "data/GameFlags.h"
#include "data/Project.h"
#include "data/Stage.h"
#include "game/battle/Party.h"
#include "game/map/EventRunner.h"
#include "game/map/MapScene.h"
#include "game/shell/GameScene.h"
#include "game/shell/GameMenusHooks.h"
#include "game/shell/Input.h"
#include "game/shell/PartyView.h"
#include "game/shell/Thread.h"
#include "game/shell/tests/DrawingFixture.h"

namespace {

using namespace enginetest;

constexpr int kTurnStart = 0;
constexpr int kSeMessage = 13;

// The page runner's engine: counted presents, and the decide key pressed
// at one poll (0: never).
std::atomic<int> g_presents{0};
std::atomic<int> g_polls{0};
std::atomic<int> g_pressAt{0};
void NoWait() {}
void CountPresent() { ++g_presents; }
void ScriptedPoll()
{
    const int n = ++g_polls;
    g_vecInput.At(0).m_wButton = n == g_pressAt.load() ? 1 : 0;
}
int Yes() { return 1; }
const EVENT_ENGINE kScriptedEngine = {&NoWait, &CountPresent, &ScriptedPoll, &Yes, &Yes};

// Kind 1: a message with its text; ints as in the action (new values).
cEventAct Message(const std::string &text, std::initializer_list<std::pair<int, int>> set = {})
{
    cEventAct a;
    a.m_nKind = 1;
    a.m_vecInt.assign(size_t(g_EventActionType[1].nIntCount), 0);
    const int news[][2] = {{0, 3}, {5, 1}, {6, 1}, {8, 30}, {10, 1}, {12, 1}, {17, 1}, {23, 255}, {24, 1}, {25, 100}};
    for (const auto &n : news) a.m_vecInt[size_t(n[0])] = n[1];
    for (const auto &s : set) a.m_vecInt[size_t(s.first)] = s.second;
    a.m_vecStr.assign(1, text);
    return a;
}
cEventAct Picture(std::initializer_list<std::pair<int, int>> set = {})
{
    cEventAct a;
    a.m_nKind = 2;
    a.m_vecInt.assign(size_t(g_EventActionType[2].nIntCount), 0);
    const int news[][2] = {{0, 1}, {11, 255}, {12, 1}, {13, 1}, {14, 100}, {16, 30}};
    for (const auto &n : news) a.m_vecInt[size_t(n[0])] = n[1];
    for (const auto &s : set) a.m_vecInt[size_t(s.first)] = s.second;
    return a;
}

class MapMessageTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        if (HasFatalFailure()) return;
        m_pictures = g_Database.m_vPicture;
        m_stage = g_Stage;
        m_party = g_Party;
        m_fps = g_Game.m_dFpsRate;
        m_fpsInverse = g_Game.m_dFpsInverse;
        m_prevType = g_Game.m_nPrevType;
        ASSERT_TRUE(WritePng("face.png", Picture64()));
        ASSERT_TRUE(WritePng("wide.png", enginetest::Picture(200, 100, 0x4080F0)));
        g_Database.m_vPicture.resize(3);
        g_Database.m_vPicture[1].m_strFile = "face.png";
        g_Database.m_vPicture[2].m_strFile = "wide.png";
        g_Stage = cStage();
        g_Stage.Resize(12, 10);
        g_Party = cParty();
        g_Party.m_vTerm.assign(12, std::string());
        g_Party.m_vGVal.assign(1000, 0);
        InstallPartyView();
        g_Game.m_dFpsRate = 1.0;
        g_Game.m_dFpsInverse = 1.0;
        g_Game.m_nPrevType = kSceneWorldMap;
        g_bTestPlay = 0;
        g_presents = 0;
        g_polls = 0;
        g_pressAt = 0;
        SetEventEngine(&kScriptedEngine);
        map = new cMapScene();
        map->SizeGrids();
        g_lpMapScene = map;
        DrainRequests();
    }
    void TearDown() override
    {
        g_EventThread.Stop();
        DrainRequests();
        delete map;
        g_lpMapScene = nullptr;
        SetEventEngine(nullptr);
        SetPartyView(nullptr);
        g_vecInput.At(0).m_wButton = 0;
        g_Database.m_vPicture = m_pictures;
        g_Stage = m_stage;
        g_Party = m_party;
        g_Game.m_dFpsRate = m_fps;
        g_Game.m_dFpsInverse = m_fpsInverse;
        g_Game.m_nPrevType = m_prevType;
        g_bTestPlay = 0;
        DrawingTest::TearDown();
    }
    static enginetest::Picture Picture64()
    {
        enginetest::Picture p(64, 64, 0xE0A060);
        p.Fill(0, 0, 8, 64, 0x00FF00);
        return p;
    }
    // Runs one page of the actions through the interpreter.
    void Run(std::initializer_list<cEventAct> acts)
    {
        g_Stage.m_vecEvent.clear();
        cEvent e;
        e.m_vecPage.clear();
        cEventPage page;
        page.m_nTrigger = kTurnStart;
        page.m_nArea = 0;
        for (const cEventAct &a : acts) page.m_vecAct.push_back(a);
        e.m_vecPage.push_back(page);
        g_Stage.m_vecEvent.push_back(e);
        map->FireTrigger(nullptr, kTurnStart);
    }
    // Calls the handler of the action on this thread until it finishes:
    // the number of calls. The decide key is down at call pressAt (0: never).
    int Drive(cEventAct &act, int pressAt = 0, std::vector<int> *seCalls = nullptr)
    {
        map->m_lpEventAct = &act;
        map->m_nActStep = 0;
        const auto handler = act.m_nKind == 1 ? &cMapScene::EActMessage : &cMapScene::EActPicture;
        for (int call = 1; call < 100000; ++call) {
            g_vecInput.At(0).m_wButton = call == pressAt ? 1 : 0;
            const int done = (map->*handler)();
            THREAD_REQUEST r;
            while (g_EventThread.TakeRequest(r))
                if (seCalls && r.nKind == REQ_SE && r.nValue == kSeMessage) seCalls->push_back(call);
            if (done) return call;
        }
        return -1;
    }
    static void DrainRequests()
    {
        THREAD_REQUEST r;
        while (g_EventThread.TakeRequest(r)) {
        }
    }
    EVENT_MESSAGE &MessageAt(int i) { return *std::next(map->m_lstMessage.begin(), i); }
    EVENT_PICTURE &PictureAt(int i) { return *std::next(map->m_lstPicture.begin(), i); }
    std::vector<std::string> Texts()
    {
        std::vector<std::string> t;
        for (const EVENT_MESSAGE &m : map->m_lstMessage) t.push_back(m.m_strText);
        return t;
    }

    cMapScene *map = nullptr;

private:
    VECTOR_CLASS<cEdPicture> m_pictures;
    cStage m_stage;
    cParty m_party;
    double m_fps = 1, m_fpsInverse = 1;
    int m_prevType = 0;
};

TEST_F(MapMessageTest, MessageIdsUpdateReplaceAndErase)
{
    g_Party.m_vGVal[7] = 1;
    Run({Message("ab#C7", {{7, 1}, {13, 1}, {14, 5}}), Message("other", {{7, 1}})});
    ASSERT_EQ(map->m_lstMessage.Count(), 2);
    EVENT_MESSAGE *first = &MessageAt(0);
    SURFACE_DATA *surface = first->m_pSurface;
    EXPECT_EQ(first->m_strText, "ab1");
    EXPECT_EQ(map->m_nMessageCur, 1);

    // The same measured size: the same window and surface, the new text.
    g_Party.m_vGVal[7] = 2;
    Run({Message("ab#C7", {{7, 1}, {13, 1}, {14, 5}, {0, 6}})});
    ASSERT_EQ(map->m_lstMessage.Count(), 2);
    EXPECT_EQ(&MessageAt(0), first);
    EXPECT_EQ(MessageAt(0).m_pSurface, surface);
    EXPECT_EQ(MessageAt(0).m_strText, "ab2");
    EXPECT_EQ(MessageAt(0).m_place.nPlace, 6);
    EXPECT_EQ(map->m_nMessageCur, 0);

    // Another size: a new window at the same place in the list.
    Run({Message("a longer text", {{7, 1}, {13, 1}, {14, 5}})});
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a longer text", "other"}));
    EXPECT_EQ(map->m_nMessageCur, 0);
    EXPECT_EQ(map->m_lstMessageSurface.Count(), 2) << "the old surface left the list";

    // A fixed-size window is updated in place whatever the new one asks.
    Run({Message("fixed", {{7, 1}, {13, 1}, {14, 8}, {11, 1}})});
    EVENT_MESSAGE *fixed = &MessageAt(2);
    EXPECT_EQ(fixed->m_nWidth, 482);
    Run({Message("a text of another size", {{7, 1}, {13, 1}, {14, 8}, {11, 0}})});
    ASSERT_EQ(map->m_lstMessage.Count(), 3);
    EXPECT_EQ(&MessageAt(2), fixed);
    EXPECT_EQ(fixed->m_strText, "a text of another size");

    // Erasing ID 5 also removes its picture; the erase ends at once.
    Run({Message("face", {{7, 1}, {13, 1}, {14, 5}, {16, 1}})});
    EXPECT_EQ(map->m_lstPicture.Count(), 1);
    EXPECT_EQ(MessageAt(0).m_pPicture, &PictureAt(0));
    g_presents = 0;
    Run({Message("", {{7, 0}, {13, 1}, {14, 5}, {15, 1}})});
    EXPECT_EQ(g_presents.load(), 1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"other", "a text of another size"}));
    EXPECT_EQ(map->m_lstPicture.Count(), 0);
    EXPECT_EQ(map->m_lstPictureSurface.Count(), 0);

    // An erase without an ID, or of an ID nobody has, ends at once.
    g_presents = 0;
    Run({Message("", {{15, 1}}), Message("", {{13, 1}, {14, 9}, {15, 1}})});
    EXPECT_EQ(g_presents.load(), 2);
    EXPECT_EQ(map->m_lstMessage.Count(), 2);
    EXPECT_EQ(map->m_lstMessageSurface.Count(), 2);
}

TEST_F(MapMessageTest, PictureIdsReplaceAndErase)
{
    Run({Picture({{15, 1}, {1, 1}, {2, 3}}), Picture({{15, 1}, {0, 2}})});
    ASSERT_EQ(map->m_lstPicture.Count(), 2);
    EXPECT_EQ(PictureAt(0).m_nScaledW, 64);
    Run({Picture({{15, 1}, {1, 1}, {2, 3}, {0, 2}})});
    ASSERT_EQ(map->m_lstPicture.Count(), 2);
    EXPECT_EQ(PictureAt(0).m_nScaledW, 200) << "replaced at its place";
    EXPECT_EQ(PictureAt(0).m_nId, 3);
    EXPECT_EQ(map->m_nPictureCur, 0);
    Run({Picture({{1, 1}, {2, 3}, {3, 1}}), Picture({{3, 1}}), Picture({{1, 1}, {2, 4}, {3, 1}})});
    ASSERT_EQ(map->m_lstPicture.Count(), 1);
    EXPECT_EQ(PictureAt(0).m_nScaledW, 200);
    EXPECT_EQ(PictureAt(0).m_bHasId, 0);
    EXPECT_EQ(map->m_lstPictureSurface.Count(), 1);
}

TEST_F(MapMessageTest, DurationsAndTheMessageSound)
{
    struct Case {
        const char *what;
        cEventAct act;
        double rate, inverse;  // fps / 60, 60 / fps
        int calls;
    };
    const Case cases[] = {
        {"message 3 s at 60", Message("t", {{7, 2}, {8, 30}}), 1.0, 1.0, 181},
        {"message 3 s at 30", Message("t", {{7, 2}, {8, 30}}), 0.5, 2.0, 91},
        {"message 0.1 s at 20", Message("t", {{7, 2}, {8, 1}}), 1.0 / 3, 3.0, 3},
        {"picture 180 frames at 60", Picture({{15, 2}, {16, 30}}), 1.0, 1.0, 181},
        {"picture 180 frames at 30", Picture({{15, 2}, {16, 30}}), 0.5, 2.0, 181},
        {"message for the stage", Message("t", {{7, 1}}), 1.0, 1.0, 1},
        {"picture for the stage", Picture({{15, 1}}), 1.0, 1.0, 1},
    };
    for (Case c : cases) {
        g_Game.m_dFpsRate = c.rate;
        g_Game.m_dFpsInverse = c.inverse;
        std::vector<int> se;
        EXPECT_EQ(Drive(c.act, 0, &se), c.calls) << c.what;
        EXPECT_TRUE(se.empty()) << c.what;
    }
    // The two stage-long ones stay.
    EXPECT_EQ(map->m_lstMessage.Count(), 1);
    EXPECT_EQ(map->m_lstPicture.Count(), 1);
    EXPECT_EQ(map->m_lstMessageSurface.Count(), 1);

    // Waiting for the decide key: the sound when it opens and at the key.
    g_Game.m_dFpsRate = g_Game.m_dFpsInverse = 1.0;
    for (cEventAct act : {Message("t", {{16, 1}}), Picture()}) {
        std::vector<int> se;
        EXPECT_EQ(Drive(act, 40, &se), 40);
        EXPECT_EQ(se, (std::vector<int>{1, 40}));
    }
    EXPECT_EQ(map->m_lstMessage.Count(), 1);
    EXPECT_EQ(map->m_lstPicture.Count(), 1) << "the key closed the message with its picture";

    // Through the interpreter: frame counts of the page.
    g_presents = 0;
    g_polls = 0;
    g_pressAt = 10;
    Run({Message("wait", {{7, 0}}), Message("time", {{7, 2}, {8, 1}})});
    EXPECT_EQ(g_presents.load(), 10 + 7);
}

// A message that stays for the stage, marked "Aキーで表示/非表示の切替":
// button 5 in the map's frame hides it and shows it again (the party's
// first display switch). Screenshots MapMessages_AKey_1 .. 3.
TEST_F(MapMessageTest, ButtonFiveHidesAndShowsMarkedMessages)
{
    constexpr uint16_t kButton5 = 1 << 4;
    g_Party.m_bDisplay1 = 1;
    Run({Message("Shown with A", {{0, 6}, {7, 1}, {9, 1}})});
    ASSERT_EQ(map->m_lstMessage.Count(), 1);
    int x = 0, y = 0;
    MessageAt(0).GetPosition(&x, &y);
    const int w = MessageAt(0).m_nWidth, h = MessageAt(0).m_nHeight;
    ASSERT_GT(w, 0);
    // The scene's frame on a phase that does nothing: only the frame's own
    // keys; then the windows over a black screen.
    map->m_nPhase = 33;
    auto frame = [&](uint16_t buttons) {
        g_vecInput.At(0).m_wButton = buttons;
        map->Frame();
        g_vecInput.At(0).m_wButton = 0;
        map->Frame();
        DDFillRect(&g_DD.sdBackBuffer, 0, 0, 640, 480, 0xFF000000);
        map->DrawEventOverlays();
        return CountInk(&g_DD.sdBackBuffer, x, y, w, h, 0xFF000000);
    };
    EXPECT_GT(frame(0), 0);
    ASSERT_TRUE(SaveBackBuffer("MapMessages_AKey_1_Shown"));
    EXPECT_EQ(frame(kButton5), 0);
    EXPECT_EQ(g_Party.m_bDisplay1, 0);
    ASSERT_TRUE(SaveBackBuffer("MapMessages_AKey_2_Hidden"));
    EXPECT_EQ(frame(0), 0);
    EXPECT_GT(frame(kButton5), 0);
    EXPECT_EQ(g_Party.m_bDisplay1, 1);
    ASSERT_TRUE(SaveBackBuffer("MapMessages_AKey_3_ShownAgain"));
    DDEndScene();
}

TEST_F(MapMessageTest, PlacesAndFollowingTheScreen)
{
    // A 100 x 50 object, offsets (10, -20), cell (3, 2); the view moves
    // from (0, 0) to (2, 1) cells between the two frames.
    struct Case {
        int place, follow;
        int x1, y1, x2, y2;
    };
    const int ax[] = {320, 160, 480, 320, 160, 480, 320, 160, 480};
    const int ay[] = {240, 240, 240, 360, 360, 360, 120, 120, 120};
    std::vector<Case> cases;
    for (int p = 0; p < 9; ++p) {
        const int x = ax[p] + 10 - 50, y = ay[p] - 20 - 25;
        cases.push_back({p, 1, x, y, x, y});
        cases.push_back({p, 0, x, y, x - 64, y - 32});
    }
    cases.push_back({9, 1, 106, 44, 106, 44});
    cases.push_back({9, 0, 106, 44, 42, 12});
    cases.push_back({10, 1, 106, 44, 106, 44});
    cases.push_back({10, 0, 106, 44, 42, 12});
    for (const Case &c : cases) {
        EVENT_PLACEMENT place;
        place.nPlace = c.place;
        place.nCellX = 3;
        place.nCellY = 2;
        place.nOffsetX = 10;
        place.nOffsetY = -20;
        place.bScreenFixed = c.follow;
        g_EventView = EVENT_VIEW();
        int x = 0, y = 0;
        place.Position(100, 50, x, y);
        EXPECT_EQ(x, c.x1) << c.place << " follow " << c.follow;
        EXPECT_EQ(y, c.y1) << c.place << " follow " << c.follow;
        g_EventView.nViewX = 64;
        g_EventView.nViewY = 32;
        place.Position(100, 50, x, y);
        EXPECT_EQ(x, c.x2) << c.place << " follow " << c.follow << ", view moved";
        EXPECT_EQ(y, c.y2) << c.place << " follow " << c.follow << ", view moved";
    }
    g_EventView = EVENT_VIEW();

    // Kept on the screen: 638 and 478 are tested, 640 and 480 are the
    // targets.
    struct Edge {
        int offsetX, offsetY, x, y;
    };
    const Edge edges[] = {
        {538, 428, 538, 428},   // right and bottom edges at 638, 478: kept
        {539, 429, 540, 430},   // one further: to 640 - w, 480 - h
        {630, 0, 540, 0},       // x 630, width 100: pulled back to 540
        {-1, -5, 0, 0},         // left and top
    };
    for (const Edge &e : edges) {
        EVENT_PLACEMENT place;
        place.nPlace = 9;
        place.nOffsetX = e.offsetX;
        place.nOffsetY = e.offsetY;
        place.bScreenFixed = 1;
        place.bClamp = 1;
        int x = 0, y = 0;
        place.Position(100, 50, x, y);
        EXPECT_EQ(x, e.x) << e.offsetX;
        EXPECT_EQ(y, e.y) << e.offsetY;
    }

    // Message windows are kept on the screen whatever int 5 says.
    Run({Message("x", {{7, 1}, {0, 9}, {3, 700}, {5, 0}})});
    int x = 0, y = 0;
    MessageAt(0).GetPosition(&x, &y);
    EXPECT_EQ(x, 640 - MessageAt(0).m_nWidth);
}

TEST_F(MapMessageTest, AttachedPicturePlaces)
{
    // A fixed 482 x 66 window in the centre: (79, 207), centre 320.
    struct Case {
        int picture, scale, facePlace;
        int x, y;
    };
    const Case cases[] = {
        {1, 100, 0, 288, 143},  {1, 100, 3, 288, 273},  // above, below: centred
        {1, 100, 1, 167, 143},  {1, 100, 4, 167, 273},  // a quarter in
        {1, 100, 2, 407, 143},  {1, 100, 5, 407, 273},
        {1, 100, 6, 15, 208},   {1, 100, 7, 561, 208},  // beside, centred in height
        {1, 100, 8, 5, 0},      // the offsets alone (5, -3), then kept on the screen
        // A 300 x 150 picture: the left places stop at the window's left
        // edge, the right ones at its right edge.
        {2, 150, 1, 79, 57},    {2, 150, 4, 79, 273},
        {2, 150, 2, 261, 57},   {2, 150, 5, 261, 273},
        // A 600 x 300 picture: wider than the window, centred on it.
        {2, 300, 1, 20, 0},     {2, 300, 5, 20, 180},
    };
    for (const Case &c : cases) {
        map->ReleaseEventOverlays();
        const int offY = c.facePlace == 8 ? -3 : 0;
        const int offX = c.facePlace == 8 ? 5 : 0;
        Run({Message("", {{7, 1}, {0, 0}, {11, 1}, {16, 1}, {17, c.picture}, {18, c.facePlace}, {25, c.scale},
                          {19, offX}, {20, offY}, {24, 0}})});
        ASSERT_EQ(map->m_lstPicture.Count(), 1);
        int wx = 0, wy = 0;
        MessageAt(0).GetPosition(&wx, &wy);
        EXPECT_EQ(wx, 79);
        EXPECT_EQ(wy, 207);
        int x = 0, y = 0;
        PictureAt(0).GetPosition(&x, &y);
        EXPECT_EQ(x, c.x) << "place " << c.facePlace << " picture " << c.picture << " scale " << c.scale;
        EXPECT_EQ(y, c.y) << "place " << c.facePlace << " picture " << c.picture << " scale " << c.scale;
    }
    DDFillRect(&g_DD.sdBackBuffer, 0, 0, 640, 480, 0xFF000000);
    map->ReleaseEventOverlays();
    g_Party.m_vTerm[11] = "3";
    Run({Message("#TURN.", {{7, 1}, {16, 1}, {18, 0}}), Picture({{15, 1}, {0, 2}, {4, 7}})});
    map->DrawEventOverlays();
    ASSERT_TRUE(SaveBackBuffer("MapMessages_Attached"));
    EXPECT_GT(CountInk(&g_DD.sdBackBuffer, 0, 0, 640, 480, 0xFF000000), 64 * 64);
    DDEndScene();
}

// An attached picture outside the picture table: the message shows without
// it (a box in a test play), waits or stays as its duration says, and
// closes without touching another picture.
TEST_F(MapMessageTest, DamagedAttachedPictureStillShowsTheMessage)
{
    for (int testPlay : {0, 1}) {
        g_bTestPlay = testPlay;
        map->ReleaseEventOverlays();
        g_presents = 0;
        Run({Message("x", {{7, 1}, {16, 1}, {17, 3}}), Message("y", {{7, 1}, {16, 1}, {17, -1}})});
        EXPECT_EQ(Texts(), (std::vector<std::string>{"x", "y"})) << testPlay;
        EXPECT_EQ(map->m_lstPicture.Count(), 0);
        for (const EVENT_MESSAGE &m : map->m_lstMessage) EXPECT_EQ(m.m_pPicture, nullptr);
        EXPECT_EQ(g_presents.load(), 2);
    }
    EXPECT_EQ(boxes_.calls.size(), 2u);
    if (!boxes_.calls.empty()) {
        EXPECT_EQ(boxes_.calls[0].text.rfind("イベントエラー！", 0), 0u);
    }
    EXPECT_TRUE(closes_.calls().empty());
    // A key-wait one: shown until the decide key, then gone; a picture of
    // another action stays.
    g_bTestPlay = 0;
    map->ReleaseEventOverlays();
    Run({Picture({{15, 1}})});
    ASSERT_EQ(map->m_lstPicture.Count(), 1);
    cEventAct wait = Message("z", {{7, 0}, {16, 1}, {17, 7}});
    EXPECT_EQ(Drive(wait, 3), 3);
    EXPECT_EQ(map->m_lstMessage.Count(), 0);
    EXPECT_EQ(map->m_lstPicture.Count(), 1);
}

}  // namespace
