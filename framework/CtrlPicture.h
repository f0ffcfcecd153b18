#pragma once
// An owner-drawn picture control: dialogs draw a preview into the back
// buffer m_dibBack and transfer it to the control through m_dibScreen, which
// holds the control window's device context. The control also repaints
// itself from the back buffer whenever the system asks (a window just
// shown, uncovered or rebuilt shows its picture without waiting for input).
#include <windows.h>

#include "framework/Control.h"
#include "framework/CtrlInit.h"
#include "framework/Dib.h"

class CTRL_PICTURE_CLASS : public CTRL_CLASS {
public:
    DIB_CLASS m_dibScreen;  // the control's window device context
    DIB_CLASS m_dibBack;    // the off-screen back buffer, 32 bits
    CTRL_PICTURE_INIT m_init;

    CTRL_PICTURE_CLASS() : CTRL_CLASS(kCtrlPicture) {}
    // A surface has one owner: a copy (made while a dialog's vector grows,
    // before its controls are attached) starts without surfaces and gets
    // its own when it is attached.
    CTRL_PICTURE_CLASS(const CTRL_PICTURE_CLASS &other);
    CTRL_PICTURE_CLASS &operator=(const CTRL_PICTURE_CLASS &other);
    ~CTRL_PICTURE_CLASS() override;

    using CTRL_CLASS::Attach;
    void Attach(DLG_CLASS *dlg, const CTRL_PICTURE_INIT &init);

    // Copies the back buffer to the control.
    void Present();

private:
    HWND m_hScreenWnd = nullptr;  // the window whose device context m_dibScreen holds
    void ReleaseScreen();
    static LRESULT CALLBACK PaintProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
};
