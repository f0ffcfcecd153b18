#pragma once
// The world map that links the stages: a grid of world chips, the placed
// world events (stages, roads, walls) and the palette the editor places from.
// Stored as "data\\database\\WorldMap.dat".
#include <string>

#include "data/MapGrid.h"
#include "data/Serial.h"
#include "data/VectorSerial.h"

// One row of the world-chip table: a named graphic the cursor may not enter.
class cWorldChip : public cSerial {
public:
    int m_nReserved;     // stored and copied only
    int m_bImpassable;
    int m_nGraphic;      // 0..255
    std::string m_strName;
    std::string m_strExtra;  // stored and copied; emptied by the upgrade of old files

    cWorldChip() { Init(); }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

// One page of a world event: a stage, a road or a wall, with the conditions
// under which it appears.
class cWorldEventPage : public cSerial {
public:
    int m_nKind;              // row of g_strChipKind: 0 stage, 1 road, 2 wall
    int m_nGraphic;
    int m_nStageNo;           // 0..999; 0 = no number, always counts as cleared
    int m_bPassWithoutClear;
    int m_bReplayAfterClear;
    int m_nGameClear;         // row of g_strAfterClear
    int m_nAppearAfter;       // appears once stage number n is cleared; 0 = always
    int m_nCommonVar;
    int m_nCommonVarValue;
    int m_nCommonVarCompare;  // row of g_strCompare
    int m_bVariation;         // set a common variable before the stage starts
    int m_nVariationVar;
    int m_nVariationValue;
    std::string m_strStageName;
    std::string m_strStagePath;  // the "*.stg2" file the page opens

    cWorldEventPage();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void Read(HANDLE file) override;
};

class cWorldEvent : public cSerial {
public:
    int m_nX;
    int m_nY;
    std::string m_strName;
    VECTOR_CLASS<cWorldEventPage> m_vecPage;  // the game takes the first whose conditions hold

    cWorldEvent() { SetDefault(); }
    void SetDefault();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

class cWorldMap : public cSerial, public GRID_MAP<cWorldMap, cWorldEvent> {
    SERIAL_WHOLE_FILE_RECORD(cWorldMap)
public:
    int m_nWidth;
    int m_nHeight;
    int m_nStride;
    int m_nShift;   // bit length of width - 1: the stride is the smallest power of two >= width
    int m_nStartX;  // where the cursor starts
    int m_nStartY;
    int m_nBack;    // innermost background (row of the background table)
    int m_bUseBackImage;
    std::string m_strName;
    std::string m_strBackImage;
    VECTOR_CLASS<cWorldChip> m_vecWorldChip;  // the world-chip table
    VECTOR_CLASS<int> m_vecChip;              // the grid
    VECTOR_CLASS<cWorldEvent> m_vecEvent;     // placed events
    VECTOR_CLASS<cWorldEvent> m_vecPaletteEvent;

    cWorldMap() { SetDefault(); }
    void SetDefault();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void Read(HANDLE file) override;
    int Write(HANDLE file) override;

    // The row shift stored for a width (the cell operations are GRID_MAP's).
    static int ShiftForWidth(int width);

    // Smallest stage number 1..999 that no stage page of another placed event
    // uses; 0 when all are taken.
    int NextFreeStageNumber(const cWorldEvent *event) const;
    // Gives every stage page of `event` the next free number.
    void NumberPages(cWorldEvent &event);
    void Validate();
};
