// The colours that the library's windows and controls have while it is dark.
#pragma once

#include <windows.h>

#include <optional>

inline constexpr COLORREF kDarkFace = 0x383838;
inline constexpr COLORREF kDarkField = 0x282828;
inline constexpr COLORREF kDarkText = 0xFFFFFF;

struct WindowTheme {
    const wchar_t* name;
    COLORREF tipBackground;
    COLORREF tipText;
};

constexpr WindowTheme ExplorerTheme(bool dark) {
    return dark ? WindowTheme{L"DarkMode_Explorer", 0x000000, 0xFFFFFF}
                : WindowTheme{L"Explorer", 0xFFFFFF, 0x000000};
}

// The hook for CXTPColorManager. Nothing while the library is light, or where the table's colour stands.
std::optional<COLORREF> DarkColor(UINT index);
