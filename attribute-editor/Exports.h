// What Fennrick offers to other modules. No exception and no heap memory crosses this border.
#pragma once

#include <windows.h>

#include <list>
#include <string>

#include "attribute-editor/resources/resource.h"
#include "platform/com/ComBSTR.h"

#ifdef BUILDING_FENNRICK
#define FENNRICK_API __declspec(dllexport)
#else
#define FENNRICK_API __declspec(dllimport)
#endif

// 1 when the library speaks Japanese, else 0.
FENNRICK_API int IsJapanese();

// An icon of the library as a menu bitmap with premultiplied alpha, or null. The caller deletes it.
// Needs COM on the calling thread.
FENNRICK_API HBITMAP GetBitmap(UINT iconId);

// Replaces `*out` with the string of the library's language. 0, with `*out` empty, when there is none.
FENNRICK_API int GetString(ATL::CComBSTR* out, UINT idJapanese, UINT idEnglish);

// Runs the editor for the paths until the user closes it. Gives IDOK, IDCANCEL, or -1 without a window.
FENNRICK_API int DateTimeDlg(const std::list<std::wstring>& paths, HWND owner);
