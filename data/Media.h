#pragma once
// The media entries of the database: pictures, backgrounds, sound effects
// and music. Each names a file of the project folder.
#include <string>

#include "data/Serial.h"

constexpr int kVerBgmVolume = 100;  // music entries gained their volume

class cEdPicture : public cSerial {
public:
    std::string m_strName;
    int m_bNameIsFile;  // the name follows the file name
    std::string m_strFile;

    cEdPicture() { Init(); }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

// Rows of m_nDrawKind.
enum BackDrawKind { kBackDrawChips = 0, kBackDrawImage = 1, kBackDrawColour = 2 };

class cEdBack : public cSerial {
public:
    std::string m_strName;
    int m_nDrawKind;  // BackDrawKind
    int m_nChipW;     // map chip size on the background; 32 by 32 is unscaled
    int m_nChipH;
    std::string m_strFile;
    unsigned char m_byTransR;  // transparent colour
    unsigned char m_byTransG;
    unsigned char m_byTransB;
    double m_dScrollX;  // scroll speed; the image width must be divisible by it
    double m_dScrollY;

    cEdBack() { SetDefault(); }
    void SetDefault()
    {
        Init();
        m_nChipW = 32;
        m_nChipH = 32;
    }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

class cEdSound : public cSerial {
public:
    std::string m_strName;
    int m_bNameIsFile;
    std::string m_strFile;

    cEdSound() { SetDefault(); }
    void SetDefault()
    {
        Init();
        m_bNameIsFile = 1;
    }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

class cEdBgm : public cSerial {
public:
    std::string m_strName;
    int m_bNameIsFile;
    std::string m_strFile;
    int m_nVolume;  // percent

    cEdBgm() { SetDefault(); }
    void SetDefault()
    {
        Init();
        m_bNameIsFile = 1;
        m_nVolume = 100;
    }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};
