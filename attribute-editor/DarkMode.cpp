#include "attribute-editor/DarkMode.h"

#include <algorithm>
#include <cstdlib>

#include "platform/win32/Registry.h"
#include "platform/win32/Resources.h"

std::atomic<bool> g_bDarkModeSupported;
std::atomic<bool> g_bDarkMode;
std::atomic<DWORD> g_dwBuildNumber;
decltype(g_pfnUxThemeOrd49) g_pfnUxThemeOrd49;
decltype(g_pfnUxThemeOrd104) g_pfnUxThemeOrd104;
decltype(g_pfnUxThemeOrd106) g_pfnUxThemeOrd106;
decltype(g_pfnUxThemeOrd132) g_pfnUxThemeOrd132;
decltype(g_pfnUxThemeOrd133) g_pfnUxThemeOrd133;
decltype(g_pfnUxThemeOrd135) g_pfnUxThemeOrd135;
decltype(g_pfnDwmSetWindowAttribute) g_pfnDwmSetWindowAttribute;

namespace {

constexpr DWORD kBuild1809 = 17763;
constexpr DWORD kBuild1903 = 18362;
constexpr DWORD kBuild1909 = 18363;
constexpr DWORD kBuild2004 = 19041;
constexpr DWORD kBuildNumberBits = 0x0FFFFFFF;  // the bits above are flags
constexpr int kFirstDarkRelease = 1903;

// The window attribute for a dark title bar was renumbered on the way to release 2004.
constexpr DWORD kBuildOfRenumbering = 18985;
constexpr DWORD kEarlyDarkTitleBarAttribute = 19;
constexpr DWORD kDarkTitleBarAttribute = 20;

constexpr wchar_t kVersionKey[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
constexpr wchar_t kPersonalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

constexpr size_t kReleaseIdLength = 32;
std::atomic<wchar_t> g_szReleaseId[kReleaseIdLength];

bool IsAcceptedBuild(DWORD build) {
    return build == kBuild1809 || build == kBuild1903 || build == kBuild1909 || build >= kBuild2004;
}

// Unlike the documented version functions, this one does not depend on the host's manifest.
bool RunsOnAcceptedWindows() {
    const auto getVersion = FindExport<void(WINAPI*)(DWORD*, DWORD*, DWORD*)>(GetModuleHandleW(L"ntdll.dll"),
                                                                              "RtlGetNtVersionNumbers");
    if (!getVersion) return false;

    DWORD major = 0;
    DWORD minor = 0;
    DWORD build = 0;
    getVersion(&major, &minor, &build);
    g_dwBuildNumber = build & kBuildNumberBits;
    return major == 10 && minor == 0 && IsAcceptedBuild(g_dwBuildNumber);
}

template <class FunctionPointer>
void Bind(std::atomic<FunctionPointer>& entryPoint, HMODULE module, const char* nameOrOrdinal) {
    entryPoint = FindExport<FunctionPointer>(module, nameOrOrdinal);
}

bool IsWindows10OrLater() {
    OSVERSIONINFOEXW version{.dwOSVersionInfoSize = sizeof(version), .dwMajorVersion = 10};
    DWORD fields = 0;
    ULONGLONG conditions = 0;
    for (const DWORD field : {VER_MAJORVERSION, VER_MINORVERSION, VER_SERVICEPACKMAJOR}) {
        fields |= field;
        conditions = VerSetConditionMask(conditions, field, VER_GREATER_EQUAL);
    }
    return VerifyVersionInfoW(&version, fields, conditions);
}

void ReadReleaseId() {
    const UniqueKey key = OpenKey(HKEY_LOCAL_MACHINE, kVersionKey, KEY_READ | KEY_WOW64_64KEY);
    if (!key) return;

    // A failed read may leave anything in its buffer, so only a good one replaces the stored text.
    wchar_t text[kReleaseIdLength] = L"";
    DWORD size = sizeof(text);
    if (RegQueryValueExW(key.get(), L"ReleaseId", nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size) ==
        ERROR_SUCCESS)
        std::copy_n(text, kReleaseIdLength, g_szReleaseId);
}

bool IsHighContrastOn() {
    HIGHCONTRASTW contrast{.cbSize = sizeof(contrast)};
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(contrast), &contrast, 0) &&
           (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

}  // namespace

void InitDarkModeSupport() {
    if (g_bDarkModeSupported || !RunsOnAcceptedWindows()) return;

    // Never freed: the entry points must stay valid.
    const HMODULE uxtheme = LoadLibraryExW(L"uxtheme.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!uxtheme) return;
    Bind(g_pfnUxThemeOrd49, uxtheme, MAKEINTRESOURCEA(49));
    Bind(g_pfnUxThemeOrd104, uxtheme, MAKEINTRESOURCEA(104));
    Bind(g_pfnUxThemeOrd106, uxtheme, MAKEINTRESOURCEA(106));
    Bind(g_pfnUxThemeOrd132, uxtheme, MAKEINTRESOURCEA(132));
    Bind(g_pfnUxThemeOrd133, uxtheme, MAKEINTRESOURCEA(133));
    Bind(g_pfnUxThemeOrd135, uxtheme, MAKEINTRESOURCEA(135));
    if (const HMODULE dwmapi = GetModuleHandleW(L"dwmapi.dll"))
        Bind(g_pfnDwmSetWindowAttribute, dwmapi, "DwmSetWindowAttribute");

    if (g_pfnUxThemeOrd49 && g_pfnUxThemeOrd104 && g_pfnUxThemeOrd132 && g_pfnUxThemeOrd133 &&
        g_pfnUxThemeOrd135) {
        g_bDarkModeSupported = true;
        AdoptUserTheme();
    }
}

int GetReleaseId() {
    if (IsWindows10OrLater()) ReadReleaseId();

    wchar_t terminated[kReleaseIdLength + 1] = L"";
    std::copy_n(g_szReleaseId, kReleaseIdLength, terminated);
    return wcstol(terminated, nullptr, 10);
}

bool AppsUseDarkTheme() {
    if (GetReleaseId() < kFirstDarkRelease) return false;
    const UniqueKey key = OpenKey(HKEY_CURRENT_USER, kPersonalizeKey, KEY_READ);
    return key && ReadDword(key.get(), L"AppsUseLightTheme") == DWORD{0};
}

bool AdoptUserTheme() {
    return g_bDarkMode = AppsUseDarkTheme();
}

bool FollowColorScheme(const wchar_t* section, bool& dark) {
    if (!g_bDarkModeSupported || !section || lstrcmpW(section, kColorSchemeSection) != 0) return false;
    const bool before = std::exchange(dark, AdoptUserTheme());
    return dark != before;
}

void RefreshDarkModeFlag() {
    g_bDarkMode = g_pfnUxThemeOrd132.load()() && !IsHighContrastOn();
}

void ApplyTitleBarTheme(HWND window) {
    const BOOL dark = AppsUseDarkTheme();
    if (g_dwBuildNumber < kBuild1903) {
        SetPropW(window, L"UseImmersiveDarkModeColors", LongToHandle(dark));
    } else if (const auto setAttribute = g_pfnDwmSetWindowAttribute.load()) {
        const bool early = g_dwBuildNumber < kBuildOfRenumbering;
        setAttribute(window, early ? kEarlyDarkTitleBarAttribute : kDarkTitleBarAttribute, &dark,
                     sizeof(dark));
    }
}
