/*
 * Defines the global data version number, 261 in this build.
 */
#include "data/Version.h"

int g_nDataVersion = 261;
