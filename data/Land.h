#pragma once
// A terrain type of data\database\Land.dat: what entering a cell of it costs,
// how it modifies a unit standing on it, and its battle background.
#include <string>

#include "data/Serial.h"
#include "data/Containers.h"
#include "data/VectorSerial.h"

struct SURFACE_DATA;

class cLand : public cSerial {
public:
    int m_nIndex;             // own position in the terrain table
    int m_nMoveCost;          // "移動コスト", at least 1
    int m_bImpassable;        // "移動不可"
    int m_nGraphic;           // map-chip picture
    int m_bParamModPercent;   // the modifiers below are percentages
    int m_nParamMod[9];       // "能力値修正", one per parameter
    VECTOR_CLASS<int> m_vElementMod;  // "属性修正(%)", one per element of the system settings
    int m_nSpecialEffect;     // row of g_strTimeMod
    int m_nSpecialValue;
    int m_bTraining;          // offered as terrain for training battles
    std::string m_strName;
    std::string m_strHelp;
    int m_nBattleBack;        // background of a battle on this terrain

    cLand() { SetDefault(); }
    void SetDefault();
    // Movement cost at least 1, background inside the background table, one
    // element modifier per element (new ones 100).
    void FixReferences();

    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void Read(HANDLE file) override;
    int Write(HANDLE file) override;

    // The terrain information box at (x, y) (game/battle/UnitWindows.cpp):
    // with header a line of the name and the movement cost (or the term of
    // an impassable terrain), then the help; nothing for an empty text.
    void DrawInfo(SURFACE_DATA *dest, int x, int y, int header) const;
};
