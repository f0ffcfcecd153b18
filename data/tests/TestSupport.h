#pragma once
// Helpers shared by the data tests: a fresh current folder per test, whole
// file reads, and recorders for the message-box and close seams.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/Report.h"

namespace testsupport {

// Makes a fresh empty folder under the temporary folder the current directory
// for the lifetime of the object; restores the old one and removes the folder
// afterwards.
class TempFolder {
public:
    TempFolder()
    {
        GetCurrentDirectoryA(MAX_PATH, previous_);
        char base[MAX_PATH];
        GetTempPathA(MAX_PATH, base);
        static unsigned counter = 0;
        for (;;) {
            char name[MAX_PATH];
            std::snprintf(name, sizeof name, "%sqm_data_%lu_%u", base, GetCurrentProcessId(), ++counter);
            if (CreateDirectoryA(name, nullptr)) {
                path_ = name;
                break;
            }
        }
        SetCurrentDirectoryA(path_.c_str());
    }
    ~TempFolder()
    {
        SetCurrentDirectoryA(previous_);
        std::string from = path_;
        from.push_back('\0');  // the list ends in two zero bytes
        SHFILEOPSTRUCTA op = {};
        op.wFunc = FO_DELETE;
        op.pFrom = from.c_str();
        op.fFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
        SHFileOperationA(&op);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::string &Path() const { return path_; }

private:
    char previous_[MAX_PATH] = {};
    std::string path_;
};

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

// Records every box and answers with a chosen button. One recorder at a time.
class BoxRecorder {
public:
    explicit BoxRecorder(int answer = IDOK)
    {
        Current() = this;
        answer_ = answer;
        previous_ = SetMessageBoxFn(&BoxRecorder::Show);
    }
    ~BoxRecorder()
    {
        SetMessageBoxFn(previous_);
        Current() = nullptr;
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

}  // namespace testsupport
