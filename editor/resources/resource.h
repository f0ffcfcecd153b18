// Ids of the editor's dialog templates, menus and controls, shared by every
// resource script in this folder and the code that opens them. A template's
// or control's number is what the dialog code names; ids are never reused.
#pragma once

// Input dialogs (input_dialogs.rc)
#define IDD_INPUT 122
#define IDD_INPUT_STR 164
#define IDC_INPUT_OK 1006
#define IDC_INPUT_CANCEL 1007
#define IDC_INPUT_EDIT 1077
#define IDC_INPUT_SPIN 1078
