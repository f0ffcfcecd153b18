#pragma once
// Helpers shared by the music tests: a scratch folder, byte files, the report
// file, a message-box recorder and a builder for standard MIDI files.
#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

// A fresh folder under the temporary folder, removed with its files.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    std::string Path(const char *name) const { return m_strDir + "\\" + name; }
    const std::string &Dir() const { return m_strDir; }

private:
    std::string m_strDir;
};

bool WriteBytes(const std::string &path, const Bytes &bytes);
std::string ReadText(const std::string &path);
std::string ExeDir();  // folder of the test program, with a trailing backslash

// Points the report file at a scratch file for the life of the object.
class ReportCapture {
public:
    ReportCapture();
    std::string Text() const { return ReadText(m_strPath); }
    void Clear() const;

private:
    ScratchDir m_dir;
    std::string m_strPath;
};

// Records every message box instead of showing it.
class BoxRecorder {
public:
    BoxRecorder();
    ~BoxRecorder();
    static std::vector<std::string> &Texts();
};

// Standard MIDI file: header then one MTrk chunk per track body.
Bytes SmfFile(int format, std::initializer_list<Bytes> tracks, uint16_t division = 96);
Bytes Cat(std::initializer_list<Bytes> parts);
