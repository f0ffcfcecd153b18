#pragma once
// The 99 save slots: one file each, "user_data\\SaveData01.dat" to
// "user_data\\SaveData99.dat", holding the data version, the party's stream,
// its save stamp and the 64-record roster; and one summary per slot for the
// save and load windows.
#include <windows.h>

#include <string>

#include "data/Containers.h"
#include "data/Serial.h"

class cParty;
struct SURFACE_DATA;

constexpr int kSaveSlotCount = 99;
constexpr int kSaveFileNameSize = 260;

// What the slot list shows of one slot.
class cSaveFileInfo : public cSerial {
public:
    int m_bValid;                 // the slot file could be opened and read
    SYSTEMTIME m_stTime;          // the slot party's save stamp; not in the stream
    VECTOR_CLASS<int> m_vGVal;    // the slot party's common-variable values

    cSaveFileInfo();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void SetFromParty(const cParty &party);
    // The summary's line: the stamp as "%04d/%02d/%02d %02d:%02d", then for
    // every party variable shown with save slots, a space and its value
    // right-aligned in as many digits as its upper limit has, and its unit.
    // Empty for an invalid summary.
    std::string FormatInfo() const;
    // Draws FormatInfo() at (x, y); nothing for an invalid summary.
    void DrawInfo(SURFACE_DATA *surface, int x, int y) const;
};

// The summaries of all slots, index = slot index (start-up sizes it to 99).
extern VECTOR_CLASS<cSaveFileInfo> g_vecSaveFileInfo;

// The file name of slot index 0..98 ("…SaveData01.dat" for 0).
void MakeSaveFileName(char *buffer, int slot);

// Writes the global party and roster into the slot, stamped with the local
// time, through a temporary file that replaces the slot only when every
// byte was written; the slot's summary follows. On failure the old file,
// its summary and the party's stamp stay, an error box names the file, and
// the result is 0.
int SaveGame(int slot);
// Reads the slot into a temporary party and roster and makes them the
// running game only once the whole file was read: 1; 0 (the running game
// unchanged) for a missing, newer, short or damaged file.
int LoadGame(int slot);
// Fills every summary from its slot file; a missing, newer or damaged file
// leaves its own summary invalid. The running party is not changed.
void ReadSaveFileInfos(VECTOR_CLASS<cSaveFileInfo> &infos);

// The slot list window: a 608-pixel box of rows + 1 lines of 16 pixels, the
// header (system term 7), then rows from slot index `first`: the slot
// number and the summary's line.
void DrawSaveSlotList(SURFACE_DATA *surface, int x, int y, const VECTOR_CLASS<cSaveFileInfo> &infos, int first,
                      int rows);

// Test seam: the clock of the save stamp (GetLocalTime by default). Returns
// the previous function; null restores the default.
using LocalTimeFn = void (*)(SYSTEMTIME *time);
LocalTimeFn SetLocalTimeFn(LocalTimeFn fn);
