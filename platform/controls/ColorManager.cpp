#include "platform/controls/ColorManager.h"

namespace {

CXTPColorManager::Override g_override;

COLORREF OwnColor(UINT index) {
    if (index <= COLOR_MENUHILIGHT) return GetSysColor(index);

    const auto tint = [](float strength) {
        return Blend(GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_WINDOW), strength);
    };
    switch (index) {
    case XPCOLOR_HOT_FACE: return tint(0.25f);
    case XPCOLOR_HOT_BORDER: return GetSysColor(COLOR_HIGHLIGHT);
    case XPCOLOR_PRESSED_FACE: return tint(0.5f);
    case XPCOLOR_FRAME: return Blend(GetSysColor(COLOR_BTNTEXT), GetSysColor(COLOR_BTNFACE), 0.5f);
    case XPCOLOR_DISABLED: return GetSysColor(COLOR_GRAYTEXT);
    default: return GetSysColor(COLOR_BTNFACE);
    }
}

}  // namespace

void CXTPColorManager::SetOverride(Override hook) {
    g_override = hook;
}

COLORREF CXTPColorManager::LookupColor(UINT index) {
    if (index >= kEntryCount) return index;
    const auto replacement = g_override ? g_override(index) : std::nullopt;
    return replacement ? *replacement : OwnColor(index);
}

COLORREF Blend(COLORREF color, COLORREF base, float opacity) {
    const auto mix = [opacity](BYTE over, BYTE under) {
        return static_cast<BYTE>(over * opacity + under * (1 - opacity) + 0.5f);
    };
    return RGB(mix(GetRValue(color), GetRValue(base)), mix(GetGValue(color), GetGValue(base)),
               mix(GetBValue(color), GetBValue(base)));
}
