#include "data/DataFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "data/Files.h"
#include "data/Report.h"

int g_nDataVersion = 261;
int g_nFileVersion = 0;
int g_bConvert = 0;
int g_bFileTooNew = 0;
int g_nSerialPlaceholder = 0;

namespace {

// A save in progress: its fields gather here and reach the temporary file
// in one write when it is closed.
struct PendingWrite {
    std::string target;
    std::string temp;
    std::string data;
    bool failed = false;
};

std::mutex g_writesLock;
std::map<HANDLE, PendingWrite> g_writes;

const char kTempSuffix[] = ".tmp";

DataCountFieldFn g_countFieldFn = nullptr;

// The read handles open on this thread, each with its file's path (its
// close notes or forgets the file) and a window of the file's bytes after
// the header: a load takes its fields from memory instead of one system call
// per field. A file up to the read-ahead limit is read whole at once; a
// larger one through a window that moves on in blocks.
long long g_readAheadLimit = 64LL * 1024 * 1024;
DWORD g_readWindow = 1u << 20;
struct OpenRead {
    HANDLE handle;
    std::string path;
    std::string data;   // the window
    size_t pos = 0;     // the next byte in the window
    long long base = 0;   // where the window starts, counted after the header
    long long total = 0;  // the bytes after the header
    bool buffered = false;

    long long Left() const { return total - base - static_cast<long long>(pos); }
    long long Offset() const { return base + static_cast<long long>(pos); }
};

DWORD ReadsSlot()
{
    static const DWORD slot = TlsAlloc();
    return slot;
}

// What a thread reads: its open read handles and whether its load has failed
// (the game reads on its own threads, and one load never spans two threads).
struct ThreadReads {
    bool failed = false;
    std::vector<OpenRead> open;
    ~ThreadReads()
    {
        if (ReadsSlot() != TLS_OUT_OF_INDEXES) TlsSetValue(ReadsSlot(), nullptr);
    }
};
thread_local ThreadReads t_readsOwned;

// A load asks for its thread's reads once per field, millions of times. A
// thread-local variable is a locked library lookup in this tool chain, so
// the object's address is also kept in a system thread-local slot, which is
// a plain read; the variable itself owns the object and ends it with its
// thread.
ThreadReads &Reads()
{
    const DWORD slot = ReadsSlot();
    if (slot == TLS_OUT_OF_INDEXES) return t_readsOwned;
    void *reads = TlsGetValue(slot);
    if (!reads) {
        reads = &t_readsOwned;
        TlsSetValue(slot, reads);
    }
    return *static_cast<ThreadReads *>(reads);
}

OpenRead *FindRead(ThreadReads &reads, HANDLE h)
{
    for (OpenRead &r : reads.open) {
        if (r.handle == h) return &r;
    }
    return nullptr;
}

OpenRead *Buffered(ThreadReads &reads, HANDLE h)
{
    OpenRead *r = FindRead(reads, h);
    return r && r->buffered ? r : nullptr;
}

// Fills the window with the next bytes of the file (at most `bytes`).
bool FillWindow(OpenRead &r, long long bytes)
{
    const DWORD want = static_cast<DWORD>(bytes);
    r.data.resize(want);
    DWORD got = 0;
    if (want != 0 && (!ReadFile(r.handle, &r.data[0], want, &got, nullptr) || got != want)) {
        r.data.clear();
        return false;
    }
    return true;
}

void ReadAhead(OpenRead &r)
{
    LARGE_INTEGER size;
    if (!GetFileSizeEx(r.handle, &size) || size.QuadPart < 4) return;
    r.total = size.QuadPart - 4;
    const long long first = r.total <= g_readAheadLimit ? r.total : static_cast<long long>(g_readWindow);
    if (!FillWindow(r, first)) {
        // Read field by field from where the header ended instead.
        LARGE_INTEGER four;
        four.QuadPart = 4;
        SetFilePointerEx(r.handle, four, nullptr, FILE_BEGIN);
        return;
    }
    r.buffered = true;
}

// Copies the next `bytes` of a buffered file, moving the window on as
// needed; the caller has checked that the file holds them.
bool TakeBytes(OpenRead &r, char *dest, size_t bytes)
{
    while (bytes != 0) {
        if (r.pos == r.data.size()) {
            r.base += static_cast<long long>(r.data.size());
            r.pos = 0;
            const long long left = r.total - r.base;
            if (!FillWindow(r, left < g_readWindow ? left : static_cast<long long>(g_readWindow))) return false;
        }
        const size_t n = std::min(bytes, r.data.size() - r.pos);
        memcpy(dest, r.data.data() + r.pos, n);
        r.pos += n;
        dest += n;
        bytes -= n;
    }
    return true;
}

// Unreadable files by full path (compared without case).
struct UnreadableFile {
    std::string fullPath;
    int reason;
};
std::mutex g_unreadableLock;
std::vector<UnreadableFile> g_unreadable;

std::string FullPathOf(const char *path)
{
    char full[MAX_PATH];
    const DWORD n = GetFullPathNameA(path, MAX_PATH, full, nullptr);
    if (n == 0 || n >= MAX_PATH) return path;
    return full;
}

std::vector<UnreadableFile>::iterator FindUnreadable(const std::string &fullPath)
{
    for (auto it = g_unreadable.begin(); it != g_unreadable.end(); ++it) {
        if (lstrcmpiA(it->fullPath.c_str(), fullPath.c_str()) == 0) return it;
    }
    return g_unreadable.end();
}

bool FileExists(const char *path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

}  // namespace

const char *UnreadableReasonText(int reason)
{
    switch (reason) {
    case kUnreadableTooNew: return "ソフトより上位のバージョンのファイルです";
    case kUnreadableNoAccess: return "ファイルを開けませんでした";
    default: return "ファイルが壊れています";
    }
}

bool DataReadFailed() { return Reads().failed; }
void DataMarkReadFailed() { Reads().failed = true; }
void DataClearReadFailure() { Reads().failed = false; }

HANDLE OpenDataFileRead(const char *path)
{
    char name[MAX_PATH];
    const char *src = (path && *path) ? path : "err";
    if (lstrlenA(src) >= MAX_PATH) {
        g_bFileTooNew = 0;
        return INVALID_HANDLE_VALUE;
    }
    lstrcpynA(name, src, MAX_PATH);

    HANDLE h = INVALID_HANDLE_VALUE;
    if (!FileOpenRead(h, name)) {
        g_bFileTooNew = 0;
        if (FileExists(name)) NoteUnreadableFile(name, kUnreadableNoAccess);
        return INVALID_HANDLE_VALUE;
    }
    DataClearReadFailure();
    uint32_t version = 0;
    DWORD got = 0;
    if (!ReadFile(h, &version, 4, &got, nullptr) || got != 4) {
        // Too short to hold a header: not a data file of ours.
        g_nFileVersion = 0;
        g_bFileTooNew = 0;
        FileClose(h);
        NoteUnreadableFile(name, kUnreadableDamaged);
        return INVALID_HANDLE_VALUE;
    }
    g_nFileVersion = static_cast<int>(version);
    if (version > static_cast<uint32_t>(g_nDataVersion)) {
        g_bFileTooNew = 1;
        FileClose(h);
        NoteUnreadableFile(name, kUnreadableTooNew);
        return INVALID_HANDLE_VALUE;
    }
    g_bFileTooNew = 0;
    OpenRead read;
    read.handle = h;
    read.path = name;
    ThreadReads &reads = Reads();
    reads.open.push_back(read);
    ReadAhead(reads.open.back());
    return h;
}

int CreateDataFileWrite(HANDLE &h, const char *path)
{
    h = INVALID_HANDLE_VALUE;
    if (!path || !*path || lstrlenA(path) + static_cast<int>(sizeof kTempSuffix) > MAX_PATH) {
        ErrorBoxF("%s の保存に失敗しました！", path ? path : "");
        return 0;
    }
    if (!KeepUnreadableFile(path)) return 0;
    PendingWrite pending;
    pending.target = path;
    pending.temp = pending.target + kTempSuffix;
    if (!FileCreate(h, pending.temp.c_str())) {
        ErrorBoxF("%s の保存に失敗しました！", path);
        return 0;
    }
    {
        std::lock_guard<std::mutex> lock(g_writesLock);
        g_writes[h] = pending;
    }
    uint32_t version = static_cast<uint32_t>(g_nDataVersion);
    DataWriteBytes(h, &version, 4);
    return 1;
}

int CloseDataFile(HANDLE &h)
{
    if (h == INVALID_HANDLE_VALUE) return 0;
    PendingWrite pending;
    bool isWrite = false;
    {
        std::lock_guard<std::mutex> lock(g_writesLock);
        auto it = g_writes.find(h);
        if (it != g_writes.end()) {
            pending = std::move(it->second);
            isWrite = true;
            g_writes.erase(it);
        }
    }
    if (!isWrite) {
        ThreadReads &reads = Reads();
        for (auto it = reads.open.begin(); it != reads.open.end(); ++it) {
            if (it->handle != h) continue;
            // The whole load has run by now: remember or forget its file.
            if (reads.failed) NoteUnreadableFile(it->path.c_str(), kUnreadableDamaged);
            else ForgetUnreadableFile(it->path.c_str());
            reads.open.erase(it);
            break;
        }
        FileClose(h);
        return 1;
    }
    DWORD put = 0;
    bool ok = !pending.failed &&
              (pending.data.empty() ||
               (pending.data.size() <= MAXDWORD &&
                WriteFile(h, pending.data.data(), static_cast<DWORD>(pending.data.size()), &put, nullptr) &&
                put == pending.data.size())) &&
              FlushFileBuffers(h);
    ok = FileClose(h) && ok;
    if (ok) {
        ok = MoveFileExA(pending.temp.c_str(), pending.target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
    if (!ok) {
        DeleteFileA(pending.temp.c_str());
        ErrorBoxF("%s の保存に失敗しました！", pending.target.c_str());
        return 0;
    }
    return 1;
}

void NoteUnreadableFile(const char *path, int reason)
{
    if (!path || !*path) return;
    const std::string full = FullPathOf(path);
    std::lock_guard<std::mutex> lock(g_unreadableLock);
    auto it = FindUnreadable(full);
    if (it != g_unreadable.end()) it->reason = reason;
    else g_unreadable.push_back({full, reason});
}

void ForgetUnreadableFile(const char *path)
{
    if (!path || !*path) return;
    const std::string full = FullPathOf(path);
    std::lock_guard<std::mutex> lock(g_unreadableLock);
    auto it = FindUnreadable(full);
    if (it != g_unreadable.end()) g_unreadable.erase(it);
}

int UnreadableFileReason(const char *path)
{
    if (!path || !*path) return 0;
    const std::string full = FullPathOf(path);
    std::lock_guard<std::mutex> lock(g_unreadableLock);
    auto it = FindUnreadable(full);
    return it != g_unreadable.end() ? it->reason : 0;
}

int KeepUnreadableFile(const char *path)
{
    const int reason = UnreadableFileReason(path);
    if (reason == 0) return 1;
    if (!FileExists(path)) {
        ForgetUnreadableFile(path);
        return 1;
    }
    // The first free name of "<name>.bak", "<name>.bak2", ...
    std::string kept;
    for (int n = 1; n < 1000 && kept.empty(); ++n) {
        char name[MAX_PATH];
        const int len = n == 1 ? snprintf(name, sizeof name, "%s.bak", path)
                               : snprintf(name, sizeof name, "%s.bak%d", path, n);
        if (len <= 0 || len >= MAX_PATH) break;
        if (!FileExists(name)) kept = name;
    }
    if (kept.empty() || !MoveFileA(path, kept.c_str())) {
        ErrorBoxF("%s の保存に失敗しました！", path);
        return 0;
    }
    ForgetUnreadableFile(path);
    ErrorBoxF("%s は読み込めなかったため、上書きせずに %s として残しました。\n（%s）", path, kept.c_str(),
              UnreadableReasonText(reason));
    return 1;
}

int ReportUnreadableSetAside(const char *path)
{
    const int reason = UnreadableFileReason(path);
    if (reason == 0) return 0;
    ErrorBoxF("%s は読み込めなかったため、使わずに進めます。\n保存するときは上書きせずに別の名前で残します。\n（%s）",
              path, UnreadableReasonText(reason));
    return 1;
}

namespace {
const char kTooNewWords[] = "ソフトより上位のバージョンのファイルは使用できません。";
}  // namespace

const char *FileTooNewLine()
{
    static const std::string line = std::string("\n") + kTooNewWords;
    return g_bFileTooNew == 1 ? line.c_str() : "";
}

void ReportLoadFailure(const char *path)
{
    const char *name = path ? path : "";
    if (g_bFileTooNew == 1) {
        WriteReportEcMsg("%s の読み込みに失敗しました！\n%s", name, kTooNewWords);
    } else {
        WriteReportEcMsg("%s の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。", name);
    }
}

bool DataReadBytes(HANDLE file, void *dest, DWORD bytes)
{
    ThreadReads &reads = Reads();
    if (reads.failed) return false;
    if (bytes == 0) return true;
    if (OpenRead *r = Buffered(reads, file)) {
        if (bytes > r->Left()) {
            reads.failed = true;
            return false;
        }
        if (bytes <= r->data.size() - r->pos) {
            memcpy(dest, r->data.data() + r->pos, bytes);
            r->pos += bytes;
            return true;
        }
        // Across the window's end: a failed read leaves the field as it was.
        std::string across(bytes, '\0');
        if (!TakeBytes(*r, &across[0], bytes)) {
            r->buffered = false;
            reads.failed = true;
            return false;
        }
        memcpy(dest, across.data(), bytes);
        return true;
    }
    // Read into a scratch area first so that a short read leaves the field as it was.
    char small[16];
    std::string large;
    char *buf = small;
    if (bytes > sizeof small) {
        large.resize(bytes);
        buf = &large[0];
    }
    DWORD got = 0;
    if (!ReadFile(file, buf, bytes, &got, nullptr) || got != bytes) {
        reads.failed = true;
        return false;
    }
    memcpy(dest, buf, bytes);
    return true;
}

bool DataWriteBytes(HANDLE file, const void *src, DWORD bytes)
{
    {
        std::lock_guard<std::mutex> lock(g_writesLock);
        auto it = g_writes.find(file);
        if (it != g_writes.end()) {
            it->second.data.append(static_cast<const char *>(src), bytes);
            return true;
        }
    }
    DWORD put = 0;
    bool ok = bytes == 0 || (WriteFile(file, src, bytes, &put, nullptr) && put == bytes);
    if (!ok) {
        std::lock_guard<std::mutex> lock(g_writesLock);
        auto it = g_writes.find(file);
        if (it != g_writes.end()) it->second.failed = true;
    }
    return ok;
}

void SetDataReadWindow(long long readAheadLimit, unsigned window)
{
    g_readAheadLimit = readAheadLimit;
    g_readWindow = window ? window : 1;
}

DataCountFieldFn SetDataCountFieldFn(DataCountFieldFn fn)
{
    DataCountFieldFn previous = g_countFieldFn;
    g_countFieldFn = fn;
    return previous;
}

bool DataReadCountField(HANDLE file, uint32_t &value)
{
    if (!DataReadBytes(file, &value, 4)) return false;
    if (!g_countFieldFn) return true;
    OpenRead *r = FindRead(Reads(), file);
    if (r && r->buffered) {
        g_countFieldFn(r->path.c_str(), r->Offset());  // the header, then the field: offset - 4 + 4
        return true;
    }
    LARGE_INTEGER zero, pos;
    zero.QuadPart = 0;
    if (SetFilePointerEx(file, zero, &pos, FILE_CURRENT)) g_countFieldFn(r ? r->path.c_str() : "", pos.QuadPart - 4);
    return true;
}

bool DataCheckCount(HANDLE file, uint32_t count, uint32_t minBytes)
{
    ThreadReads &reads = Reads();
    if (reads.failed) return false;
    if (OpenRead *r = Buffered(reads, file)) {
        const unsigned long long left = static_cast<unsigned long long>(r->Left());
        if (static_cast<unsigned long long>(count) * minBytes > left) {
            reads.failed = true;
            return false;
        }
        return true;
    }
    LARGE_INTEGER size, pos, zero;
    zero.QuadPart = 0;
    if (!GetFileSizeEx(file, &size) || !SetFilePointerEx(file, zero, &pos, FILE_CURRENT)) {
        reads.failed = true;
        return false;
    }
    const long long left = size.QuadPart - pos.QuadPart;
    if (left < 0 || static_cast<unsigned long long>(count) * minBytes > static_cast<unsigned long long>(left)) {
        reads.failed = true;
        return false;
    }
    return true;
}
