// Access to a block of global memory for the length of a scope.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>

#include "platform/win32/Scope.h"

class LockedGlobal : NonCopyable {
public:
    explicit LockedGlobal(HGLOBAL memory)
        : m_memory(memory), m_bytes(static_cast<std::byte*>(GlobalLock(memory))) {}
    ~LockedGlobal() {
        if (m_bytes) GlobalUnlock(m_memory);
    }

    explicit operator bool() const { return m_bytes != nullptr; }

    // Empty when the block could not be locked.
    std::span<std::byte> Bytes() const { return {m_bytes, m_bytes ? GlobalSize(m_memory) : 0}; }

private:
    HGLOBAL m_memory;
    std::byte* m_bytes;
};
