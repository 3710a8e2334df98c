#include "attribute-editor/DarkMode.h"

#include <map>

#include "platform/controls/ColorManager.h"
#include "tests/support/DarkWindows.h"
#include "tests/support/Settings.h"
#include "tests/support/Ui.h"

namespace {

const HMODULE kSelf = GetModuleHandleW(nullptr);

struct JustLoaded : FreshSettings {
    JustLoaded() {
        g_bDarkModeSupported = false;
        g_bDarkMode = false;
        g_pfnDwmSetWindowAttribute = nullptr;
        SetDarkSetting(true);
    }
};

}  // namespace

TEST_CASE("support and the way to a dark title bar depend on the Windows build") {
    const struct {
        DWORD major, minor, build;
        std::string titleBar;  // empty for no support
    } cases[] = {
        {10, 0, 17134, ""},          {10, 0, 17763, "property"},  {10, 0, 17764, ""},
        {10, 0, 18362, "dwm19(1) "}, {10, 0, 18363, "dwm19(1) "}, {10, 0, 18985, ""},
        {10, 0, 19040, ""},          {10, 0, 19041, "dwm20(1) "}, {10, 0, 0xF0000000 | 18362, "dwm19(1) "},
        {10, 0, 22631, "dwm20(1) "}, {10, 1, 19041, ""},          {11, 0, 19041, ""},
    };
    DarkWindows windows(kSelf);
    for (const auto& c : cases) {
        CAPTURE(c.build);
        const JustLoaded state;
        std::tie(windows.major, windows.minor, windows.build) = std::tie(c.major, c.minor, c.build);

        InitDarkModeSupport();
        CHECK(g_bDarkModeSupported == !c.titleBar.empty());
        CHECK(g_bDarkMode == g_bDarkModeSupported);
        if (!g_bDarkModeSupported) continue;

        const UniqueWindow window(
            CreateWindowExW(0, L"Static", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
        ApplyTitleBarTheme(window.get());
        CHECK(windows.TakeCalls() +
                  (GetPropW(window.get(), L"UseImmersiveDarkModeColors") ? "property" : "") ==
              c.titleBar);
    }
}

TEST_CASE("every ordinal but 106 is required, and the detection is repeated until it succeeds") {
    DarkWindows windows(kSelf);
    for (const ULONG_PTR missing : {49, 104, 106, 132, 133, 135}) {
        CAPTURE(missing);
        const JustLoaded state;
        windows.ordinals.erase(missing);
        InitDarkModeSupport();
        CHECK(g_bDarkModeSupported == (missing == 106));

        windows.ordinals.insert(missing);
        InitDarkModeSupport();
        CHECK(g_bDarkModeSupported);
        CHECK((g_pfnUxThemeOrd106 == nullptr) == (missing == 106));
    }
}

TEST_CASE_FIXTURE(JustLoaded, "no title bar is coloured when the host had not loaded dwmapi.dll") {
    DarkWindows windows(kSelf);
    windows.hasDwm = false;
    InitDarkModeSupport();
    ApplyTitleBarTheme(nullptr);
    CHECK(g_bDarkModeSupported);
    CHECK(windows.TakeCalls() == "");
}

TEST_CASE_FIXTURE(JustLoaded, "a refresh is dark when the system allows it and high contrast is off") {
    DarkWindows windows(kSelf);
    InitDarkModeSupport();
    bool highContrast = false;
    STAND_IN(kSelf, SystemParametersInfoW, [&](auto, UINT, UINT, void* contrast, UINT) {
        static_cast<HIGHCONTRASTW*>(contrast)->dwFlags = highContrast ? HCF_HIGHCONTRASTON : 0;
        return TRUE;
    });
    for (const auto& [allowed, contrast] : {std::pair{false, false}, {true, false}, {true, true}}) {
        windows.allowsDark = allowed;
        highContrast = contrast;
        RefreshDarkModeFlag();
        CHECK(g_bDarkMode == (allowed && !contrast));
    }
}

TEST_CASE_FIXTURE(JustLoaded, "only a DWORD 0 on release 1903 or later means dark") {
    for (const auto& [release, dark] :
         {std::pair{L"1809", false}, {L"1903", true}, {L" +2009x", true}, {L"", false}}) {
        SetReleaseId(release);
        CHECK(AppsUseDarkTheme() == dark);
    }

    SetReleaseId(L"2009");
    const UniqueKey key = UserKey(kPersonalizeKey);
    const ULONGLONG zero = 0;
    for (const auto& [type, size] :
         {std::pair<DWORD, DWORD>{REG_SZ, 4}, {REG_BINARY, 4}, {REG_DWORD, 8}, {REG_DWORD, 0}}) {
        RegSetValueExW(key.get(), L"AppsUseLightTheme", 0, type, reinterpret_cast<const BYTE*>(&zero), size);
        CHECK_FALSE(AppsUseDarkTheme());
    }
}

TEST_CASE_FIXTURE(JustLoaded,
                  "an unreadable release id leaves the last good one, and none is read past its buffer") {
    CHECK(GetReleaseId() == 2009);
    SetReleaseId(std::wstring(100, L'1'));
    CHECK(GetReleaseId() == 2009);

    const std::wstring unterminated = std::wstring(28, L' ') + L"19035";
    RegSetValueExW(CreateKey(HKEY_LOCAL_MACHINE, kVersionKey, KEY_WRITE).get(), L"ReleaseId", 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(unterminated.data()), 32 * sizeof(wchar_t));
    CHECK(GetReleaseId() == 1903);
}

TEST_CASE_FIXTURE(JustLoaded, "the colour table follows the dark flag") {
    const auto table = [] {
        std::vector<COLORREF> colors;
        for (UINT index = 0; index <= CXTPColorManager::kEntryCount; ++index)
            colors.push_back(CXTPColorManager::LookupColor(index));
        return colors;
    };
    const auto light = table();
    g_bDarkMode = true;
    const auto dark = table();

    CHECK(light[COLOR_BTNFACE] == GetSysColor(COLOR_BTNFACE));
    CHECK(dark[COLOR_BTNFACE] == 0x383838);
    CHECK(dark[COLOR_BTNTEXT] == 0xFFFFFF);
    CHECK(dark[COLOR_GRAYTEXT] == light[COLOR_GRAYTEXT]);
    CHECK(dark[62] == light[62]);
    CHECK(dark[63] == 63);
}
