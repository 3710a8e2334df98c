// Reads the paths out of CF_HDROP data.
#pragma once

#include <cstddef>
#include <list>
#include <span>
#include <string>

// The paths in their order, each one whole. None when the block is malformed or cut short.
// One pass over the block: DragQueryFileW starts from the top for every index, and trusts what it reads.
std::list<std::wstring> ReadDropList(std::span<const std::byte> block);
