// Ids of the dialog template the window layer's tests show.
#pragma once

#define IDD_TEST_DIALOG 100
#define IDC_TEST_BUTTON 1001
#define IDC_TEST_LINK 1002
