#pragma once
// cPtVal: a party variable, a named view of one common variable.
#include <string>

#include "data/Serial.h"

constexpr int kVerPtValShowSave = 31;  // party variables gained the save-slot switch

class cPtVal : public cSerial {
public:
    std::string m_strName;
    std::string m_strUnit;  // shown after the value
    int m_nVar;             // the common variable that holds the value
    int m_nMin;
    int m_nMax;
    int m_bShowStatus;      // shown in the party status of the formation screen
    int m_bShowSave;        // shown with a save slot
    // Four stored bytes that carry no meaning: older programs kept a run-time
    // link to the value here. They are read from every version and written
    // back as read (0 for new records); the game keeps its link elsewhere.
    int m_lpValue;

    cPtVal() { SetDefault(); }
    void SetDefault()
    {
        Init();
        m_nVar = 1;
        m_nMax = 999999;
    }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};
