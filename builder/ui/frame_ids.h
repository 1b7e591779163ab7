// Ids of the main window's controls and of the builder's resources. Plain
// defines: the resource script and the end-to-end scenarios read them too.
#pragma once

#define IDC_STEP_TREE 100
#define IDC_TITLE_BAND 101
#define IDC_TITLE_CAPTION 102
#define IDC_TITLE_DESCRIPTION 103
#define IDC_TOOLBAR 104
#define IDC_PREVIOUS 105
#define IDC_NEXT 106
#define IDC_HELP_BUTTON 107

// The seven step pages, in step order.
#define IDD_PAGE_MEDIA 500
#define IDD_PAGE_MUSIC 501
#define IDD_PAGE_BACKGROUND 502
#define IDD_PAGE_INFORMATION 503
#define IDD_PAGE_OPTIONS 504
#define IDD_PAGE_SPECIAL 505
#define IDD_PAGE_CREATE 506

#define IDD_ABOUT 520
#define IDC_ABOUT_TITLE 521
