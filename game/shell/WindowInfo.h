#pragma once
// The game window's position and size, kept in "user_data\\Window.dat" so a
// windowed game opens where the player left it.
#include "data/Serial.h"

class cWindowInfo : public cSerial {
public:
    int m_nX;
    int m_nY;
    int m_nWidth;   // client width
    int m_nHeight;  // client height
    int m_bMaximised;

    cWindowInfo() { Init(); }
    void Set(int x, int y, int width, int height, int maximised);
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    // Reads the five values, then keeps the position on the screen: x within
    // 0..SM_CXFULLSCREEN, y within 0..SM_CYFULLSCREEN.
    void Read(HANDLE file) override;
};
extern cWindowInfo g_WindowInfo;
