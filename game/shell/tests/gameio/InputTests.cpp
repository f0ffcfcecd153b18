// Input polling and filtering from a fed keyboard and joystick.
//  - key configuration file: a full round trip of every field, a short
//    file (fills the start, keeps the rest), a longer one (first 108 bytes),
//    a missing one (false, record untouched); start-up picks the defaults
//  - fixed scheme without a joystick (the real joyGetPosEx finds none here):
//    arrows and Z..F map to the bits and direction numbers, Left+Right
//    cancel out, the failed joystick is not asked again for 120 frames
//  - fixed scheme with a fed joystick: axis thresholds 10000 / 55534 / 55535,
//    a joystick direction hides the arrows, joystick buttons hide the keys
//  - configured scheme: only runs with the in-use flag (and the fixed scheme
//    then refuses), remapped keys, joystick axis and button bindings, a
//    binding to a joystick past the count, damaged counts stay in bounds
//  - auto-repeat: held Right at 60 fps reports on 0, 18, 24, 30; a change of
//    direction restarts; vertical counts apart from horizontal
//  - one-shot buttons: mask 3 with button 2 held, buttons outside the mask
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "data/tests/TestSupport.h"
#include "game/shell/Input.h"

namespace {

using testsupport::TempFolder;
using testsupport::WriteAll;

std::set<int> g_keys;  // virtual keys held
int g_joyReads = 0;
bool g_joyPresent = false;
DWORD g_joyX = 32767, g_joyY = 32767, g_joyButtons = 0;

SHORT FedKeys(int vk) { return g_keys.count(vk) ? SHORT(0x8000) : SHORT(0); }
MMRESULT FedJoystick(UINT, JOYINFOEX *info)
{
    ++g_joyReads;
    if (!g_joyPresent) return JOYERR_UNPLUGGED;
    info->dwXpos = g_joyX;
    info->dwYpos = g_joyY;
    info->dwButtons = g_joyButtons;
    return JOYERR_NOERROR;
}

class Input : public testing::Test {
protected:
    void SetUp() override
    {
        g_keys.clear();
        g_joyReads = 0;
        g_joyPresent = false;
        g_joyX = g_joyY = 32767;
        g_joyButtons = 0;
        prevKeys_ = SetKeyStateFn(&FedKeys);
        prevJoy_ = SetJoyReadFn(&FedJoystick);
        std::memset(&state, 0, sizeof state);
        state.SetJoyButtonMasks();
        SetInputRepeat(state, 18, 6);
        std::memset(&g_KeyConfig, 0, sizeof g_KeyConfig);
        SetDefaultKeyConfig(g_KeyConfig);
    }
    void TearDown() override
    {
        SetKeyStateFn(prevKeys_);
        SetJoyReadFn(prevJoy_);
        std::memset(&g_KeyConfig, 0, sizeof g_KeyConfig);
    }
    void Raw() { ASSERT_EQ(PollInputRaw(state, 0, 3, 60), 1); }

    INPUT_STATE state;
    KeyStateFn prevKeys_ = nullptr;
    JoyReadFn prevJoy_ = nullptr;
};

std::vector<unsigned char> Bytes(const KEY_CONFIG &c)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(&c);
    return std::vector<unsigned char>(p, p + sizeof c);
}

TEST_F(Input, KeyConfigFile)
{
    TempFolder dir;
    KEY_CONFIG written;
    for (int i = 0; i < kKeyBindings; ++i) written.Bind[i] = {i % 9, uint16_t(0x101 * (i + 1)), uint16_t(i)};
    written.nBindCount = 9;
    written.nJoyCount = 2;
    written.bUse = 1;
    std::vector<unsigned char> bytes = Bytes(written);
    // The stored form: little-endian fields at fixed offsets.
    EXPECT_EQ(bytes[8], 1);     // binding 1's device
    EXPECT_EQ(bytes[12], 0x02);  // binding 1's code, low byte
    EXPECT_EQ(bytes[96], 9);
    EXPECT_EQ(bytes[104], 1);

    ASSERT_TRUE(WriteAll("KeyConfig.dat", std::string(bytes.begin(), bytes.end())));
    KEY_CONFIG read;
    std::memset(&read, 0xEE, sizeof read);
    ASSERT_TRUE(LoadKeyConfig("KeyConfig.dat", read));
    EXPECT_EQ(std::memcmp(&read, &written, sizeof read), 0);

    // A longer file: only the record's bytes count.
    std::string longer(bytes.begin(), bytes.end());
    longer += "trailing";
    ASSERT_TRUE(WriteAll("KeyConfig.dat", longer));
    std::memset(&read, 0, sizeof read);
    ASSERT_TRUE(LoadKeyConfig("KeyConfig.dat", read));
    EXPECT_EQ(std::memcmp(&read, &written, sizeof read), 0);

    // A short file fills the record from its start; the rest stays.
    ASSERT_TRUE(WriteAll("KeyConfig.dat", std::string(bytes.begin(), bytes.begin() + 13)));
    KEY_CONFIG zero = {};
    read = zero;
    ASSERT_TRUE(LoadKeyConfig("KeyConfig.dat", read));
    EXPECT_EQ(read.Bind[0].nDevice, 0);
    EXPECT_EQ(read.Bind[1].nDevice, 1);
    EXPECT_EQ(read.Bind[1].wCode, 0x0002);  // only its low byte was in the file
    EXPECT_EQ(read.nBindCount, 0);
    EXPECT_EQ(read.bUse, 0);

    // Missing: false, the record as it was.
    read = written;
    EXPECT_FALSE(LoadKeyConfig("Missing.dat", read));
    EXPECT_EQ(std::memcmp(&read, &written, sizeof read), 0);
}

TEST_F(Input, StartUpWithoutAFileUsesTheDefaults)
{
    TempFolder dir;
    std::memset(&g_KeyConfig, 0, sizeof g_KeyConfig);
    INPUT_STATE saved = g_vecInput.At(0);
    StartInput(30, kKeyConfigFile);
    EXPECT_EQ(g_vecInput[0].m_nRepeatDelay, 9);
    EXPECT_EQ(g_vecInput[0].m_nRepeatInterval, 3);
    EXPECT_EQ(g_vecInput[0].m_wJoyMask[7], 128);
    EXPECT_EQ(g_KeyConfig.nBindCount, 12);
    EXPECT_EQ(g_KeyConfig.nJoyCount, 1);
    EXPECT_EQ(g_KeyConfig.bUse, 0);
    EXPECT_EQ(g_KeyConfig.Bind[4].wCode, 'Z');
    EXPECT_EQ(g_KeyConfig.Bind[11].wCode, 'F');
    g_vecInput[0] = saved;

    const int rates[][3] = {{60, 18, 6}, {30, 9, 3}, {20, 6, 2}, {45, 13, 4}, {5, 1, 1}};
    for (const auto &r : rates) {
        EXPECT_EQ(InputRepeatDelay(r[0]), r[1]) << r[0];
        EXPECT_EQ(InputRepeatInterval(r[0]), r[2]) << r[0];
    }
}

TEST_F(Input, FixedSchemeKeysWithoutAJoystick)
{
    SetJoyReadFn(nullptr);  // the real joystick read: none is attached here
    const struct {
        std::vector<int> keys;
        uint16_t direction;
        int number;
        uint16_t buttons;
    } cases[] = {
        {{}, 0, 5, 0},
        {{VK_LEFT}, kInputLeft, 4, 0},
        {{VK_RIGHT, VK_DOWN}, kInputRight | kInputDown, 9, 0},
        {{VK_UP, VK_LEFT}, kInputUp | kInputLeft, 1, 0},
        {{VK_LEFT, VK_RIGHT}, kInputLeft | kInputRight, 5, 0},
        {{'Z', 'F'}, 0, 5, 0x81},
        {{'X', 'C', 'V', 'A', 'S', 'D'}, 0, 5, 0x7E},
        {{'Q', VK_RETURN}, 0, 5, 0},
    };
    for (const auto &c : cases) {
        g_keys = std::set<int>(c.keys.begin(), c.keys.end());
        Raw();
        EXPECT_EQ(state.m_wDirection, c.direction) << c.keys.size();
        EXPECT_EQ(state.m_nDirection, c.number) << c.keys.size();
        EXPECT_EQ(state.m_wButton, c.buttons) << c.keys.size();
    }
    EXPECT_EQ(state.m_bJoyPresent, 0);
}

TEST_F(Input, FailedJoystickIsAskedAgainAfter120Frames)
{
    Raw();
    EXPECT_EQ(g_joyReads, 1);
    EXPECT_EQ(state.m_nJoyRetry, 120);
    g_joyPresent = true;  // plugged in meanwhile
    for (int frame = 1; frame <= 120; ++frame) Raw();
    EXPECT_EQ(g_joyReads, 1);
    Raw();
    EXPECT_EQ(g_joyReads, 2);
    EXPECT_EQ(state.m_bJoyPresent, 1);
    Raw();  // present: read every frame
    EXPECT_EQ(g_joyReads, 3);
}

TEST_F(Input, FixedSchemeJoystick)
{
    g_joyPresent = true;
    const struct {
        DWORD x, y;
        uint16_t direction;
        int number;
    } axes[] = {
        {10000, 32767, kInputLeft, 4},   {10001, 32767, 0, 5},
        {55534, 32767, 0, 5},            {55535, 32767, kInputRight, 6},
        {0, 0, kInputLeft | kInputUp, 1}, {65535, 65535, kInputRight | kInputDown, 9},
    };
    for (const auto &a : axes) {
        g_joyX = a.x;
        g_joyY = a.y;
        Raw();
        EXPECT_EQ(state.m_wDirection, a.direction) << a.x << "," << a.y;
        EXPECT_EQ(state.m_nDirection, a.number) << a.x << "," << a.y;
    }

    // A joystick direction hides the arrows; the keyboard's buttons still count.
    g_joyX = 0;
    g_joyY = 32767;
    g_keys = {VK_RIGHT, 'Z'};
    Raw();
    EXPECT_EQ(state.m_wDirection, kInputLeft);
    EXPECT_EQ(state.m_wButton, 1);
    // A joystick button hides the keyboard's buttons; a centred stick lets the arrows through.
    g_joyX = 32767;
    g_joyButtons = 0x0C;
    Raw();
    EXPECT_EQ(state.m_wDirection, kInputRight);
    EXPECT_EQ(state.m_wButton, 0x0C);
    // Joystick buttons beyond the eighth report nothing.
    g_joyButtons = 0x100;
    g_keys.clear();
    Raw();
    EXPECT_EQ(state.m_wButton, 0);
}

TEST_F(Input, ConfiguredScheme)
{
    // In-use flag 0: the configured poll refuses, the fixed one runs.
    g_keys = {'Z'};
    EXPECT_EQ(PollInput(state, 1, 60), 0);
    Raw();
    EXPECT_EQ(state.m_wButton, 1);

    // That poll found no joystick: plug one in and let it be read at once.
    g_joyPresent = true;
    state.m_nJoyRetry = 0;
    g_joyReads = 0;
    g_KeyConfig.bUse = 1;
    EXPECT_EQ(PollInputRaw(state, 0, 3, 60), 0);
    g_KeyConfig.Bind[0] = {kKeyboardDevice, 'J', 0};        // left on J
    g_KeyConfig.Bind[3] = {0, kJoyYHigh, 0};                // down on the stick
    g_KeyConfig.Bind[4] = {kKeyboardDevice, VK_SPACE, 0};   // button 1 on space
    g_KeyConfig.Bind[5] = {0, 0x02, 0};                     // button 2 on joystick button 2
    g_KeyConfig.Bind[6] = {1, 0x01, 0};                     // button 3 on joystick 1: not counted
    g_KeyConfig.nBindCount = 7;                             // buttons 4..8 are not polled
    g_joyY = 60000;
    g_joyButtons = 0x03;
    g_keys = {'J', VK_LEFT, VK_SPACE, 'V'};
    ASSERT_EQ(PollInput(state, 1, 60), 1);
    EXPECT_EQ(state.m_wDirection, kInputLeft | kInputDown);
    EXPECT_EQ(state.m_nDirection, 7);
    EXPECT_EQ(state.m_wButton, 0x03);

    // Left wins over right, up over down.
    g_KeyConfig.Bind[1] = {kKeyboardDevice, 'L', 0};
    g_KeyConfig.Bind[2] = {0, kJoyYHigh, 0};
    g_keys = {'J', 'L'};
    ASSERT_EQ(PollInput(state, 1, 60), 1);
    EXPECT_EQ(state.m_wDirection, kInputLeft | kInputUp);
    EXPECT_EQ(state.m_nDirection, 1);

    // An axis code on a button binding is only a button mask.
    g_KeyConfig.Bind[4] = {0, kJoyYHigh, 0};
    g_keys.clear();
    ASSERT_EQ(PollInput(state, 1, 60), 1);
    EXPECT_EQ(state.m_wButton & 1, 0);

    // Damaged counts stay inside the record and the joystick table.
    g_KeyConfig.nBindCount = 1000;
    g_KeyConfig.nJoyCount = 1000;
    g_KeyConfig.Bind[7] = {-7, 1, 0};
    g_KeyConfig.Bind[8] = {1000, 1, 0};
    ASSERT_EQ(PollInput(state, 1, 60), 1);
    EXPECT_EQ(g_joyReads, 3 + kMaxJoysticks);
    g_KeyConfig.nBindCount = -5;
    g_KeyConfig.nJoyCount = -5;
    ASSERT_EQ(PollInput(state, 1, 60), 1);
    EXPECT_EQ(state.m_wButton, 0);
}

TEST_F(Input, HeldRightRepeatsOnFrames0_18_24_30)
{
    g_keys = {VK_RIGHT};
    std::vector<int> reported;
    for (int frame = 0; frame <= 36; ++frame) {
        Raw();
        state.RepeatDirections();
        if (state.m_wDirection & kInputRight) reported.push_back(frame);
    }
    EXPECT_EQ(reported, (std::vector<int>{0, 18, 24, 30, 36}));

    // Adding Down: the vertical axis starts its own count, the horizontal
    // one goes on (frame 42 is its next repeat).
    g_keys = {VK_RIGHT, VK_DOWN};
    std::vector<uint16_t> words;
    for (int frame = 37; frame <= 42; ++frame) {
        Raw();
        state.RepeatDirections();
        words.push_back(state.m_wDirection);
    }
    EXPECT_EQ(words, (std::vector<uint16_t>{kInputDown, 0, 0, 0, 0, kInputRight}));
    EXPECT_EQ(state.m_wHistory, (kInputRight | kInputDown) * 0x1111);

    // Right to Left is a change: reports at once.
    g_keys = {VK_LEFT};
    Raw();
    state.RepeatDirections();
    EXPECT_EQ(state.m_wDirection, kInputLeft);
}

TEST_F(Input, OneShotButtons)
{
    auto frame = [&](std::set<int> keys, int mask) {
        g_keys = keys;
        Raw();
        state.TriggerButtons(mask);
        return state.m_wButton;
    };
    // Button 2 (X) held, button 1 (Z) pressed on top: nothing until both are up.
    EXPECT_EQ(frame({'X'}, 3), 0x02);
    EXPECT_EQ(frame({'X'}, 3), 0x00);
    EXPECT_EQ(frame({'X', 'Z'}, 3), 0x00);
    EXPECT_EQ(frame({'Z'}, 3), 0x00);
    EXPECT_EQ(frame({}, 3), 0x00);
    EXPECT_EQ(frame({'Z'}, 3), 0x01);
    EXPECT_EQ(frame({}, 3), 0x00);
    // Both on the same frame report together.
    EXPECT_EQ(frame({'Z', 'X'}, 3), 0x03);
    EXPECT_EQ(frame({}, 3), 0x00);
    // Button 3 (C) lies outside mask 3: reported every frame it is held.
    EXPECT_EQ(frame({'C'}, 3), 0x04);
    EXPECT_EQ(frame({'C'}, 3), 0x04);
    EXPECT_EQ(frame({'C', 'Z'}, 3), 0x05);
    EXPECT_EQ(frame({'C', 'Z'}, 3), 0x04);
    // Mask 0 means all eight.
    EXPECT_EQ(frame({}, 0), 0x00);
    EXPECT_EQ(frame({'F'}, 0), 0x80);
    EXPECT_EQ(frame({'F'}, 0), 0x00);
}

}  // namespace
