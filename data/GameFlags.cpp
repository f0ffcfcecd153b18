/*
 * Defines the game-wide switches, each starting at 0.
 */
#include "data/GameFlags.h"

int g_bTestPlay = 0;
int g_bDatabaseLoaded = 0;
int g_bReadingSaveSummary = 0;
