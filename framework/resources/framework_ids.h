// Ids of the framework's own resources: the number and text input dialogs
// and the editable lists' accelerator tables and popup menus. The editor's
// resource.h includes this file, so its ids and these never collide.
#pragma once

// Input dialogs (input_dialogs.rc)
#define IDD_INPUT 122
#define IDD_INPUT_STR 164
#define IDC_INPUT_OK 1006
#define IDC_INPUT_CANCEL 1007
#define IDC_INPUT_EDIT 1077
#define IDC_INPUT_SPIN 1078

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
