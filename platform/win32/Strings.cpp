#include "platform/win32/Strings.h"

std::wstring ToWide(std::string_view text, UINT codePage) {
    const auto convert = [&](wchar_t* target, size_t capacity) {
        return MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), target,
                                   static_cast<int>(capacity));
    };
    std::wstring result(convert(nullptr, 0), L'\0');
    result.resize(convert(result.data(), result.size()));
    return result;
}

std::string ToNarrow(std::wstring_view text, UINT codePage) {
    const auto convert = [&](char* target, size_t capacity) {
        return WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), target,
                                   static_cast<int>(capacity), nullptr, nullptr);
    };
    std::string result(convert(nullptr, 0), '\0');
    result.resize(convert(result.data(), result.size()));
    return result;
}

std::wstring ReplaceAll(std::wstring_view text, std::wstring_view pattern, std::wstring_view replacement) {
    std::wstring result;
    for (size_t found; (found = text.find(pattern)) != text.npos; text.remove_prefix(found + pattern.size()))
        result.append(text.substr(0, found)).append(replacement);
    result.append(text);
    return result;
}
