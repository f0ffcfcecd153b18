/*
 * Keeps one summary per save slot and moves the global party and roster to and from numbered slot
 * files. Saving stamps g_Party with the clock behind s_localTime and writes the party stream, a
 * 4-byte roster count and each roster record; on success it refreshes that slot's summary in
 * g_vecSaveFileInfo. Loading and the summary scan share ReadSlot, which reads into scratch records
 * so that a failed read leaves the running game untouched, and both rebind g_Party's values
 * afterwards. LoadSlotFromList joins the summaries and LoadGame for the load list, and
 * DrawSaveSlotList draws the summaries through cSaveFileInfo::DrawInfo.
 */
#include "game/menus/SaveSlots.h"

#include <cstdio>

#include "data/DataFile.h"
#include "data/Database.h"
#include "data/Friend.h"
#include "data/PartyVal.h"
#include "data/ProjectPaths.h"
#include "data/Report.h"
#include "data/System.h"
#include "data/VectorSerial.h"
#include "data/GameFlags.h"
#include "game/battle/Party.h"
#include "game/shell/Blit.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"

VECTOR_CLASS<cSaveFileInfo> g_vecSaveFileInfo;
const char kDamagedSlotText[] = "読み込めないデータ";

namespace {

// Serialize checks the stream's version against this: from 32 on, m_vGVal is in the stream; below
// it, two placeholder calls take that place.
constexpr int kVerSummaryValues = 32;  // before it two words stood where the values are

void DefaultLocalTime(SYSTEMTIME *time) { GetLocalTime(time); }
// The clock SaveGame stamps with; SetLocalTimeFn swaps it and falls back to DefaultLocalTime when
// given null.
LocalTimeFn s_localTime = &DefaultLocalTime;

// Digits of a number's magnitude (1 for 0).
int DigitCount(int value)
{
    // The value is widened to long long before it is negated so that the most negative int still
    // fits; e.g. -1200 gives 1200, which counts as four digits.
    long long v = value < 0 ? -static_cast<long long>(value) : value;
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

// Reads the party stream and the roster of an opened slot file into the
// given records. False when anything was missing or damaged; the read is
// then marked failed, so closing the file notes it as unreadable.
bool ReadSlot(HANDLE file, cParty &party, VECTOR_CLASS<cFriend> &roster)
{
    party.Read(file);
    if (DataReadFailed()) return false;
    int32_t count = 0;
    if (!DataReadBytes(file, &count, 4)) return false;
    // A negative count is treated as damage, not as an empty roster; marking the read as failed
    // lets the close report the file.
    if (count < 0) {
        DataMarkReadFailed();
        return false;
    }
    // The count is checked before any record is pushed, so a huge count from a damaged file is
    // rejected first.
    if (!DataCheckCount(file, static_cast<uint32_t>(count), 1)) return false;
    roster.clear();
    // The loop stops at the first failed record, and the check after it turns that into false.
    for (int32_t i = 0; i < count && !DataReadFailed(); ++i) {
        roster.push_back(cFriend());
        roster.back().Read(file);
    }
    if (DataReadFailed()) return false;
    // The roster is always 64 slots: missing ones are empty, surplus ones
    // have no slot to go to.
    if (roster.Count() > kRosterSize) roster.resize(kRosterSize);
    // e.g. a file with 60 members gets 4 padding records with m_nClass 0, and one with 70 is cut
    // to 64.
    while (roster.Count() < kRosterSize) {
        roster.push_back(cFriend());
        roster.back().m_nClass = 0;
    }
    return true;
}

}  // namespace

LocalTimeFn SetLocalTimeFn(LocalTimeFn fn)
{
    LocalTimeFn previous = s_localTime;
    s_localTime = fn ? fn : &DefaultLocalTime;
    return previous;
}

cSaveFileInfo::cSaveFileInfo()
{
    // The stamp is cleared here by hand because it is not one of the fields that cFields handles.
    ZeroMemory(&m_stTime, sizeof m_stTime);
    Init();
}

int cSaveFileInfo::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cSaveFileInfo> f(op, this, other, file, version);
    f(&cSaveFileInfo::m_bValid);
    // For a stream below version 32, the two placeholders keep the position of any data that
    // follows.
    if (version >= kVerSummaryValues) {
        f(&cSaveFileInfo::m_vGVal);
    } else {
        f.Placeholder();
        f.Placeholder();
    }
    // m_stTime and m_bDamaged are outside the stream, so init and copy set them by hand; the other
    // ops leave them alone here.
    if (op == SOP_INIT) {
        ZeroMemory(&m_stTime, sizeof m_stTime);
        m_bDamaged = 0;
    }
    if (op == SOP_COPY && f.other()) {
        m_stTime = f.other()->m_stTime;
        m_bDamaged = f.other()->m_bDamaged;
    }
    return f.Result();
}

void cSaveFileInfo::SetFromParty(const cParty &party)
{
    m_bValid = 1;
    m_bDamaged = 0;
    m_stTime = party.m_stSaveTime;
    m_vGVal = party.m_vGVal;
}

std::string cSaveFileInfo::FormatInfo() const
{
    if (!m_bValid) return m_bDamaged ? std::string(kDamagedSlotText) : std::string();
    char text[1024];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d", m_stTime.wYear, m_stTime.wMonth, m_stTime.wDay,
                  m_stTime.wHour, m_stTime.wMinute);
    std::string line = text;
    for (const cPtVal &var : g_Database.m_vPtVal) {
        if (!var.m_bShowSave) continue;
        // A variable index outside the summary's values shows 0 instead of reading past the
        // vector.
        const int value = (var.m_nVar >= 0 && var.m_nVar < m_vGVal.Count()) ? m_vGVal[var.m_nVar] : 0;
        // The width comes from the digits of the upper limit: a limit of 9999 pads 42 to four
        // columns, so it shows as "   42" after the leading space.
        std::snprintf(text, sizeof text, " %*d%s", DigitCount(var.m_nMax), value, var.m_strUnit.c_str());
        line += text;
    }
    return line;
}

void MakeSaveFileName(char *buffer, int slot)
{
    char number[16];
    // The slot index plus one, zero-padded to two digits: 8 becomes "09".
    std::snprintf(number, sizeof number, "%02d", slot + 1);
    std::snprintf(buffer, kSaveFileNameSize, "%s%s.dat", g_strSaveDataFolder, number);
}

int SaveGame(int slot)
{
    // The old stamp is kept so that a failed save can restore it; the new stamp has to be set
    // before Write so that it goes into the file.
    const SYSTEMTIME before = g_Party.m_stSaveTime;
    s_localTime(&g_Party.m_stSaveTime);
    char name[kSaveFileNameSize];
    MakeSaveFileName(name, slot);
    HANDLE file = INVALID_HANDLE_VALUE;
    bool ok = CreateDataFileWrite(file, name) != 0;
    if (ok) {
        g_Party.Write(file);
        // The count is a 4-byte int32 ahead of the records, which is what ReadSlot reads back.
        const int32_t count = g_vecRoster.Count();
        DataWriteBytes(file, &count, 4);
        for (cFriend &member : g_vecRoster) member.Write(file);
        ok = CloseDataFile(file) != 0;  // names the file in a box on failure
    }
    // This covers both a file that could not be created and a close that reported an error.
    if (!ok) {
        g_Party.m_stSaveTime = before;
        return 0;
    }
    // Bounds-checked because the summary vector may hold fewer entries than the slot index
    // reaches.
    if (slot >= 0 && slot < g_vecSaveFileInfo.Count()) g_vecSaveFileInfo[slot].SetFromParty(g_Party);
    return 1;
}

int LoadGame(int slot)
{
    char name[kSaveFileNameSize];
    MakeSaveFileName(name, slot);
    HANDLE file = OpenDataFileRead(name);
    if (file == INVALID_HANDLE_VALUE) return 0;
    // Scratch records: g_Party and g_vecRoster change only after ReadSlot succeeds.
    cParty party;
    VECTOR_CLASS<cFriend> roster;
    const bool ok = ReadSlot(file, party, roster);
    // Closed before the result is checked, so the handle is released on both paths and a read
    // marked failed is noted by the close.
    CloseDataFile(file);
    if (!ok) {
        // The running game's values stay bound as they were.
        BindPartyValues(g_Party.m_vGVal);
        return 0;
    }
    g_Party = party;
    // The old roster ends up in the local vector and is dropped with it.
    g_vecRoster.swap(roster);
    BindPartyValues(g_Party.m_vGVal);
    return 1;
}

void ReadSaveFileInfos(VECTOR_CLASS<cSaveFileInfo> &infos)
{
    cParty party;
    VECTOR_CLASS<cFriend> roster;
    g_bReadingSaveSummary = 1;
    for (int i = 0; i < infos.Count(); ++i) {
        char name[kSaveFileNameSize];
        MakeSaveFileName(name, i);
        // Both flags are reset first so that no slot keeps state from an earlier scan.
        infos[i].m_bValid = 0;
        infos[i].m_bDamaged = 0;
        HANDLE file = OpenDataFileRead(name);
        if (file == INVALID_HANDLE_VALUE) {
            // A file that is there but refused (newer, unreadable) was noted by the open.
            infos[i].m_bDamaged = UnreadableFileReason(name) != 0;
            continue;
        }
        // One scratch party is reused for every slot, so it is re-initialised to carry no values
        // over from the previous file.
        party.Init();
        const bool ok = ReadSlot(file, party, roster);
        CloseDataFile(file);
        if (ok) infos[i].SetFromParty(party);
        else infos[i].m_bDamaged = 1;
    }
    // After the scratch reads, the party values are rebound to g_Party, as LoadGame does when it
    // fails.
    BindPartyValues(g_Party.m_vGVal);
    g_bReadingSaveSummary = 0;
}

void ReportUnreadableSlot(int slot)
{
    char name[kSaveFileNameSize];
    MakeSaveFileName(name, slot);
    const int reason = UnreadableFileReason(name);
    // A reason of 0, e.g. for a file that opened but failed to read, is shown as
    // kUnreadableDamaged.
    ErrorBoxF("%s を読み込めません。\n（%s）", name, UnreadableReasonText(reason ? reason : kUnreadableDamaged));
}

SlotLoadResult LoadSlotFromList(VECTOR_CLASS<cSaveFileInfo> &infos, int slot)
{
    if (slot < 0 || slot >= infos.Count()) return kSlotEmpty;
    cSaveFileInfo &info = infos[slot];
    // A summary that is neither valid nor damaged means there is no file: the slot is empty and no
    // box is shown.
    if (!info.m_bValid && !info.m_bDamaged) return kSlotEmpty;
    // A slot already known to be damaged skips LoadGame; one that fails now is marked damaged, so
    // the list shows it that way from then on.
    if (!info.m_bDamaged && LoadGame(slot)) return kSlotLoaded;
    info.m_bValid = 0;
    info.m_bDamaged = 1;
    ReportUnreadableSlot(slot);
    return kSlotUnreadable;
}

// --- drawing ---

namespace {

constexpr int kSlotFont = 2;
constexpr int kSlotListWidth = 608;
constexpr int kSlotRowH = 16;
constexpr uint32_t kSlotLineColour = 0xFFFAFAFAu;
constexpr int kSaveDataTerm = 7;  // "セーブデータ"

}  // namespace

void cSaveFileInfo::DrawInfo(SURFACE_DATA *surface, int x, int y) const
{
    if (!m_bValid && !m_bDamaged) return;
    g_Font[kSlotFont].Printf(surface, x, y, "%s", FormatInfo().c_str());
}

void DrawSaveSlotList(SURFACE_DATA *surface, int x, int y, const VECTOR_CLASS<cSaveFileInfo> &infos, int first,
                      int rows)
{
    FONT_CLASS &font = g_Font[kSlotFont];
    // The box is one row taller than the slot rows to make room for the header; e.g. 10 rows give
    // 176 pixels.
    font.DrawBox(surface, x, y, kSlotListWidth, (rows + 1) * kSlotRowH);
    DDFillRect(surface, x, y + kSlotRowH - 1, kSlotListWidth, 1, kSlotLineColour);
    // The header is empty when the system terms have no entry 7.
    const char *header = g_System.m_vecTerm.Count() > kSaveDataTerm ? g_System.m_vecTerm[kSaveDataTerm].c_str() : "";
    font.Printf(surface, x, y, "%s", header);
    for (int r = 0; r < rows; ++r) {
        const int slot = first + r;
        // Drawing stops at the end of the summaries, so the last page can show fewer rows than the
        // box holds.
        if (slot < 0 || slot >= infos.Count()) break;
        // Rows start below the header: with y 0, row 0 is at 16 and row 2 at 48.
        const int rowY = y + kSlotRowH + kSlotRowH * r;
        // The last row gets no separator because its bottom meets the edge of the box.
        if (r < rows - 1) DDFillRect(surface, x, rowY + kSlotRowH - 1, kSlotListWidth, 1, kSlotLineColour);
        font.Printf(surface, x + 16, rowY, "%d", slot + 1);
        // The number goes at x+16 and the summary at x+64; an empty slot shows only its number.
        infos[slot].DrawInfo(surface, x + 64, rowY);
    }
}
