#include "data/Files.h"

#include <shlwapi.h>
#include <shellapi.h>

#include <cstdio>
#include <cstring>

#include "data/Report.h"

// ---------------------------------------------------------------------------
// File wrappers

namespace {

constexpr DWORD kShareReadWrite = FILE_SHARE_READ | FILE_SHARE_WRITE;
constexpr DWORD kOpenFlags = FILE_FLAG_SEQUENTIAL_SCAN | FILE_ATTRIBUTE_NORMAL;

bool OpenInto(HANDLE &h, const char *path, DWORD access, DWORD disposition)
{
    h = INVALID_HANDLE_VALUE;
    if (!path) return false;
    h = CreateFileA(path, access, kShareReadWrite, nullptr, disposition, kOpenFlags, nullptr);
    return h != INVALID_HANDLE_VALUE;
}

}  // namespace

bool FileOpenRead(HANDLE &h, const char *path)
{
    return OpenInto(h, path, GENERIC_READ, OPEN_EXISTING);
}

bool FileOpenWrite(HANDLE &h, const char *path)
{
    return OpenInto(h, path, GENERIC_WRITE, OPEN_EXISTING);
}

bool FileCreate(HANDLE &h, const char *path)
{
    if (!OpenInto(h, path, GENERIC_WRITE, CREATE_ALWAYS)) return false;
    if (SetFilePointer(h, 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER || !SetEndOfFile(h)) {
        FileClose(h);
        return false;
    }
    return true;
}

bool FileRead(HANDLE h, void *buffer, DWORD bytes)
{
    DWORD done = 0;
    return ReadFile(h, buffer, bytes, &done, nullptr) != 0;
}

bool FileReadRef(HANDLE &h, void *buffer, DWORD bytes)
{
    return FileRead(h, buffer, bytes);
}

bool FileWrite(HANDLE h, const void *buffer, DWORD bytes)
{
    DWORD done = 0;
    // A write that stores fewer bytes than asked is a failed write.
    return WriteFile(h, buffer, bytes, &done, nullptr) != 0 && done == bytes;
}

DWORD FileSeekTop(HANDLE h)
{
    return SetFilePointer(h, 0, nullptr, FILE_BEGIN);
}

DWORD FileSeekEnd(HANDLE h)
{
    return SetFilePointer(h, 0, nullptr, FILE_END);
}

BOOL FileClose(HANDLE &h)
{
    if (h == INVALID_HANDLE_VALUE || h == nullptr) {
        h = INVALID_HANDLE_VALUE;
        return FALSE;
    }
    BOOL result = CloseHandle(h);
    h = INVALID_HANDLE_VALUE;
    return result;
}

// ---------------------------------------------------------------------------
// Shift-JIS

bool IsSjisLeadByte(const char *p)
{
    if (!p) return false;
    const unsigned char lead = static_cast<unsigned char>(p[0]);
    const unsigned char trail = static_cast<unsigned char>(p[1]);
    if (!lead || !IsDBCSLeadByte(lead)) return false;
    return (trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC);
}

// ---------------------------------------------------------------------------
// Path helpers

namespace {

// The position after the last backslash separator among the first scanLen
// bytes, or npos. The scan walks forward over whole characters: judging a
// backslash by the byte before it alone would take the trail byte of a
// preceding double-byte character (e.g. 0x9F in "ぁ") for a lead byte.
constexpr size_t npos = static_cast<size_t>(-1);

size_t AfterLastSeparator(const char *path, size_t scanLen)
{
    size_t found = npos;
    for (size_t i = 0; i < scanLen && path[i];) {
        if (IsSjisLeadByte(path + i)) {
            i += 2;
            continue;
        }
        if (path[i] == '\\') found = i + 1;
        ++i;
    }
    return found;
}

// Position of the last "." or npos. A trail byte is never 0x2E, so no
// double-byte character is taken for a dot.
size_t LastDot(const char *path)
{
    const char *dot = std::strrchr(path, '.');
    return dot ? static_cast<size_t>(dot - path) : npos;
}

bool FitsPath(const char *path)
{
    return path && std::strlen(path) < MAX_PATH;
}

}  // namespace

bool MakeRelativePath(char *path)
{
    if (!FitsPath(path)) return false;
    if (PathIsRelativeA(path)) return true;
    char current[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(MAX_PATH, current);
    if (n == 0 || n >= MAX_PATH) return false;
    char relative[MAX_PATH] = {};
    if (!PathRelativePathToA(relative, current, FILE_ATTRIBUTE_DIRECTORY, path, FILE_ATTRIBUTE_ARCHIVE))
        return false;
    std::memcpy(path, relative, std::strlen(relative) + 1);
    return true;
}

bool MakeAbsolutePath(char *path)
{
    if (!FitsPath(path)) return false;
    if (!PathIsRelativeA(path)) return true;
    char current[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(MAX_PATH, current);
    if (n == 0 || n >= MAX_PATH) return false;
    char full[MAX_PATH];
    n = GetFullPathNameA(path, MAX_PATH, full, nullptr);
    if (n == 0 || n >= MAX_PATH) return false;  // the absolute form does not fit
    std::memcpy(path, full, n + 1);
    return true;
}

void PathFileName(char *path)
{
    if (!path) return;
    size_t len = std::strlen(path);
    if (len < 2) return;
    // The last byte is not examined: "a\\b\\" keeps "b\\".
    size_t start = AfterLastSeparator(path, len - 1);
    if (start == npos) return;
    std::memmove(path, path + start, len - start + 1);
}

void PathRemoveFileName(char *path)
{
    if (!path) return;
    size_t len = std::strlen(path);
    size_t keep = AfterLastSeparator(path, len);
    if (keep == npos) keep = 0;
    std::memset(path + keep, 0, len - keep);
}

bool ChangeExtension(char *dest, const char *src, const char *ext)
{
    if (!dest || !FitsPath(src)) return false;
    const size_t srcLen = std::strlen(src);
    const size_t dot = LastDot(src);
    if (dot != npos && ext && dot + 1 + std::strlen(ext) >= MAX_PATH) return false;  // would not fit
    std::memmove(dest, src, srcLen + 1);
    if (dot == npos) return false;
    if (ext) {
        std::memcpy(dest + dot + 1, ext, std::strlen(ext) + 1);
    } else {
        dest[dot] = '\0';
    }
    return true;
}

bool GetExtension(char *dest, const char *path)
{
    if (!dest || !path) return false;
    size_t dot = LastDot(path);
    if (dot == npos) return false;
    const char *ext = path + dot + 1;
    size_t len = std::strlen(ext);
    if (len >= MAX_PATH) return false;
    std::memcpy(dest, ext, len + 1);
    return true;
}

bool HasExtension(const char *path, const char *ext)
{
    char found[MAX_PATH];
    if (!ext || !GetExtension(found, path)) return false;
    return lstrcmpA(found, ext) == 0;
}

bool RemoveExtension(char *path)
{
    if (!path) return false;
    size_t dot = LastDot(path);
    if (dot == npos) return false;
    path[dot] = '\0';
    return true;
}

bool MakeRelativePathStr(std::string &path)
{
    if (path.size() >= MAX_PATH) return false;
    char buffer[MAX_PATH];
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    if (!MakeRelativePath(buffer)) return false;
    path = buffer;
    return true;
}

void PathFileNameStr(std::string &path)
{
    if (path.size() < 2) return;
    size_t start = AfterLastSeparator(path.c_str(), path.size() - 1);
    if (start != npos) path.erase(0, start);
}

bool RemoveExtensionStr(std::string &path)
{
    size_t dot = LastDot(path.c_str());
    if (dot == npos) return false;
    path.erase(dot);
    return true;
}

bool ListFiles(std::vector<std::string> &list, const char *folder, const char *ext)
{
    if (!folder || !ext) return false;
    char pattern[MAX_PATH];
    int n = std::snprintf(pattern, sizeof pattern, "%s\\*.%s", folder, ext);
    if (n < 0 || n >= static_cast<int>(sizeof pattern)) return false;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) return false;
    do {
        std::string entry = folder;
        entry += '\\';
        entry += found.cFileName;
        list.push_back(entry);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return true;
}

// ---------------------------------------------------------------------------
// First-run copy of the default project data

namespace {

// The project folder names: the first two entries of the project path table.
const char kDataFolder[] = "data\\";
const char kDefaultFolder[] = "default\\";

// SHFileOperationA's lists end in two zero bytes.
struct PathList {
    char text[MAX_PATH + 1] = {};
};

void StripTrailingBackslash(char *path)
{
    size_t len = std::strlen(path);
    if (len > 0 && AfterLastSeparator(path, len) == len) path[len - 1] = '\0';
}

constexpr FILEOP_FLAGS kCopyFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_MULTIDESTFILES;

}  // namespace

bool CopyDefaultData(HWND owner)
{
    if (PathIsDirectoryA(kDataFolder)) return true;
    if (!PathIsDirectoryA(kDefaultFolder)) return false;
    if (ShowMessageBox(owner, "データが存在しません！デフォルトデータを作成しますか？\n",
                       "デフォルトデータ作成の確認", MB_YESNO) != IDYES)
        return false;

    PathList from, to;
    std::memcpy(from.text, kDefaultFolder, sizeof kDefaultFolder);
    std::memcpy(to.text, kDataFolder, sizeof kDataFolder);
    if (!MakeAbsolutePath(from.text) || !MakeAbsolutePath(to.text)) return false;
    // Both folders are named without their trailing backslash: the source
    // folder is then copied under the destination's name. (With a trailing
    // backslash on the destination some shells copy it into "data\\default".)
    StripTrailingBackslash(from.text);
    StripTrailingBackslash(to.text);

    SHFILEOPSTRUCTA op = {};
    op.hwnd = owner;
    op.wFunc = FO_COPY;
    op.pFrom = from.text;
    op.pTo = to.text;
    op.fFlags = kCopyFlags;
    if (SHFileOperationA(&op) == 0 && !op.fAnyOperationsAborted) return true;

    // Remove a partial copy so the next start asks again.
    SHFILEOPSTRUCTA undo = {};
    undo.hwnd = owner;
    undo.wFunc = FO_DELETE;
    undo.pFrom = to.text;
    undo.fFlags = kCopyFlags;
    SHFileOperationA(&undo);
    return false;
}
