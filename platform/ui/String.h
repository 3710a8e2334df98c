// The framework's text class: a standard string that can also load, format, search and trim.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

class CString : public std::wstring {
public:
    using std::wstring::wstring;
    CString(std::wstring text) : std::wstring(std::move(text)) {}

    // An entry of the current resource module's string table; empty when there is none.
    static CString Load(UINT id);

    // printf formatting in the library's own locale.
    static CString Format(const wchar_t* format, ...);

    std::optional<size_t> Find(std::wstring_view text, size_t start = 0) const;
    CString Trim(wchar_t character) const;
};

// A string-table entry with `value` in place of each "%1".
CString AfxFormatString1(UINT id, std::wstring_view value);
