#include "data/SystemIni.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "data/SystemRecords.h"

int32_t GAME_SETTINGS::*const g_SystemIniField[kSystemIniKeys] = {
    &GAME_SETTINGS::nWindowMode,  // "WindowMode"
    &GAME_SETTINGS::nColor,       // "Color"
    &GAME_SETTINGS::nVSync,       // "VSync"
    &GAME_SETTINGS::nFrameRate,   // "FrameRate"
    &GAME_SETTINGS::nShowFps,     // "ShowFps"
    &GAME_SETTINGS::nEnglish,     // "English"
    &GAME_SETTINGS::nMidiDirectMusic,  // "Midi_DirectMusic"
};

void SetSystemIniDefaults(GAME_SETTINGS &settings, const VECTOR_CLASS<cIni> &keys)
{
    settings.nDirect3D = 1;
    for (int i = 0; i < kSystemIniKeys; ++i) settings.*g_SystemIniField[i] = keys.At(i).m_nValue;
}

namespace {

// Blanks, tabs and carriage returns are not part of a key.
bool IsKeySpace(int c) { return c == ' ' || c == '\t' || c == '\r'; }
bool EndsValue(int c) { return c == ' ' || c == '\t' || c == '/' || c == '\n' || c == '\0'; }

class IniReader {
public:
    explicit IniReader(FILE *file) : m_file(file) {}
    ~IniReader() { fclose(m_file); }

    bool Run(GAME_SETTINGS &settings, const VECTOR_CLASS<cIni> &keys)
    {
        for (int line = 0; line < kSystemIniMaxLines; ++line) {
            // Key: up to "=", a line feed or a NUL.
            int len = 0;
            bool tooLong = false;
            int c;
            for (;;) {
                c = fgetc(m_file);
                if (c == EOF) return false;  // no "Exit" line
                if (c == '=' || c == '\n' || c == '\0') break;
                if (IsKeySpace(c)) continue;
                if (len < kSystemIniBuffer - 1)
                    m_key[len++] = static_cast<char>(c);
                else
                    tooLong = true;
            }
            m_key[len] = '\0';
            if (c == '\0') return true;
            if (c == '\n') {
                if (!tooLong && lstrcmpA(m_key, "Exit") == 0) return true;
                continue;
            }
            // Value: up to a blank, tab, "/", line feed or NUL; what follows
            // a blank or "/" is read as a line of its own.
            int vlen = 0;
            for (;;) {
                c = fgetc(m_file);
                if (c == EOF || EndsValue(c)) break;
                if (vlen < kSystemIniBuffer - 1)
                    m_value[vlen++] = static_cast<char>(c);
                else
                    tooLong = true;
            }
            m_value[vlen] = '\0';
            // A value cut off by the end of the file has no terminator: the
            // line is refused, and the file has no "Exit" line.
            if (c == EOF) return false;
            if (!tooLong) Apply(settings, keys);
            if (c == '\0') return true;
        }
        return true;
    }

private:
    void Apply(GAME_SETTINGS &settings, const VECTOR_CLASS<cIni> &keys)
    {
        for (int i = 0; i < keys.Count(); ++i) {
            if (lstrcmpA(m_key, keys[i].m_strKey.c_str()) != 0) continue;
            if (i < kSystemIniKeys) settings.*g_SystemIniField[i] = atoi(m_value);
            return;
        }
    }

    FILE *m_file;
    char m_key[kSystemIniBuffer];
    char m_value[kSystemIniBuffer];
};

}  // namespace

bool ReadSystemIni(const char *path, GAME_SETTINGS &settings, const VECTOR_CLASS<cIni> &keys)
{
    FILE *file = fopen(path, "rb");
    if (!file) return false;
    IniReader reader(file);
    return reader.Run(settings, keys);
}
