#pragma once
// Resource ids of the builder window's pictures (art.rc). Each group is numbered
// in the order the window uses it, so a step number or a stock thumbnail index
// added to the group's first id gives the picture.

// The program icon has the lowest id: Explorer shows the first icon group.
#define IDI_GLIMDECK 1

// One per step, in step order (Media .. Create).
#define IDI_STEP_FIRST 101
#define IDI_STEP_MEDIA 101
#define IDI_STEP_MUSIC 102
#define IDI_STEP_BACKGROUND 103
#define IDI_STEP_INFORMATION 104
#define IDI_STEP_OPTIONS 105
#define IDI_STEP_SPECIAL 106
#define IDI_STEP_CREATE 107
#define IDI_STEP_COUNT 7

// The toolbar's buttons, left to right.
#define IDI_TOOL_NEW 201
#define IDI_TOOL_OPEN 202
#define IDI_TOOL_SAVE 203
#define IDI_TOOL_WIZARD 204
#define IDI_TOOL_PREVIEW 205
#define IDI_TOOL_CREATE_SCR 206
#define IDI_TOOL_CREATE_SETUP 207

// The media list's stock thumbnails, in their stock order: video, Flash, waiting, unreadable.
#define IDI_THUMB_FIRST 301
#define IDI_THUMB_VIDEO 301
#define IDI_THUMB_FLASH 302
#define IDI_THUMB_WAITING 303
#define IDI_THUMB_UNREADABLE 304
#define IDI_THUMB_COUNT 4

// The list buttons of the Media and Music pages.
#define IDI_BUTTON_UP 401
#define IDI_BUTTON_DOWN 402
#define IDI_BUTTON_PLAY 403
#define IDI_BUTTON_STOP 404

// The full-screen preview's floating toolbar: Previous, Next, Label, Properties.
#define IDI_PREVIEW_PREVIOUS 501
#define IDI_PREVIEW_NEXT 502
#define IDI_PREVIEW_LABEL 503
#define IDI_PREVIEW_PROPERTIES 504
