#pragma once
// What the stage window and the world-map window share: a resizable
// modeless dialog with a menu, a tool bar, a status bar and two scroll bars
// around one drawing area (a picture control filling the client area) in
// which a map is shown in 32-pixel cells from a scroll position, a popup
// menu for the map, and the palette windows it shows, hides and disables
// with itself.
#include <windows.h>

#include <initializer_list>

#include "framework/CtrlPicture.h"
#include "framework/Dialog.h"

class DLG_MAPAREA : public DLG_CLASS {
public:
    HMENU m_hPopupRoot = nullptr;                   // the popup menu resource
    HMENU m_hPopup = nullptr;                       // its first sub-menu
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;  // the drawing area
    int m_nScrollX = 0, m_nScrollY = 0;             // map cell at the drawing area's top-left corner

    using DLG_CLASS::DLG_CLASS;
    ~DLG_MAPAREA() override;

    // The drawing area's size in pixels.
    int AreaW() const { return m_nDrawW; }
    int AreaH() const { return m_nDrawH; }

    // A tool-bar button: its image, command, style and tip.
    static TOOLBAR_BUTTON ToolButton(int image, int command, BYTE style, const char *tip);

protected:
    // Constructor: the window's layout from its stored placement (the
    // drawing area's size; `w` x `h` when none is stored, at most that and
    // at least `minW` x `minH`); 1 when a placement was stored, whose
    // position then becomes the window's first position.
    int LayoutFromStored(int wndIndex, int w, int h, int minW, int minH, DWORD style);
    // Constructor: the drawing area, picture control `id` of w x h pixels.
    void AddDrawingArea(int id, int w, int h);
    // Start of OnInitDialog: the status bar (one simple part), the menu and
    // an empty tool bar.
    void CreateBars(const char *statusName, int statusId, int menuId, int toolBarId);
    // The drawing area attached and laid out in the client area.
    void AttachDrawingArea();
    // End of OnInitDialog: the editor's accelerators, the popup menu, the
    // controls' values; the window counts as initialised.
    void FinishInit(int popupMenuId);
    // The drawing area over the client area's drawing rectangle.
    void ResizeArea();
    // This window and the palettes given (null ones skipped) shown or
    // hidden, and their activation.
    void ShowWith(int flag, std::initializer_list<DLG_CLASS *> palettes);
    void SetNoActivateWith(int flag, std::initializer_list<DLG_CLASS *> palettes);
    // The event popup at the mouse, a cursor level pushed for its commands:
    // edit, cut, copy and delete only on an event, paste only with a copy.
    void ShowEventPopup(bool onEvent, bool copied);
};
