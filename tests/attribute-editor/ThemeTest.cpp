// The dialogs light and dark, judged by the pixels on the screen.

#include <windows.h>

#include <commctrl.h>

#include <algorithm>

#include "tests/support/DarkWindows.h"
#include "tests/support/Editor.h"

namespace {

constexpr COLORREF kDarkFace = 0x383838;

struct Desk {
    Desk() { SetCursorPos(300, 300); }

    Fennrick library;
};

int Brightness(COLORREF color) {
    return (GetRValue(color) + GetGValue(color) + GetBValue(color)) / 3;
}

// The window's background, provided that something stands out on it clearly enough to be read.
COLORREF ReadableBackground(UiThread& ui, HWND window) {
    std::vector<COLORREF> pixels;
    ui.Act([&] { pixels = PixelsOf(window); });
    const COLORREF background = MostCommon(pixels);
    const auto ink = std::ranges::count_if(
        pixels, [&](COLORREF p) { return std::abs(Brightness(p) - Brightness(background)) > 110; });
    return ink > 20 ? background : CLR_INVALID;
}

void SwitchTheme(HWND dialog, bool dark) {
    SetDarkSetting(dark);
    SendMessageW(dialog, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"ImmersiveColorSet"));
}

}  // namespace

TEST_CASE_FIXTURE(Desk, "with the dark setting every control is dark and readable, even without support") {
    SetDarkSetting(true);
    StoreHistory({L"2001/02/03 04:05:06"}, 0);
    Editor editor(library, {L"missing"});
    for (const int id : {IDC_HISTORY, IDC_CREATE, IDC_HIDDEN})
        CHECK(ReadableBackground(editor, editor.Control(id)) == kDarkFace);
    for (const int id : {IDC_DATE, IDC_TIME})
        CHECK(ReadableBackground(editor, editor.Control(id)) == 0x282828);
    CHECK(SendMessageW(TooltipOf(editor.Control(IDOK)), TTM_GETTIPTEXTCOLOR, 0, 0) == 0xFFFFFF);

    editor.Click(IDC_HISTORY);
    COMBOBOXINFO combo{.cbSize = sizeof(combo)};
    GetComboBoxInfo(editor.Control(IDC_HISTORY_TEXT), &combo);
    CHECK(ReadableBackground(editor, combo.hwndItem) == kDarkFace);
    SendMessageW(combo.hwndCombo, CB_SHOWDROPDOWN, TRUE, 0);
    CHECK(ReadableBackground(editor, combo.hwndList) == kDarkFace);
    SendMessageW(combo.hwndCombo, CB_SHOWDROPDOWN, FALSE, 0);

    const HWND about = editor.OpenAboutBox();
    for (const int id : {IDC_VERSION_TEXT, IDC_MAIL_LINK, IDC_CHECK_UPDATE})
        CHECK(ReadableBackground(editor, GetDlgItem(about, id)) == kDarkFace);
}

TEST_CASE_FIXTURE(Desk, "a dark picker keeps its check box and spin buttons through a partial repaint") {
    SetDarkSetting(true);
    Editor editor(library, {L"missing"});
    for (const int id : {IDC_DATE, IDC_TIME}) {
        CAPTURE(id);
        const HWND picker = editor.Control(id);
        editor.Act([&] {
            RedrawWindow(picker, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
            const std::vector<COLORREF> whole = PixelsOf(picker);
            const RECT corner{0, 0, 1, 1};
            InvalidateRect(picker, &corner, FALSE);
            CHECK(std::ranges::equal(PixelsOf(picker), whole));
            CHECK_FALSE(GetUpdateRect(picker, nullptr, FALSE));  // or it would paint for ever
        });
    }
}

TEST_CASE_FIXTURE(Desk, "with support, open dialogs follow the setting both ways") {
    DarkWindows windows(library.module.get());
    SetDarkSetting(true);
    Editor editor(library, {L"missing"});
    CHECK(windows.TakeCalls() == "133(0) dwm20(1) 133(1) dwm20(1) ");
    const HWND tooltip = TooltipOf(editor.Control(IDOK));

    SwitchTheme(editor.Window(), false);
    CHECK(windows.TakeCalls() == "104 106(1) 133(0) dwm20(0) ");
    CHECK(ReadableBackground(editor, editor.Control(IDC_HIDDEN)) == GetSysColor(COLOR_BTNFACE));
    CHECK(ReadableBackground(editor, editor.Control(IDC_DATE)) == GetSysColor(COLOR_WINDOW));
    CHECK(SendMessageW(tooltip, TTM_GETTIPBKCOLOR, 0, 0) == 0xFFFFFF);

    SwitchTheme(editor.Window(), false);
    CHECK(windows.TakeCalls() == "104 106(1) ");
    SendMessageW(editor.Window(), WM_SETTINGCHANGE, 0, 0);
    CHECK(windows.TakeCalls() == "106(1) ");

    const HWND about = editor.OpenAboutBox();
    CHECK(ReadableBackground(editor, GetDlgItem(about, IDC_MAIL_LINK)) == GetSysColor(COLOR_BTNFACE));
    windows.TakeCalls();
    SwitchTheme(about, true);
    CHECK(windows.TakeCalls() == "104 106(1) 133(1) dwm20(1) ");
    CHECK(ReadableBackground(editor, GetDlgItem(about, IDC_MAIL_LINK)) == kDarkFace);
    editor.UiThread::Click(about, IDOK);

    SwitchTheme(editor.Window(), true);
    CHECK(ReadableBackground(editor, editor.Control(IDC_DATE)) == 0x282828);

    // The tooltip is a top-level window, and so gets the announcement by itself.
    SwitchTheme(tooltip, true);
    SwitchTheme(tooltip, false);
    CHECK(SendMessageW(tooltip, TTM_GETTIPBKCOLOR, 0, 0) == 0xFFFFFF);
}

TEST_CASE_FIXTURE(Desk,
                  "the calendar drops down in the theme's palette, and only its own pop-up is resized") {
    for (const auto& [dark, monthColor] : {std::pair<bool, COLORREF>{false, 0xA06446}, {true, 0x505050}}) {
        SetDarkSetting(dark);
        Editor editor(library, {L"missing"});
        const HWND picker = editor.Control(IDC_DATE);
        RECT client{}, before{}, after{}, needed{}, shown{};
        GetClientRect(picker, &client);
        GetWindowRect(editor.Window(), &before);
        editor.Act(
            [&] { SendMessageW(picker, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right - 5, 5)); });

        const HWND calendar = DateTime_GetMonthCal(picker);
        CHECK(ReadableBackground(editor, calendar) == monthColor);
        MonthCal_GetMinReqRect(calendar, &needed);
        GetClientRect(GetAncestor(calendar, GA_ROOT), &shown);
        GetWindowRect(editor.Window(), &after);
        CHECK(shown.bottom == needed.bottom + 6);
        CHECK(EqualRect(&before, &after));
    }
}
