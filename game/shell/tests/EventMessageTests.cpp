// Event messages, pictures and message codes, and the frame that shows the
// engine's drawing together.
//  - Message codes (table) against a party view with variables and terms.
//  - Message sizes; placement: clamp, screen-fixed stage place, map places
//    that keep their place while the view scrolls.
//  - A picture scaled at place 0, a face beside a narrow message, the
//    display switch.
//  - A boxed message against the same window drawn straight into the back
//    buffer (screens\message_window.png).
//  - One composed frame saved under screens\drawing_frame.png.
#include <algorithm>
#include <map>

#include "data/Class.h"
#include "data/Database.h"
#include "data/Project.h"
#include "game/shell/CharaTexture.h"
#include "game/shell/Effects.h"
#include "game/shell/EventMessage.h"
#include "game/shell/EventPicture.h"
#include "game/shell/FpsBox.h"
#include "game/shell/MessageCodes.h"
#include "game/shell/PartyView.h"
#include "game/shell/tests/DrawingFixture.h"

using namespace enginetest;

namespace {

// Fixed party data for message codes: common variables 5, 12 and 999 (0 for any other), terms 6
// and 11 (empty otherwise), and the display switch that messages read in Frame.
class TestParty : public PARTY_VIEW {
public:
    int32_t GetCommonValue(int n) const override
    {
        auto it = values.find(n);
        return it == values.end() ? 0 : it->second;
    }
    // Term 6 itself holds "#C5". The cases show that a term's text is inserted as is and never
    // expanded again.
    std::string GetTerm(int n) const override { return n == 6 ? "リーダー#C5" : n == 11 ? "3" : ""; }
    int GetFirstDisplaySwitch() const override { return displaySwitch; }
    std::map<int, int32_t> values = {{5, 42}, {12, 7}, {999, -3}};
    int displaySwitch = 0;
};

// Installs the view for the scope's lifetime and clears it on exit, so it is cleared even when an
// ASSERT leaves the test early.
class PartyScope {
public:
    explicit PartyScope(const PARTY_VIEW &view) { SetPartyView(&view); }
    ~PartyScope() { SetPartyView(nullptr); }
};

TEST(MessageCodes, ReplaceVariablesAndTerms)
{
    TestParty party;
    PartyScope scope(party);
    // "_n" pads to n places with spaces, "z" pads with zeros and "p" adds a plus sign. For 999 the
    // sign comes before the padding: "#C999_3" gives "-  3". A "." ends a code. Variables 0 and
    // 1000 and over stay as text.
    const struct {
        const char *in, *out;
    } cases[] = {
        {"#C5", "42"},           {"#C5_4", "  42"},       {"#C5_4Z", "0042"},
        {"#C5_P.x", "+42x"},     {"#c5 ok", "42 ok"},     {"#C0", "#C0"},
        {"#C1000", "#C1000"},    {"#C12abc", "7"},        {"#C999_3", "-  3"},
        {"#C99999999999", "#C99999999999"},
        {"#leader", "リーダー#C5"}, {"#LEADER.!", "リーダー#C5!"}, {"#LEADERS", "#LEADERS"},
        {"#TURN", "3"},          {"#BEFORE", ""},         {"#P12.a", "#P12.a"},
        {"文#C5字", "文42字"},    {"# C5", "# C5"},        {"100%#", "100%#"},
        // The last option digit counts; "z" and "p" in either case and order.
        {"#C5_34.", "  42"},     {"#C5_43.", " 42"},      {"#C5_3zp.", "+042"},
        {"#C5_Pz3.", "+042"},    {"#C999_4z.", "-0003"},  {"#C999_p.", "-3"},
        {"#C12_2.#C12_z.", " 77"},
        // "#C" or "#P" without a digit begins a name: "#CHARA." is a term.
        {"#CHARA.x", "x"},       {"#chara", ""},          {"#Cx.", "#Cx."},
        {"#C", "#C"},            {"#turn.回", "3回"},      {"回#TURN.", "回3"},
        {"#p5.", "#p5."},        {"#PX.", "#PX."},        {"#UNKNOWN.", "#UNKNOWN."},
    };
    // Each case is expanded in place on its own copy of the input.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        std::string text = c.in;
        ExpandMessageCodes(text);
        EXPECT_EQ(c.out, text);
    }
}

TEST(EventPlacementRules, ClampAndViewFollowing)
{
    // Screen cell with offset 600 for an object 100 wide: the clamp pulls x back to 540 = 640 −
    // 100.
    EVENT_PLACEMENT clamped;
    clamped.nPlace = kPlaceScreenCell;
    clamped.nOffsetX = 600;
    clamped.bScreenFixed = 1;
    clamped.bClamp = 1;
    int x = 0, y = 0;
    clamped.Position(100, 50, x, y);
    EXPECT_EQ(540, x);
    EXPECT_EQ(0, y);

    // The view is reset so the scroll below starts from 0.
    g_EventView = EVENT_VIEW();
    EVENT_PLACEMENT fixedStage;
    fixedStage.nPlace = kPlaceStageCell;
    fixedStage.nCellX = 5;
    fixedStage.bScreenFixed = 1;
    EVENT_PLACEMENT onMap;
    onMap.nPlace = kPlaceCentre;
    // Stage cell 5 fixed to the screen lands at x 160. The centred 100 × 50 object lands at (270,
    // 215) = ((640 − 100) / 2, (480 − 50) / 2).
    fixedStage.Position(10, 10, x, y);
    EXPECT_EQ(160, x);
    onMap.Position(100, 50, x, y);
    EXPECT_EQ(270, x);
    EXPECT_EQ(215, y);
    // Scrolling the view 64 to the right leaves the screen-fixed place at 160 and moves the map
    // place to 270 − 64 = 206.
    g_EventView.nViewX = 64;
    fixedStage.Position(10, 10, x, y);
    EXPECT_EQ(160, x) << "screen-fixed stays";
    onMap.Position(100, 50, x, y);
    EXPECT_EQ(206, x) << "keeps its place on the map";
    g_EventView = EVENT_VIEW();
}

// Replaces the database picture list with three entries: 1 is a 64 × 64 face with green in its
// left 8 columns, 2 is a 200 × 100 blue picture, and 0 is left for the missing-file case. Every
// event object here shares surfaces_ and infos_.
class EventDrawingTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        savedPictures_ = g_Database.m_vPicture;
        g_Database.m_vPicture.resize(3);
        Picture face(64, 64, 0xE0A060);
        face.Fill(0, 0, 8, 64, 0x00FF00);
        ASSERT_TRUE(WritePng("face.png", face));
        ASSERT_TRUE(WritePng("wide.png", Picture(200, 100, 0x4080F0)));
        g_Database.m_vPicture[1].m_strFile = "face.png";
        g_Database.m_vPicture[2].m_strFile = "wide.png";
    }
    void TearDown() override
    {
        // Surfaces go before the database is restored and before EngineTest's teardown, which
        // expects only the engine's own two surfaces in the list.
        ReleaseSurfaceList();
        g_Database.m_vPicture = savedPictures_;
        DrawingTest::TearDown();
    }
    void ReleaseSurfaceList()
    {
        for (SURFACE_DATA &sd : surfaces_) DDReleaseSurface(&sd);
        surfaces_.clear();
        infos_.clear();
    }
    LIST_CLASS<SURFACE_DATA> surfaces_;
    LIST_CLASS<SURFACE_INFO> infos_;
    VECTOR_CLASS<cEdPicture> savedPictures_;
};

TEST_F(EventDrawingTest, MessagesAreSizedToTheirTextOrFixed)
{
    int w = 0, h = 0;
    // Mode 1 gives a fixed 482 × 66 whatever the text; mode 0 sizes to the text: "abc" gives 50 ×
    // 18.
    MeasureMessageBox(1, "whatever\nit says", &w, &h);
    EXPECT_EQ(482, w);
    EXPECT_EQ(66, h);
    MeasureMessageBox(0, "abc", &w, &h);
    EXPECT_EQ(50, w);
    EXPECT_EQ(18, h);

    TestParty party;
    PartyScope scope(party);
    EVENT_MESSAGE message(surfaces_, infos_);
    // "#C5" is expanded at Setup to "42", which is 34 wide.
    message.Setup("#C5", 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0);
    EXPECT_EQ("42", message.m_strText);
    EXPECT_EQ(34, message.m_nWidth);
    ASSERT_EQ(1, surfaces_.Count());
    DDFillRect(&g_DD.sdBackBuffer, 0, 0, 640, 480, 0xFF000000);
    // With the display switch at 0, Frame draws nothing.
    message.Frame();
    EXPECT_EQ(0, CountInk(&g_DD.sdBackBuffer, 0, 0, 640, 480, 0xFF000000)) << "switch off";
    party.displaySwitch = 1;
    party.values[5] = 12345;
    // With the switch on, Frame expands the text again: "12345", 82 wide. Its one surface is
    // replaced, and it is drawn centred: 82 × 18 around (320, 240).
    message.Frame();
    EXPECT_EQ("12345", message.m_strText) << "a live message follows its variable";
    EXPECT_EQ(82, message.m_nWidth);
    EXPECT_EQ(1, surfaces_.Count()) << "the old surface left the list";
    EXPECT_GT(CountInk(&g_DD.sdBackBuffer, 320 - 41, 240 - 9, 82, 18, 0xFF000000), 0);
    DDEndScene();
}

// The brightest pixel of a rectangle, as the sum of its three channels.
int BrightestSum(SURFACE_DATA *sd, int x, int y, int w, int h)
{
    int best = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            const uint32_t p = PixelAt(sd, i, j);
            best = std::max(best, int((p >> 16) & 0xFF) + int((p >> 8) & 0xFF) + int(p & 0xFF));
        }
    return best;
}

// A boxed message over the map reads as a window drawn straight into the
// back buffer with the same font and skin: the box as opaque, the letters as
// bright. Screenshot screens\message_window.png.
TEST_F(EventDrawingTest, BoxedMessageLooksLikeAWindowDrawnStraight)
{
    TestParty party;
    PartyScope scope(party);
    // Opacity 160 goes to the shared window skin, so it tints both the straight window and the
    // message box.
    WINDOW_TONE tone;
    tone.byOpacity = 160;
    ApplyWindowTone(tone);
    SURFACE_DATA *back = &g_DD.sdBackBuffer;
    DDFillRect(back, 0, 0, 640, 480, 0xFF808040);
    const char *text = "宝箱から鉄の剣を手に入れた！";
    EVENT_MESSAGE message(surfaces_, infos_);
    message.Setup(text, 9, 0, 0, 40, 200, 1, 0, 0, 0, 1, 0, 0);
    const int w = message.m_nWidth, h = message.m_nHeight;
    // The straight window is drawn at (41, 41) with the message's inner size (w − 2, h − 2),
    // matching the message's area inside its 1-pixel edge at (40, 200).
    g_Font[2].DrawTextBoxSized(back, 41, 41, w - 2, h - 2, text, 0);
    message.Frame();
    EXPECT_TRUE(SaveBackBuffer("message_window")) << ScreensFolder();
    DDEndScene();
    int mx = 0, my = 0;
    message.GetPosition(&mx, &my);
    ASSERT_EQ(40, mx);
    ASSERT_EQ(200, my);
    // Both boxes are sampled one column in and two rows above their bottom edge.
    const uint32_t straightBox = PixelAt(back, 41, 41 + h - 3), messageBox = PixelAt(back, mx + 1, my + h - 3);
    const int straightText = BrightestSum(back, 41, 41, w - 2, h - 2);
    const int messageText = BrightestSum(back, mx + 1, my + 1, w - 2, h - 2);
    // Red, green and blue are compared one at a time, each within 8.
    for (int shift = 0; shift < 24; shift += 8)
        EXPECT_NEAR(int(straightBox >> shift & 0xFF), int(messageBox >> shift & 0xFF), 8)
            << std::hex << "box straight " << straightBox << ", message " << messageBox;
    EXPECT_GE(messageText, straightText - 24) << "the message's letters are dimmer than a window's";
    EXPECT_GE(messageText, 3 * 0xD0) << "no bright letter in the message";
}

TEST_F(EventDrawingTest, PicturesScaleAndFacesStandBesideTheirMessage)
{
    EVENT_PICTURE wide(surfaces_, infos_);
    // Picture 2 (200 × 100) at 50 % is 100 × 50. At place 0 it covers (270, 215) to (369, 264),
    // which centres it on the screen; m_nTime reads 60 here.
    ASSERT_TRUE(wide.Init(2, 0, 0, 0, 0, 0, 1, 1, 50, 0, 0, 255, 0, 10, 0, 0, 0, nullptr, 0));
    EXPECT_EQ(100, wide.m_nScaledW);
    EXPECT_EQ(50, wide.m_nScaledH);
    EXPECT_EQ(60, wide.m_nTime);
    DDFillRect(&g_DD.sdBackBuffer, 0, 0, 640, 480, 0xFF000000);
    wide.Draw(&g_DD.sdBackBuffer);
    EXPECT_EQ(100 * 50, CountInk(&g_DD.sdBackBuffer, 0, 0, 640, 480, 0xFF000000));
    EXPECT_EQ(0xFF4080F0u, PixelAt(&g_DD.sdBackBuffer, 270, 215) | 0xFF000000);
    EXPECT_EQ(0xFF4080F0u, PixelAt(&g_DD.sdBackBuffer, 369, 264) | 0xFF000000);

    EVENT_MESSAGE message(surfaces_, infos_);
    message.Setup("ab", 3, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0);  // 34 x 18 at the bottom
    int mx = 0, my = 0;
    message.GetPosition(&mx, &my);
    EVENT_PICTURE face(surfaces_, infos_);
    // The face, tied to the message, goes to the front of surfaces_. It is centred over the
    // 34-wide message, mx + 17 − 32, and stands 64 above its top. Mirroring puts the green left
    // columns at x 60.
    ASSERT_TRUE(face.Init(1, 0, 0, 0, 0, 0, 1, 1, 100, 1, 0, 255, 0, 0, 0, 1, 0, &message, 1));
    EXPECT_EQ(&*surfaces_.begin(), face.m_pSurface) << "inserted at position 0";
    int fx = 0, fy = 0;
    face.GetPosition(&fx, &fy);
    EXPECT_EQ(mx + 34 / 2 - 32, fx) << "centred over the narrow message";
    EXPECT_EQ(my - 64, fy);
    DDFillRect(&g_DD.sdBackBuffer, 0, 0, 640, 480, 0xFF000000);
    face.Draw(&g_DD.sdBackBuffer);
    EXPECT_EQ(0xFF00FF00u, PixelAt(&g_DD.sdBackBuffer, fx + 60, fy + 5) | 0xFF000000) << "mirrored";
    DDEndScene();

    // A missing file closes the game after its box.
    g_Database.m_vPicture[0].m_strFile = "none.png";
    EVENT_PICTURE missing(surfaces_, infos_);
    EXPECT_FALSE(missing.Init(0, 0, 0, 0, 0, 0, 1, 1, 100, 0, 0, 255, 0, 0, 0, 0, 0, nullptr, 0));
    ASSERT_EQ(1u, boxes_.calls.size());
    EXPECT_EQ("none.png 読み込み失敗！", boxes_.calls[0].text);
    EXPECT_EQ(1u, closes_.calls().size());
}

TEST_F(EventDrawingTest, OneComposedFrameShowsTheDrawing)
{
    TestParty party;
    party.displaySwitch = 1;
    PartyScope scope(party);
    // Pictures: a class strip on sheet 1 and its mask, digit strip, face.
    Picture sheet(144, 960, 0xFF00FF);
    for (int cell = 0; cell < 3; ++cell) {
        sheet.Fill(cell * 48 + 12, 4, 24, 40, 0xE0C0A0);
        sheet.Fill(cell * 48 + 12, 4, 6, 20, 0x303030);
    }
    ASSERT_TRUE(WritePng("image\\Character1.png", sheet));
    Picture mask(144, 960, 0xFF00FF);
    for (int cell = 0; cell < 3; ++cell) mask.Fill(cell * 48 + 12, 24, 24, 20, 0xFF2020);
    ASSERT_TRUE(WritePng("image\\Character1_color.png", mask));
    Picture digits(160, 16, 0xFF00FF);
    for (int d = 0; d < 10; ++d) {
        digits.Fill(d * 16 + 2, 1, 12, 14, 0xF0F0F0);
        digits.Fill(d * 16 + 4, 3, 8, d + 1, 0x2050C0);
    }
    ASSERT_TRUE(WritePng("image\\Number.png", digits));
    const int images[] = {12, 13, 28, 29, 61};
    // Aliases are set before the images load.
    SetMirrorAliases(table_);
    ASSERT_TRUE(DDLoadSurfaceList(table_, images, 5)) << Report();
    // The global class list is saved and restored at the end. The one class uses graphic 0 with
    // hue 200.
    VECTOR_CLASS<cClass> savedClasses = g_vecClass;
    g_vecClass.assign(1, cClass());
    g_vecClass[0].m_nGraphic = 0;
    g_vecClass[0].m_sHue = 200;
    BuildClassCharaTextures();
    WINDOW_TONE tone;
    tone.sHue = 20;
    tone.byOpacity = 220;
    ApplyWindowTone(tone);

    SURFACE_DATA *back = &g_DD.sdBackBuffer;
    DDFillRect(back, 0, 0, 640, 480, 0xFF406030);
    for (int i = 0; i < 20; ++i) DDFillRect(back, i * 32, 0, 16, 480, 0xFF385828);
    g_Font[2].DrawBox(back, 40, 40, 256, 80);
    g_Font[4].DrawText(back, 56, 48, "タイトル", 0);
    g_Font[2].DrawText(back, 56, 88, "テスト #P3.文字", 0);
    // 1234567890 drawn in 12 cells.
    DDDrawNumber(back, 360, 48, 16, 16, &table_[61], 0, 0, 1, 1234567890, 12, 0);
    DDBlt(back, 360, 100, 144, 48, &g_vClassChara[0], 0, 0, 1);
    DDBlt(back, 360, 150, 48, 48, &g_vClassChara[1], 0, 0, 1);
    DDBlt(back, 408, 150, 48, 48, &g_vClassChara[1], 48, 0, 1);
    DDBlt(back, 456, 150, 48, 48, &g_vClassChara[1], 96, 0, 1);
    EVENT_MESSAGE message(surfaces_, infos_);
    message.Setup("#leaderは言った。\n「#C5 の道を進め」", 3, 0, 0, 0, 40, 1, 0, 0, 0, 1, 0, 0);
    EVENT_PICTURE face(surfaces_, infos_);
    ASSERT_TRUE(face.Init(1, 0, 0, 0, 0, 0, 1, 1, 100, 0, 0, 255, 0, 0, 0, 0, 0, &message, 0));
    message.Frame();
    face.Draw(back);
    DrawFpsBox(back, 1, 60, 3);
    // Angle 30 makes this one DDFadeOut draw a half-dark overlay over the whole frame; the state
    // is reset right after.
    g_Fade.dOutAngle = 30.0;  // half way: brightness sin 30
    DDFadeOut(10);
    g_Fade = FADE_STATE();
    EXPECT_TRUE(SaveBackBuffer("drawing_frame")) << ScreensFolder();
    DDEndScene();

    int mx = 0, my = 0;
    message.GetPosition(&mx, &my);
    // Ink is counted against the box's own colour, sampled just inside its corner, so only the
    // letters count.
    EXPECT_GT(CountInk(back, 56, 88, 112, 16, PixelAt(back, 44, 44)), 20) << "text in the window";
    EXPECT_GT(CountInk(back, mx + 2, my + 2, message.m_nWidth - 4, 16, PixelAt(back, mx + 1, my + 1)),
              20)
        << "message text";
    // Class textures are released before the class list is restored.
    ReleaseClassCharaTextures();
    g_vecClass = savedClasses;
}

}  // namespace
