#include "attribute-editor/HistoryStore.h"

#include "tests/support/Settings.h"
#include "tests/support/Ui.h"

namespace {

constexpr BOOL kPreset = 7;

struct Box : FreshSettings {
    Box() { combo.SubclassWindow(window.get()); }

    Texts Load() {
        combo.SendMessage(CB_RESETCONTENT);
        LoadHistory(&combo, &mode);
        return ListOf(window.get());
    }

    void Save(const Texts& lines, BOOL historyMode) {
        combo.SendMessage(CB_RESETCONTENT);
        for (const std::wstring& line : lines) combo.AddString(line);
        SaveHistory(&combo, historyMode);
    }

    UniqueWindow window{
        CreateWindowExW(0, L"ComboBox", L"", CBS_DROPDOWN, 0, 0, 99, 99, nullptr, nullptr, nullptr, nullptr)};
    CComboBox combo;
    BOOL mode = kPreset;
};

}  // namespace

TEST_CASE_FIXTURE(Box, "twenty lines are kept, and a shorter save overwrites only the newest") {
    Texts lines;
    for (int number = 21; number > 0; --number) lines.push_back(L"行 " + std::to_wstring(number));
    Save(lines, TRUE);
    lines.pop_back();
    CHECK(StoredHistory() == lines);
    CHECK(StoredHistoryMode() == 1u);

    Save({L"newest"}, FALSE);
    WriteString(UserKey(kHistoryKey).get(), L"Item21", L"one too many");
    lines.front() = L"newest";
    CHECK(Load() == lines);
    CHECK(mode == FALSE);
}

TEST_CASE_FIXTURE(Box, "loading stops at the first value that is not a terminated text that fits") {
    const std::wstring longest(259, L'x'), tooLong(260, L'x');
    const struct {
        DWORD type;
        std::wstring data;
        DWORD size;
        std::optional<std::wstring> line;
    } cases[] = {
        {REG_EXPAND_SZ, L"%TEMP%", 14, L"%TEMP%"},
        {REG_SZ, L"", 0, L""},
        {REG_SZ, longest, 520, longest},
        {REG_SZ, tooLong, 522, {}},
        {REG_SZ, tooLong + L"x", 520, {}},
        {REG_SZ, L"abc", 4, {}},
        {REG_SZ, std::wstring(L"a\0bc", 4), 5, {}},
        {REG_DWORD, L"a", 4, {}},
    };
    for (const auto& c : cases) {
        CAPTURE(c.size);
        StoreHistory({L"first", L"", L"third"}, 0);
        RegSetValueExW(UserKey(kHistoryKey).get(), L"Item2", 0, c.type,
                       reinterpret_cast<const BYTE*>(c.data.c_str()), c.size);
        CHECK(Load() == (c.line ? Texts{L"first", *c.line, L"third"} : Texts{L"first"}));
    }

    RegDeleteValueW(UserKey(kHistoryKey).get(), L"Item2");
    CHECK(Load() == Texts{L"first"});
}

TEST_CASE_FIXTURE(Box, "the mode is read only as a DWORD, and only when the list's key exists") {
    WriteDword(UserKey(kSettingsKey).get(), L"History", 1);
    Load();
    CHECK(mode == kPreset);

    Save({}, FALSE);
    WriteString(UserKey(kSettingsKey).get(), L"History", L"1");
    Load();
    CHECK(mode == kPreset);

    WriteDword(UserKey(kSettingsKey).get(), L"History", 5);
    Load();
    CHECK(mode == TRUE);
}
