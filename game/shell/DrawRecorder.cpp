/*
 * Keeps the one installed recorder in a file-local pointer and answers the tests' queries over its
 * records. SetDrawRecorder swaps the pointer and returns the old one so a test can put it back.
 * The queries walk records in append order and copy the matches out. TextRecord instead returns a
 * pointer into records, which later appends may invalidate.
 */
#include "game/shell/DrawRecorder.h"

namespace {
DRAW_RECORDER *g_pRecorder = nullptr;
}

DRAW_RECORDER *SetDrawRecorder(DRAW_RECORDER *rec)
{
    DRAW_RECORDER *old = g_pRecorder;
    g_pRecorder = rec;
    return old;
}

DRAW_RECORDER *DrawRecorder()
{
    return g_pRecorder;
}

std::vector<DRAW_RECORD> DRAW_RECORDER::OfKind(int kind) const
{
    std::vector<DRAW_RECORD> out;
    for (const DRAW_RECORD &r : records)
        if (r.kind == kind) out.push_back(r);
    return out;
}

std::vector<std::string> DRAW_RECORDER::Texts() const
{
    std::vector<std::string> out;
    for (const DRAW_RECORD &r : records)
        if (r.kind == kRecText || r.kind == kRecTextBox) out.push_back(r.text);
    return out;
}

const DRAW_RECORD *DRAW_RECORDER::TextRecord(const std::string &t) const
{
    for (const DRAW_RECORD &r : records)
        if ((r.kind == kRecText || r.kind == kRecTextBox) && r.text == t) return &r;
    return nullptr;
}

std::vector<DRAW_RECORD> DRAW_RECORDER::BltsFrom(const SURFACE_DATA *src) const
{
    std::vector<DRAW_RECORD> out;
    for (const DRAW_RECORD &r : records)
        if (r.kind == kRecBlt && r.src == src) out.push_back(r);
    return out;
}
