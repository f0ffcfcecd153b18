#pragma once
// The data version this build writes into every data file, and the newest
// it reads.
extern int g_nDataVersion;
