#include "attribute-editor/HistoryStore.h"

#include <algorithm>

#include "platform/win32/Registry.h"

namespace {

constexpr wchar_t kHistoryKey[] = L"Software\\Torvane\\DateTime\\1.00\\History";
constexpr wchar_t kSettingsKey[] = L"Software\\Torvane\\DateTime\\1.00\\Settings";
constexpr wchar_t kModeValue[] = L"History";
constexpr REGSAM kAccess = KEY_READ | KEY_WRITE;
constexpr int kMaxLines = 20;
constexpr size_t kLineCapacity = 260;

CString LineValueName(int index) {
    return CString::Format(L"Item%d", index + 1);
}

// Nothing unless the value is a terminated text that fits.
std::optional<CString> ReadLine(HKEY key, int index) {
    wchar_t line[kLineCapacity] = L"";
    DWORD type = REG_NONE;
    DWORD size = sizeof(line);
    const LSTATUS status = RegQueryValueExW(key, LineValueName(index).c_str(), nullptr, &type,
                                            reinterpret_cast<BYTE*>(line), &size);
    if (status != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ) || size % sizeof(wchar_t) != 0)
        return std::nullopt;
    if (size == 0) return CString();
    if (line[size / sizeof(wchar_t) - 1] != L'\0') return std::nullopt;
    return line;
}

bool LoadLines(CComboBox& combo) {
    const UniqueKey key = OpenKey(HKEY_CURRENT_USER, kHistoryKey, kAccess);
    if (!key) return false;
    for (int index = 0; index < kMaxLines; ++index) {
        const auto line = ReadLine(key.get(), index);
        if (!line) break;
        combo.AddString(*line);
    }
    return true;
}

bool SaveLines(const CComboBox& combo) {
    const UniqueKey key = CreateKey(HKEY_CURRENT_USER, kHistoryKey, kAccess);
    if (!key) return false;
    const int count = std::min(combo.GetCount(), kMaxLines);
    for (int index = 0; index < count; ++index)
        WriteString(key.get(), LineValueName(index).c_str(), combo.GetLBText(index));
    return true;
}

}  // namespace

void LoadHistory(CComboBox* combo, BOOL* historyMode) {
    if (!LoadLines(*combo)) return;
    const UniqueKey key = OpenKey(HKEY_CURRENT_USER, kSettingsKey, kAccess);
    if (!key) return;
    if (const auto mode = ReadDword(key.get(), kModeValue)) *historyMode = *mode != 0;
}

void SaveHistory(CComboBox* combo, BOOL historyMode) {
    if (!SaveLines(*combo)) return;
    const UniqueKey key = CreateKey(HKEY_CURRENT_USER, kSettingsKey, kAccess);
    if (key) WriteDword(key.get(), kModeValue, historyMode);
}
