// Registry keys and the typed values in them.
#pragma once

#include <optional>
#include <string>

#include "platform/win32/Handles.h"

using UniqueKey = UniqueHandle<HKEY, RegCloseKey>;

// Both give an empty key on failure and leave the reason for GetLastError.
UniqueKey OpenKey(HKEY parent, const wchar_t* name, REGSAM access);
UniqueKey CreateKey(HKEY parent, const wchar_t* name, REGSAM access);

// Nothing unless the value is a REG_DWORD of exactly four bytes.
std::optional<DWORD> ReadDword(HKEY key, const wchar_t* name);

LSTATUS WriteDword(HKEY key, const wchar_t* name, DWORD value);
LSTATUS WriteString(HKEY key, const wchar_t* name, const std::wstring& value);
