#include "tests/support/Settings.h"

#include <algorithm>

namespace {

std::wstring ItemName(size_t index) {
    return L"Item" + std::to_wstring(index + 1);
}

std::optional<std::wstring> ReadString(HKEY key, const wchar_t* name) {
    wchar_t text[1024];
    DWORD size = sizeof(text);
    if (RegGetValueW(key, nullptr, name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return text;
}

void Dump(HKEY root, const std::wstring& path, Texts& lines) {
    const UniqueKey key = OpenKey(root, path.c_str(), KEY_READ);
    if (!key) return;
    lines.push_back(path);

    wchar_t name[MAX_PATH];
    for (DWORD index = 0;; ++index) {
        DWORD length = MAX_PATH;
        if (RegEnumValueW(key.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr)) break;
        lines.push_back(path + L":" + name + L"=" + ReadString(key.get(), name).value_or(L"(no text)"));
    }
    for (DWORD index = 0; RegEnumKeyW(key.get(), index, name, MAX_PATH) == ERROR_SUCCESS; ++index)
        Dump(root, path + L"\\" + name, lines);
}

}  // namespace

FreshSettings::FreshSettings() {
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Torvane");
    SetReleaseId(L"2009");
    SetDarkSetting(false);
}

UniqueKey UserKey(const wchar_t* name) {
    return CreateKey(HKEY_CURRENT_USER, name, KEY_ALL_ACCESS);
}

void SetReleaseId(const std::wstring& id) {
    WriteString(CreateKey(HKEY_LOCAL_MACHINE, kVersionKey, KEY_ALL_ACCESS).get(), L"ReleaseId", id);
}

void SetDarkSetting(bool dark) {
    WriteDword(UserKey(kPersonalizeKey).get(), L"AppsUseLightTheme", !dark);
}

void StoreHistory(const Texts& lines, DWORD mode) {
    const UniqueKey key = UserKey(kHistoryKey);
    for (size_t index = 0; index < lines.size(); ++index)
        WriteString(key.get(), ItemName(index).c_str(), lines[index]);
    WriteDword(UserKey(kSettingsKey).get(), L"History", mode);
}

Texts StoredHistory() {
    Texts lines;
    if (const UniqueKey key = OpenKey(HKEY_CURRENT_USER, kHistoryKey, KEY_READ))
        while (const auto line = ReadString(key.get(), ItemName(lines.size()).c_str()))
            lines.push_back(*line);
    return lines;
}

std::optional<DWORD> StoredHistoryMode() {
    const UniqueKey key = OpenKey(HKEY_CURRENT_USER, kSettingsKey, KEY_READ);
    return key ? ReadDword(key.get(), L"History") : std::nullopt;
}

Texts DumpKey(HKEY root, const std::wstring& name) {
    Texts lines;
    Dump(root, name, lines);
    std::ranges::sort(lines);
    return lines;
}
