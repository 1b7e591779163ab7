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

// The Information page (700-719). Its title box is where a setup without a
// title sends the user.
#define IDC_INFO_TITLE 700
#define IDC_INFO_TABS 701
#define IDC_INFO_TITLE_LABEL 702
#define IDC_INFO_AUTHOR_LABEL 703
#define IDC_INFO_AUTHOR 704
#define IDC_INFO_WEBSITE_LABEL 705
#define IDC_INFO_WEBSITE 706
#define IDC_INFO_GO 707
#define IDC_INFO_NOTE_ICON 708
#define IDC_INFO_NOTE 709
#define IDC_INFO_README_BOX 710
#define IDC_INFO_README 711
#define IDC_INFO_LOAD_README 712

// The Background page (720-759): its colour tab 721-739, its image tab 740-759.
#define IDC_BG_TABS 720
#define IDC_BG_GRADIENT_GROUP 721
#define IDC_BG_GRADIENTS 722
#define IDC_BG_COLOR1_LABEL 723
#define IDC_BG_COLOR1 724
#define IDC_BG_SWAP 725
#define IDC_BG_COLOR2_LABEL 726
#define IDC_BG_COLOR2 727
#define IDC_BG_GRADIENT 728
#define IDC_BG_RANDOM_GRADIENT 729
#define IDC_BG_RANDOM_COLORS 730
#define IDC_BG_RANDOM_EACH 731
#define IDC_BG_COLOR_FULL_PREVIEW 732
#define IDC_BG_FILE_LABEL 740
#define IDC_BG_FILE 741
#define IDC_BG_BROWSE 742
#define IDC_BG_TILE 743
#define IDC_BG_STRETCH 744
#define IDC_BG_CENTER 745
#define IDC_BG_DESKTOP 746
#define IDC_BG_PREVIEW 747
#define IDC_BG_IMAGE_FULL_PREVIEW 748

// The Special page (760-779).
#define IDC_SPECIAL_TABS 760
#define IDC_SPECIAL_MONITOR 761
#define IDC_SPECIAL_FILE_LABEL 762
#define IDC_SPECIAL_FILE 763
#define IDC_SPECIAL_SELECT 764
#define IDC_SPECIAL_NOTE 765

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
