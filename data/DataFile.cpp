#include "data/DataFile.h"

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

struct PendingWrite {
    std::string target;
    std::string temp;
    bool failed = false;
};

std::mutex g_writesLock;
std::map<HANDLE, PendingWrite> g_writes;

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
            pending = it->second;
            isWrite = true;
            g_writes.erase(it);
        }
    }
    if (!isWrite) {
        FileClose(h);
        return 1;
    }
    bool ok = !pending.failed && FlushFileBuffers(h);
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
        t_bReadFailed = true;
        return false;
    }
    memcpy(dest, buf, bytes);
    return true;
}

bool DataWriteBytes(HANDLE file, const void *src, DWORD bytes)
{
    DWORD put = 0;
    bool ok = bytes == 0 || (WriteFile(file, src, bytes, &put, nullptr) && put == bytes);
    if (!ok) {
        std::lock_guard<std::mutex> lock(g_writesLock);
        auto it = g_writes.find(file);
        if (it != g_writes.end()) it->second.failed = true;
    }
    return ok;
}

bool DataCheckCount(HANDLE file, uint32_t count, uint32_t minBytes)
{
    if (t_bReadFailed) return false;
    LARGE_INTEGER size, pos, zero;
    zero.QuadPart = 0;
    if (!GetFileSizeEx(file, &size) || !SetFilePointerEx(file, zero, &pos, FILE_CURRENT)) {
        t_bReadFailed = true;
        return false;
    }
    const long long left = size.QuadPart - pos.QuadPart;
    if (left < 0 || static_cast<unsigned long long>(count) * minBytes > static_cast<unsigned long long>(left)) {
        t_bReadFailed = true;
        return false;
    }
    return true;
}
