// Ids of the world-map window, its two palettes and their controls.
#pragma once

#define IDD_WORLDMAP 152                // world-map window
#define IDR_MENU_WORLDMAP 155           // its menu
#define IDR_MENU_WORLDMAP_POPUP 163     // its event popup menu on the map
#define IDD_WORLDCHIP_PALETTE 154       // world-chip palette
#define IDD_WORLDEVENT_PALETTE 158      // world-event palette (templates)
#define IDC_WORLD_AREA 1075             // drawing area of the window and the palettes
#define IDC_WORLD_TOOLBAR 193
#define IDC_WORLD_STATUS 1

// World-event palette.
#define IDC_WORLDPLT_EDIT_PLACED 1037
#define IDC_WORLDPLT_EDIT_BEFORE 1035
#define IDC_WORLDPLT_AUTO_NUMBER 1036
#define IDC_WORLDPLT_LIST 1241
#define IDC_WORLDPLT_INSERT 1066
#define IDC_WORLDPLT_EDIT 1226
#define IDC_WORLDPLT_DELETE 1067
#define IDC_WORLDPLT_COUNT 11071
#define IDC_WORLDPLT_GROUP 1053
