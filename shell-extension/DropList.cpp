#include "shell-extension/DropList.h"

#include <windows.h>

#include <shlobj.h>

#include <cstring>

#include "platform/win32/Strings.h"

namespace {

std::wstring ToPath(const std::wstring& name) {
    return name;
}

std::wstring ToPath(const std::string& name) {
    return ToWide(name, CP_ACP);
}

// Each name ends in a null character, and an empty name ends the list.
template <class Char>
std::list<std::wstring> ReadNames(std::span<const std::byte> bytes) {
    std::list<std::wstring> paths;
    std::basic_string<Char> name;
    for (; bytes.size() >= sizeof(Char); bytes = bytes.subspan(sizeof(Char))) {
        Char character;
        std::memcpy(&character, bytes.data(), sizeof(Char));  // the list need not be aligned
        if (character != Char{}) {
            name += character;
            continue;
        }
        if (name.empty()) return paths;
        if (std::wstring path = ToPath(name); !path.empty()) paths.push_back(std::move(path));
        name.clear();
    }
    return {};
}

}  // namespace

std::list<std::wstring> ReadDropList(std::span<const std::byte> block) {
    DROPFILES header;
    if (block.size() < sizeof(header)) return {};
    std::memcpy(&header, block.data(), sizeof(header));
    if (header.pFiles < sizeof(header) || header.pFiles > block.size()) return {};

    const auto names = block.subspan(header.pFiles);
    return header.fWide ? ReadNames<wchar_t>(names) : ReadNames<char>(names);
}
