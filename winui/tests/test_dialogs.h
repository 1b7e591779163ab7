// Ids of the dialog template the window layer's tests show.
#pragma once

#define IDD_TEST_DIALOG 100
#define IDC_TEST_BUTTON 1001
#define IDC_TEST_LINK 1002

// A dialog of three tabbed pages.
#define IDD_TEST_TABS 101
#define IDC_TEST_TABS 1100
#define IDC_TEST_NAME_LABEL 1101
#define IDC_TEST_NAME 1102
#define IDC_TEST_LIST 1103
#define IDC_TEST_LOOP 1111
#define IDC_TEST_SPEED_GROUP 1112
#define IDC_TEST_SPEED 1113
#define IDC_TEST_NOTE 1121
