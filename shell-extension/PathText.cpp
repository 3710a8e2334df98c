#include "shell-extension/PathText.h"

#include <algorithm>

#include "platform/win32/GlobalMemory.h"
#include "platform/win32/Path.h"

std::wstring_view LineFor(std::wstring_view path, PathCopyMode mode) {
    if (mode == PathCopyMode::FullPath) return path;
    const PathPieces pieces = SplitPath(path);
    if (mode == PathCopyMode::NameOnly) return pieces.name;
    return path.substr(path.size() - pieces.name.size() - pieces.extension.size());
}

UniqueGlobal MakePathText(const std::list<std::wstring>& paths, PathCopyMode mode) {
    // Measured first and then written in place, so that a large selection's text exists only once.
    constexpr std::wstring_view kLineBreak = L"\r\n";
    size_t length = 0;
    for (const std::wstring& path : paths) length += LineFor(path, mode).size() + kLineBreak.size();

    UniqueGlobal memory(GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, (length + 1) * sizeof(wchar_t)));
    if (!memory) return {};
    if (const LockedGlobal lock(memory.get()); lock) {
        auto* end = reinterpret_cast<wchar_t*>(lock.Bytes().data());
        for (const std::wstring& path : paths) {
            end = std::ranges::copy(LineFor(path, mode), end).out;
            end = std::ranges::copy(kLineBreak, end).out;
        }
        *end = L'\0';
        return memory;
    }
    return {};
}
