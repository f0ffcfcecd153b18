#pragma once
// The player's options: music on or off and the sound-effect volume step,
// kept in "user_data\\Option.dat". The options scene changes and writes them.
#include "data/Serial.h"

class cOption : public cSerial {
public:
    int m_bBgm;      // 1 music plays
    int m_nSeStep;   // 0..10, the sound-effect volume step

    cOption() { SetDefault(); }
    // Reset, then music on and step 7.
    void SetDefault();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    // The attenuation of the step (hundredths of a decibel).
    int GetVolumeDb() const;
};
extern cOption g_Option;
