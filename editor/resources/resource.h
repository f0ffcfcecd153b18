// Ids of the editor's dialog templates, menus and controls, shared by every
// resource script in this folder and the code that opens them. A template's
// or control's number is what the dialog code names; ids are never reused.
#pragma once

#define IDI_EDITOR 30000        // the program's icon
#define IDR_MENU_APP 104        // menu of the application window class
#define IDD_MAIN 134            // main stage window
#define IDR_MENU_MAIN 104       // its menu (the same menu as the application window's)
#define IDR_MENU_POPUP 165      // its event popup menu on the map
#define IDR_ACCEL_MAIN 132      // its accelerators: the record lists' table (list_editor.rc)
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

// Test-play settings (testplay.rc)
#define IDD_TESTPLAY 232
#define IDC_TESTPLAY_OK 1006
#define IDC_TESTPLAY_CANCEL 1007
#define IDC_TESTPLAY_DRAW 1075         // the drawing item every dialog template carries, hidden here
#define IDC_TESTPLAY_BROWSE 1371
#define IDC_TESTPLAY_PATH 1372
#define IDC_TESTPLAY_AUTO 1373
#define IDC_TESTPLAY_NOGROWTH 1374
#define IDC_TESTPLAY_NOSENSE 1375
#define IDC_TESTPLAY_LEARN 1627
#define IDC_TESTPLAY_TRAINING 1628
#define IDC_TESTPLAY_SKILL 1659

// Graphic chooser (select_graphic.rc)
#define IDD_SELECTGRAPHIC 213
#define IDC_SELECTGRAPHIC_PICTURE 1075
// List editor (list_editor.rc): accelerator tables and popup menus of the
// editable lists. Three families of command ids, so that one dialog can hold
// a record list and an element list of each family side by side. The
// Ctrl+N, O, S, T, Y and Z entries of the tables are commands of the
// holder's window, not of the list.
#define IDR_ACCEL_ELEMENT_LIST 117
#define IDR_ACCEL_ELEMENT_LIST2 130
#define IDR_ACCEL_ELEMENT_LIST3 131
#define IDR_ACCEL_RECORD_LIST 132
#define IDR_ACCEL_RECORD_LIST2 133
#define IDR_ACCEL_RECORD_LIST3 134
#define IDR_MENU_ELEMENT_LIST 116
#define IDR_MENU_COPY_LIST 120
#define IDR_MENU_ELEMENT_LIST2 169
#define IDR_MENU_RECORD_LIST 170
#define IDR_MENU_RECORD_LIST2 171
#define IDR_MENU_ELEMENT_LIST3 174
#define IDR_MENU_RECORD_LIST3 177

// First family: keys, then popup-menu items.
#define ID_LIST_KEY_CUT 40030
#define ID_LIST_KEY_COPY 40031
#define ID_LIST_KEY_PASTE 40032
#define ID_LIST_KEY_NEW 40082
#define ID_LIST_KEY_INSERT 40069
#define ID_LIST_KEY_CLEAR 40083
#define ID_LIST_KEY_DELETE 40034
#define ID_LIST_MENU_CUT 40027
#define ID_LIST_MENU_COPY 40024
#define ID_LIST_MENU_PASTE 40025
#define ID_LIST_MENU_INSERT 40070
#define ID_LIST_MENU_CLEAR 40081
#define ID_LIST_MENU_DELETE 40029
#define ID_LIST_WND_CTRL_N 40033
#define ID_LIST_WND_CTRL_O 40062
#define ID_LIST_WND_CTRL_S 40026
#define ID_LIST_WND_CTRL_T 40108
#define ID_LIST_WND_CTRL_Y 40064
#define ID_LIST_WND_CTRL_Z 40063

// Second family.
#define ID_LIST2_KEY_CUT 40040
#define ID_LIST2_KEY_COPY 40035
#define ID_LIST2_KEY_PASTE 40038
#define ID_LIST2_KEY_NEW 40084
#define ID_LIST2_KEY_INSERT 40071
#define ID_LIST2_KEY_CLEAR 40085
#define ID_LIST2_KEY_DELETE 40039
#define ID_LIST2_MENU_CUT 40075
#define ID_LIST2_MENU_COPY 40076
#define ID_LIST2_MENU_PASTE 40077
#define ID_LIST2_MENU_INSERT 40078
#define ID_LIST2_MENU_CLEAR 40086
#define ID_LIST2_MENU_DELETE 40079
#define ID_LIST2_WND_CTRL_N 40036
#define ID_LIST2_WND_CTRL_O 40074
#define ID_LIST2_WND_CTRL_S 40037
#define ID_LIST2_WND_CTRL_Y 40072
#define ID_LIST2_WND_CTRL_Z 40073

// Third family.
#define ID_LIST3_KEY_CUT 40101
#define ID_LIST3_KEY_COPY 40093
#define ID_LIST3_KEY_PASTE 40098
#define ID_LIST3_KEY_NEW 40104
#define ID_LIST3_KEY_INSERT 40094
#define ID_LIST3_KEY_CLEAR 40100
#define ID_LIST3_KEY_DELETE 40099
#define ID_LIST3_MENU_CUT 40088
#define ID_LIST3_MENU_COPY 40089
#define ID_LIST3_MENU_PASTE 40090
#define ID_LIST3_MENU_INSERT 40091
#define ID_LIST3_MENU_CLEAR 40133
#define ID_LIST3_MENU_DELETE 40092
#define ID_LIST3_WND_CTRL_N 40095
#define ID_LIST3_WND_CTRL_O 40096
#define ID_LIST3_WND_CTRL_S 40097
#define ID_LIST3_WND_CTRL_Y 40102
#define ID_LIST3_WND_CTRL_Z 40103

// Each family of windows keeps its ids in a file of its own.
#include "enemy_ids.h"
#include "stage_settings_ids.h"
#include "worldmap_ids.h"
#include "worldmap_dialogs_ids.h"
#include "database_ids.h"
#include "database_media_ids.h"
#include "database_system_ids.h"
#include "database_skill_ids.h"
#include "event_ids.h"
#include "event_action_ids.h"
