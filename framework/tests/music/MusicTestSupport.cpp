/*
 * Implements the music tests' helpers on the Win32 file API. They cover a scratch folder named by
 * process id and counter that deletes its files and itself on destruction, whole-file writing and
 * reading, pointing the report file at a scratch file, a message-box hook that collects texts in
 * one static list, and big-endian builders for standard MIDI files.
 */
#include "framework/tests/music/MusicTestSupport.h"

#include <cstdio>

#include "data/Report.h"

ScratchDir::ScratchDir()
{
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    // Shared by all ScratchDirs; the interlocked increment gives each a distinct suffix, e.g. the
    // second one in process 1234 ends "qm_music_1234_2".
    static LONG counter;
    char name[MAX_PATH];
    std::snprintf(name, sizeof name, "%sqm_music_%lu_%ld", temp, GetCurrentProcessId(),
                  InterlockedIncrement(&counter));
    m_strDir = name;
    CreateDirectoryA(m_strDir.c_str(), nullptr);
}

ScratchDir::~ScratchDir()
{
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((m_strDir + "\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            // Only plain files are removed, so RemoveDirectoryA fails if a subfolder was left
            // inside.
            if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA(Path(fd.cFileName).c_str());
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
    RemoveDirectoryA(m_strDir.c_str());
}

bool WriteBytes(const std::string &path, const Bytes &bytes)
{
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    // An empty vector skips WriteFile; written stays 0, which equals the size, so the result is
    // true.
    BOOL ok = bytes.empty() || WriteFile(h, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(h);
    return ok && written == bytes.size();
}

std::string ReadText(const std::string &path)
{
    std::string text;
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return text;
    char buf[4096];
    DWORD got = 0;
    // Stops on a failed read or on zero bytes, the end of the file.
    while (ReadFile(h, buf, sizeof buf, &got, nullptr) && got)
        text.append(buf, got);
    CloseHandle(h);
    return text;
}

std::string ExeDir()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string s = path;
    // With no backslash, rfind gives npos and npos + 1 wraps to 0, giving an empty string.
    return s.substr(0, s.rfind('\\') + 1);
}

// m_dir is declared before m_strPath, so it is constructed first and Path is usable here.
ReportCapture::ReportCapture() : m_strPath(m_dir.Path("report.txt"))
{
    CreateReportFile(m_strPath.c_str());
}

void ReportCapture::Clear() const
{
    CreateReportFile(m_strPath.c_str());
}

namespace {
MessageBoxFn g_previousBox;
int WINAPI_Record(HWND, const char *text, const char *, UINT)
{
    // Answers IDOK so the caller goes on as if the box was confirmed.
    BoxRecorder::Texts().push_back(text);
    return IDOK;
}
}  // namespace

BoxRecorder::BoxRecorder()
{
    // Cleared here so each recorder sees only the boxes shown during its own life.
    Texts().clear();
    g_previousBox = SetMessageBoxFn(WINAPI_Record);
}

BoxRecorder::~BoxRecorder()
{
    SetMessageBoxFn(g_previousBox);
}

std::vector<std::string> &BoxRecorder::Texts()
{
    static std::vector<std::string> texts;
    return texts;
}

static void PutBe32(Bytes &b, uint32_t v)
{
    // Most significant byte first, e.g. 6 becomes 00 00 00 06.
    for (int s = 24; s >= 0; s -= 8)
        b.push_back(uint8_t(v >> s));
}

Bytes SmfFile(int format, std::initializer_list<Bytes> tracks, uint16_t division)
{
    Bytes b = {'M', 'T', 'h', 'd'};
    PutBe32(b, 6);
    b.push_back(uint8_t(format >> 8));
    b.push_back(uint8_t(format));
    // The track count and division are written as 16-bit big-endian values, e.g. division 96
    // becomes 00 60.
    b.push_back(uint8_t(tracks.size() >> 8));
    b.push_back(uint8_t(tracks.size()));
    b.push_back(uint8_t(division >> 8));
    b.push_back(uint8_t(division));
    for (const Bytes &t : tracks) {
        b.insert(b.end(), {'M', 'T', 'r', 'k'});
        PutBe32(b, uint32_t(t.size()));
        b.insert(b.end(), t.begin(), t.end());
    }
    return b;
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes b;
    for (const Bytes &p : parts)
        b.insert(b.end(), p.begin(), p.end());
    return b;
}
