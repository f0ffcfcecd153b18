#pragma once
// The guest allies that the event action "味方の配置" makes from the ally table
// for the stage being played. The list owns its records and is node-based,
// so the map's unit lists and cells may point into it.
#include "data/Containers.h"
#include "data/Friend.h"

extern LIST_CLASS<cFriend> g_lstGuestFriend;

// Empties the guest list (a stage is entered).
void ClearGuestFriends();
// After a stage clear: every guest that joins after the clear, is not
// defeated and has a class goes into the party's roster (a full roster
// takes none). Returns the number that joined.
int JoinGuestFriendsAfterClear();
