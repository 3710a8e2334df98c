// The colour table from which the controls draw.
#pragma once

#include <windows.h>

#include <optional>

// The table's entries up to 29 are the system colours. These are the later ones that have a use.
enum XTPColorIndex : UINT {
    XPCOLOR_PRESSED_FACE = 34,
    XPCOLOR_HOT_FACE = 41,
    XPCOLOR_HOT_BORDER = 44,
    XPCOLOR_FRAME = 50,
    XPCOLOR_DISABLED = 53,
};

class CXTPColorManager {
public:
    static constexpr UINT kEntryCount = 63;

    // Asked at every look-up of an entry; an answer replaces the table's own colour.
    using Override = std::optional<COLORREF> (*)(UINT index);

    // To be called before any control exists.
    static void SetOverride(Override hook);

    // A value beyond the table is a literal colour and comes back unchanged.
    static COLORREF LookupColor(UINT index);
};

// `color` laid over `base` with an opacity from 0 to 1.
COLORREF Blend(COLORREF color, COLORREF base, float opacity);
