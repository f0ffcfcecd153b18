#pragma once
// The game window's position and size, kept in "user_data\\Window.dat" so a
// windowed game opens where the player left it.
#include <windows.h>

#include "data/Serial.h"

class cWindowInfo : public cSerial {
    SERIAL_WHOLE_FILE_RECORD(cWindowInfo)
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
    // 0..SM_CXFULLSCREEN, y within 0..SM_CYFULLSCREEN; a client size below
    // the smallest the window can be dragged to is raised to that size.
    // Only a file that cannot be read (cut short, of a newer version) fails.
    void Read(HANDLE file) override;
};
extern cWindowInfo g_WindowInfo;

// The work area of the monitor that holds the point, or of the nearest one.
RECT WorkAreaAt(int x, int y);
// The smallest client area the game window can be dragged to: a quarter of
// the 640 x 480 screen.
constexpr int kMinClientWidth = 320;
constexpr int kMinClientHeight = 240;
// A stored client size made to fit the work area together with the window's
// frame and caption (frameW and frameH, the outer size less the client
// area): each side at least the minimum above and at most what the work area
// leaves for it.
void FitClientSize(int &width, int &height, const RECT &work, int frameW, int frameH);
