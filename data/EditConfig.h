#pragma once
// The editor's own settings ("e_data\\EditConfig.dat") and the test-play
// settings ("e_data\\Testplay.dat"), kept between runs.
#include <string>

#include "data/Serial.h"

// The remembered screen placement of one editor window.
class cWndPosInfo : public cSerial {
public:
    int m_bStored;  // 1 once a placement was remembered; only then is it used
    int m_nX;
    int m_nY;
    int m_nW;       // right - left + 1
    int m_nH;       // bottom - top + 1
    int m_nFlag;    // 1 from construction; stored and copied only

    cWndPosInfo();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void Read(HANDLE file) override;
    void Set(int x, int y, int w, int h);
    // A window remembered on a larger or different screen is pulled back onto this one.
    void ClampToScreen();
};

// The windows whose placement is remembered, in the order of the file.
enum EditWindow {
    kWndMain,        // main stage window
    kWndChip,        // map-chip palette
    kWndEnemy,       // enemy palette
    kWndEvent,       // event palette
    kWndWorldMap,    // world-map window
    kWndWorldChip,   // world-chip palette
    kWndWorldEvent,  // world-event palette
    kEditWindowCount
};

class cEditConfig : public cSerial {
    SERIAL_WHOLE_FILE_RECORD(cEditConfig)
public:
    std::string m_strLastStage;       // the stage open when the editor last ended
    int m_nPaletteMode;               // palette mode of the main stage window
    int m_nUndoDepth;                 // undo snapshots the stage editor keeps
    int m_bEvtEditPlaced;             // event palette: edit an event that is already placed
    int m_bEvtEditBeforePlace;        // event palette: edit an event just before placing it
    int m_bWorldEvtEditPlaced;        // the same two options of the world-event palette
    int m_bWorldEvtEditBeforePlace;
    int m_bWorldEvtAutoNumber;        // world-event palette: number stage pages automatically
    // Projects before version 221 kept the test-play program here; read only
    // to fill cTestPlay when such a project has no Testplay.dat yet.
    int m_bOldTestAutoDetect;
    std::string m_strOldTestPath;
    std::string m_strDefaultStage;    // the stage a new stage starts from
    std::string m_strReserved;        // stored and copied only
    int m_nReserved;                  // stored and copied only

    // Written after the stream, seven 24-byte records without a count.
    cWndPosInfo m_aWndPos[kEditWindowCount];

    cEditConfig();
    void SetDefault();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void Read(HANDLE file) override;
    int Write(HANDLE file) override;
};

class cTestPlay : public cSerial {
    SERIAL_WHOLE_FILE_RECORD(cTestPlay)
public:
    int m_bAutoDetect;          // find the game program in the current folder
    std::string m_strGamePath;  // the game program otherwise
    int m_bNoRandomGrowth;
    int m_bNoRandomSense;
    int m_nRandomSkill;         // row of g_strTestSkill
    int m_nLearnLevel;          // row of g_strTestLearn
    int m_nTraining;            // row of g_strTestFight

    cTestPlay();
    void SetDefault();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

// Loads g_EditConfig at the editor's start-up. Older projects kept the file
// in "data\\"; it is moved to "e_data\\" once. A file that cannot be read
// leaves the defaults. Returns 1 when settings were read from a file.
int LoadEditConfig();

// Loads g_TestPlay in the project load. `systemVersion` is the data version
// of the project's System.dat, read just before: a project older than 221 has
// no Testplay.dat and keeps its test-play program in the editor settings.
// Returns 1 when Testplay.dat was read.
int LoadTestPlay(int systemVersion);
