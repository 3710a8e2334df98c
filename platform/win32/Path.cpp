#include "platform/win32/Path.h"

PathPieces SplitPath(std::wstring_view path) {
    const auto take = [&path](size_t length) {
        const std::wstring_view piece = path.substr(0, length);
        path.remove_prefix(piece.size());
        return piece;
    };

    PathPieces pieces;
    if (path.size() >= 2 && path[1] == L':') pieces.drive = take(2);
    if (const size_t separator = path.find_last_of(L"\\/"); separator != path.npos)
        pieces.folder = take(separator + 1);
    pieces.name = take(path.rfind(L'.'));
    pieces.extension = path;
    return pieces;
}

std::wstring ModulePath(HMODULE module) {
    for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) return path.substr(0, length);
    }
}
