// Resource and control identifiers of the installer's windows (shared by the
// resource script and the code; the end-to-end scenarios read them too).
#pragma once

#define IDD_WIZARD 100
#define IDD_PAGE_WELCOME 101
#define IDD_PAGE_README 102
#define IDD_PAGE_FOLDER 103
#define IDD_PAGE_PROGRESS 104
#define IDD_PAGE_FINISH 105

#define IDC_HEADING 1001
#define IDC_PAGE_AREA 1002
#define IDC_BACK 1003
#define IDC_NEXT 1004

#define IDC_WELCOME_TEXT 1101
#define IDC_WELCOME_HINT 1102

#define IDC_README_INTRO 1201
#define IDC_README_TEXT 1202
#define IDC_README_ACCEPT 1203

#define IDC_FOLDER_INTRO 1301
#define IDC_FOLDER_EDIT 1302
#define IDC_BROWSE 1303
#define IDC_FOLDER_HINT 1304

#define IDC_PROGRESS_TEXT 1401
#define IDC_PROGRESS_BAR 1402

#define IDC_FINISH_TEXT 1501
#define IDC_SET_SCREENSAVER 1502
#define IDC_PREVIEW_NOW 1503
