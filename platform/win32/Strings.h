// Conversion between UTF-16 and a code page, and replacement within a text.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Both give an empty text when the conversion fails.
std::wstring ToWide(std::string_view text, UINT codePage);
std::string ToNarrow(std::wstring_view text, UINT codePage);

// Text that was put in is not searched again.
std::wstring ReplaceAll(std::wstring_view text, std::wstring_view pattern, std::wstring_view replacement);
