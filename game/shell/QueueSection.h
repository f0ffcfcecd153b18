#pragma once
// One section of the draw queue (or of the fill queue) around a group of
// draws: opened on construction, drawn on destruction. When the caller
// already has the queue open, what it queued so far is drawn first (so it
// stays under the section's draws, as it was issued before them) and the
// queue is opened again for the caller afterwards, with its sort flag.
#include "game/shell/Blit.h"

class QUEUE_SECTION {
public:
    explicit QUEUE_SECTION(int sort) : m_bOuter(g_DrawQueue.bOn), m_nOuterSort(g_DrawQueue.bSort)
    {
        if (m_bOuter) DDFlushQueue();
        DDBeginQueue(sort);
    }
    ~QUEUE_SECTION()
    {
        DDFlushQueue();
        if (m_bOuter) DDBeginQueue(m_nOuterSort);
    }
    QUEUE_SECTION(const QUEUE_SECTION &) = delete;
    QUEUE_SECTION &operator=(const QUEUE_SECTION &) = delete;

private:
    int m_bOuter;
    int m_nOuterSort;
};

class FILL_QUEUE_SECTION {
public:
    FILL_QUEUE_SECTION() : m_bOuter(g_FillQueue.bOn)
    {
        if (m_bOuter) DDFlushFillQueue();
        DDBeginFillQueue();
    }
    ~FILL_QUEUE_SECTION()
    {
        DDFlushFillQueue();
        if (m_bOuter) DDBeginFillQueue();
    }
    FILL_QUEUE_SECTION(const FILL_QUEUE_SECTION &) = delete;
    FILL_QUEUE_SECTION &operator=(const FILL_QUEUE_SECTION &) = delete;

private:
    int m_bOuter;
};
