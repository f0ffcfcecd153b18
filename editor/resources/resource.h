// Ids of the editor's dialog templates, menus and controls, shared by every
// resource script in this folder and the code that opens them. A template's
// or control's number is what the dialog code names; ids are never reused.
#pragma once

#define IDI_EDITOR 30000        // the program's icon
#define IDR_MENU_APP 104        // menu of the application window class
#define IDD_MAIN 134            // main stage window
#define IDR_MENU_MAIN 104       // its menu (the same menu as the application window's)
#define IDR_MENU_POPUP 165      // its event popup menu on the map
#define IDR_ACCEL_MAIN 132      // its accelerators
#define IDD_CHIP 103            // map-chip palette
#define IDC_MAIN_AREA 1075      // drawing area of the stage window and the palettes

// The main stage window's own scroll bars; every dialog's own bars use them.
#define IDC_SCROLL_H 1196
#define IDC_SCROLL_V 1197

// Input dialogs (input_dialogs.rc)
#define IDD_INPUT 122
#define IDD_INPUT_STR 164
#define IDC_INPUT_OK 1006
#define IDC_INPUT_CANCEL 1007
#define IDC_INPUT_EDIT 1077
#define IDC_INPUT_SPIN 1078
