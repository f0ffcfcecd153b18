#pragma once
// The sweep over damaged files: one file kind, its rich seed file, the set of
// mutations, and for every mutated file one load through the program's own
// loader, checked for a crash (an unhandled exception names the case before
// the program ends), a hang (a watchdog names the case), allocation beyond a
// bound tied to the file's size (tests/loadsweep/AllocBound.h), the message
// boxes it shows, checked container accesses that failed, and the state the
// load leaves behind.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sweep {

enum FileForm {
    kVersioned,  // data file: 32-bit version, then counts, lengths and fields
    kRaw,        // text or a raw record: no version, no count fields
};

// Bytes [begin, end) of a seed.
struct Span {
    size_t begin = 0;
    size_t end = 0;
};

struct Kind {
    std::string name;
    std::string path;
    FileForm form = kVersioned;
    // A refused file shows exactly one box, the standard load-failure text
    // for `path` (newer-version wording when the header is above 261);
    // otherwise the load shows no box at all.
    bool reports = false;
    std::function<void()> writeSeed;  // writes `path` from the rich objects
    std::function<bool()> load;       // the program's load step: true = taken
    std::function<void()> remember;   // keep the state before a case
    // "" when the state after the load is sound: unchanged or reset as the
    // loader specifies after a refusal, valid (a fixed point of write and
    // read, after the record's own repairs) after an accepted load.
    std::function<std::string(bool accepted)> check;
    std::function<void()> restore;    // put the remembered state back
    // Files the program goes on without and keeps aside before it writes
    // them (set both, or neither; `reports` is then not used): a refused
    // load shows exactly the box refusedBox(tooNew) gives ("" = none, an
    // accepted load none at all); then `save` writes the file over, which
    // must keep the refused file byte for byte as "<path>.bak" with the
    // kept-aside box, and keep nothing after an accepted load.
    std::function<std::string(bool tooNew)> refusedBox;
    std::function<void()> save;
    // Records of one shape that the file holds many of (a save slot's
    // roster), as spans of the seed in file order; null when it has none.
    // Their first and their longest record are swept byte by byte like the
    // rest of the file; the others hold the same fields again, and the cuts
    // and count fields inside them are an even spread, as a long table's
    // count fields are.
    std::function<std::vector<Span>(const std::vector<unsigned char> &seed)> repeats;
};

struct Result {
    int tried = 0;
    int rejected = 0;
    int acceptedValid = 0;
    int faults = 0;
    int countFields = 0;       // count and length fields of the seed
    int emptyCountFields = 0;  // of them, the ones that read 0 or an empty string
    size_t seedBytes = 0;
    int sampledRecords = 0;    // repeated records swept by an even spread only
    size_t peakAlloc = 0;      // largest allocation peak of a case
    std::vector<std::string> firstFaults;
};

// The mutations of one seed (every one differs from the seed); `repeats`
// as Kind::repeats gives them (empty: none).
using MutationFn = std::function<void(const std::vector<unsigned char> &bytes, const std::string &what)>;
void ForEachMutation(const std::vector<unsigned char> &seed, const std::vector<long long> &countFields,
                     const std::vector<Span> &repeats, FileForm form, uint32_t randomSeed, int randomCases,
                     const MutationFn &fn);

// Writes the seed, finds its count fields with a clean load, then runs every
// mutation through the kind's loader.
Result Run(Kind &kind, int randomCases);

// One line for the run's output.
std::string Summary(const Kind &kind, const Result &result);

// Installs the crash filter and starts the watchdog once.
void InstallGuards();

// The standard load-failure text for path.
std::string LoadFailureText(const std::string &path, bool tooNew);
// The box of a save that kept the unreadable file at path as "<path>.bak".
std::string KeptAsideText(const std::string &path, bool tooNew);

}  // namespace sweep
