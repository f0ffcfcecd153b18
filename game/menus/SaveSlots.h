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

// What the slot lists show on the line of a slot whose file is there but
// cannot be read (damaged or newer than this program).
extern const char kDamagedSlotText[];

// What the slot list shows of one slot.
class cSaveFileInfo : public cSerial {
public:
    int m_bValid;                 // the whole slot file (party, stamp, roster) was read
    int m_bDamaged;               // the slot file is there but could not be read; not in the stream
    SYSTEMTIME m_stTime;          // the slot party's save stamp; not in the stream
    VECTOR_CLASS<int> m_vGVal;    // the slot party's common-variable values

    cSaveFileInfo();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void SetFromParty(const cParty &party);
    // The summary's line: the stamp as "%04d/%02d/%02d %02d:%02d", then for
    // every party variable shown with save slots, a space and its value
    // right-aligned in as many digits as its upper limit has, and its unit.
    // kDamagedSlotText for a damaged slot; empty for an empty one.
    std::string FormatInfo() const;
    // Draws FormatInfo() at (x, y); nothing for an empty slot.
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
// Fills every summary from its slot file, read whole; a missing file leaves
// its summary invalid, a newer or damaged one invalid and damaged (and
// noted, so that the next save into the slot keeps it aside first). The
// running party is not changed.
void ReadSaveFileInfos(VECTOR_CLASS<cSaveFileInfo> &infos);
// The box for a slot that cannot be loaded: its file name and why.
void ReportUnreadableSlot(int slot);
// The load list's decide on a slot: kSlotLoaded when the slot is now the
// running game; kSlotEmpty for a slot without a save (nothing said);
// kSlotUnreadable for a damaged or newer slot, or one that no longer reads:
// its summary is marked damaged, the box says so and the running game is
// as it was.
enum SlotLoadResult { kSlotEmpty = 0, kSlotLoaded = 1, kSlotUnreadable = 2 };
SlotLoadResult LoadSlotFromList(VECTOR_CLASS<cSaveFileInfo> &infos, int slot);

// The slot list window: a 608-pixel box of rows + 1 lines of 16 pixels, the
// header (system term 7), then rows from slot index `first`: the slot
// number and the summary's line.
void DrawSaveSlotList(SURFACE_DATA *surface, int x, int y, const VECTOR_CLASS<cSaveFileInfo> &infos, int first,
                      int rows);

// Test seam: the clock of the save stamp (GetLocalTime by default). Returns
// the previous function; null restores the default.
using LocalTimeFn = void (*)(SYSTEMTIME *time);
LocalTimeFn SetLocalTimeFn(LocalTimeFn fn);
