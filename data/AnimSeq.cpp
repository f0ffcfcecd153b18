#include "data/AnimSeq.h"

#include <cstdio>

#include "data/Report.h"

namespace {

// The size written into the out-of-range report of a sequence access: the
// size of one sequence object, fixed so the report reads the same in both
// builds.
constexpr int kSequenceReportSize = 24;

// The out-of-range reaction of the containers, with the close that shared
// code uses: WM_CLOSE posted, so the program ends through its ordinary path.
void ReportOutOfRange(int index, int count, int elementSize)
{
    char text[64];
    std::snprintf(text, sizeof(text), "err V[%d] ( %d , %d )", index, count, elementSize);
    WriteEcLog(text);
    WriteReport("%s", text);
    CloseMainWindow(CloseReaction::PostCloseMessage);
}

// Checked entry access: a position past the end (a sequence whose last frame
// has no control code after it) is reported and gives entry 0, or a default
// entry for an empty sequence.
ANIM_SEQ_ENTRY &EntryAt(ANIM_SEQUENCE &sequence, int i)
{
    int count = static_cast<int>(sequence.size());
    if (i >= 0 && i < count)
        return sequence[static_cast<size_t>(i)];
    ReportOutOfRange(i, count, static_cast<int>(sizeof(ANIM_SEQ_ENTRY)));
    if (count > 0)
        return sequence[0];
    static ANIM_SEQ_ENTRY s_default;
    s_default = ANIM_SEQ_ENTRY();
    return s_default;
}

}  // namespace

void ANIM_SEQ_CLASS::SetEntries(const VECTOR_CLASS<ANIM_SEQUENCE> &list)
{
    m_vSequence.clear();
    m_nSequence = 0;
    m_nPos = 0;
    m_nCount = 0;
    m_vSequence.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        m_vSequence[i] = list[i];
}

ANIM_SEQUENCE &ANIM_SEQ_CLASS::GetSequence(int n)
{
    int count = static_cast<int>(m_vSequence.size());
    if (n >= 0 && n < count)
        return m_vSequence[static_cast<size_t>(n)];
    ReportOutOfRange(n, count, kSequenceReportSize);
    if (count > 0)
        return m_vSequence[0];
    static ANIM_SEQUENCE s_empty;
    s_empty.clear();
    return s_empty;
}

ANIM_SEQ_ENTRY &ANIM_SEQ_CLASS::CurrentEntry()
{
    return EntryAt(GetSequence(m_nSequence), m_nPos);
}

int ANIM_SEQ_CLASS::SetSequence(int n, int force)
{
    // Without sequences there is no entry whose flag could refuse.
    if (!force && !m_vSequence.empty() && CurrentEntry().nFlag != 0)
        return 0;
    m_nSequence = n;
    m_nPos = 0;
    m_nCount = 0;
    return 1;
}

int ANIM_SEQ_CLASS::Step()
{
    if (m_vSequence.empty())
        return 0;
    ++m_nCount;
    if (m_nCount > CurrentEntry().nHold) {
        ++m_nPos;
        m_nCount = 1;
        const ANIM_SEQ_ENTRY next = CurrentEntry();
        if (next.nFrame == kAnimJump)
            SetSequence(next.nHold, 1);  // leaves the counter at 0
        else if (next.nFrame == kAnimLoop)
            m_nPos = 0;
        else if (next.nFrame == kAnimHold)
            m_nPos -= 1;
    }
    return CurrentEntry().nFrame;
}

int ANIM_SEQ_CLASS::GetFrame()
{
    if (m_vSequence.empty())
        return 0;
    return CurrentEntry().nFrame;
}
