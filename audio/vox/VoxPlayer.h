#pragma once
// The Ogg Vorbis player object of "Vox.dll", as "CreateVox" returns it: a
// table of functions in this slot order, called with the Windows calling
// convention. The music manager calls slots 0 to 6 and 9; slots 7 and 8 let
// a caller (the tests) see what the player does.
#include <windows.h>

#include <cstdint>

// Loop count that never runs out.
constexpr int kVoxLoopForever = 0x7FFFFFFF;

// What slot 8 reports. Fixed-width fields; nSize is set by the caller.
struct VOX_STATUS {
    int32_t nSize;          // sizeof(VOX_STATUS), checked by the player
    int32_t bLoaded;        // a file is loaded
    int32_t bPlaying;       // the buffer plays (a finished piece is not playing)
    int32_t nPositionMs;    // where in the piece the sound now heard is
    int32_t nLengthMs;      // length of the piece
    int32_t nLoopsDone;     // passes completed since the last load
    int32_t nBufferVolume;  // the streaming buffer's volume in 1/100 dB (0 full)
    int32_t bWorker;        // the feeding thread exists
    int32_t nChannels;      // of the loaded file (1 or 2 as played)
    int32_t nRate;          // samples per second of the loaded file
};

struct IVoxPlayer {
    // 0: opens a file (Shift-JIS path); non-zero when it is a complete Ogg
    // Vorbis stream. Whatever was loaded before is stopped and closed.
    virtual int WINAPI Load(const char *fileName) = 0;
    // 1: plays from the current position; 1 when it plays.
    virtual int WINAPI Play() = 0;
    // 2: stops and keeps the position, so that Play goes on from there.
    virtual int WINAPI Stop() = 0;
    // 3: stops, closes the file, position 0, no loops, full volume.
    virtual int WINAPI Reset() = 0;
    // 4: how many more times the piece starts again after its end.
    virtual int WINAPI SetLoop(int count) = 0;
    // 5: moves to a time in the piece (from there while playing).
    virtual int WINAPI SetPosition(float seconds) = 0;
    // 6: 0.0 (silent) to 1.0 (full).
    virtual int WINAPI SetVolume(float volume) = 0;
    // 7: the position in milliseconds (as in VOX_STATUS).
    virtual int WINAPI GetPosition() = 0;
    // 8: fills the status; 0 when status is null or its size is not ours.
    virtual int WINAPI GetStatus(VOX_STATUS *status) = 0;
    // 9: stops, waits for the feeding thread to end and frees the object.
    virtual int WINAPI Release() = 0;
};
using CreateVoxFn = IVoxPlayer *(WINAPI *)();
