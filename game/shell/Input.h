#pragma once
// The player's controls, read once a frame without window messages: the
// keyboard through GetAsyncKeyState and joysticks through joyGetPosEx. A poll
// fills a small record of direction and button bits; each scene then filters
// it with direction auto-repeat and one-shot buttons.
#include <windows.h>
#include <mmsystem.h>

#include <cstddef>
#include <cstdint>

#include "data/Containers.h"

// Direction word bits.
constexpr uint16_t kInputLeft = 1, kInputRight = 2, kInputUp = 4, kInputDown = 8;
// The direction number when no direction is held (a keypad layout: 1 is up
// and left, 9 down and right).
constexpr int32_t kInputNoDirection = 5;
constexpr int kInputButtons = 8;

// Joystick axis positions: this or less is low (left/up), above the high
// limit is high (right/down).
constexpr DWORD kJoyAxisLow = 10000;
constexpr DWORD kJoyAxisHigh = 55534;
// Axis codes a direction binding may carry instead of a button mask.
constexpr uint16_t kJoyXLow = 0x100, kJoyXHigh = 0x200, kJoyYLow = 0x400, kJoyYHigh = 0x800;

struct INPUT_STATE {
    uint16_t m_wDirection;   // bit 0 left, 1 right, 2 up, 3 down
    uint16_t m_wButton;      // bit n: button n + 1
    uint16_t m_wHistory;     // direction words of the last four frames, newest low
    int32_t m_nDirection;    // 5 none; left -1, right +1, up -3, down +3
    int32_t m_nRepeatH;      // frames the horizontal bits stayed unchanged
    int32_t m_nRepeatV;      // frames the vertical bits stayed unchanged
    int32_t m_nRepeatDelay;  // frames before the first repeat
    int32_t m_nRepeatInterval;  // frames between repeats
    int32_t m_bLatch;        // 1 while a one-shot button is held
    uint16_t m_wJoyMask[kInputButtons];  // joystick bits for buttons 1..8 (fixed scheme)
    int32_t m_bJoyPresent;   // the last joystick read succeeded
    int32_t m_nJoyRetry;     // frames to wait before reading again after a failure

    void SetJoyButtonMasks();
    // 1 when the code is an axis code and the reading's axis lies that way.
    static int TestJoyAxis(const JOYINFOEX &joy, int code);
    // Auto-repeat: a new direction reports at once, then after the delay and
    // every interval after it.
    void RepeatDirections();
    // One-shot: the buttons of the mask (0: all eight) report on the frame
    // the first of them goes down, then not until all are released.
    void TriggerButtons(int mask);
};

// One binding: device 8 is the keyboard (code: virtual key), 0..7 a joystick
// (code: button mask, or an axis code for the four directions).
struct KEY_BINDING {
    int32_t nDevice;
    uint16_t wCode;
    uint16_t wUnused;
};
constexpr int32_t kKeyboardDevice = 8;
constexpr int kMaxJoysticks = 8;
constexpr int kKeyBindings = 12;  // left, right, up, down, buttons 1..8

// "user_data\\KeyConfig.dat" holds this record exactly as in memory.
struct KEY_CONFIG {
    KEY_BINDING Bind[kKeyBindings];
    int32_t nBindCount;  // 4 directions, then buttons 1 .. count - 4
    int32_t nJoyCount;   // joysticks 0 .. count - 1 are read each frame
    int32_t bUse;        // 0: the fixed scheme polls; otherwise the bindings
};
static_assert(sizeof(KEY_BINDING) == 8, "binding layout of the file");
static_assert(offsetof(KEY_CONFIG, nBindCount) == 96 && offsetof(KEY_CONFIG, bUse) == 104 &&
                  sizeof(KEY_CONFIG) == 108,
              "KeyConfig.dat is the record as it stands");

extern const char *const kKeyConfigFile;

// The key configuration (zero until start-up loads or defaults it) and the
// input records, one per player; element 0 is the player.
extern KEY_CONFIG g_KeyConfig;
extern VECTOR_CLASS<INPUT_STATE> g_vecInput;

// Reads at most 108 bytes over the record; a shorter file fills it from the
// start and leaves the rest. False only when the file cannot be opened.
bool LoadKeyConfig(const char *path, KEY_CONFIG &config);
void SetDefaultKeyConfig(KEY_CONFIG &config);

void SetInputRepeat(INPUT_STATE &state, int delay, int interval);
// The repeat frames at a frame rate: 18 and 6 at 60 fps, scaled (interval at
// least 1).
int InputRepeatDelay(int fps);
int InputRepeatInterval(int fps);

// Fixed scheme: joystick `joy` (sources bit 0) and the arrows and
// Z X C V A S D F (bit 1). 0 at once, changing nothing, while the key
// configuration is in use; otherwise 1.
int PollInputRaw(INPUT_STATE &state, int joy, int sources, int retryFrames);
// Configured scheme over g_KeyConfig. 0 at once while it is not in use.
int PollInput(INPUT_STATE &state, int bindingSets, int retryFrames);

// Start-up once the frame rate is known: repeat frames of the player,
// joystick masks of every record, then the key configuration from `path`
// or the defaults.
void StartInput(int fps, const char *path);
// The poll of each frame on the player's record.
void PollPlayerInput();

// Test seams: the keyboard and joystick reads (GetAsyncKeyState and
// joyGetPosEx by default). Each returns the previous function.
using KeyStateFn = SHORT (*)(int vk);
using JoyReadFn = MMRESULT (*)(UINT id, JOYINFOEX *info);
KeyStateFn SetKeyStateFn(KeyStateFn fn);
JoyReadFn SetJoyReadFn(JoyReadFn fn);
