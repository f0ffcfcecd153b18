#pragma once
// Helpers shared by the data tests: a fresh current folder per test, whole
// file reads, and recorders for the message-box and close seams.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/Report.h"
#include "tests/common/TempDir.h"

namespace testsupport {

// A fresh empty current folder per test (the shared helper).
using TempFolder = ::TempDir;

inline std::string ReadAll(const char *path)
{
    std::string out;
    FILE *f = std::fopen(path, "rb");
    if (!f) return out;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
    std::fclose(f);
    return out;
}

inline bool WriteAll(const char *path, const std::string &bytes)
{
    FILE *f = std::fopen(path, "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

inline bool Exists(const char *path)
{
    return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

struct BoxCall {
    HWND owner;
    std::string text;
    std::string caption;
    UINT type;
};

// Records every box and answers with a chosen button. Recorders nest: the
// innermost one records, and the one it hid records again after it.
class BoxRecorder {
public:
    explicit BoxRecorder(int answer = IDOK) : outer_(Current())
    {
        Current() = this;
        answer_ = answer;
        previous_ = SetMessageBoxFn(&BoxRecorder::Show);
    }
    ~BoxRecorder()
    {
        SetMessageBoxFn(previous_);
        Current() = outer_;
    }
    BoxRecorder(const BoxRecorder &) = delete;
    BoxRecorder &operator=(const BoxRecorder &) = delete;

    void Answer(int answer) { answer_ = answer; }
    std::vector<BoxCall> calls;

private:
    static BoxRecorder *&Current()
    {
        static BoxRecorder *current = nullptr;
        return current;
    }
    static int Show(HWND owner, const char *text, const char *caption, UINT type)
    {
        BoxRecorder *r = Current();
        r->calls.push_back({owner, text ? text : "", caption ? caption : "", type});
        return r->answer_;
    }
    BoxRecorder *outer_;
    int answer_ = IDOK;
    MessageBoxFn previous_ = nullptr;
};

// Records the reactions of the close seam instead of ending anything.
class CloseRecorder {
public:
    CloseRecorder()
    {
        Calls().clear();
        previous_ = SetCloseMainWindowFn(&CloseRecorder::Close);
    }
    ~CloseRecorder() { SetCloseMainWindowFn(previous_); }
    CloseRecorder(const CloseRecorder &) = delete;
    CloseRecorder &operator=(const CloseRecorder &) = delete;

    const std::vector<CloseReaction> &calls() const { return Calls(); }

private:
    static std::vector<CloseReaction> &Calls()
    {
        static std::vector<CloseReaction> calls;
        return calls;
    }
    static int Close(CloseReaction how)
    {
        Calls().push_back(how);
        return 1;
    }
    CloseMainWindowFn previous_ = nullptr;
};

// Copies a folder tree; an empty `to` copies into the current folder.
inline bool CopyTree(const std::string &from, const std::string &to)
{
    if (!to.empty()) CreateDirectoryA(to.c_str(), nullptr);
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((from + "\\*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        const std::string src = from + "\\" + name;
        const std::string dst = to.empty() ? name : to + "\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            ok = CopyTree(src, dst) && ok;
        else
            ok = CopyFileA(src.c_str(), dst.c_str(), FALSE) && ok;
    } while (FindNextFileA(h, &found));
    FindClose(h);
    return ok;
}

// A build path as the Windows side of wine names it ("Z:\\...").
inline std::string WinePath(const char *path)
{
    std::string p = path;
    if (!p.empty() && p[0] == '/') p = "Z:" + p;
    for (char &c : p)
        if (c == '/') c = '\\';
    return p;
}

}  // namespace testsupport
