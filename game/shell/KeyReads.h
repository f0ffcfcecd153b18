#pragma once
// The game's key reads as test builds publish them: a block of shared
// memory named after the game's process id in which every read of a key's
// state is counted, apart for the reads that found the key down. A test
// that presses a key from outside holds it until the game has read it down
// and lets go until the game has read it up, so that no press is missed or
// doubled however slowly the game's frames come.
#include <windows.h>

#include <cstdio>

struct KeyReads {
    volatile LONG reads[256];  // every read of the key's state
    volatile LONG down[256];   // the reads that found it held
};

// "QmKeyReads-<pid>"
inline void KeyReadsName(DWORD pid, char (&name)[32])
{
    std::snprintf(name, sizeof name, "QmKeyReads-%lu", static_cast<unsigned long>(pid));
}
