#include "attribute-editor/Version.h"

#include <algorithm>
#include <utility>

namespace {

void Skip(std::wstring_view& text, std::wstring_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
}

// Takes the next number off the text, and empties the text when no further number follows.
// A number stays text, so it cannot overflow: without leading zeros it orders by length, then by digits.
std::pair<size_t, std::wstring_view> TakeNumber(std::wstring_view& text) {
    std::wstring_view digits = text.substr(0, text.find_first_not_of(L"0123456789"));
    text.remove_prefix(digits.size());
    text = !digits.empty() && text.starts_with(L'.') ? text.substr(1) : std::wstring_view();
    Skip(digits, L"0");
    return {digits.size(), digits};
}

}  // namespace

bool IsNewerVersion(std::wstring_view candidate, std::wstring_view current) {
    constexpr std::wstring_view kWhiteSpace = L" \t\n\v\f\r\u00A0\u3000";
    Skip(candidate, kWhiteSpace);
    Skip(current, kWhiteSpace);
    while (!candidate.empty()) {
        const auto order = TakeNumber(candidate) <=> TakeNumber(current);
        if (order != 0) return order > 0;
    }
    return false;
}
