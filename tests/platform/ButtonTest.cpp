#include "platform/controls/Button.h"

#include <set>

#include "attribute-editor/DarkMode.h"
#include "tests/support/Ui.h"

namespace {

struct KitButton {
    KitButton(DWORD type, XTPButtonTheme theme) {
        SetCursorPos(600, 600);
        button.SubclassWindow(CreateWindowExW(0, L"Button", L"&Label", WS_CHILD | WS_VISIBLE | type, 0, 0, 90,
                                              24, parent.get(), nullptr, nullptr, nullptr));
        button.SetTheme(theme);
    }

    // Also checks that the screen shows just what a fresh paint gives, and nothing of the system's look.
    std::vector<COLORREF> Look() {
        const std::vector<COLORREF> shown = PixelsOf(button.m_hWnd);
        button.Invalidate(true);
        CHECK((shown == PixelsOf(button.m_hWnd)));
        return shown;
    }

    UniqueWindow parent{CreateWindowExW(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                        nullptr, nullptr, nullptr)};
    CXTPButton button;
};

}  // namespace

TEST_CASE("every state of a button has a look of its own") {
    SUBCASE("light") {
        g_bDarkMode = false;
    }
    SUBCASE("dark") {
        g_bDarkMode = true;
    }

    const struct {
        DWORD type;
        XTPButtonTheme theme;
        bool flat;
        int checkStates;
    } kinds[] = {
        {BS_AUTO3STATE, XTPButtonTheme::OfficeXP, false, 3},
        {BS_RADIOBUTTON, XTPButtonTheme::OfficeXP, false, 2},
        {BS_PUSHBUTTON, XTPButtonTheme::OfficeXP, false, 1},
        {BS_PUSHBUTTON, XTPButtonTheme::Default, true, 1},
    };
    for (const auto& kind : kinds) {
        CAPTURE(kind.type);
        KitButton kit(kind.type, kind.theme);
        CXTPButton& button = kit.button;
        button.SetFlatStyle(kind.flat);
        std::set<std::vector<COLORREF>> looks;
        const auto looksNew = [&] { return looks.insert(kit.Look()).second; };

        for (int check = 0; check < kind.checkStates; ++check) {
            button.SetCheck(check);
            CHECK(looksNew());
        }
        button.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        CHECK(looksNew());
        button.SendMessage(BM_SETSTATE, TRUE);
        CHECK(looksNew());
        button.SendMessage(BM_SETSTATE, FALSE);
        button.SendMessage(WM_MOUSELEAVE);
        CHECK_FALSE(looksNew());
        button.EnableWindow(false);
        CHECK(looksNew());
        button.EnableWindow(true);
        SetFocus(button.m_hWnd);
        CHECK(looksNew());
    }
}
