/*
 * Reads, writes and repairs the world-map records. Each Serialize lists its fields in stream order
 * through cFields, and From(version, ...) handles fields that exist only from a given file
 * version. The Read overrides run cSerial's read and then upgrade old data. cWorldMap::Read
 * rejects a grid that does not match its cells, rebuilds the fixed chip table for old files, and
 * lets Validate pull the start, cells, events and background into range; Write validates before
 * saving. NextFreeStageNumber and NumberPages give stage pages a number no other placed event
 * uses.
 */
#include "data/WorldMap.h"

#include "data/Database.h"
#include "data/Files.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"

cWorldMap g_WorldMap;

namespace {

constexpr int kVerOldBackBytes = 20;   // files 20..65 hold three bytes where m_nBack is now
constexpr int kVerWorldBack = 66;      // m_nBack
constexpr int kVerVariation = 54;      // the variation fields of a page
constexpr int kVerWorldChips = 98;     // the world-chip table became editable
constexpr int kVerStg2 = 106;          // stage files took the extension "stg2"
constexpr int kVerStageName = 107;     // a page names its stage

// The used array in NextFreeStageNumber has kMaxStageNo + 1 entries, so index n is stage number n;
// index 0 stays unused.
constexpr int kMaxStageNo = 999;
constexpr int kOldChipCount = 10;      // the fixed chips of files before the table
constexpr int kOldImpassableChips = 5; // of which the first five were impassable

}  // namespace

// ---- cWorldChip ----

int cWorldChip::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cWorldChip> f(op, this, other, file, version);
    f(&cWorldChip::m_nReserved)(&cWorldChip::m_bImpassable)(&cWorldChip::m_nGraphic);
    f(&cWorldChip::m_strName)(&cWorldChip::m_strExtra);
    return f.Result();
}

// ---- cWorldEventPage ----

cWorldEventPage::cWorldEventPage()
{
    Init();
    // Overrides Init's value: a new page's variation variable is 1.
    m_nVariationVar = 1;
}

int cWorldEventPage::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cWorldEventPage> f(op, this, other, file, version);
    f(&cWorldEventPage::m_nKind)(&cWorldEventPage::m_nGraphic)(&cWorldEventPage::m_nStageNo);
    f(&cWorldEventPage::m_bPassWithoutClear)(&cWorldEventPage::m_bReplayAfterClear);
    f(&cWorldEventPage::m_nGameClear)(&cWorldEventPage::m_nAppearAfter);
    f(&cWorldEventPage::m_nCommonVar)(&cWorldEventPage::m_nCommonVarValue)(&cWorldEventPage::m_nCommonVarCompare);
    f.From(kVerVariation, &cWorldEventPage::m_bVariation);
    f.From(kVerVariation, &cWorldEventPage::m_nVariationVar);
    f.From(kVerVariation, &cWorldEventPage::m_nVariationValue);
    f.From(kVerStageName, &cWorldEventPage::m_strStageName);
    f(&cWorldEventPage::m_strStagePath);
    return f.Result();
}

void cWorldEventPage::Read(HANDLE file)
{
    cSerial::Read(file);
    // Files before v106 stored the older stage extension; if ChangeExtension fails, the stored
    // path is kept as it is.
    if (g_nFileVersion < kVerStg2 && !m_strStagePath.empty()) {
        char changed[MAX_PATH];
        if (ChangeExtension(changed, m_strStagePath.c_str(), g_strExtStg)) m_strStagePath = changed;
    }
    // Guarantees an empty name for files before v107, whatever the object held before the read.
    if (g_nFileVersion < kVerStageName) m_strStageName.clear();
}

// ---- cWorldEvent ----

void cWorldEvent::SetDefault()
{
    Init();
    // A world event always starts with exactly one default page.
    m_vecPage.assign(1, cWorldEventPage());
}

int cWorldEvent::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cWorldEvent> f(op, this, other, file, version);
    f(&cWorldEvent::m_nX)(&cWorldEvent::m_nY)(&cWorldEvent::m_strName)(&cWorldEvent::m_vecPage);
    return f.Result();
}

// ---- cWorldMap ----

void cWorldMap::SetDefault()
{
    Init();
    m_strName = "ワールド";
    m_nStartX = 9;
    m_nStartY = 7;
    m_nBack = 1;
    m_bUseBackImage = 0;
    Resize(20, 15);
    m_vecEvent.clear();
    m_vecPaletteEvent.assign(1, cWorldEvent());
    m_vecPaletteEvent[0].m_strName = "デフォルト";
}

int cWorldMap::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cWorldMap> f(op, this, other, file, version);
    f(&cWorldMap::m_nWidth)(&cWorldMap::m_nHeight)(&cWorldMap::m_nStride)(&cWorldMap::m_nShift);
    f(&cWorldMap::m_nStartX)(&cWorldMap::m_nStartY);
    if (f.version() >= kVerWorldBack) {
        f(&cWorldMap::m_nBack);
    } else if (f.version() >= kVerOldBackBytes) {
        unsigned char dropped = 0;
        for (int i = 0; i < 3; ++i) f.Apply(SerializeChar(f.op(), dropped, &dropped, f.file()));
    } else {
        f.Placeholder();
    }
    f(&cWorldMap::m_bUseBackImage)(&cWorldMap::m_strName)(&cWorldMap::m_strBackImage);
    f(&cWorldMap::m_vecWorldChip)(&cWorldMap::m_vecChip);
    f(&cWorldMap::m_vecEvent)(&cWorldMap::m_vecPaletteEvent);
    return f.Result();
}

void cWorldMap::Read(HANDLE file)
{
    cSerial::Read(file);
    // Stops at once after a failed base read, so nothing below works on half-read fields.
    if (DataReadFailed()) return;
    // Width, height, stride and shift are taken as stored; a file whose
    // numbers do not describe its own grid is damaged.
    if (!GridFitsCells(m_nWidth, m_nHeight, m_nStride, m_nShift, m_vecChip.size())) {
        DataMarkReadFailed();
        return;
    }
    // Old files had no chip table: chips 0..9 get graphics 0..9, chips 0..4 impassable and 5..9
    // passable.
    if (g_nFileVersion < kVerWorldChips) {
        m_vecWorldChip.resize(kOldChipCount);
        for (int i = 0; i < kOldChipCount; ++i) {
            cWorldChip &chip = m_vecWorldChip[static_cast<size_t>(i)];
            chip.m_nGraphic = i;
            chip.m_bImpassable = i < kOldImpassableChips ? 1 : 0;
            chip.m_strExtra.clear();
        }
    }
    // Runs after the upgrade so that ClampCells uses the rebuilt table size.
    Validate();
}

int cWorldMap::Write(HANDLE file)
{
    // Saves clamped values, so the written file passes the same checks Read applies.
    Validate();
    return cSerial::Write(file);
}

// Width 20 gives BitLength(19) = 5, a stride of 32; width 16 gives 4, a stride of 16; width 1 or
// less gives 0.
int cWorldMap::ShiftForWidth(int width) { return width <= 1 ? 0 : BitLength(static_cast<uint32_t>(width - 1)); }

int cWorldMap::NextFreeStageNumber(const cWorldEvent *event) const
{
    bool used[kMaxStageNo + 1] = {};
    for (const cWorldEvent &e : m_vecEvent) {
        // Skips the event being numbered, so its own pages do not block the number it keeps.
        if (&e == event) continue;
        for (const cWorldEventPage &page : e.m_vecPage) {
            // Only stage pages (kind 0) with numbers 1..999 count; for example, if 1, 2 and 4 are
            // used, the result is 3.
            if (page.m_nKind == 0 && page.m_nStageNo >= 1 && page.m_nStageNo <= kMaxStageNo)
                used[page.m_nStageNo] = true;
        }
    }
    for (int n = 1; n <= kMaxStageNo; ++n)
        if (!used[n]) return n;
    return 0;
}

void cWorldMap::NumberPages(cWorldEvent &event)
{
    const int number = NextFreeStageNumber(&event);
    // Every stage page of the event gets the same number; if all numbers are taken, it is 0.
    for (cWorldEventPage &page : event.m_vecPage)
        if (page.m_nKind == 0) page.m_nStageNo = number;
}

void cWorldMap::Validate()
{
    if (m_nStartX >= m_nWidth) m_nStartX = m_nWidth - 1;
    if (m_nStartY >= m_nHeight) m_nStartY = m_nHeight - 1;
    Grid().ClampCells(static_cast<uint32_t>(m_vecWorldChip.size()));
    // Walks backwards so that erasing an event does not shift the indices still to be visited.
    for (size_t i = m_vecEvent.size(); i-- > 0;) {
        const cWorldEvent &e = m_vecEvent[i];
        if (e.m_nX >= m_nWidth || e.m_nY >= m_nHeight)
            m_vecEvent.erase(m_vecEvent.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The unsigned cast also sends negative values to 1, as well as rows past the background
    // table.
    if (static_cast<uint32_t>(m_nBack) >= g_Database.m_vBack.size()) m_nBack = 1;
}
