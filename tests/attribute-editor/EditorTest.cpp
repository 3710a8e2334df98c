// What the editor shows, and how it answers the mouse and the keyboard. Runs in New York's time zone.

#include "tests/support/Editor.h"

#include <commctrl.h>

#include "tests/support/StandIn.h"

namespace {

struct Desk : TempFolder {
    Fennrick library;
};

std::string VisibleEntry(const Editor& editor) {
    return std::string(IsWindowVisible(editor.Control(IDC_DATE)) ? "date " : "") +
           (IsWindowVisible(editor.Control(IDC_TIME)) ? "time " : "") +
           (IsWindowVisible(editor.Control(IDC_HISTORY_TEXT)) ? "line " : "");
}

}  // namespace

TEST_CASE_FIXTURE(Desk, "the editor opens with the values that the items share") {
    const std::wstring winter = AddFile(L"winter", FILE_ATTRIBUTE_READONLY, "2024-01-15 17:00:00.9000000");
    const std::wstring summer = AddFile(L"summer", FILE_ATTRIBUTE_READONLY, "2024-07-15 16:00:00");
    const std::wstring zero = AddFile(L"zero", 0, "1970-01-01 00:00:00");
    const std::wstring folder = AddFolder(L"folder", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    const std::wstring missing = Path(L"missing");
    const struct {
        Texts items;
        std::string pickers, boxes;
    } cases[] = {
        {{winter}, "2024-01-15 12:00:00", "x--x-"},
        {{summer}, "2024-07-15 12:00:00", "x--x-"},
        {{zero}, "1969-12-31 19:00:00", "---x-"},
        {{folder}, "2020-06-15 12:30:45", "-xx--"},
        {{missing, winter, missing, summer}, "none none", "x--x-"},
        {{winter, zero, summer}, "none none", "~~~~-"},
        {{}, "none none", "~~~~-"},
    };
    for (const auto& c : cases) {
        CAPTURE(c.items);
        const Editor editor(library, c.items);
        CHECK(editor.Pickers() == c.pickers);
        CHECK(editor.Boxes() == c.boxes);
        CHECK(TextOf(editor.Window()) == L"Attribute modification " + std::to_wstring(c.items.size()));
    }
}

TEST_CASE_FIXTURE(Desk,
                  "items that Wine cannot make: no attributes at all, and a date that no picker offers") {
    WIN32_FILE_ATTRIBUTE_DATA item{.dwFileAttributes = FILE_ATTRIBUTE_NORMAL};
    STAND_IN(library.module.get(), GetFileAttributesExW, [&](auto, auto, auto, void* data) {
        *static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(data) = item;
        return TRUE;
    });
    for (const std::string date : {"1601-01-01", "1850-06-01", "20000-06-01"}) {
        CAPTURE(date);
        const SYSTEMTIME stamp = ParseStamp(date.c_str());
        SystemTimeToFileTime(&stamp, &item.ftLastWriteTime);
        const Editor editor(library, {L"plain"});
        CHECK(editor.Boxes() == "----x");
        CHECK(IsWindowEnabled(editor.Control(IDC_READONLY)));
        CHECK(editor.Pickers().substr(0, 4) == "none");
    }
}

TEST_CASE_FIXTURE(Desk, "an unreadable item shows the present time, as do the three fixed entries") {
    StoreHistory({L"newest", L"older"}, 0);
    STAND_IN(library.module.get(), GetLocalTime,
             [](auto, SYSTEMTIME* now) { *now = ParseStamp("2025-02-03 04:05:06"); });
    const Editor editor(library, {Path(L"missing")});
    CHECK(editor.Pickers() == "2025-02-03 04:05:06");
    CHECK(editor.Boxes() == "~~~~-");
    CHECK(TextOf(editor.Control(IDC_HISTORY_TEXT)) == L"2025/02/03 04:05:06");
    CHECK(ListOf(editor.Control(IDC_HISTORY_TEXT)) ==
          Texts{L"2025/02/03 04:05:06", L"2025/02/03 --:--:--", L"----/--/-- 04:05:06", L"newest", L"older"});
}

TEST_CASE_FIXTURE(Desk,
                  "a stored history mode offers the newest line, and Cancel saves and changes nothing") {
    StoreHistory({L"2001/02/03 04:05:06", L"older"}, 1);
    const std::wstring file = AddFile(L"a");
    Editor editor(library, {file});
    CHECK(VisibleEntry(editor) == "line ");
    CHECK(TextOf(editor.Control(IDC_HISTORY_TEXT)) == L"2001/02/03 04:05:06");
    CHECK_FALSE(IsWindowEnabled(editor.Owner()));

    editor.Click(IDC_HISTORY);
    CHECK(VisibleEntry(editor) == "date time ");
    editor.Pick("2024-03-05", "14:07:09");
    editor.Click(IDC_HIDDEN);
    editor.Click(IDCANCEL);

    CHECK(editor.Result() == IDCANCEL);
    CHECK(IsWindowEnabled(editor.Owner()));
    CHECK(LastWrite(file) == kOldStamp);
    CHECK(AttributeLetters(file) == "");
    CHECK(StoredHistory() == Texts{L"2001/02/03 04:05:06", L"older"});
    CHECK(StoredHistoryMode() == 1u);
}

TEST_CASE_FIXTURE(Desk, "Normal and the four boxes follow each other") {
    Editor editor(library, {AddFile(L"a"), AddFolder(L"b")});
    const struct {
        int click;
        std::string boxes;
        bool enabled;
    } steps[] = {
        {IDC_READONLY, "-~~~-", true}, {IDC_READONLY, "x~~~-", true}, {IDC_READONLY, "~~~~-", true},
        {IDC_NORMAL, "----x", false},  {IDC_NORMAL, "-----", true},   {IDC_SYSTEM, "--x--", true},
        {IDC_SYSTEM, "----x", true},  // two states only, since Normal was checked
    };
    for (const auto& step : steps) {
        editor.Click(step.click);
        CHECK(editor.Boxes() == step.boxes);
        CHECK(!!IsWindowEnabled(editor.Control(IDC_ARCHIVE)) == step.enabled);
    }
}

TEST_CASE_FIXTURE(Desk, "the editor works by keyboard alone") {
    const std::wstring file = AddFile(L"a");
    Editor editor(library, {file});
    const auto focus = [&] { return GetDlgCtrlID(editor.Focus()); };
    CHECK(focus() == IDC_HISTORY);
    for (const int next : {IDC_DATE, IDC_TIME}) {
        editor.Press(VK_TAB);
        CHECK(focus() == next);
    }
    editor.Click(IDC_UPDATE);
    editor.Press(VK_DOWN);
    CHECK(IsDlgButtonChecked(editor.Window(), IDC_CREATE));
    CHECK_FALSE(IsDlgButtonChecked(editor.Window(), IDC_UPDATE));
    for (const UINT key : {VK_TAB, VK_TAB, VK_SPACE}) editor.Press(key);
    PostMessageW(editor.Focus(), WM_SYSCHAR, L's', KF_ALTDOWN << 16);
    editor.Settle();
    CHECK(editor.Boxes() == "-xxx-");

    SUBCASE("Enter applies") {
        editor.Press(VK_RETURN);
        CHECK(editor.Result() == IDOK);
        CHECK(AttributeLetters(file) == "HS");
    }
    SUBCASE("Esc cancels") {
        editor.Press(VK_ESCAPE);
        CHECK(editor.Result() == IDCANCEL);
    }
}

TEST_CASE_FIXTURE(
    Desk, "the editor opens at the cursor, even at the screen's edge, and is dragged by its client area") {
    const POINT cursor{GetSystemMetrics(SM_CXSCREEN) - 50, 300};
    SetCursorPos(cursor.x, cursor.y);
    const ScopeExit moveBack([] { SetCursorPos(300, 300); });
    const Editor editor(library, {});
    RECT rect{};
    GetWindowRect(editor.Window(), &rect);
    CHECK(rect.left == cursor.x);
    CHECK(rect.top == cursor.y);
    CHECK(SendMessageW(editor.Window(), WM_NCHITTEST, 0, MAKELPARAM(rect.left + 10, rect.bottom - 10)) ==
          HTCAPTION);
}

TEST_CASE_FIXTURE(Desk, "Esc still cancels after the calendar was closed with its arrow") {
    Editor editor(library, {AddFile(L"a")});
    const HWND picker = editor.Control(IDC_DATE);
    RECT client{};
    GetClientRect(picker, &client);
    for (const bool opens : {true, false, true, false}) {
        editor.Act([&] {
            SetActiveWindow(editor.Window());  // as a real click does first
            for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP})
                SendMessageW(picker, message, 0, MAKELPARAM(client.right - 5, 5));
        });
        CHECK((IsWindowVisible(DateTime_GetMonthCal(picker)) != FALSE) == opens);
    }
    editor.Press(VK_ESCAPE);
    CHECK(editor.Result() == IDCANCEL);
}

TEST_CASE("the history field shows a whole line, and takes a longer one") {
    for (const char* setting : {"[Language]\r\nLanguage=English\r\n", kJapaneseSetting}) {
        CAPTURE(std::string(setting));
        const Fennrick library(setting);
        Editor editor(library, {});
        for (const auto& [line, fits] :
             {std::pair<std::wstring, bool>{L"2024/03/05 14:07:38", true}, {std::wstring(80, L'8'), false}}) {
            editor.Type(line);
            CHECK(TextOf(editor.HistoryField()) == line);
            const bool scrolled = SendMessageW(editor.HistoryField(), EM_GETFIRSTVISIBLELINE, 0, 0) > 0;
            CHECK(scrolled != fits);
        }
    }
}

TEST_CASE("labels, tooltips and the system menu are in the library's language") {
    const std::pair<const char*, Texts> cases[] = {
        {nullptr,
         {L"Attribute modification 0", L"&Read only", L"I will change the attributes.", L"Cancel",
          L"&Version information..."}},
        {kJapaneseSetting,
         {L"属性変更 0 件", L"読み取り専用(&R)", L"属性を変更します", L"キャンセルします",
          L"バージョン情報(&V)..."}},
    };
    for (const auto& [setting, texts] : cases) {
        const Fennrick library(setting);
        Editor editor(library, {});
        const HMENU menu = GetSystemMenu(editor.Window(), FALSE);
        CHECK(Texts{TextOf(editor.Window()), TextOf(editor.Control(IDC_READONLY)),
                    TooltipText(editor.Control(IDOK)), TooltipText(editor.Control(IDCANCEL)),
                    ItemsOf(menu).back()} == texts);
        for (const UINT command : {SC_MOVE, SC_CLOSE, IDM_VERSIONINFO}) CHECK(HasItemBitmap(menu, command));

        editor.Act([&] { SendMessageW(editor.Window(), WM_SYSCOMMAND, SC_CLOSE, 0); });
        editor.Settle();
        CHECK(editor.Result() == IDCANCEL);
    }
}
