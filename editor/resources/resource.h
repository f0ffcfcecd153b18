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

// The framework's own ids (input dialogs, list accelerators and menus).
#include "framework/resources/framework_ids.h"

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
