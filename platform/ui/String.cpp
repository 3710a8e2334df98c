#include "platform/ui/String.h"

#include <algorithm>
#include <cstdarg>
#include <cwchar>

#include "platform/ui/App.h"
#include "platform/win32/Resources.h"
#include "platform/win32/Strings.h"

CString CString::Load(UINT id) {
    return CString(StringResource(AfxGetResourceHandle(), id));
}

CString CString::Format(const wchar_t* format, ...) {
    const _locale_t locale = AfxGetApp()->Locale();
    va_list arguments;
    va_start(arguments, format);
    const int length = _vscwprintf_l(format, locale, arguments);
    va_end(arguments);

    CString text(std::max(length, 0), L'\0');
    va_start(arguments, format);
    _vsnwprintf_l(text.data(), text.size(), format, locale, arguments);
    va_end(arguments);
    return text;
}

std::optional<size_t> CString::Find(std::wstring_view text, size_t start) const {
    const size_t index = find(text, start);
    if (index == npos) return std::nullopt;
    return index;
}

CString CString::Trim(wchar_t character) const {
    const size_t first = find_first_not_of(character);
    if (first == npos) return {};
    return substr(first, find_last_not_of(character) + 1 - first);
}

CString AfxFormatString1(UINT id, std::wstring_view value) {
    return ReplaceAll(CString::Load(id), L"%1", value);
}
