#pragma once
// The event-action kinds: a row's index is the kind that actions store, and
// its counts are the number of integer and string parameters every action of
// that kind carries in the files. The event editor, the action row texts and
// the game's interpreter all use this numbering: new kinds go at the end.
#include <cstdint>

struct EVENT_ACTION_TYPE {
    const char *strName;
    int32_t nIntCount;
    int32_t nStrCount;
    int32_t bInitialOk;  // 1: the kind may be used in the initial event (StartEvent.dat)
};

constexpr int kEventActionKinds = 27;
extern const EVENT_ACTION_TYPE g_EventActionType[kEventActionKinds];
