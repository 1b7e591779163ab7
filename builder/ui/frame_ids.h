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

// The Media page.
#define IDC_MEDIA_LIST 600
#define IDC_MEDIA_ADD 601
#define IDC_MEDIA_ADD_FOLDER 602
#define IDC_MEDIA_REMOVE 603
#define IDC_MEDIA_REMOVE_ALL 604
#define IDC_MEDIA_UP 605
#define IDC_MEDIA_DOWN 606
#define IDC_MEDIA_PROPERTIES 607
#define IDC_MEDIA_FULL_PREVIEW 608
#define IDC_MEDIA_PREVIEW 609

// The Music page.
#define IDC_MUSIC_LIST 620
#define IDC_MUSIC_ADD 621
#define IDC_MUSIC_REMOVE 622
#define IDC_MUSIC_REMOVE_ALL 623
#define IDC_MUSIC_UP 624
#define IDC_MUSIC_DOWN 625
#define IDC_MUSIC_PLAY 626
#define IDC_MUSIC_STOP 627
#define IDC_MUSIC_ALLOW_OWN 628

#define IDD_ABOUT 520
#define IDC_ABOUT_TITLE 521

// The build commands: the progress window and the save dialogs' options panels.
#define IDD_BUILD_PROGRESS 900
#define IDC_BUILD_PROGRESS_BAR 901
#define IDD_SAVE_SCR_OPTIONS 910
#define IDC_SAVE_SCR_GROUP 911
#define IDC_SAVE_INSTALL 912
#define IDD_SAVE_SETUP_OPTIONS 920
#define IDC_SAVE_SETUP_GROUP 921
#define IDC_SAVE_ADD_REMOVE 922
#define IDC_SAVE_START_MENU 923
#define IDC_SAVE_DESKTOP 924
