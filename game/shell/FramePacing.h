#pragma once
// The end of every frame: present the back buffer and, when the vertical
// blank does not pace the game, wait until the frame is due. Also the work
// timer behind the frame-rate display.
#include <cstdint>

// When the frames of one second are due: frame k of a second is due
// k x 1000 / rate milliseconds after the second began; after rate frames the
// second restarts from the time of the last one, so a late frame never makes
// the following ones hurry.
struct FRAME_PACING {
    uint32_t dwSecondStart = 0;
    int nCount = 0;
    int bStarted = 0;

    // True when the next frame may be shown at this time; advances the state.
    bool Due(unsigned frameRate, uint32_t now);
};
extern FRAME_PACING g_FramePacing;

// Ends the frame and presents it; false when the device is lost (the caller
// asks the user-interface thread for the restore).
bool DDPresent(int frameRate);
// True when the current frame may be shown (always without a device or at
// frame rate 0).
bool DDFrameDue(int frameRate);

uint32_t StartFrameWork();
uint32_t FrameWorkTime(int measure);
