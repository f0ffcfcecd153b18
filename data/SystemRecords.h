#pragma once
// The element records of the system settings: menu commands, elements,
// parameter display records, keys of the settings file "System.ini" and an
// unused background record that older files still carry.
#include <string>

#include "data/Containers.h"
#include "data/Serial.h"

struct SURFACE_DATA;

constexpr int kVerParamMax = 9;  // parameter records gained their upper limit

// A menu command; a disabled one is left out of the game's menu.
class cCmd : public cSerial {
public:
    std::string m_strName;
    int m_bEnable;

    cCmd()
    {
        Init();
        m_bEnable = 1;
    }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;

    // Operations of the game's menus on a command list (defined with the
    // game's engine, game/shell/CmdWindow.cpp). A command's number is its
    // index; a row counts only the enabled commands.
    static int GetCmdCount(const VECTOR_CLASS<cCmd> &list);
    // The number of the row-th enabled command; 0 with an error report when
    // there is none.
    static int GetCmdNum(int row, const VECTOR_CLASS<cCmd> &list);
    // The enabled commands in font 2 at (x + 16, y + 16 x row), in a window
    // box of (longest + 1) x 16 by count x 16 when withBox is set.
    static void DrawCmdWindow(SURFACE_DATA *dest, int x, int y, const VECTOR_CLASS<cCmd> &list,
                              int withBox);
    // The left edge that centres the command window of the list on x.
    static int GetCenterLeft(int x, const VECTOR_CLASS<cCmd> &list);
    // Cursor placement in a command list (game/shell/MenuCommands.cpp): the
    // row of command `number` among the enabled ones (0 for a disabled one,
    // 0 with an error report past the list's end), and the width of the
    // list's window: unit x (longest enabled name in characters + 1), at
    // least one unit.
    static int GetCursorPos(int number, const VECTOR_CLASS<cCmd> &list);
    static int GetWindowWidth(const VECTOR_CLASS<cCmd> &list, int unit);
};

// An element (attribute): its number and a one-character symbol.
class cElem : public cSerial {
public:
    int m_nNo;
    std::string m_strName;

    cElem() { Init(); }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

// How the game shows one parameter, and the parameter's upper limit.
class cParamInfo : public cSerial {
public:
    std::string m_strName;
    int m_bShow;    // shown on the status screens
    int m_nDigits;  // display width; follows from m_nMax
    int m_nMax;

    cParamInfo()
    {
        Init();
        m_bShow = 1;
        m_nDigits = 3;
        m_nMax = 999;
    }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

// A key of "System.ini". The readers of the settings file identify a key by
// its position in the table; m_nValue is their default.
class cIni : public cSerial {
public:
    int m_nKind;  // 0: an integer key (the only kind in use)
    std::string m_strKey;
    int m_nValue;
    std::string m_strText;

    cIni() { Init(); }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void Set(const char *key, int value)
    {
        m_strKey = key;
        m_nKind = 0;
        m_nValue = value;
    }
};

// Stored and copied so that files keep their shape; nothing reads it.
class cEdBack_Unused : public cSerial {
public:
    int m_nValue;
    double m_dValue1;
    double m_dValue2;

    cEdBack_Unused()
    {
        Init();
        m_nValue = 1;
        m_dValue1 = -0.1;
        m_dValue2 = 0.1;
    }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};
