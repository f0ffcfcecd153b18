#pragma once
// Ids of the small dialogs the framework tests open, from 9000 on so that
// they never meet the editor's own resources linked beside them.
#define IDD_FW_BIND       9201
#define IDD_FW_PAGE1      9202
#define IDD_FW_PAGE2      9203
#define IDD_FW_SCROLL     9204
#define IDR_FW_ACCEL      9210

#define IDC_FW_NUMBER     1001
#define IDC_FW_CHECK      1002
#define IDC_FW_LABEL      1003
#define IDC_FW_APPLY      1004
#define IDC_FW_NAME       1005
#define IDC_FW_PAGE_EDIT  1011
#define IDC_FW_BAR_H      1196
#define IDC_FW_BAR_V      1197
#define IDM_FW_ACCEL      40001
