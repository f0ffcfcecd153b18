/*
 * Turns the keyboard and joysticks into the player's INPUT_STATE each frame: a direction bit mask
 * with a direction number, plus eight button bits. StartInput must run first. It sets the repeat
 * frames from the frame rate, the joystick button masks and the key configuration, falling back to
 * the default bindings when the file cannot be opened. PollPlayerInput then takes one of two paths
 * on g_KeyConfig.bUse. PollInput follows the configured bindings, while PollInputRaw uses the
 * fixed arrow and letter keys, with joystick values taking precedence. Key and joystick reads go
 * through two replaceable function pointers, swapped and restored by SetKeyStateFn and
 * SetJoyReadFn.
 */
#include "game/shell/Input.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

const char *const kKeyConfigFile = "user_data\\KeyConfig.dat";

KEY_CONFIG g_KeyConfig = {};
VECTOR_CLASS<INPUT_STATE> g_vecInput(1, INPUT_STATE{});

namespace {

SHORT RealKeyState(int vk) { return GetAsyncKeyState(vk); }
MMRESULT RealJoyRead(UINT id, JOYINFOEX *info) { return joyGetPosEx(id, info); }

KeyStateFn g_keyState = &RealKeyState;
JoyReadFn g_joyRead = &RealJoyRead;

// Only the high bit counts, meaning the key is down now; the low bit is ignored.
bool KeyDown(int vk) { return (g_keyState(vk) & 0x8000) != 0; }

// The fixed scheme's keys: arrows, then buttons 1 to 8.
constexpr int kFixedDirectionKeys[4] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN};
constexpr int kFixedButtonKeys[kInputButtons] = {'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};
// What each direction adds to the direction number.
constexpr int32_t kDirectionStep[4] = {-1, +1, -3, +3};

// Reads a joystick under the retry rule: after a failure nothing is read
// until the countdown has run out, so an absent joystick does not cost a
// driver call every frame.
bool ReadJoystick(INPUT_STATE &state, int joy, JOYINFOEX &info, int retryFrames)
{
    // A joystick that failed is skipped while its countdown runs; a present one is read on every
    // poll.
    if (state.m_bJoyPresent != 1 && state.m_nJoyRetry > 0) {
        --state.m_nJoyRetry;
        return false;
    }
    std::memset(&info, 0, sizeof info);
    info.dwSize = sizeof(JOYINFOEX);
    info.dwFlags = JOY_RETURNX | JOY_RETURNY | JOY_RETURNBUTTONS;
    if (joy >= 0 && g_joyRead(UINT(joy), &info) == JOYERR_NOERROR) {
        state.m_bJoyPresent = 1;
        return true;
    }
    state.m_bJoyPresent = 0;
    // Example: a retryFrames of 60 gives 120 skipped polls before the next try. A negative
    // joystick index also fails and starts the countdown.
    state.m_nJoyRetry = 2 * retryFrames;
    return false;
}

void AddDirection(INPUT_STATE &state, int which)
{
    // Bits 0 to 3 are left, right, up and down, the order of kFixedDirectionKeys. Left with up
    // together subtracts 4 from kInputNoDirection.
    state.m_wDirection |= uint16_t(1u << which);
    state.m_nDirection += kDirectionStep[which];
}

// Left before right and up before down: a stick can only lie one way.
void JoystickDirections(INPUT_STATE &state, const JOYINFOEX &info)
{
    if (info.dwXpos <= kJoyAxisLow)
        AddDirection(state, 0);
    else if (info.dwXpos > kJoyAxisHigh)
        AddDirection(state, 1);
    if (info.dwYpos <= kJoyAxisLow)
        AddDirection(state, 2);
    else if (info.dwYpos > kJoyAxisHigh)
        AddDirection(state, 3);
}

}  // namespace

KeyStateFn SetKeyStateFn(KeyStateFn fn)
{
    KeyStateFn previous = g_keyState;
    // A null argument restores the real reader; the old pointer is returned so a caller can put it
    // back.
    g_keyState = fn ? fn : &RealKeyState;
    return previous;
}

JoyReadFn SetJoyReadFn(JoyReadFn fn)
{
    JoyReadFn previous = g_joyRead;
    g_joyRead = fn ? fn : &RealJoyRead;
    return previous;
}

void INPUT_STATE::SetJoyButtonMasks()
{
    // Button i answers to bit i of dwButtons, so JOY_BUTTON1 becomes button bit 0.
    for (int i = 0; i < kInputButtons; ++i) m_wJoyMask[i] = uint16_t(1u << i);
}

int INPUT_STATE::TestJoyAxis(const JOYINFOEX &joy, int code)
{
    switch (code) {
    case kJoyXLow: return joy.dwXpos <= kJoyAxisLow;
    case kJoyXHigh: return joy.dwXpos > kJoyAxisHigh;
    case kJoyYLow: return joy.dwYpos <= kJoyAxisLow;
    case kJoyYHigh: return joy.dwYpos > kJoyAxisHigh;
    default: return 0;
    }
}

void INPUT_STATE::RepeatDirections()
{
    // The history keeps the last four frames' raw directions, newest in the low nibble, stored
    // before the masking below.
    m_wHistory = uint16_t((m_wHistory << 4) | m_wDirection);
    // A record used before its repeat frames were set must not divide by 0.
    const uint32_t delay = uint32_t(m_nRepeatDelay);
    const uint32_t interval = m_nRepeatInterval > 0 ? uint32_t(m_nRepeatInterval) : 1u;
    struct Axis {
        uint16_t bits;
        int32_t *count;
    } axes[2] = {{0x3, &m_nRepeatH}, {0xC, &m_nRepeatV}};
    for (Axis &a : axes) {
        const uint16_t now = m_wDirection & a.bits;
        const uint16_t before = uint16_t(m_wHistory >> 4) & a.bits;
        if (now != before) {
            *a.count = 0;
            continue;
        }
        const uint32_t count = uint32_t(*a.count) + 1;
        *a.count = int32_t(count);
        // Example at 60 fps, delay 18 and interval 6: a held right passes on the press frame, is
        // masked on counts 1 to 17, then passes at counts 18, 24, 30 and so on.
        if (count < delay || count % interval != 0) m_wDirection &= uint16_t(~a.bits);
    }
}

// Turns held buttons into one-frame presses. The first frame with any masked button down passes
// unchanged and sets the latch. While latched, the masked buttons read as up, and a frame with
// none of them down clears the latch. Example: Z held for three frames reads down on the first
// only.
void INPUT_STATE::TriggerButtons(int mask)
{
    // A mask of 0 means all eight buttons.
    if (mask == 0) mask = 0xFF;
    const uint16_t down = m_wButton;
    for (int bit = 0; bit < kInputButtons; ++bit) {
        const uint16_t b = uint16_t(1u << bit);
        if (!(mask & b) || !(m_wButton & b)) continue;
        if (m_bLatch == 1) {
            m_wButton &= uint16_t(~b);
        } else if (m_bLatch == 0) {
            // The first masked button down: report every button as it is.
            m_bLatch = 1;
            return;
        }
    }
    if (down & mask)
        m_wButton &= uint16_t(~mask);
    else
        m_bLatch = 0;
}

bool LoadKeyConfig(const char *path, KEY_CONFIG &config)
{
    FILE *file = std::fopen(path, "rb");
    if (!file) return false;
    unsigned char bytes[sizeof(KEY_CONFIG)];
    size_t n = std::fread(bytes, 1, sizeof bytes, file);
    std::fclose(file);
    // Only the bytes read are copied, so a short file leaves the rest of the record as it was, and
    // an empty file still counts as loaded.
    std::memcpy(&config, bytes, n);
    return true;
}

void SetDefaultKeyConfig(KEY_CONFIG &config)
{
    static const uint16_t kCodes[kKeyBindings] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, 'Z', 'X',
                                                  'C',     'V',      'A',   'S',     'D', 'F'};
    // Four directions then buttons 1 to 8, all on the keyboard, the same keys as PollInputRaw's
    // fixed scheme. bUse 0 selects that fixed scheme.
    for (int i = 0; i < kKeyBindings; ++i) config.Bind[i] = {kKeyboardDevice, kCodes[i], 0};
    config.nBindCount = kKeyBindings;
    config.nJoyCount = 1;
    config.bUse = 0;
}

void SetInputRepeat(INPUT_STATE &state, int delay, int interval)
{
    state.m_nRepeatDelay = delay;
    state.m_nRepeatInterval = interval;
}

int InputRepeatDelay(int fps)
{
    // The repeat frames scale from 60 fps. At 30 fps the delay is 9 and the interval 3; at 60 fps
    // they are 18 and 6. The interval is floored at 1, while the delay may fall to 0.
    const double rate = fps / 60.0;
    return int(rate * 18);
}

int InputRepeatInterval(int fps)
{
    const double rate = fps / 60.0;
    return std::max(1, int(rate * 6));
}

int PollInputRaw(INPUT_STATE &state, int joy, int sources, int retryFrames)
{
    // Runs only when the configuration is off, returning 0 then and 1 otherwise.
    if (g_KeyConfig.bUse) return 0;
    bool joyDirection = false, joyButtons = false;
    JOYINFOEX info;
    // Source bit 0 reads joystick `joy` and bit 1 the keyboard. The keyboard fills the direction
    // and the buttons separately, each only when the joystick gave none. Example: a stick pushed
    // left with Z held takes its direction from the stick and its buttons from the keys.
    if ((sources & 1) && ReadJoystick(state, joy, info, retryFrames)) {
        state.m_wDirection = 0;
        state.m_nDirection = kInputNoDirection;
        JoystickDirections(state, info);
        state.m_wButton = 0;
        for (int i = 0; i < kInputButtons; ++i)
            if (info.dwButtons & state.m_wJoyMask[i]) state.m_wButton |= uint16_t(1u << i);
        joyDirection = state.m_nDirection != kInputNoDirection;
        joyButtons = state.m_wButton != 0;
    }
    if (sources & 2) {
        if (!joyDirection) {
            state.m_nDirection = kInputNoDirection;
            state.m_wDirection = 0;
            for (int i = 0; i < 4; ++i)
                if (KeyDown(kFixedDirectionKeys[i])) AddDirection(state, i);
        }
        if (!joyButtons) {
            state.m_wButton = 0;
            for (int i = 0; i < kInputButtons; ++i)
                if (KeyDown(kFixedButtonKeys[i])) state.m_wButton |= uint16_t(1u << i);
        }
    }
    return 1;
}

int PollInput(INPUT_STATE &state, int bindingSets, int retryFrames)
{
    (void)bindingSets;  // the game polls one set, into the player's record
    const KEY_CONFIG &config = g_KeyConfig;
    if (!config.bUse) return 0;
    // The file is taken as it stands: counts beyond the record are cut.
    const int joyCount = std::clamp<int32_t>(config.nJoyCount, 0, kMaxJoysticks);
    const int bindCount = std::clamp<int32_t>(config.nBindCount, 0, kKeyBindings);
    JOYINFOEX joy[kMaxJoysticks];
    bool read[kMaxJoysticks] = {};
    for (int j = 0; j < joyCount; ++j) read[j] = ReadJoystick(state, j, joy[j], retryFrames);

    auto down = [&](int index) {
        const KEY_BINDING &b = config.Bind[index];
        if (b.nDevice == kKeyboardDevice) return KeyDown(b.wCode);
        // A joystick binding names a device index. An index outside the joysticks read, or one
        // whose read failed, is never down.
        if (b.nDevice < 0 || b.nDevice >= joyCount || !read[b.nDevice]) return false;
        const JOYINFOEX &info = joy[b.nDevice];
        // Only the four direction bindings test an axis code. When that test fails, wCode is still
        // tried as a button mask.
        if (index < 4 && INPUT_STATE::TestJoyAxis(info, b.wCode)) return true;
        return (info.dwButtons & b.wCode) != 0;
    };

    state.m_nDirection = kInputNoDirection;
    state.m_wDirection = 0;
    state.m_wButton = 0;
    // Left wins over right and up over down when both are held, so each axis gives at most one
    // direction.
    if (down(0))
        AddDirection(state, 0);
    else if (down(1))
        AddDirection(state, 1);
    if (down(2))
        AddDirection(state, 2);
    else if (down(3))
        AddDirection(state, 3);
    // Binding i from 4 on becomes button bit i - 4; bindings past bindCount are not polled.
    for (int i = 4; i < bindCount; ++i)
        if (down(i)) state.m_wButton |= uint16_t(1u << (i - 4));
    return 1;
}

void StartInput(int fps, const char *path)
{
    // Only the player's record, entry 0, gets repeat frames; every record gets the joystick masks.
    SetInputRepeat(g_vecInput.At(0), InputRepeatDelay(fps), InputRepeatInterval(fps));
    for (INPUT_STATE &state : g_vecInput) state.SetJoyButtonMasks();
    if (!LoadKeyConfig(path, g_KeyConfig)) SetDefaultKeyConfig(g_KeyConfig);
}

void PollPlayerInput()
{
    INPUT_STATE &player = g_vecInput.At(0);
    // Both paths retry with 60, which means 120 skipped polls after a failed joystick read. The
    // raw path reads joystick 0 and the keyboard (sources 3).
    if (g_KeyConfig.bUse)
        PollInput(player, 1, 60);
    else
        PollInputRaw(player, 0, 3, 60);
}
