#include "platform/win32/Registry.h"

namespace {

UniqueKey OwnKey(LSTATUS status, HKEY key) {
    SetLastError(status);
    return UniqueKey(status == ERROR_SUCCESS ? key : nullptr);
}

}  // namespace

UniqueKey OpenKey(HKEY parent, const wchar_t* name, REGSAM access) {
    HKEY key = nullptr;
    const LSTATUS status = RegOpenKeyExW(parent, name, 0, access, &key);
    return OwnKey(status, key);
}

UniqueKey CreateKey(HKEY parent, const wchar_t* name, REGSAM access) {
    HKEY key = nullptr;
    const LSTATUS status =
        RegCreateKeyExW(parent, name, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key, nullptr);
    return OwnKey(status, key);
}

std::optional<DWORD> ReadDword(HKEY key, const wchar_t* name) {
    DWORD value = 0;
    DWORD type = REG_NONE;
    DWORD size = sizeof(value);
    const LSTATUS status =
        RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof(value)) return std::nullopt;
    return value;
}

LSTATUS WriteDword(HKEY key, const wchar_t* name, DWORD value) {
    return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
}

LSTATUS WriteString(HKEY key, const wchar_t* name, const std::wstring& value) {
    const auto size = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), size);
}
