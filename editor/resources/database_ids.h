// Ids of the database dialogs and their controls.
#pragma once

// The pages of the database window, in tab order. A page's tab caption is
// the caption of its template.
#define IDD_DB_CLASS 111
#define IDD_DB_FRIEND 110
#define IDD_DB_ENEMY 127
#define IDD_DB_SKILLLIST 196
#define IDD_DB_SKILLTYPE 227
#define IDD_DB_LAND 194
#define IDD_DB_PTVAL 197
#define IDD_DB_CHARAANIM 209
#define IDD_DB_EFFECTANIM 210
#define IDD_DB_PICTURE 217
#define IDD_DB_BACK 220
#define IDD_DB_SOUND 123
#define IDD_DB_BGM 195
#define IDD_DB_HELP 230
#define IDD_DB_WORLDCHIP 226
#define IDD_DB_SYSTEM1 112
#define IDD_DB_SYSTEM2 128
#define IDD_DB_SYSTEM3 172
#define IDD_DB_SYSTEM4 191
#define IDD_DB_SYSTEM5 203
#define IDD_DB_SYSTEM6 204
#define IDD_DB_SYSTEM7 205
#define IDD_DB_SYSTEM8 206
#define IDD_DB_SYSTEM9 207
#define IDD_DB_SYSTEM10 208

// Buttons every record page carries under its record list.
#define IDC_DB_NEW 1066
#define IDC_DB_CLEAR 1067
#define IDC_DB_COUNT 11071
#define IDC_DB_BACKBUFFER 1075   // the drawing item every template carries, hidden on the pages

// Party-variable page (database.rc).
#define IDC_DB_PTVAL_LIST 1387
#define IDC_DB_PTVAL_NAME 1044
#define IDC_DB_PTVAL_UNIT 1385
#define IDC_DB_PTVAL_VAR 1309
#define IDC_DB_PTVAL_RENAME 1250
#define IDC_DB_PTVAL_MIN 1421
#define IDC_DB_PTVAL_MIN_SPIN 1422
#define IDC_DB_PTVAL_MAX 1423
#define IDC_DB_PTVAL_MAX_SPIN 1424
#define IDC_DB_PTVAL_SHOW_STATUS 1425
#define IDC_DB_PTVAL_SHOW_SAVE 1426
