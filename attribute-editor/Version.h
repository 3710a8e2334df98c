// The product's version, and the order of two versions.
#pragma once

#include <string_view>

inline constexpr wchar_t kCurrentVersion[] = L"2.6.8.10";

// Compares the dot-separated numbers one by one; a missing one counts as 0. Leading white space is
// skipped, and reading stops at the first character that is no part of the version.
bool IsNewerVersion(std::wstring_view candidate, std::wstring_view current);
