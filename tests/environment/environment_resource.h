/*
 * Numeric ids that the tests use to load the dialog, its label and the string resource.
 */
#pragma once
#define IDD_ENV_TEST   101
#define IDC_ENV_LABEL  1001
#define IDS_ENV_GAME   1
