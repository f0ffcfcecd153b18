#pragma once
// Ids of the dialog the list editor tests open.
#define IDD_LE_LISTS 9401
#define IDC_LE_SINGLE 1201
#define IDC_LE_MULTI 1202
