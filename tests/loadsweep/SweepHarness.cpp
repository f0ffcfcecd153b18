/*
 * Drives the load sweep for one Kind. Run writes and reads back the seed, then loads it cleanly to
 * learn its count-field offsets and its peak allocation. It then feeds each mutation from
 * ForEachMutation to RunCase and tallies the outcome. RunCase writes the mutated bytes, loads them
 * under an allocation bound, and checks the boxes shown, the kind's own check and, for files kept
 * aside, the save that follows. Message boxes, main-window closes and count-field reports go
 * through seams that Run swaps for recorders and restores at the end. A crash filter and a
 * watchdog thread end the process, naming the case under way.
 */
#include "tests/loadsweep/SweepHarness.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <new>
#include <random>
#include <set>

#include "data/DataFile.h"
#include "data/Report.h"
#include "tests/loadsweep/AllocBound.h"

namespace sweep {
namespace {

constexpr uint32_t kNewerVersion = 262;
// Cuts at every length from 0 through 512, then at 519, 526 and so on below the file's size.
constexpr int kTruncateEvery = 512;  // every byte below, then every 7th
constexpr int kTruncateStep = 7;
// Bytes a load may allocate per byte of its file, on top of twice what the
// clean load of the seed needed (the copy of the table it reads into).
constexpr size_t kAllocPerFileByte = 64;
constexpr size_t kAllocSlack = 256 * 1024;
constexpr ULONGLONG kCaseMillis = 10000;  // a case that runs longer hangs
// The count fields mutated one by one, at most: a file of a thousand names
// has a thousand length fields of one shape; an even spread keeps the run
// within its time while every vector and string form stays covered.
constexpr size_t kMaxCountFields = 160;
// The cuts and the count fields inside the repeated records that are not
// swept byte by byte (Kind::repeats), at most: an even spread over them.
constexpr size_t kMaxSampledCuts = 96;
constexpr size_t kMaxSampledCountFields = 32;

// The case under way, for the crash filter and the watchdog.
char g_caseText[512] = "";
// Zero means no case is under way; it is atomic because the watchdog thread reads it while the
// sweep runs.
std::atomic<ULONGLONG> g_caseStart{0};

void SetCase(const Kind &kind, const std::string &what)
{
    snprintf(g_caseText, sizeof g_caseText, "%s: %s", kind.name.c_str(), what.c_str());
    g_caseStart.store(GetTickCount64());
}

void EndCase() { g_caseStart.store(0); }

// Ends the process with code 3 after naming the case, so the run stops at the first crash rather
// than going on.
LONG WINAPI CrashFilter(EXCEPTION_POINTERS *info)
{
    fprintf(stderr, "\nCRASH (exception 0x%08lx) in case %s\n",
            static_cast<unsigned long>(info->ExceptionRecord->ExceptionCode), g_caseText);
    fflush(stderr);
    TerminateProcess(GetCurrentProcess(), 3);
    return EXCEPTION_EXECUTE_HANDLER;
}

// Polls every 250 ms, so a case is ended between 10 and about 10.25 seconds after it began; exit
// code 4 tells a hang from a crash.
DWORD WINAPI Watchdog(void *)
{
    for (;;) {
        Sleep(250);
        const ULONGLONG start = g_caseStart.load();
        if (start != 0 && GetTickCount64() - start > kCaseMillis) {
            fprintf(stderr, "\nHANG (over %llu ms) in case %s\n", static_cast<unsigned long long>(kCaseMillis),
                    g_caseText);
            fflush(stderr);
            TerminateProcess(GetCurrentProcess(), 4);
        }
    }
}

// Recorders of the two seams a load may reach.
std::vector<std::string> g_boxes;
// Records the text instead of showing a box and answers IDOK, so a load that asks something goes
// on without anyone there.
int RecordBox(HWND, const char *text, const char *, UINT)
{
    g_boxes.push_back(text ? text : "");
    return IDOK;
}
int g_closes = 0;
// Counts each request; RunCase turns any nonzero count into a fault.
int RecordClose(CloseReaction)
{
    ++g_closes;
    return 1;
}

std::vector<long long> *g_countSink = nullptr;
std::string g_countPath;  // the fields of this file only
// Paths are compared without regard to case, as Windows names are; offsets from other files the
// same load reads are dropped.
void RecordCountField(const char *path, long long offset)
{
    if (g_countSink && lstrcmpiA(path, g_countPath.c_str()) == 0) g_countSink->push_back(offset);
}

bool WriteFileBytes(const std::string &path, const std::vector<unsigned char> &bytes)
{
    FILE *f = fopen(path.c_str(), "wb");
    if (!f) return false;
    // An empty vector writes an empty file; the fclose result also counts, so a failed flush
    // reports failure.
    const bool ok = bytes.empty() || fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return fclose(f) == 0 && ok;
}

std::vector<unsigned char> ReadFileBytes(const std::string &path)
{
    std::vector<unsigned char> out;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) return out;
    unsigned char buf[16384];
    for (size_t got; (got = fread(buf, 1, sizeof buf, f)) > 0;) out.insert(out.end(), buf, buf + got);
    fclose(f);
    return out;
}

// Reads four bytes little-endian; callers keep at + 4 within the vector.
uint32_t Get32(const std::vector<unsigned char> &b, size_t at)
{
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

void Set32(std::vector<unsigned char> &b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

struct Outcome {
    bool accepted = false;
    std::string fault;
    size_t peak = 0;
};

// The save after a case: a refused file is kept as "<path>.bak", byte for
// byte, with one box saying so; after an accepted load nothing is kept.
std::string CheckKeptAside(Kind &kind, const std::vector<unsigned char> &bytes, bool accepted, bool tooNew)
{
    const std::string kept = kind.path + ".bak";
    // The old copy is removed first, so its presence afterwards comes from this save alone.
    DeleteFileA(kept.c_str());
    g_boxes.clear();
    kind.save();
    const bool exists = GetFileAttributesA(kept.c_str()) != INVALID_FILE_ATTRIBUTES;
    std::string fault;
    if (accepted) {
        if (exists) fault = "the save after an accepted load kept a copy";
        else if (!g_boxes.empty()) fault = "the save after an accepted load showed \"" + g_boxes[0] + "\"";
    } else if (!exists) {
        fault = "the save over the refused file kept no copy";
    } else if (ReadFileBytes(kept) != bytes) {
        fault = "the kept copy differs from the refused file";
    } else if (g_boxes.size() != 1 || g_boxes[0] != KeptAsideText(kind.path, tooNew)) {
        fault = g_boxes.empty() ? "the copy was kept without a word" : "the copy was kept with \"" + g_boxes[0] + "\"";
    }
    DeleteFileA(kept.c_str());
    g_boxes.clear();
    return fault;
}

// Checks run in order: allocation faults and failed container checks end the case first, then the
// boxes, then a too-new file that was taken, then kind.check, then the kept-aside save. An early
// return leaves any changed state for Run's restore.
Outcome RunCase(Kind &kind, const std::vector<unsigned char> &bytes, size_t seedPeak)
{
    Outcome out;
    if (!WriteFileBytes(kind.path, bytes)) {
        out.fault = "the mutated file could not be written";
        return out;
    }
    g_boxes.clear();
    g_closes = 0;
    // Example: seedPeak 100000 and a 2000-byte file give 200000 + 128000 + 262144 = 590144 bytes.
    allocbound::Arm(2 * seedPeak + kAllocPerFileByte * bytes.size() + kAllocSlack);
    try {
        out.accepted = kind.load();
    } catch (const std::bad_alloc &) {
        out.fault = "allocation beyond the bound";
    } catch (...) {
        out.fault = "an exception left the loader";
    }
    out.peak = allocbound::Disarm();
    if (out.fault.empty() && allocbound::Breached()) {
        char text[96];
        snprintf(text, sizeof text, "a request of %zu bytes beyond the bound was refused",
                 allocbound::LargestRefused());
        out.fault = text;
    }
    if (!out.fault.empty()) return out;
    // The comma expression sets the fault and then returns the outcome.
    if (g_closes) return out.fault = "a checked container access failed", out;

    // A version field above 261 marks the case as too new; raw files and files under four bytes
    // never are.
    const bool tooNew = kind.form == kVersioned && bytes.size() >= 4 && Get32(bytes, 0) > 261;
    // A kind's own box text takes precedence over the standard load-failure report; an empty text
    // means no box may show at all.
    if (kind.refusedBox) {
        const std::string want = out.accepted ? std::string() : kind.refusedBox(tooNew);
        if (want.empty() && !g_boxes.empty()) {
            out.fault = "a box \"" + g_boxes[0] + "\" for a load that shows none";
        } else if (!want.empty() && (g_boxes.size() != 1 || g_boxes[0] != want)) {
            out.fault = g_boxes.empty() ? "refused without its box"
                                        : "refused with " + std::to_string(g_boxes.size()) + " boxes, the first \"" +
                                              g_boxes[0] + "\"";
        }
    } else if (kind.reports && !out.accepted) {
        if (g_boxes.size() != 1) {
            out.fault = "refused with " + std::to_string(g_boxes.size()) + " boxes";
        } else if (g_boxes[0] != LoadFailureText(kind.path, tooNew)) {
            out.fault = "refused with the box \"" + g_boxes[0] + "\"";
        }
    } else if (!g_boxes.empty()) {
        out.fault = "a box \"" + g_boxes[0] + "\" for a load that " + (out.accepted ? "succeeded" : "shows none");
    }
    if (out.fault.empty() && tooNew && out.accepted) out.fault = "a newer file was accepted";
    if (out.fault.empty()) out.fault = kind.check(out.accepted);
    // Runs last because it writes over the file, and only for a case that has no other fault.
    if (out.fault.empty() && kind.save) out.fault = CheckKeptAside(kind, bytes, out.accepted, tooNew);
    return out;
}

// An even spread of at most `most` of the items, in their order (all of
// them when there are no more).
template <class T>
std::vector<T> EvenSpread(const std::vector<T> &items, size_t most)
{
    // Keeps item i when i * most / size steps to a new integer; for example, 10 items with most 4
    // keep indices 2, 4, 7 and 9.
    if (items.size() <= most) return items;
    std::vector<T> kept;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i * most / items.size() != (i + 1) * most / items.size()) kept.push_back(items[i]);
    }
    return kept;
}

// The repeated records swept by a spread only: all but the first and the
// longest.
std::vector<Span> SampledRecords(const std::vector<Span> &repeats)
{
    // Ties keep the earlier record; when record 0 is the longest, every later record is sampled.
    size_t longest = 0;
    for (size_t i = 1; i < repeats.size(); ++i) {
        if (repeats[i].end - repeats[i].begin > repeats[longest].end - repeats[longest].begin) longest = i;
    }
    std::vector<Span> sampled;
    for (size_t i = 1; i < repeats.size(); ++i) {
        if (i != longest) sampled.push_back(repeats[i]);
    }
    return sampled;
}

// Spans are half-open: begin is inside, end is not.
bool InSpans(const std::vector<Span> &spans, size_t at)
{
    for (const Span &span : spans) {
        if (at >= span.begin && at < span.end) return true;
    }
    return false;
}

}  // namespace

// RunCase requires the single box of a reported refusal to equal this text exactly.
std::string LoadFailureText(const std::string &path, bool tooNew)
{
    return path + (tooNew ? " の読み込みに失敗しました！\nソフトより上位のバージョンのファイルは使用できません。"
                          : " の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。");
}

std::string KeptAsideText(const std::string &path, bool tooNew)
{
    return path + " は読み込めなかったため、上書きせずに " + path + ".bak として残しました。\n（" +
           (tooNew ? "ソフトより上位のバージョンのファイルです" : "ファイルが壊れています") + "）";
}

// The static flag keeps a second Run in the same process from adding another filter and watchdog;
// the thread's handle is closed, but the thread runs until the process ends.
void InstallGuards()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    SetUnhandledExceptionFilter(CrashFilter);
    HANDLE h = CreateThread(nullptr, 0, Watchdog, nullptr, 0, nullptr);
    if (h) CloseHandle(h);
}

void ForEachMutation(const std::vector<unsigned char> &seed, const std::vector<long long> &countFields,
                     const std::vector<Span> &repeats, FileForm form, uint32_t randomSeed, int randomCases,
                     const MutationFn &fn)
{
    const size_t n = seed.size();
    // Mutations equal to the seed are dropped, such as a byte set to the value it already had.
    auto emit = [&](const std::vector<unsigned char> &m, const std::string &what) {
        if (m != seed) fn(m, what);
    };
    const std::vector<Span> sampled = SampledRecords(repeats);

    // Truncations, with the cuts at half and nine tenths of the file.
    std::vector<size_t> cuts, sampledCuts;
    // Cuts that fall inside sampled records are set aside, and only an even spread of at most 96
    // of them joins the rest.
    for (size_t len = 0; len < n; len = len < kTruncateEvery ? len + 1 : len + kTruncateStep)
        (InSpans(sampled, len) ? sampledCuts : cuts).push_back(len);
    for (size_t len : EvenSpread(sampledCuts, kMaxSampledCuts)) cuts.push_back(len);
    std::sort(cuts.begin(), cuts.end());
    for (size_t len : cuts)
        emit(std::vector<unsigned char>(seed.begin(), seed.begin() + len), "truncated to " + std::to_string(len));
    // Half and nine tenths are added because, past 512, the stepped cuts may miss them.
    for (size_t len : {n / 2, n * 9 / 10})
        emit(std::vector<unsigned char>(seed.begin(), seed.begin() + len), "cut to " + std::to_string(len));

    // Single bytes of the header and of every count field.
    std::vector<long long> fields, sampledFields;
    for (long long at : countFields) (InSpans(sampled, static_cast<size_t>(at)) ? sampledFields : fields).push_back(at);
    for (long long at : EvenSpread(sampledFields, kMaxSampledCountFields)) fields.push_back(at);
    std::sort(fields.begin(), fields.end());
    const std::vector<long long> chosen = EvenSpread(fields, kMaxCountFields);
    // Offset 0 is always changed, raw files included; the count fields are changed only in
    // versioned files.
    std::vector<long long> changed{0};
    if (form == kVersioned) changed.insert(changed.end(), chosen.begin(), chosen.end());
    for (long long at : changed) {
        for (int b = 0; b < 4; ++b) {
            const size_t pos = static_cast<size_t>(at) + b;
            if (pos >= n) continue;
            // Each of the four bytes gets each of the four edge values, so 16 cases per field.
            for (unsigned char v : {0x00, 0x7F, 0x80, 0xFF}) {
                std::vector<unsigned char> m = seed;
                m[pos] = v;
                char what[64];
                snprintf(what, sizeof what, "byte %zu := 0x%02X", pos, v);
                emit(m, what);
            }
        }
    }
    if (form == kVersioned) {
        // Whole counts and lengths.
        for (long long at : chosen) {
            const size_t pos = static_cast<size_t>(at);
            if (pos + 4 > n) continue;
            // left + 1 is one above the bytes that follow the field; for example, n 100 and pos 20
            // give left 76 and a value of 77.
            const uint32_t left = static_cast<uint32_t>(n - pos - 4);
            for (uint32_t v : {0x7FFFFFFFu, 0xFFFFFFFFu, left + 1}) {
                std::vector<unsigned char> m = seed;
                Set32(m, pos, v);
                char what[80];
                snprintf(what, sizeof what, "count at %zu := 0x%08X", pos, v);
                emit(m, what);
            }
        }
        // Versions.
        if (n >= 4) {
            // RunCase treats 262 as too new; 0 is the lowest value the field can hold.
            for (uint32_t v : {kNewerVersion, 0u}) {
                std::vector<unsigned char> m = seed;
                Set32(m, 0, v);
                emit(m, "version " + std::to_string(v));
            }
        }
    }
    // Random byte changes from a fixed seed.
    if (n == 0) return;
    std::mt19937 rng(randomSeed);
    for (int i = 0; i < randomCases; ++i) {
        std::vector<unsigned char> m = seed;
        // One to three bytes change, each XORed with a value from 1 to 255, so a single change
        // always differs from the seed.
        const int changes = 1 + static_cast<int>(rng() % 3);
        std::string what = "random";
        for (int c = 0; c < changes; ++c) {
            const size_t pos = rng() % n;
            m[pos] = static_cast<unsigned char>(m[pos] ^ (1 + rng() % 255));
            what += " " + std::to_string(pos);
        }
        emit(m, what);
    }
}

Result Run(Kind &kind, int randomCases)
{
    InstallGuards();
    Result r;
    // The seams are swapped before the seed's own load, so its boxes are recorded too; they are
    // put back at the end.
    MessageBoxFn previousBox = SetMessageBoxFn(RecordBox);
    CloseMainWindowFn previousClose = SetCloseMainWindowFn(RecordClose);

    kind.writeSeed();
    const std::vector<unsigned char> seed = ReadFileBytes(kind.path);
    r.seedBytes = seed.size();

    // The clean load: the count fields, and the allocation it needs.
    std::vector<long long> fields;
    g_countSink = &fields;
    g_countPath = kind.path;
    DataCountFieldFn previousCount = SetDataCountFieldFn(RecordCountField);
    kind.remember();
    g_boxes.clear();
    // The bound 2^40 is never reached; it is armed here only to measure the clean load's peak.
    allocbound::Arm(static_cast<size_t>(1) << 40);
    const bool seedLoaded = kind.load();
    const size_t seedPeak = allocbound::Disarm();
    // Restored before the cases, so only the clean load reports count fields.
    SetDataCountFieldFn(previousCount);
    g_countSink = nullptr;
    std::sort(fields.begin(), fields.end());
    fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
    r.countFields = static_cast<int>(fields.size());
    // Counts fields whose seed value is 0 or 1; the summary reports them as empty.
    for (long long at : fields) {
        if (static_cast<size_t>(at) + 4 <= seed.size() && Get32(seed, static_cast<size_t>(at)) <= 1)
            ++r.emptyCountFields;
    }
    // A seed that fails to load or shows a box counts as a fault, but the sweep still runs.
    if (!seedLoaded || !g_boxes.empty()) {
        ++r.faults;
        r.firstFaults.push_back("the seed itself did not load cleanly");
    }
    // This second snapshot takes the state after the clean load, which each check compares against
    // and each restore returns to.
    kind.remember();

    // An FNV-1a hash of the kind's name, so each kind gets its own random sequence, the same from
    // run to run.
    uint32_t randomSeed = 2166136261u;
    for (char c : kind.name) randomSeed = (randomSeed ^ static_cast<unsigned char>(c)) * 16777619u;
    const std::vector<Span> repeats = kind.repeats ? kind.repeats(seed) : std::vector<Span>();
    r.sampledRecords = static_cast<int>(SampledRecords(repeats).size());
    ForEachMutation(seed, fields, repeats, kind.form, randomSeed, randomCases,
                    [&](const std::vector<unsigned char> &bytes, const std::string &what) {
                        ++r.tried;
                        SetCase(kind, what);
                        const Outcome o = RunCase(kind, bytes, seedPeak);
                        EndCase();
                        r.peakAlloc = std::max(r.peakAlloc, o.peak);
                        if (!o.fault.empty()) {
                            ++r.faults;
                            if (r.firstFaults.size() < 8) r.firstFaults.push_back(what + ": " + o.fault);
                        } else if (o.accepted) {
                            ++r.acceptedValid;
                        } else {
                            ++r.rejected;
                        }
                        // Restores after every case, faulted or not, so the next case starts from
                        // the seed's loaded state.
                        kind.restore();
                    });
    // Writes the seed back, so later loads that read this file find it intact.
    WriteFileBytes(kind.path, seed);
    SetMessageBoxFn(previousBox);
    SetCloseMainWindowFn(previousClose);
    return r;
}

std::string Summary(const Kind &kind, const Result &r)
{
    char line[320];
    snprintf(line, sizeof line,
             "%-22s %6zu bytes %4d count fields (%d empty)  cases %6d  rejected %6d  accepted-and-valid %6d  "
             "faults %d  peak alloc %zu",
             kind.name.c_str(), r.seedBytes, r.countFields, r.emptyCountFields, r.tried, r.rejected,
             r.acceptedValid, r.faults, r.peakAlloc);
    std::string text = line;
    // Added only for kinds whose repeated records were swept by a spread.
    if (r.sampledRecords > 0) text += "  (" + std::to_string(r.sampledRecords) + " repeated records sampled)";
    return text;
}

}  // namespace sweep
