/*
 * A picture control that draws into an offscreen 32-bit surface and shows it by copying that
 * surface to the control's own window context. Attach binds the control to its dialog item, takes
 * the window's context, sizes and places the control, and creates the back surface at its client
 * size. Present copies the back surface to the screen. ReleaseScreen hands the window context
 * back; Attach and the destructor both call it, so each context taken is returned once.
 */
#include "editor/framework/CtrlPicture.h"

// A copy carries the base control and the init settings only, not the surfaces or the screen
// context.
CTRL_PICTURE_CLASS::CTRL_PICTURE_CLASS(const CTRL_PICTURE_CLASS &other)
    : CTRL_CLASS(other), m_init(other.m_init)
{
}

CTRL_PICTURE_CLASS &CTRL_PICTURE_CLASS::operator=(const CTRL_PICTURE_CLASS &other)
{
    CTRL_CLASS::operator=(other);
    m_init = other.m_init;
    return *this;
}

CTRL_PICTURE_CLASS::~CTRL_PICTURE_CLASS()
{
    ReleaseScreen();
    m_dibBack.Destroy();
}

void CTRL_PICTURE_CLASS::ReleaseScreen()
{
    // The context came from GetDC: it goes back with ReleaseDC, never
    // DeleteDC, so the surface must not free it itself.
    m_dibScreen.ReleasePen();
    if (m_dibScreen.m_hDC) ReleaseDC(m_hScreenWnd, m_dibScreen.m_hDC);
    m_dibScreen.m_hDC = nullptr;
    m_hScreenWnd = nullptr;
    m_dibScreen.Destroy();
}

void CTRL_PICTURE_CLASS::Attach(DLG_CLASS *dlg, const CTRL_PICTURE_INIT &init)
{
    CTRL_CLASS::Attach(dlg, init.nID);
    // Releasing first lets a second Attach hand back the context of the earlier window instead of
    // overwriting it.
    ReleaseScreen();
    if (!m_hWnd) return;
    m_dibScreen.m_hDC = GetDC(m_hWnd);
    m_hScreenWnd = m_hWnd;

    RECT client = {0, 0, 0, 0};
    if (init.nWidth && init.nHeight) {
        SetSize(init.nWidth, init.nHeight);
        client.right = init.nWidth;
        client.bottom = init.nHeight;
    } else {
        GetClientRect(m_hWnd, &client);
    }
    if (init.nX != -1 && init.nY != -1 && m_hParent) {
        // MapDialogRect turns 4 x 8 dialog units into pixels, so with units.right 6 and
        // units.bottom 13, nX 10 and nY 16 give a position of 15, 26 pixels.
        RECT units = {0, 0, 4, 8};
        MapDialogRect(m_hParent, &units);
        MoveTo(init.nX * units.right / 4, init.nY * units.bottom / 8);
    }
    m_dibBack.Destroy();
    m_dibBack.Create(client.right - client.left, client.bottom - client.top, 32, 0);
    m_dibScreen.m_nWidth = m_dibBack.m_nWidth;
    m_dibScreen.m_nHeight = m_dibBack.m_nHeight;
}

void CTRL_PICTURE_CLASS::Present()
{
    if (m_dibScreen.m_hDC && m_dibBack.m_hDC)
        BitBlt(m_dibScreen.m_hDC, 0, 0, m_dibBack.m_nWidth, m_dibBack.m_nHeight, m_dibBack.m_hDC, 0, 0, SRCCOPY);
}
