#include "data/Containers.h"

#include <cstdio>

namespace {

// Program-wide reaction; the game's is the default, the editor's start-up
// switches to destroying its main window.
CloseReaction s_programReaction = CloseReaction::PostCloseMessage;

// The innermost open scope of this thread, or -1 for none.
thread_local int t_scopeReaction = -1;

}  // namespace

void SetProgramCloseReaction(CloseReaction how)
{
    s_programReaction = how;
}

CloseReaction ProgramCloseReaction()
{
    return s_programReaction;
}

CloseReaction CurrentCloseReaction()
{
    if (t_scopeReaction >= 0) return static_cast<CloseReaction>(t_scopeReaction);
    return s_programReaction;
}

CloseReactionScope::CloseReactionScope(CloseReaction how) : previous_(t_scopeReaction)
{
    t_scopeReaction = static_cast<int>(how);
}

CloseReactionScope::~CloseReactionScope()
{
    t_scopeReaction = previous_;
}

void ReportContainerIndexError(char kind, int index, int count, int elementSize)
{
    char text[64];
    std::snprintf(text, sizeof text, "err %c[%d] ( %d , %d )", kind, index, count, elementSize);
    WriteEcLog(text);
    WriteReport("%s", text);
    CloseMainWindow(CurrentCloseReaction());
}
