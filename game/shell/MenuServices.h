#pragma once
// The small services every menu of the game shares: the one cursor stack of
// the scenes, sound effects that an event may have to queue, and the text
// widths the menus lay out with. Command lists (cCmd) and the cursor movers
// (CURSOR_CLASS) have their operations on their own classes; the music
// request is GAME_CLASS::RequestBgm.
#include "data/Cursor.h"
#include "game/shell/BackView.h"  // BACK_VIEW, WrapAdd, LoadImageSlot

// The cursor stack of the game's scenes; every fade-out resets it.
extern CURSOR_CLASS g_Cursor;

// While the event thread runs, the request {1, id, 0} goes to it (the
// waiting game thread plays it); otherwise table entry id plays at once.
void PlaySoundOrQueue(int id);

// Visible characters of a text: a double-byte character or a "#P" code
// counts one, a line feed none.
int GetStringWidth(const char *text);
// The visible characters of the longest line of a text.
int GetMaxLineWidth(const char *text);
