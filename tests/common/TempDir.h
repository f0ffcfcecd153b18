#pragma once
// Runs a test inside a fresh empty folder as the current directory (both
// programs treat the current directory as the project folder) and removes it
// afterwards.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

class TempDir {
public:
    TempDir()
    {
        char base[MAX_PATH], name[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, m_previous);
        GetTempPathA(MAX_PATH, base);
        static int counter = 0;
        snprintf(name, sizeof name, "%sqm_test_%lu_%d", base, GetCurrentProcessId(), ++counter);
        m_path = name;
        CreateDirectoryA(m_path.c_str(), nullptr);
        SetCurrentDirectoryA(m_path.c_str());
    }
    ~TempDir()
    {
        SetCurrentDirectoryA(m_previous);
        RemoveTree(m_path);
    }
    const std::string &path() const { return m_path; }

    static void WriteBytes(const char *file, const std::vector<unsigned char> &bytes)
    {
        FILE *f = fopen(file, "wb");
        if (!f) return;
        if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
        fclose(f);
    }
    static std::vector<unsigned char> ReadBytes(const char *file)
    {
        std::vector<unsigned char> out;
        FILE *f = fopen(file, "rb");
        if (!f) return out;
        int c;
        while ((c = fgetc(f)) != EOF) out.push_back(static_cast<unsigned char>(c));
        fclose(f);
        return out;
    }

private:
    // A plain walk: the shell's delete costs about two seconds per call under
    // wine, which adds up over the windowed suites.
    static void RemoveTree(const std::string &dir)
    {
        WIN32_FIND_DATAA found;
        HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &found);
        if (h != INVALID_HANDLE_VALUE) {
            do {
                const std::string name = found.cFileName;
                if (name == "." || name == "..") continue;
                const std::string full = dir + "\\" + name;
                if (found.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
                    SetFileAttributesA(full.c_str(), found.dwFileAttributes & ~FILE_ATTRIBUTE_READONLY);
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveTree(full);
                else
                    DeleteFileA(full.c_str());
            } while (FindNextFileA(h, &found));
            FindClose(h);
        }
        RemoveDirectoryA(dir.c_str());
    }

    char m_previous[MAX_PATH];
    std::string m_path;
};
