// What OK does to real files and to the history. Runs in New York's time zone.

#include "tests/support/Editor.h"
#include "tests/support/StandIn.h"

namespace {

constexpr wchar_t kApplyFailed[] = L"I failed to attribute changes.";

struct Desk : TempFolder {
    Fennrick library;
};

// The arguments of SetFileTime, with "-" for a stamp that stays.
std::string DescribeStamps(auto... stamps) {
    return (((stamps ? FormatStamp(*stamps) : "-") + "|") + ...);
}

}  // namespace

TEST_CASE_FIXTURE(Desk, "OK stamps files and folders, shows its progress and saves the line") {
    const Texts items{AddFile(L"a", FILE_ATTRIBUTE_READONLY), AddFolder(L"b", FILE_ATTRIBUTE_HIDDEN)};
    StoreHistory({L"older"}, 0);
    Editor editor(library, items);
    Texts captions;
    STAND_IN(library.module.get(), SetWindowTextW, [&](auto real, HWND window, const wchar_t* text) {
        captions.push_back(text);
        return real(window, text);
    });
    editor.Pick("2024-03-05", "14:07:09");
    editor.Click(IDOK);

    CHECK(editor.Result() == IDOK);
    for (const std::wstring& item : items) CHECK(LastWrite(item) == "2024-03-05 19:07:09");
    CHECK(AttributeLetters(items[0]) == "R");
    CHECK(AttributeLetters(items[1]) == "H");
    CHECK(captions == Texts{L"Attribute change in... 1/2", L"Attribute change in... 2/2"});
    CHECK(StoredHistory() == Texts{L"2024/03/05 14:07:09", L"older"});
    CHECK(StoredHistoryMode() == 0u);
}

TEST_CASE_FIXTURE(Desk, "each item keeps the half that is not entered, in either season") {
    const Texts items{AddFile(L"winter", 0, "2024-01-15 13:00:00"),
                      AddFile(L"summer", 0, "2024-07-15 13:00:00")};
    Editor editor(library, items);
    std::vector<std::string> stamps;
    std::wstring line;
    SUBCASE("date only") {
        editor.Pick("2023-08-01", nullptr);
        stamps = {"2023-08-01 12:00:00", "2023-08-01 13:00:00"};
        line = L"2023/08/01 --:--:--";
    }
    SUBCASE("time only") {
        editor.Pick(nullptr, "23:30:00");
        stamps = {"2024-01-16 04:30:00", "2024-07-16 03:30:00"};
        line = L"----/--/-- 23:30:00";
    }
    editor.Click(IDOK);
    CHECK(std::vector{LastWrite(items[0]), LastWrite(items[1])} == stamps);
    CHECK(StoredHistory() == Texts{line});
}

TEST_CASE_FIXTURE(Desk, "Enter takes over a digit that a picker still keeps to itself") {
    const std::wstring file = AddFile(L"a");
    Editor editor(library, {file});
    const auto typeOneAndEnter = [&](int id) {
        const HWND picker = editor.Control(id);
        editor.Act([&] { SetFocus(picker); });
        editor.Press(VK_RIGHT);  // to the month or the hour
        editor.Press('1');
        editor.Press(VK_RETURN);
    };
    SUBCASE("date") {
        typeOneAndEnter(IDC_DATE);
        CHECK(LastWrite(file) == "2020-01-15 17:30:45");
    }
    SUBCASE("time") {
        typeOneAndEnter(IDC_TIME);
        CHECK(LastWrite(file) == "2020-06-15 05:30:45");
    }
    SUBCASE("the focus stays when the editor does") {
        editor.Pick("1950-01-01", "12:00:00");
        typeOneAndEnter(IDC_TIME);
        CHECK(editor.Answer().icon == L"stop");
        CHECK(editor.Pickers() == "1950-01-01 01:00:00");
        CHECK(editor.Focus() == editor.Control(IDC_TIME));
    }
}

TEST_CASE_FIXTURE(Desk, "a digit typed into an empty picker changes no item") {
    for (const int picker : {IDC_DATE, IDC_TIME}) {
        for (const bool byEnter : {true, false}) {
            INFO("picker ", picker, ", by Enter: ", byEnter);
            const TempFolder folder;
            const Texts items{folder.AddFile(L"a"), folder.AddFile(L"b")};
            Editor editor(library, items);
            editor.Act([&] { SetFocus(editor.Control(picker)); });
            editor.Press(VK_RIGHT);  // to the month or the hour
            editor.Press('7');
            if (byEnter)
                editor.Press(VK_RETURN);
            else
                editor.Click(IDOK);
            CHECK(editor.Result() == IDOK);
            for (const std::wstring& item : items) CHECK(LastWrite(item) == kOldStamp);
        }
    }
}

TEST_CASE_FIXTURE(Desk, "a time that the clocks skip moves forward, whether entered or kept") {
    const std::pair<std::wstring, std::string> cases[] = {
        {L"2024/03/10 01:59:59", "2024-03-10 06:59:59"}, {L"2024/03/10 02:00:00", "2024-03-10 07:00:00"},
        {L"2024/03/10 02:59:59", "2024-03-10 07:59:59"}, {L"2024/03/10 03:00:00", "2024-03-10 07:00:00"},
        {L"2024/03/10 --:--:--", "2024-03-10 07:30:00"},
    };
    for (const auto& [line, stamp] : cases) {
        const TempFolder folder;
        const std::wstring file = folder.AddFile(L"a", 0, "2024-01-15 07:30:00");  // 02:30
        Editor editor(library, {file});
        editor.Type(line);
        editor.Click(IDOK);
        CHECK(LastWrite(file) == stamp);
    }
}

TEST_CASE_FIXTURE(Desk, "a stamp that nobody changed stays exactly as it is") {
    // The last two both read 01:30 on the night when the clocks go back.
    for (const std::string stamp : {kOldStamp, "1968-01-10 12:00:00.5000000", "1970-01-01 00:00:00",
                                    "2024-11-03 05:30:00.5000000", "2024-11-03 06:30:00.5000000"}) {
        const TempFolder folder;
        const std::wstring file = folder.AddFile(L"a", 0, stamp.c_str());
        Editor editor(library, {file});
        editor.Click(IDC_HIDDEN);
        editor.Click(IDOK);
        CHECK(editor.Result() == IDOK);
        CHECK(LastWrite(file) == stamp);
        CHECK(AttributeLetters(file) == "H");
    }
}

TEST_CASE_FIXTURE(Desk, "only the chosen stamp is written, through a handle that shares reading alone") {
    const std::pair<int, std::string> cases[] = {
        {IDC_CREATE, "2024-03-05 19:07:09|-|-|"},
        {IDC_ACCESS, "-|2024-03-05 19:07:09|-|"},
        {IDC_UPDATE, "-|-|2024-03-05 19:07:09|"},
    };
    std::string passed;
    std::vector<DWORD> opening;
    STAND_IN(library.module.get(), SetFileTime, [&](auto real, HANDLE file, auto... stamps) {
        passed = DescribeStamps(stamps...);
        return real(file, stamps...);
    });
    STAND_IN(library.module.get(), CreateFileW,
             [&](auto real, auto path, DWORD access, DWORD share, auto security, DWORD disposition,
                 DWORD flags, HANDLE model) {
                 opening = {access, share, disposition, flags};
                 return real(path, access, share, security, disposition, flags, model);
             });
    for (const auto& [radio, stamps] : cases) {
        const std::wstring file = AddFile(std::to_wstring(radio));
        Editor editor(library, {file});
        editor.Click(radio);
        editor.Pick("2024-03-05", "14:07:09");
        editor.Click(IDOK);

        CHECK(passed == stamps);
        CHECK(opening == std::vector<DWORD>{GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING,
                                            FILE_ATTRIBUTE_NORMAL});
        CHECK(LastWrite(file) == (radio == IDC_UPDATE ? "2024-03-05 19:07:09" : kOldStamp));
        if (radio == IDC_ACCESS) CHECK(LastAccess(file) == "2024-03-05 19:07:09");
    }
}

TEST_CASE_FIXTURE(Desk, "a missing stamp borrows from the last-write stamp, and is always written") {
    STAND_IN(library.module.get(), GetFileAttributesExW, [](auto real, auto path, auto level, void* data) {
        const BOOL found = real(path, level, data);
        auto& item = *static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(data);
        item.ftCreationTime = item.ftLastAccessTime = {};
        return found;
    });
    std::string passed;
    STAND_IN(library.module.get(), SetFileTime, [&](auto, HANDLE, auto... stamps) {
        passed = DescribeStamps(stamps...);
        return TRUE;
    });
    Editor editor(library, {AddFile(L"a")});
    std::string stamps;
    SUBCASE("the value that the pickers start with") {
        editor.Click(IDC_CREATE);
        stamps = "2020-06-15 16:30:45|-|-|";
    }
    SUBCASE("a kept half") {
        editor.Click(IDC_ACCESS);
        editor.Pick("2020-06-15", nullptr);
        stamps = "-|2020-06-15 16:30:45|-|";
    }
    editor.Click(IDOK);
    CHECK(passed == stamps);
}

TEST_CASE_FIXTURE(Desk, "a link is opened itself, not its target") {
    STAND_IN(library.module.get(), GetFileAttributesW,
             [](auto real, auto path) { return real(path) | FILE_ATTRIBUTE_REPARSE_POINT; });
    std::vector<DWORD> opened;
    STAND_IN(library.module.get(), CreateFileW,
             [&](auto real, auto path, DWORD access, DWORD share, auto security, DWORD disposition,
                 DWORD flags, HANDLE model) {
                 opened.push_back(flags);
                 return real(path, access, share, security, disposition, flags, model);
             });
    Editor editor(library, {AddFile(L"link"), AddFolder(L"junction")});
    editor.Pick("2024-03-05", nullptr);
    editor.Click(IDOK);
    constexpr DWORD kLink = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
    CHECK(opened == std::vector<DWORD>{kLink, kLink | FILE_FLAG_BACKUP_SEMANTICS});
}

TEST_CASE_FIXTURE(Desk, "boxes that opened empty reset the attributes only once the user has operated one") {
    constexpr DWORD kPinned = 0x80000;
    constexpr DWORD kUnshown = FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | kPinned;
    DWORD attributes = 0;
    STAND_IN(library.module.get(), GetFileAttributesW,
             [&](auto real, auto path) { return (real(path) & FILE_ATTRIBUTE_DIRECTORY) | attributes; });
    STAND_IN(library.module.get(), GetFileAttributesExW, [&](auto real, auto path, auto level, void* data) {
        const BOOL found = real(path, level, data);
        static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(data)->dwFileAttributes &= ~FILE_ATTRIBUTE_ARCHIVE;
        return found;
    });
    STAND_IN(library.module.get(), SetFileAttributesW, [&](auto, auto, DWORD value) {
        attributes = value;
        return TRUE;
    });
    const struct {
        const char* date;
        std::vector<int> clicks;
        DWORD attributes;
    } cases[] = {
        {"2024-03-05", {IDC_ACCESS, IDC_UPDATE, IDC_HISTORY, IDC_HISTORY}, kUnshown},
        {nullptr, {}, kUnshown},
        {nullptr, {IDC_NORMAL}, FILE_ATTRIBUTE_NORMAL},
        {"2024-03-06", {IDC_HIDDEN, IDC_HIDDEN}, FILE_ATTRIBUTE_NORMAL},
    };
    for (const std::wstring& item : {AddFile(L"file"), AddFolder(L"folder")}) {
        for (const auto& c : cases) {
            INFO(item, " after ", c.clicks);
            const FreshSettings noHistory;
            attributes = kUnshown;
            Editor editor(library, {item});
            editor.Pick(c.date, nullptr);
            for (const int button : c.clicks) editor.Click(button);
            editor.Click(IDOK);
            CHECK(attributes == c.attributes);
            CHECK(editor.Result() == IDOK);
            CHECK(StoredHistoryMode() == 0u);
        }
    }
}

TEST_CASE_FIXTURE(Desk, "an indeterminate box leaves each item's own attribute, and Normal clears them all") {
    const Texts items{AddFile(L"a", FILE_ATTRIBUTE_HIDDEN), AddFile(L"b", FILE_ATTRIBUTE_READONLY)};
    Editor first(library, items);
    first.Click(IDOK);  // nothing to do yet
    CHECK(first.TopDialog() == first.Window());
    CHECK(StoredHistoryMode() == std::nullopt);

    for (const int box : {IDC_READONLY, IDC_SYSTEM, IDC_SYSTEM, IDOK}) first.Click(box);
    CHECK(AttributeLetters(items[0]) == "HS");
    CHECK(AttributeLetters(items[1]) == "S");

    Editor second(library, items);
    for (const int box : {IDC_NORMAL, IDOK}) second.Click(box);
    for (const std::wstring& item : items) {
        CHECK(AttributeLetters(item) == "");
        CHECK(LastWrite(item) == kOldStamp);
    }
}

TEST_CASE_FIXTURE(Desk, "Archive, which Wine always reports, is cleared through the system call") {
    Editor editor(library, {AddFile(L"a", FILE_ATTRIBUTE_HIDDEN)});
    std::vector<DWORD> written;
    STAND_IN(library.module.get(), SetFileAttributesW, [&](auto real, auto path, DWORD attributes) {
        written.push_back(attributes);
        return real(path, attributes);
    });
    for (const int button : {IDC_ARCHIVE, IDOK}) editor.Click(button);
    CHECK(written == std::vector<DWORD>{FILE_ATTRIBUTE_HIDDEN});
}

TEST_CASE_FIXTURE(Desk, "items that fail in the middle of a batch give one message, and the rest are done") {
    const std::wstring locked = AddFile(L"locked", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    const std::wstring ancient = AddFile(L"ancient", 0, "1968-01-10 12:00:00");
    const std::wstring deep =
        L"\\\\?\\" + AddFolder(std::wstring(200, L'd')) + L"\\" + std::wstring(100, L'f');
    REQUIRE(CopyFileW(ancient.c_str(), deep.c_str(), TRUE));
    const ScopeExit removeDeep([&] { DeleteFileW(deep.c_str()); });
    const UniqueKernelHandle lock = LockAgainstWriting(locked);
    const auto state = [&] {
        return std::vector{LastWrite(locked), AttributeLetters(locked), LastWrite(ancient), LastWrite(deep)};
    };
    const auto before = state();

    for (const Texts& failing : {Texts{locked, locked}, Texts{ancient}, Texts{Path(L"missing")}}) {
        CAPTURE(failing);
        const TempFolder folder;
        Texts items{folder.AddFile(L"first", FILE_ATTRIBUTE_SYSTEM), folder.AddFile(L"last")};
        items.insert(items.begin() + 1, failing.begin(), failing.end());
        Editor editor(library, items);
        editor.Pick(nullptr, "08:00:00");
        editor.Click(IDOK);

        const MessageReport message = editor.Answer();
        CHECK(Texts{message.caption, message.icon, message.text} ==
              Texts{L"Fennrick", L"exclamation", kApplyFailed});
        CHECK(editor.Result() == IDOK);
        CHECK(LastWrite(items.front()) == "2020-06-15 12:00:00");
        CHECK(LastWrite(items.back()) == "2020-06-15 12:00:00");
        CHECK(StoredHistory() == Texts{L"----/--/-- 08:00:00"});
    }

    // A path of 260 characters or more gets its attributes, but no stamp.
    Editor editor(library, {deep});
    for (const int button : {IDC_HIDDEN, IDC_HIDDEN, IDOK}) editor.Click(button);
    CHECK(editor.Answer().text == kApplyFailed);
    CHECK(AttributeLetters(deep) == "H");
    CHECK(state() == before);
}

TEST_CASE_FIXTURE(Desk, "an item whose attributes cannot be read has failed") {
    const std::wstring file = AddFile(L"a");
    Editor editor(library, {Path(L"missing"), file});
    for (const int button : {IDC_HIDDEN, IDOK}) editor.Click(button);
    CHECK(editor.Answer().text == kApplyFailed);
    CHECK(AttributeLetters(file) == "H");
}

TEST_CASE_FIXTURE(Desk, "a date out of range is reported, changes nothing, and can be corrected") {
    const std::wstring file = AddFile(L"a");
    Editor editor(library, {file});
    editor.Click(IDC_HIDDEN);
    for (const auto& [date, error] : {std::pair{"1900-01-01", E_FAIL}, {"3001-06-01", E_INVALIDARG}}) {
        editor.Pick(date, "12:00:00");
        editor.Click(IDOK);
        const MessageReport message = editor.Answer();
        CHECK(message.icon == L"stop");
        if (const std::wstring text = SystemText(error); !text.empty()) CHECK(message.text == text);
        CHECK(editor.Result() == std::nullopt);
    }
    CHECK(LastWrite(file) == kOldStamp);
    CHECK(AttributeLetters(file) == "");
    CHECK(StoredHistory().empty());

    editor.Pick("2100-01-01", "12:00:00");
    editor.Click(IDOK);
    CHECK(LastWrite(file) == "2100-01-01 17:00:00");
}

TEST_CASE_FIXTURE(Desk,
                  "a typed line is split at its first blank, and a half with a hyphen stays unchanged") {
    const std::pair<std::wstring, std::string> cases[] = {
        {L"2024/03/05 14:07:09", "2024-03-05 19:07:09"},
        {L"2024/03/05 --:--:--", "2024-03-05 17:30:45"},
        {L"2024-03-05 14:07:09", "2020-06-15 18:07:09"},
        {L"3/5/2024 2:07 PM", "2024-03-05 19:07:00"},
    };
    for (const auto& [line, stamp] : cases) {
        const TempFolder folder;
        const std::wstring file = folder.AddFile(L"a");
        Editor editor(library, {file});
        editor.Type(line);
        editor.Click(IDOK);
        CHECK(LastWrite(file) == stamp);
        CHECK(StoredHistory().at(0) == line);
        CHECK(StoredHistoryMode() == 1u);
    }
}

TEST_CASE_FIXTURE(Desk, "a refused entry is named, and the attributes are applied all the same") {
    const std::wstring both = L"Set the date time is incorrect.", date = L"Set the date is incorrect.",
                       time = L"Setting the time is incorrect.";
    const Texts items{AddFile(L"a"), AddFolder(L"b")};
    Editor editor(library, items);
    editor.Pick("1899-12-31", "12:00:00");
    editor.Click(IDOK);
    CHECK(editor.Answer().text == date);

    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"", both},
        {L"2024/03/05", both},
        {L"2024/03/05\u300014:07:09", both},
        {L"----/--/-- --:--:--", both},
        {L"2024/13/45 14:07:09", both},
        {L"2024/13/45 --:--:--", date},
        {L" 14:07:09", date},
        {L"----/--/-- 25:61:00", time},
        {L"2024/03/05 ", time},
    };
    for (const auto& [line, message] : cases) {
        CAPTURE(line);
        editor.Type(line);
        editor.Click(IDOK);
        CHECK(editor.Answer().text == message);
    }

    for (const int button : {IDC_HIDDEN, IDC_HIDDEN, IDOK}) editor.Click(button);
    editor.Answer();
    CHECK(editor.Result() == IDOK);
    CHECK(AttributeLetters(items[0]) == "H");
    CHECK(LastWrite(items[0]) == kOldStamp);
    CHECK(StoredHistory().empty());
}

TEST_CASE_FIXTURE(Desk, "a line used again moves to the top, and no other line is lost") {
    StoreHistory({L"a", L"- 2:07 pm", L"b", L"- 2:07 PM"}, 1);
    Editor editor(library, {});
    SUBCASE("a history line, in other letter case") {
        editor.Type(L"- 2:07 Pm");
        editor.Click(IDOK);
        CHECK(StoredHistory() == Texts{L"- 2:07 Pm", L"a", L"b", L"- 2:07 PM"});
    }
    SUBCASE("a fixed entry") {
        const std::wstring today = ListOf(editor.Control(IDC_HISTORY_TEXT)).at(1);
        editor.Type(today);
        editor.Click(IDOK);
        CHECK(StoredHistory() == Texts{today, L"a", L"- 2:07 pm", L"b", L"- 2:07 PM"});
    }
}
