/*
 * Gives a picture control an off-screen 32-bit back buffer that dialogs draw into, plus a surface
 * holding the control's own device context. Attach takes the window's context, sizes the back
 * buffer from the given size or the client area, optionally moves the control in dialog units, and
 * installs PaintProc. PaintProc then repaints from the back buffer and suppresses background
 * erasing. Present copies the buffer on demand, and ReleaseScreen undoes the subclass and returns
 * the context; it runs again on each Attach and in the destructor.
 */
#include "framework/CtrlPicture.h"

#include <commctrl.h>

// Only the base and the init values are copied; surfaces and the screen window start empty.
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
    // The subclass is removed before the back buffer is destroyed, so PaintProc never reads a
    // destroyed buffer.
    ReleaseScreen();
    m_dibBack.Destroy();
}

// The subclass id is the wrapper that installed it, so a copy of the
// wrapper never removes or reaches another's.
LRESULT CALLBACK CTRL_PICTURE_CLASS::PaintProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                               DWORD_PTR self)
{
    const CTRL_PICTURE_CLASS *picture = reinterpret_cast<const CTRL_PICTURE_CLASS *>(self);
    switch (msg) {
    case WM_ERASEBKGND:
        // Returning 1 reports the background as erased, so it is not filled before the paint
        // copies over it; without a back buffer, the default handling runs.
        if (picture->m_dibBack.m_hDC) return 1;
        break;
    case WM_PAINT:
        if (picture->m_dibBack.m_hDC) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hWnd, &ps);
            BitBlt(dc, 0, 0, picture->m_dibBack.m_nWidth, picture->m_dibBack.m_nHeight, picture->m_dibBack.m_hDC, 0,
                   0, SRCCOPY);
            EndPaint(hWnd, &ps);
            return 0;
        }
        break;
    case WM_NCDESTROY:
        // The subclass is removed with the window, so it never outlives it.
        RemoveWindowSubclass(hWnd, &CTRL_PICTURE_CLASS::PaintProc, id);
        break;
    default:
        break;
    }
    return DefSubclassProc(hWnd, msg, wParam, lParam);
}

void CTRL_PICTURE_CLASS::ReleaseScreen()
{
    if (m_hScreenWnd && IsWindow(m_hScreenWnd))
        RemoveWindowSubclass(m_hScreenWnd, &CTRL_PICTURE_CLASS::PaintProc, reinterpret_cast<UINT_PTR>(this));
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
        // Maps 4 by 8 dialog units to pixels; for example, if they map to 6 by 13 pixels, nX = 20
        // becomes 20 * 6 / 4 = 30 pixels.
        RECT units = {0, 0, 4, 8};
        MapDialogRect(m_hParent, &units);
        MoveTo(init.nX * units.right / 4, init.nY * units.bottom / 8);
    }
    m_dibBack.Destroy();
    m_dibBack.Create(client.right - client.left, client.bottom - client.top, 32, 0);
    // The screen surface takes the back buffer's size, so Present and PaintProc copy the whole
    // buffer.
    m_dibScreen.m_nWidth = m_dibBack.m_nWidth;
    m_dibScreen.m_nHeight = m_dibBack.m_nHeight;
    SetWindowSubclass(m_hWnd, &CTRL_PICTURE_CLASS::PaintProc, reinterpret_cast<UINT_PTR>(this),
                      reinterpret_cast<DWORD_PTR>(this));
}

void CTRL_PICTURE_CLASS::Present()
{
    if (m_dibScreen.m_hDC && m_dibBack.m_hDC)
        BitBlt(m_dibScreen.m_hDC, 0, 0, m_dibBack.m_nWidth, m_dibBack.m_nHeight, m_dibBack.m_hDC, 0, 0, SRCCOPY);
}
