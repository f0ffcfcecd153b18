// The settings file reader over the project's default key table.
//  - defaults: Direct3D 1 and the seven key defaults, positions as the table says
//  - a table of files: "Exit" with and without a line feed, a comment after
//    the value (blank and "/"), blanks inside a key, case of the key, a NUL
//    ending the file (also right after a value), a repeated key (later wins),
//    a key past the seventh entry, an over-long key or value (line ignored,
//    no overflow), a value cut off by the end of the file, Direct3D untouched
//  - missing file: false, the record unchanged
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/System.h"
#include "data/SystemIni.h"
#include "tests/common/TempDir.h"

namespace {

// Distinct values so a field set from the wrong key shows.
GAME_SETTINGS Marked()
{
    GAME_SETTINGS s;
    s.nDirect3D = 1;
    s.nWindowMode = 101;
    s.nColor = 102;
    s.nFrameRate = 103;
    s.nVSync = 104;
    s.nShowFps = 105;
    s.nEnglish = 106;
    s.nMidiDirectMusic = 107;
    return s;
}

VECTOR_CLASS<cIni> DefaultKeys()
{
    cSystem system;
    return system.m_vecIni;
}

void WriteText(const char *path, const std::string &text)
{
    TempDir::WriteBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

TEST(SystemIni, DefaultsFollowTheKeyTable)
{
    VECTOR_CLASS<cIni> keys = DefaultKeys();
    ASSERT_EQ(keys.Count(), 7);
    GAME_SETTINGS s = {};
    s.nDirect3D = 7;
    SetSystemIniDefaults(s, keys);
    EXPECT_EQ(s.nDirect3D, 1);
    EXPECT_EQ(s.nWindowMode, 2);
    EXPECT_EQ(s.nColor, 0);
    EXPECT_EQ(s.nVSync, 2);
    EXPECT_EQ(s.nFrameRate, 60);
    EXPECT_EQ(s.nShowFps, 2);
    EXPECT_EQ(s.nEnglish, 0);
    EXPECT_EQ(s.nMidiDirectMusic, 1);

    // The position, not the key's name, decides the field.
    keys[3].Set("Anything", 45);
    SetSystemIniDefaults(s, keys);
    EXPECT_EQ(s.nFrameRate, 45);
}

struct IniCase {
    const char *name;
    std::string text;
    bool result;
    GAME_SETTINGS expected;
};

GAME_SETTINGS With(int32_t GAME_SETTINGS::*field, int value)
{
    GAME_SETTINGS s = Marked();
    s.*field = value;
    return s;
}

TEST(SystemIni, ReadsTheTableOfFiles)
{
    const std::string longKey(3000, 'K');
    const std::string longValue(3000, '7');
    GAME_SETTINGS several = Marked();
    several.nWindowMode = 0;
    several.nFrameRate = 30;
    several.nMidiDirectMusic = 0;
    const IniCase cases[] = {
        {"exit line", "WindowMode=0\nFrameRate=30\nMidi_DirectMusic=0\nExit\n", true, several},
        {"exit with carriage return", "WindowMode=0\r\nFrameRate=30\r\nMidi_DirectMusic=0\r\nExit\r\n", true, several},
        {"exit without line feed", "WindowMode=0\nExit", false, With(&GAME_SETTINGS::nWindowMode, 0)},
        {"no exit", "WindowMode=0\n", false, With(&GAME_SETTINGS::nWindowMode, 0)},
        {"empty file", "", false, Marked()},
        {"comment after blank", "FrameRate=30 frames a second\nExit\n", true, With(&GAME_SETTINGS::nFrameRate, 30)},
        {"comment after slash", "FrameRate=30//frames\nExit\n", true, With(&GAME_SETTINGS::nFrameRate, 30)},
        {"blanks inside the key", "Frame Rate\t=40\nExit\n", true, With(&GAME_SETTINGS::nFrameRate, 40)},
        {"key case differs", "framerate=30\nFRAMERATE=31\nExit\n", true, Marked()},
        {"exit case differs", "exit\nFrameRate=30\n", false, With(&GAME_SETTINGS::nFrameRate, 30)},
        {"nul ends the file", std::string("FrameRate=30\n\0FrameRate=50\n", 27), true,
         With(&GAME_SETTINGS::nFrameRate, 30)},
        {"nul right after a value", std::string("English=1\0ShowFps=0\n", 20), true,
         With(&GAME_SETTINGS::nEnglish, 1)},
        {"later line wins", "VSync=0\nVSync=1\nExit\n", true, With(&GAME_SETTINGS::nVSync, 1)},
        {"value not a number", "Color=abc\nExit\n", true, With(&GAME_SETTINGS::nColor, 0)},
        {"unknown key", "Volume=3\nExit\n", true, Marked()},
        {"lines after exit", "Exit\nFrameRate=30\n", true, Marked()},
        {"over-long key", longKey + "=5\nShowFps=0\nExit\n", true, With(&GAME_SETTINGS::nShowFps, 0)},
        {"over-long key without value", longKey + "\nShowFps=0\nExit\n", true, With(&GAME_SETTINGS::nShowFps, 0)},
        {"over-long value", "ShowFps=" + longValue + "\nColor=16\nExit\n", true, With(&GAME_SETTINGS::nColor, 16)},
        {"value at end of file", "Exit=1\nColor=16", false, Marked()},
        {"direct3d is no key", "Direct3D=0\nExit\n", true, Marked()},
    };
    const VECTOR_CLASS<cIni> keys = DefaultKeys();
    for (const IniCase &c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteText("System.ini", c.text);
        GAME_SETTINGS s = Marked();
        EXPECT_EQ(ReadSystemIni("System.ini", s, keys), c.result);
        EXPECT_EQ(memcmp(&s, &c.expected, sizeof s), 0)
            << s.nDirect3D << ' ' << s.nWindowMode << ' ' << s.nColor << ' ' << s.nFrameRate << ' '
            << s.nVSync << ' ' << s.nShowFps << ' ' << s.nEnglish << ' ' << s.nMidiDirectMusic;
    }
}

TEST(SystemIni, EntriesPastTheSeventhMatchButSetNothing)
{
    VECTOR_CLASS<cIni> keys = DefaultKeys();
    keys.resize(9);
    keys[7].Set("Extra", 5);
    keys[8].Set("Color", 9);  // a second "Color": the first entry is the one
    TempDir dir;
    WriteText("System.ini", "Extra=3\nColor=16\nExit\n");
    GAME_SETTINGS s = Marked();
    EXPECT_TRUE(ReadSystemIni("System.ini", s, keys));
    const GAME_SETTINGS expected = With(&GAME_SETTINGS::nColor, 16);
    EXPECT_EQ(memcmp(&s, &expected, sizeof s), 0);
}

TEST(SystemIni, MissingFileLeavesTheRecord)
{
    TempDir dir;
    GAME_SETTINGS s = Marked();
    EXPECT_FALSE(ReadSystemIni("System.ini", s, DefaultKeys()));
    const GAME_SETTINGS expected = Marked();
    EXPECT_EQ(memcmp(&s, &expected, sizeof s), 0);
}

}  // namespace
