// The shipped project's pictures, read back from the written files.
//  - terrain chips 1 .. 7 read as their terrain by colour (grass green,
//    water blue, mountain grey with a white peak, ...), all eight differ
//  - unit chips: every ally column bluish, every enemy column reddish; the
//    four classes differ in outline
//  - battle strips of the sample's looks: a figure in every frame, allies
//    blue and enemies red
//  - event graphic 0 is empty, the named ones are drawn
//  - the window skin is opaque and dark under white text
//  - words: the title, the command strips and the stage-end pictures hold
//    letters drawn with the Japanese font
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/Project.h"
#include "data/System.h"
#include "data/tests/TestSupport.h"
#include "tools/make_default_project/DefaultProject.h"
#include "tools/make_default_project/SampleLooks.h"
#include "tools/make_default_project/art/Text.h"

namespace {

struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    bool Key(int x, int y) const { return R(x, y) == 0 && G(x, y) == 0 && B(x, y) == 0; }
    int R(int x, int y) const { return rgb[(static_cast<size_t>(y) * w + x) * 3]; }
    int G(int x, int y) const { return rgb[(static_cast<size_t>(y) * w + x) * 3 + 1]; }
    int B(int x, int y) const { return rgb[(static_cast<size_t>(y) * w + x) * 3 + 2]; }
};

Image Load(const char *path)
{
    Image img;
    png_image pi = {};
    pi.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&pi, path)) return img;
    pi.format = PNG_FORMAT_RGB;
    img.rgb.resize(PNG_IMAGE_SIZE(pi));
    if (!png_image_finish_read(&pi, nullptr, img.rgb.data(), 0, nullptr)) {
        img.rgb.clear();
        return img;
    }
    img.w = static_cast<int>(pi.width);
    img.h = static_cast<int>(pi.height);
    return img;
}

// Painted pixels of a block and their mean colour.
struct Stats {
    int painted = 0;
    double r = 0, g = 0, b = 0;
};

Stats Measure(const Image &img, int x, int y, int w, int h)
{
    Stats s;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            if (img.Key(i, j)) continue;
            ++s.painted;
            s.r += img.R(i, j), s.g += img.G(i, j), s.b += img.B(i, j);
        }
    if (s.painted) s.r /= s.painted, s.g /= s.painted, s.b /= s.painted;
    return s;
}

// Pixels of a block brighter than `luma` (letters over a dark ground).
int Bright(const Image &img, int x, int y, int w, int h, int luma)
{
    int n = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if ((img.R(i, j) * 3 + img.G(i, j) * 6 + img.B(i, j)) / 10 > luma) ++n;
    return n;
}

class DefaultMediaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new testsupport::TempFolder();
        std::string error;
        s_written = WriteDefaultProject(".", &error) == 1;
        s_error = error;
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_written) << s_error; }

    static testsupport::TempFolder *s_dir;
    static bool s_written;
    static std::string s_error;
};

testsupport::TempFolder *DefaultMediaTest::s_dir = nullptr;
bool DefaultMediaTest::s_written = false;
std::string DefaultMediaTest::s_error;

}  // namespace

TEST_F(DefaultMediaTest, TerrainChipsReadAsTheirTerrain)
{
    const Image chips = Load("image\\MapChip.png");
    ASSERT_EQ(256, chips.w);
    auto chip = [&](int n) { return Measure(chips, (n % 8) * 32, (n / 8) * 32, 32, 32); };
    struct Case {
        int chip;
        const char *name;
        bool (*reads)(const Stats &);
    } cases[] = {
        {kChipGrass, "grass: green", [](const Stats &s) { return s.g > s.r + 30 && s.g > s.b + 40; }},
        {kChipMountain, "mountain: grey rock", [](const Stats &s) { return std::fabs(s.r - s.b) < 40 && s.r > 100; }},
        {kChipForest, "forest: dark green", [](const Stats &s) { return s.g > s.r + 20 && s.g < 150; }},
        {kChipWater, "water: blue", [](const Stats &s) { return s.b > s.r + 80 && s.b > s.g + 40; }},
        {kChipRoad, "road: earth", [](const Stats &s) { return s.r > s.g && s.g > s.b + 20; }},
        {kChipWall, "wall: grey", [](const Stats &s) { return std::fabs(s.r - s.g) < 15 && std::fabs(s.g - s.b) < 20; }},
        {kChipFort, "fort: stone", [](const Stats &s) { return std::fabs(s.r - s.g) < 20 && s.r > 90; }},
    };
    for (const Case &c : cases) {
        const Stats s = chip(c.chip);
        EXPECT_TRUE(c.reads(s)) << c.name << ": mean " << s.r << ", " << s.g << ", " << s.b;
    }
    // No two of the first eight look alike.
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b) {
            const Stats x = chip(a), y = chip(b);
            const double d = std::fabs(x.r - y.r) + std::fabs(x.g - y.g) + std::fabs(x.b - y.b);
            EXPECT_GT(d, 12) << "chips " << a << " and " << b;
        }
}

TEST_F(DefaultMediaTest, UnitChipsTellAlliesFromEnemies)
{
    const Image sheet = Load("image\\MapChara.png");
    ASSERT_EQ(512, sheet.w);
    ASSERT_EQ(640, sheet.h);
    std::vector<int> outline;
    for (int look = kLookAllyFighter; look <= kLookEnemyHeavy; ++look) {
        const int pair = look / 20, row = look % 20;
        const Stats ally = Measure(sheet, pair * 64, row * 32, 32, 32);
        const Stats enemy = Measure(sheet, pair * 64 + 32, row * 32, 32, 32);
        EXPECT_GT(ally.painted, 150) << look;
        EXPECT_GT(ally.b, ally.r + 15) << "ally chip of look " << look;
        EXPECT_GT(enemy.r, enemy.b + 15) << "enemy chip of look " << look;
        if (look < kFirstEnemyLook) outline.push_back(ally.painted);
    }
    // The four classes have four outlines.
    for (size_t a = 0; a < outline.size(); ++a)
        for (size_t b = a + 1; b < outline.size(); ++b) EXPECT_NE(outline[a], outline[b]) << a << " " << b;
}

TEST_F(DefaultMediaTest, BattleStripsHoldAFigureInEveryFrame)
{
    const Image sheet = Load("image\\Character1.png");
    ASSERT_EQ(384, sheet.w);
    ASSERT_EQ(960, sheet.h);
    for (int look = kLookAllyFighter; look <= kLookEnemyHeavy; ++look)
        for (int frame = 0; frame < 8; ++frame) {
            const Stats s = Measure(sheet, frame * 48, look * 48, 48, 48);
            EXPECT_GT(s.painted, 300) << "look " << look << " frame " << frame;
        }
    // The body colour: strongest on the look's first frame's middle.
    for (int look = kLookAllyFighter; look <= kLookEnemyHeavy; ++look) {
        const Stats s = Measure(sheet, 0, look * 48, 48, 48);
        if (look < kFirstEnemyLook) EXPECT_GT(s.b, s.r) << look;
        else EXPECT_GT(s.r, s.b) << look;
    }
}

TEST_F(DefaultMediaTest, EventGraphics)
{
    const Image sheet = Load("image\\Event.png");
    ASSERT_EQ(1024, sheet.w);
    EXPECT_EQ(0, Measure(sheet, 0, kEventGraphicNone * 32, 64, 32).painted);
    for (int g = kEventGraphicChest; g < kEventGraphicCount; ++g)
        for (int frame = 0; frame < 2; ++frame) EXPECT_GT(Measure(sheet, frame * 32, g * 32, 32, 32).painted, 80) << g;
}

TEST_F(DefaultMediaTest, WindowSkinIsOpaqueAndDark)
{
    const Image skin = Load("image\\Window.png");
    ASSERT_EQ(640, skin.w);
    ASSERT_EQ(480, skin.h);
    EXPECT_EQ(640 * 480, Measure(skin, 0, 0, 640, 480).painted) << "a key-coloured pixel would show the map through";
    EXPECT_EQ(0, Bright(skin, 4, 4, 636, 476, 90)) << "white text needs a dark ground";
}

TEST_F(DefaultMediaTest, PicturesWithWords)
{
    EXPECT_NE("", TextFaceName()) << "no Japanese face";
    const Image title = Load("image\\Title.png");
    ASSERT_EQ(640, title.w);
    // The title's letters: bright gold across the middle band.
    EXPECT_GT(Bright(title, 60, 90, 520, 110, 170), 2000);

    const Image modes = Load("image\\GameMode.png");
    ASSERT_EQ(static_cast<int>(32 * g_System.m_vecTitleCmd.size()), modes.h);
    for (int k = 0; k < modes.h / 32; ++k) EXPECT_GT(Bright(modes, 0, k * 32, modes.w, 32, 170), 100) << "command " << k;

    const Image words = Load("image\\Word.png");
    ASSERT_EQ(320, words.w);
    ASSERT_EQ(256, words.h);
    EXPECT_GT(Bright(words, 0, 0, 320, 128, 150), 1500) << "CLEAR!";
    EXPECT_GT(Bright(words, 0, 128, 320, 128, 150), 1500) << "GAME OVER";
}

TEST_F(DefaultMediaTest, BattleBackgroundsForEveryTerrain)
{
    for (const char *file : kBattleBackFiles) {
        const Image back = Load(file);
        EXPECT_EQ(640, back.w) << file;
        EXPECT_EQ(480, back.h) << file;
    }
}
