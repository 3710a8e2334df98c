// What the attribute boxes ask for, and what that means for each item.
#pragma once

#include <windows.h>

#include <array>
#include <list>
#include <optional>
#include <string>

// The attributes that have a box of their own, in the order of the boxes.
inline constexpr std::array<WORD, 4> kBoxAttributes = {FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_HIDDEN,
                                                       FILE_ATTRIBUTE_SYSTEM, FILE_ATTRIBUTE_ARCHIVE};

// What SetFileAttributesW cannot set.
inline constexpr DWORD kUnsettableAttributes = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE |
                                               FILE_ATTRIBUTE_SPARSE_FILE | FILE_ATTRIBUTE_REPARSE_POINT |
                                               FILE_ATTRIBUTE_COMPRESSED | FILE_ATTRIBUTE_ENCRYPTED;

// An attribute byte that no item can have.
inline constexpr BYTE kMixedAttributes = 0xFF;

// The attribute byte that all readable items share, or kMixedAttributes.
BYTE SharedAttributes(const std::list<std::wstring>& paths);

// The low word holds the attributes to set, the high word those to clear. FILE_ATTRIBUTE_NORMAL alone
// asks for a reset, and 0 for nothing.
using AttributeRequest = DWORD;

// The BST_ state of each box.
using BoxStates = std::array<int, kBoxAttributes.size()>;

AttributeRequest MakeAttributeRequest(bool normal, const BoxStates& boxes);

// The value for SetFileAttributesW; nothing when the item is already as requested.
std::optional<DWORD> AttributesToWrite(DWORD current, AttributeRequest request);

// False when the item's attributes cannot be read or written.
bool ApplyAttributes(const wchar_t* path, AttributeRequest request);
