#pragma once
// The player's options: music on or off and the sound-effect volume step,
// kept in "user_data\\Option.dat". The options scene changes and writes them.
#include "data/Serial.h"

constexpr int kSeStepMax = 10;

class cOption : public cSerial {
    SERIAL_WHOLE_FILE_RECORD(cOption)
public:
    int m_bBgm;      // 1 music plays
    int m_nSeStep;   // 0..10, the sound-effect volume step

    cOption() { SetDefault(); }
    // Reset, then music on and step 7.
    void SetDefault();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    // Reads both values, then holds each to its range: the music switch to
    // 0..1, the step to 0..kSeStepMax.
    void Read(HANDLE file) override;
    // The attenuation of the step (hundredths of a decibel).
    int GetVolumeDb() const;
};
extern cOption g_Option;
