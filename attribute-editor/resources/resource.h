// The ids of Fennrick's resources, controls and commands.
#pragma once

#define IDD_VERSION_JP 100
#define IDD_VERSION_EN 101
#define IDD_ATTRIBUTE_JP 102
#define IDD_ATTRIBUTE_EN 103

#define IDI_ABOUT 104
#define IDI_MENU_CLOSE 105
#define IDI_MENU_VERSION 106
#define IDI_MENU_MOVE 107
#define IDI_ATTRIBUTES 108
#define IDI_COPYPATH 109

#define IDB_CANCEL 120
#define IDB_OK 121

// Each string id names the Japanese text; its English twin lies at a fixed distance.
#define IN_ENGLISH(id) ((id) + 100)

#define IDS_TIP_OK 201
#define IDS_TIP_CANCEL 202
#define IDS_MENU_VERSION 203
#define IDS_PRODUCT 204
#define IDS_CAPTION 210
#define IDS_PROGRESS 211
#define IDS_CAPTION_DONE 212
#define IDS_NEW_VERSION 213
#define IDS_LATEST_VERSION 214
#define IDS_MENU_ATTRIBUTES 215
#define IDS_MENU_COPYPATH 216
#define IDS_HELP_ATTRIBUTES 217
#define IDS_HELP_COPYPATH 218
#define IDS_ERR_DATETIME 220
#define IDS_ERR_DATE 221
#define IDS_ERR_TIME 222
#define IDS_ERR_APPLY 223
#define IDS_ERR_NOTFOUND 224

// The editor
#define IDM_VERSIONINFO 16
#define IDC_TIME 1001
#define IDC_DATE 1002
#define IDC_HISTORY_TEXT 1003
#define IDC_HISTORY 1004
#define IDC_UPDATE 1006
#define IDC_CREATE 1007
#define IDC_ACCESS 1008
#define IDC_READONLY 1009
#define IDC_HIDDEN 1010
#define IDC_SYSTEM 1011
#define IDC_ARCHIVE 1012
#define IDC_NORMAL 1013

// The About box
#define IDC_MAIL_LINK 1005
#define IDC_VERSION_TEXT 1006
#define IDC_CHECK_UPDATE 1014
