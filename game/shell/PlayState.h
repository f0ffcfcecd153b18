#pragma once
// Where the game stands as test builds publish it: a block of shared memory
// named after the game's process id, written after every frame the game has
// shown (the game thread's and the event thread's). A test that drives the
// game from outside waits for a state read here (the map's phase and
// cursor, the scene) instead of for the screen to stand still, and counts
// its pauses in the game's frames.
#include <windows.h>

#include <cstdio>

struct PlayState {
    // Frames shown since the start: `begun` counts up before a frame's
    // state is written, `frames` after it, so that a reader that finds
    // both the same around its copy has read one frame's state whole.
    volatile LONG begun;
    volatile LONG frames;
    volatile LONG scene;         // the current scene type
    volatile LONG phase;         // the current scene's phase (-1 before it began)
    volatile LONG step;          // the map scene's step in its phase (-1 elsewhere)
    volatile LONG friendTurn;    // 1 while the allies' side is in turn on the map
    volatile LONG cursorColumn;  // the map cursor's current level
    volatile LONG cursorRow;
    volatile LONG event;         // 1 while an event page runs
};

// "QmPlayState-<pid>"
inline void PlayStateName(DWORD pid, char (&name)[32])
{
    std::snprintf(name, sizeof name, "QmPlayState-%lu", static_cast<unsigned long>(pid));
}
