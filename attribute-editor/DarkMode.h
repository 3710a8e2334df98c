// Whether the library paints dark, and the system's undocumented entry points for dark windows.
//
// All threads share this state without a lock: every writer derives the same values from the same system.
#pragma once

#include <windows.h>

#include <atomic>

// Set after the values below it, so whoever sees it set also sees them. Never cleared.
extern std::atomic<bool> g_bDarkModeSupported;

// Follows the user's setting even without support; title bars then stay light.
extern std::atomic<bool> g_bDarkMode;

extern std::atomic<DWORD> g_dwBuildNumber;

// These have no names, only ordinals. Support guarantees all of them but 106.
extern std::atomic<FARPROC> g_pfnUxThemeOrd49;
extern std::atomic<void(WINAPI*)()> g_pfnUxThemeOrd104;
extern std::atomic<void(WINAPI*)(int)> g_pfnUxThemeOrd106;
extern std::atomic<BOOLEAN(WINAPI*)()> g_pfnUxThemeOrd132;
extern std::atomic<void(WINAPI*)(HWND, BOOL)> g_pfnUxThemeOrd133;
extern std::atomic<FARPROC> g_pfnUxThemeOrd135;

extern std::atomic<HRESULT(WINAPI*)(HWND, DWORD, const void*, DWORD)> g_pfnDwmSetWindowAttribute;

// The section that WM_SETTINGCHANGE names when the colour scheme has changed.
inline constexpr wchar_t kColorSchemeSection[] = L"ImmersiveColorSet";

// Does nothing once it has succeeded.
void InitDarkModeSupport();

// The last release id that could be read, such as 2009; 0 before that.
int GetReleaseId();

// The user's setting, read afresh.
bool AppsUseDarkTheme();

// Stores the user's setting in g_bDarkMode and gives it.
bool AdoptUserTheme();

// Handles a WM_SETTINGCHANGE for a window whose theme is `dark`. True when that changed `dark`.
bool FollowColorScheme(const wchar_t* section, bool& dark);

// Both need support.
void RefreshDarkModeFlag();
void ApplyTitleBarTheme(HWND window);
