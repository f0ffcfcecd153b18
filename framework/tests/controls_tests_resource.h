/*
 * Holds the resource ids that the control tests' dialog and its controls are looked up by.
 */
#pragma once
// Ids of the dialog the control tests open.
#define IDD_CT_CONTROLS     9301

// These control ids run from 1101 to 1116, clear of the framework tests' 1001 block and the list
// editor tests' 1201 block.
#define IDC_CT_INT          1101
#define IDC_CT_INT_SPIN     1102
#define IDC_CT_UCHAR        1103
#define IDC_CT_DOUBLE       1104
#define IDC_CT_DOUBLE_SPIN  1105
#define IDC_CT_MESSAGE      1106
#define IDC_CT_NAME         1107
#define IDC_CT_COMBO        1108
#define IDC_CT_COMBO_TABLE  1109
#define IDC_CT_CHECK        1110
#define IDC_CT_SLIDER       1111
#define IDC_CT_SLIDER_EDIT  1112
#define IDC_CT_SCROLL       1113
#define IDC_CT_PICTURE      1114
#define IDC_CT_PICTURE_SIZED 1115
#define IDC_CT_LABEL        1116
