// Resource ids of the editor (shared by every .rc file of editor/resources).
#pragma once

#define IDI_EDITOR 30000        // the program's icon
#define IDR_MENU_APP 104        // menu of the application window class
#define IDD_MAIN 134            // main stage window

// The main stage window's own scroll bars; every dialog's own bars use them.
#define IDC_SCROLL_H 1196
#define IDC_SCROLL_V 1197
