#pragma once
// The help topics of the game: a heading under a parent heading, and its paragraphs.
#include <string>

#include "data/Containers.h"
#include "data/Serial.h"
#include "data/VectorSerial.h"

class cEdHelpText : public cSerial {
public:
    std::string m_strText;

    cEdHelpText() { Init(); }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

class cEdHelp : public cSerial {
public:
    std::string m_strParent;  // parent heading
    std::string m_strTitle;   // heading
    VECTOR_CLASS<cEdHelpText> m_vText;  // body, one empty paragraph in a new topic

    cEdHelp() { SetDefault(); }
    void SetDefault()
    {
        Init();
        m_vText.resize(1);
    }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};
