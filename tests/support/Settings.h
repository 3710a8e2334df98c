// The registry values that the libraries read and write.
#pragma once

#include "platform/win32/Registry.h"
#include "platform/win32/Scope.h"
#include "tests/support/Test.h"

inline constexpr wchar_t kHistoryKey[] = L"Software\\Torvane\\DateTime\\1.00\\History";
inline constexpr wchar_t kSettingsKey[] = L"Software\\Torvane\\DateTime\\1.00\\Settings";
inline constexpr wchar_t kVersionKey[] = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
inline constexpr wchar_t kPersonalizeKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// Starts a test as a new user of release 2009: no history, light theme.
struct FreshSettings {
    FreshSettings();
};

UniqueKey UserKey(const wchar_t* name);
void SetReleaseId(const std::wstring& id);
void SetDarkSetting(bool dark);

void StoreHistory(const Texts& lines, DWORD mode);
Texts StoredHistory();
std::optional<DWORD> StoredHistoryMode();

// The key and all below it, sorted, one line for each key and value: "Sub\Key" or "Sub\Key:Name=text".
Texts DumpKey(HKEY root, const std::wstring& name);
