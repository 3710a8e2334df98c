// The library's icons in the form that menus take.
#pragma once

#include "platform/win32/Handles.h"

// At the small-icon size, with premultiplied alpha; empty on failure. Needs COM on the calling thread.
UniqueBitmap LoadMenuBitmap(UINT iconId);
