#pragma once
// What the engine's drawing reads of the current party: the window tone,
// the common variables and message terms that message codes insert, and
// the first display switch that some messages and pictures wait for. The
// party module serves it by installing its own view; until then the
// default view answers an empty party (zeros and empty texts).
#include <cstdint>
#include <string>

#include "game/shell/Tone.h"

class PARTY_VIEW {
public:
    virtual ~PARTY_VIEW() = default;
    // The party's window colour, brightness and transparency as a tone.
    virtual WINDOW_TONE GetWindowTone() const { return WindowToneFromParty(0, 0, 0); }
    // Common variable n (1 to 999).
    virtual int32_t GetCommonValue(int number) const
    {
        (void)number;
        return 0;
    }
    // Message term n (0 to 11; 6 the leader's name, 11 the turn).
    virtual std::string GetTerm(int index) const
    {
        (void)index;
        return std::string();
    }
    virtual int GetFirstDisplaySwitch() const { return 0; }
};

// The installed view (the default one when none is installed).
const PARTY_VIEW &GetPartyView();
// Installs a view that outlives its use; null puts the default back.
void SetPartyView(const PARTY_VIEW *view);
