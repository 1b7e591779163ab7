// Resource ids of the runtime's dialogs: shared by the resource script and the code.
#pragma once

#define IDD_CONFIG 100
#define IDD_PLAYLIST 101
#define IDD_ABOUT 102

// Configuration dialog: frame and side buttons.
#define IDC_PAGES 1000
#define IDC_ABOUT 1001
#define IDC_WEBSITE 1002
#define IDC_LINK 1003
// btnClose is IDOK: Enter presses it; Escape sends IDCANCEL, treated alike.

// General page.
#define IDC_DURATION_GROUP 1100
#define IDC_DURATION_LABEL 1101
#define IDC_SECONDS 1102
#define IDC_SECONDS_SPIN 1103
#define IDC_SECONDS_LABEL 1104
#define IDC_ORDER_GROUP 1105
#define IDC_SEQUENTIAL 1106
#define IDC_RANDOM 1107
#define IDC_MIXED 1108
#define IDC_STARTUP_GROUP 1109
#define IDC_DESKTOP 1110

// Position page.
#define IDC_SIZE_GROUP 1200
#define IDC_SIZE_RESIZE 1201
#define IDC_SIZE_RESIZE_BIG 1202
#define IDC_SIZE_STRETCH 1203
#define IDC_SIZE_NONE 1204
#define IDC_ASPECT_NOTE 1205
#define IDC_POSITION_GROUP 1206
#define IDC_POS_CENTER 1207
#define IDC_POS_RANDOM 1208

// Effects page.
#define IDC_SELECTION_GROUP 1300
#define IDC_EFFECTS 1301
#define IDC_SELECT_ALL 1302
#define IDC_SELECT_NONE 1303
#define IDC_PREVIEW 1304
#define IDC_SPEED_GROUP 1305
#define IDC_SPEED 1306
#define IDC_SMOOTH 1307
#define IDC_FAST 1308

// Sound page.
#define IDC_SOUND_GROUP 1400
#define IDC_MUTE 1401
#define IDC_PLAYLIST_GROUP 1402
#define IDC_PLAY_BUILT_IN 1403
#define IDC_PLAY_MY_OWN 1404
#define IDC_PLAYLIST_EDITOR 1405
#define IDC_LOOP 1406
#define IDC_SHUFFLE 1407
#define IDC_PLAY_ONE_RANDOM 1408

// Behavior page.
#define IDC_EXIT_GROUP 1500
#define IDC_EXIT_MOUSE_MOVE 1501
#define IDC_EXIT_MOUSE_BUTTON 1502
#define IDC_EXIT_KEYBOARD 1503
#define IDC_EXIT_ESCAPE 1504
#define IDC_DUAL_GROUP 1505
#define IDC_DISABLE_DUAL 1506

// Playlist window.
#define IDC_MELODIES 2000
#define IDC_MELODY_ADD 2001
#define IDC_MELODY_DELETE 2002
#define IDC_MELODY_DEL_ALL 2003
#define IDC_MELODY_UP 2004
#define IDC_MELODY_DOWN 2005
#define IDC_SOUND_PREVIEW 2006
#define IDC_PLAY 2007
#define IDC_STOP 2008

// About window.
#define IDC_ABOUT_ICON 3000
#define IDC_ABOUT_TITLE 3001
#define IDC_ABOUT_TEXT 3002
#define IDC_ABOUT_LINK 3003
