#pragma once
// Plays frame animations: a list of sequences, each a list of entries, one
// tick per Step. The editor's animation pages play their previews through
// one global instance on the 50 ms idle tick; the game links the class too.
#include <cstdint>

#include "data/Containers.h"

// nFrame is a frame number or a control code:
//   -3 jump to the sequence nHold and start it from its first entry,
//   -2 back to the first entry of this sequence (a loop),
//   -1 back one entry, so the entry before the code stays on screen for good.
struct ANIM_SEQ_ENTRY {
    int32_t nFrame = 0;
    int32_t nHold = 0;  // ticks to show the frame; for -3 the sequence to jump to
    int32_t nFlag = 0;  // non-zero: the animation must not be switched away now
};
static_assert(sizeof(ANIM_SEQ_ENTRY) == 12, "three 32-bit values");

constexpr int32_t kAnimJump = -3;
constexpr int32_t kAnimLoop = -2;
constexpr int32_t kAnimHold = -1;

using ANIM_SEQUENCE = VECTOR_CLASS<ANIM_SEQ_ENTRY>;

class ANIM_SEQ_CLASS {
public:
    // Replaces every sequence with a copy of the list and starts sequence 0.
    void SetEntries(const VECTOR_CLASS<ANIM_SEQUENCE> &list);
    // Switches to sequence n from its first entry. Unless forced, a set flag
    // on the entry now showing refuses the switch. 1 done, 0 refused.
    int SetSequence(int n, int force);
    // Advances one tick; the frame to show (0 without sequences).
    int Step();
    // The frame of the current entry, without advancing (0 without sequences).
    int GetFrame();
    // Checked access: an n outside the list is reported, the program is
    // closed through its ordinary close path, and sequence 0 is returned.
    ANIM_SEQUENCE &GetSequence(int n);

    VECTOR_CLASS<ANIM_SEQUENCE> m_vSequence;
    int m_nSequence = 0;
    int m_nPos = 0;    // entry index in the current sequence
    int m_nCount = 0;  // ticks the current entry has been shown

private:
    ANIM_SEQ_ENTRY &CurrentEntry();
};
