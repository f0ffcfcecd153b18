// Ids of the database window's media pages (pictures, backgrounds, sound
// effects, music), its help page and the help text dialog.
#pragma once

// What the three file pages (pictures, sound effects, music) share: the
// name, the name-follows-file box, the path with its browse button, and
// the play button of the sound and music pages. The background page uses
// the same name, path and browse ids.
#define IDC_DBMEDIA_NAME 1044
#define IDC_DBMEDIA_NAME_IS_FILE 1035
#define IDC_DBMEDIA_PATH 1045
#define IDC_DBMEDIA_BROWSE 1379
#define IDC_DBMEDIA_PLAY 1133

// Picture page (database_media.rc).
#define IDC_DBPIC_LIST 1575

// Sound-effect page.
#define IDC_DBSOUND_LIST 1380

// Music page: the volume trackbar and its read-only number.
#define IDC_DBBGM_LIST 1381
#define IDC_DBBGM_VOLUME 1642
#define IDC_DBBGM_VOLUME_VALUE 1641

// Background page.
#define IDC_DBBACK_LIST 1601
#define IDC_DBBACK_KIND 1596
#define IDC_DBBACK_CHIP_W 1602
#define IDC_DBBACK_CHIP_W_SPIN 1603
#define IDC_DBBACK_CHIP_H 1604
#define IDC_DBBACK_CHIP_H_SPIN 1605
#define IDC_DBBACK_CHIP_HINT 1086
#define IDC_DBBACK_RED 1164
#define IDC_DBBACK_RED_SPIN 1165
#define IDC_DBBACK_GREEN 1166
#define IDC_DBBACK_GREEN_SPIN 1167
#define IDC_DBBACK_BLUE 1168
#define IDC_DBBACK_BLUE_SPIN 1169
#define IDC_DBBACK_SWATCH 1528
#define IDC_DBBACK_SCROLL_X 1597
#define IDC_DBBACK_SCROLL_X_SPIN 1598
#define IDC_DBBACK_SCROLL_Y 1599
#define IDC_DBBACK_SCROLL_Y_SPIN 1600
#define IDC_DBBACK_SCROLL_HINT 1087

// Help page: the topic list, the two headings, the paragraph list and its
// buttons.
#define IDC_DBHELP_LIST 1658
#define IDC_DBHELP_PARENT 1651
#define IDC_DBHELP_TITLE 1045
#define IDC_DBHELP_TEXT_GROUP 1042
#define IDC_DBHELP_TEXT_LIST 1653
#define IDC_DBHELP_TEXT_INSERT 1654
#define IDC_DBHELP_TEXT_EDIT 1655
#define IDC_DBHELP_TEXT_DELETE 1656

// Text dialog of the help page (OK and cancel are IDC_DBDLG_OK and
// IDC_DBDLG_CANCEL).
#define IDD_TEXT 231
#define IDC_TEXT_EDIT 1223
#define IDC_TEXT_SYMBOL 1068
#define IDC_TEXT_SYMBOL_LABEL 1101
#define IDC_TEXT_PREVIEW 1069
#define IDC_TEXT_HINT 1089
