#include "data/DataFile.h"

#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "data/Files.h"
#include "data/Report.h"

int g_nDataVersion = 261;
int g_nFileVersion = 0;
int g_bConvert = 0;
int g_bFileTooNew = 0;
int g_nSerialPlaceholder = 0;

namespace {

// Read failures are tracked per thread: the game reads on its own threads,
// and one load never spans two threads.
thread_local bool t_bReadFailed = false;

// A data file is read in large blocks and its fields are taken from memory,
// and a write collects its fields and hands them to the system in large
// blocks: a record stream is thousands of small fields, and one system
// call per field cost far more than the work on the fields.
struct PendingRead {
    std::string window;      // bytes read from the file and not yet taken, from pos on
    size_t pos = 0;
    long long fileLeft = 0;  // bytes of the file after the window
};

struct PendingWrite {
    std::string target;
    std::string temp;
    std::string buffer;  // written fields not yet handed to WriteFile
    bool failed = false;
};

// Flushed to the file whenever a write collects this much.
constexpr size_t kWriteBlock = 1 << 20;
// A read takes at least this much from the file at a time.
constexpr size_t kReadBlock = 1 << 20;

std::mutex g_filesLock;
std::map<HANDLE, PendingRead> g_reads;
std::map<HANDLE, PendingWrite> g_writes;

// Every close bumps the generation; a thread's remembered entry is only used
// while the generation it was found in holds, so a closed file's entry (or a
// reused handle value) is never taken from the memory of a thread.
std::atomic<unsigned> g_nFilesGeneration{0};

template <class Entry>
struct LastFound {
    HANDLE handle = nullptr;
    Entry *entry = nullptr;
    unsigned generation = 0;
};
thread_local LastFound<PendingRead> t_lastRead;
thread_local LastFound<PendingWrite> t_lastWrite;

template <class Entry>
Entry *Find(std::map<HANDLE, Entry> &files, LastFound<Entry> &last, HANDLE h)
{
    const unsigned generation = g_nFilesGeneration.load(std::memory_order_acquire);
    if (last.entry && last.handle == h && last.generation == generation) return last.entry;
    std::lock_guard<std::mutex> lock(g_filesLock);
    auto it = files.find(h);
    if (it == files.end()) return nullptr;
    last.handle = h;
    last.entry = &it->second;
    last.generation = generation;
    return last.entry;
}

bool FlushWrite(HANDLE h, PendingWrite &w)
{
    if (w.buffer.empty()) return !w.failed;
    DWORD put = 0;
    const bool ok = WriteFile(h, w.buffer.data(), static_cast<DWORD>(w.buffer.size()), &put, nullptr) &&
                    put == w.buffer.size();
    if (!ok) w.failed = true;
    w.buffer.clear();
    return !w.failed;
}

// Makes at least `need` bytes available in the window, when the file holds
// them: the bytes not yet taken move to the front and the next block of the
// file follows them.
bool Refill(HANDLE h, PendingRead &r, size_t need)
{
    r.window.erase(0, r.pos);
    r.pos = 0;
    const size_t keep = r.window.size();
    if (keep >= need) return true;
    const long long want = static_cast<long long>(need - keep > kReadBlock ? need - keep : kReadBlock);
    const size_t read = static_cast<size_t>(want < r.fileLeft ? want : r.fileLeft);
    if (read == 0) return false;
    r.window.resize(keep + read);
    DWORD got = 0;
    if (!ReadFile(h, &r.window[keep], static_cast<DWORD>(read), &got, nullptr)) got = 0;
    r.window.resize(keep + got);
    r.fileLeft = got == read ? r.fileLeft - static_cast<long long>(got) : 0;
    return r.window.size() >= need;
}

const char kTempSuffix[] = ".tmp";

}  // namespace

bool DataReadFailed() { return t_bReadFailed; }
void DataMarkReadFailed() { t_bReadFailed = true; }
void DataClearReadFailure() { t_bReadFailed = false; }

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
        return INVALID_HANDLE_VALUE;
    }
    g_nFileVersion = static_cast<int>(version);
    if (version > static_cast<uint32_t>(g_nDataVersion)) {
        g_bFileTooNew = 1;
        FileClose(h);
        return INVALID_HANDLE_VALUE;
    }
    LARGE_INTEGER size;
    if (GetFileSizeEx(h, &size)) {
        PendingRead read;
        read.fileLeft = size.QuadPart - 4;
        std::lock_guard<std::mutex> lock(g_filesLock);
        g_reads[h] = std::move(read);
    }
    g_bFileTooNew = 0;
    return h;
}

int CreateDataFileWrite(HANDLE &h, const char *path)
{
    h = INVALID_HANDLE_VALUE;
    if (!path || !*path || lstrlenA(path) + static_cast<int>(sizeof kTempSuffix) > MAX_PATH) {
        ErrorBoxF("%s の保存に失敗しました！", path ? path : "");
        return 0;
    }
    PendingWrite pending;
    pending.target = path;
    pending.temp = pending.target + kTempSuffix;
    if (!FileCreate(h, pending.temp.c_str())) {
        ErrorBoxF("%s の保存に失敗しました！", path);
        return 0;
    }
    {
        std::lock_guard<std::mutex> lock(g_filesLock);
        g_writes[h] = std::move(pending);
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
        std::lock_guard<std::mutex> lock(g_filesLock);
        g_nFilesGeneration.fetch_add(1, std::memory_order_acq_rel);
        g_reads.erase(h);
        auto it = g_writes.find(h);
        if (it != g_writes.end()) {
            pending = std::move(it->second);
            isWrite = true;
            g_writes.erase(it);
        }
    }
    if (!isWrite) {
        FileClose(h);
        return 1;
    }
    bool ok = FlushWrite(h, pending) && FlushFileBuffers(h);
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

void ReportLoadFailure(const char *path)
{
    const char *name = path ? path : "";
    if (g_bFileTooNew == 1) {
        WriteReportEcMsg("%s の読み込みに失敗しました！\nソフトより上位のバージョンのファイルは使用できません。", name);
    } else {
        WriteReportEcMsg("%s の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。", name);
    }
}

bool DataReadBytes(HANDLE file, void *dest, DWORD bytes)
{
    if (t_bReadFailed) return false;
    if (bytes == 0) return true;
    if (PendingRead *read = Find(g_reads, t_lastRead, file)) {
        // A short read leaves the field as it was.
        if (read->window.size() - read->pos < bytes && !Refill(file, *read, bytes)) {
            t_bReadFailed = true;
            return false;
        }
        std::memcpy(dest, read->window.data() + read->pos, bytes);
        read->pos += bytes;
        return true;
    }
    // A handle that was not opened by OpenDataFileRead: straight from the file.
    std::string scratch(bytes, '\0');
    DWORD got = 0;
    if (!ReadFile(file, &scratch[0], bytes, &got, nullptr) || got != bytes) {
        t_bReadFailed = true;
        return false;
    }
    std::memcpy(dest, scratch.data(), bytes);
    return true;
}

bool DataWriteBytes(HANDLE file, const void *src, DWORD bytes)
{
    if (bytes == 0) return true;
    if (PendingWrite *write = Find(g_writes, t_lastWrite, file)) {
        if (write->failed) return false;
        write->buffer.append(static_cast<const char *>(src), bytes);
        return write->buffer.size() < kWriteBlock || FlushWrite(file, *write);
    }
    DWORD put = 0;
    return WriteFile(file, src, bytes, &put, nullptr) && put == bytes;
}

bool DataCheckCount(HANDLE file, uint32_t count, uint32_t minBytes)
{
    if (t_bReadFailed) return false;
    long long left = 0;
    if (PendingRead *read = Find(g_reads, t_lastRead, file)) {
        left = static_cast<long long>(read->window.size() - read->pos) + read->fileLeft;
    } else {
        LARGE_INTEGER size, pos, zero;
        zero.QuadPart = 0;
        if (!GetFileSizeEx(file, &size) || !SetFilePointerEx(file, zero, &pos, FILE_CURRENT)) {
            t_bReadFailed = true;
            return false;
        }
        left = size.QuadPart - pos.QuadPart;
    }
    if (left < 0 || static_cast<unsigned long long>(count) * minBytes > static_cast<unsigned long long>(left)) {
        t_bReadFailed = true;
        return false;
    }
    return true;
}
