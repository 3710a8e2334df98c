// The pieces of a path, and the path of a loaded module.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// Views into the path that was split. Joined in this order, they give that path again.
struct PathPieces {
    std::wstring_view drive;      // "C:"
    std::wstring_view folder;     // with its final separator
    std::wstring_view name;       // "archive.tar"
    std::wstring_view extension;  // ".gz"
};

PathPieces SplitPath(std::wstring_view path);

// Empty on failure.
std::wstring ModulePath(HMODULE module);
