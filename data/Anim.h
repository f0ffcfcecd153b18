#pragma once
// Character and effect animations: frames and the named animations made of them.
#include <string>

#include "data/Containers.h"
#include "data/Serial.h"
#include "data/VectorSerial.h"

// Data versions that added frame fields.
constexpr int kVerCharaAnimMove = 28;      // character frames gained movement
constexpr int kVerCharaAnimInstant = 120;  // and the instant-move switch
constexpr int kVerEffectAnimMove = 29;     // effect frames gained movement
constexpr int kVerEffectAnimInstant = 201; // and the instant-move switch

// One frame of a character animation.
class cCharaAnim : public cSerial {
public:
    int m_nFrame;         // cell of the character sheet (0..640)
    int m_nTime;          // display time in sixtieths of a second (0..999)
    int m_bEffectStart;   // the attached effect starts at this frame
    int m_nMoveX;         // movement in dots (-640..640)
    int m_nMoveY;         // (-480..480)
    int m_bInstantMove;   // move at once; otherwise distance / display time per tick

    cCharaAnim() { SetDefault(); }
    void SetDefault()
    {
        Init();
        m_nTime = 1;
    }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

// One frame of an effect animation.
class cEffectAnim : public cSerial {
public:
    int m_nFrame;
    int m_nTime;
    int m_nMoveX;
    int m_nMoveY;
    int m_bInstantMove;

    cEffectAnim() { SetDefault(); }
    void SetDefault()
    {
        Init();
        m_nTime = 1;
    }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    // Effects saved before the switch existed always moved at once.
    void Read(HANDLE file) override;
};

class cCharaAnimPat : public cSerial {
public:
    std::string m_strName;
    short m_nGraphic;  // graphic with which the page's preview draws the frames
    VECTOR_CLASS<cCharaAnim> m_vFrame;

    cCharaAnimPat() { SetDefault(); }
    void SetDefault()
    {
        Init();
        m_vFrame.resize(1);
    }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

class cEffectAnimPat : public cSerial {
public:
    std::string m_strName;
    short m_nGraphic;
    VECTOR_CLASS<cEffectAnim> m_vFrame;

    cEffectAnimPat() { SetDefault(); }
    void SetDefault()
    {
        Init();
        m_vFrame.resize(1);
    }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};
