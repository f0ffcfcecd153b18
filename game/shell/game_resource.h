#pragma once
// Resource ids of the game program.
#define IDI_GAME 101
// String-table entry 1 reads "GAME": the editor finds the game program by it.
#define IDS_GAME_MARK 1
