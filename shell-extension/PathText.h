// The text that the copy command puts on the clipboard.
#pragma once

#include <list>
#include <string>
#include <string_view>

#include "platform/win32/Handles.h"

enum class PathCopyMode : WORD { FullPath, NameAndExtension, NameOnly };

// The piece of the path that makes its line.
std::wstring_view LineFor(std::wstring_view path, PathCopyMode mode);

// One line for each path, each ending in CR LF, as CF_UNICODETEXT. Empty when memory has run out.
UniqueGlobal MakePathText(const std::list<std::wstring>& paths, PathCopyMode mode);
