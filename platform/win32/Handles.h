// Owners of Windows handles, all made from one template.
#pragma once

#include <windows.h>

#include <utility>

template <class Handle, auto Close>
class UniqueHandle {
public:
    constexpr UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : m_handle(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ~UniqueHandle() { reset(); }

    explicit operator bool() const { return m_handle != nullptr; }
    Handle get() const { return m_handle; }
    Handle release() { return std::exchange(m_handle, nullptr); }
    void reset(Handle handle = nullptr) {
        if (const Handle previous = std::exchange(m_handle, handle)) Close(previous);
    }

private:
    Handle m_handle = nullptr;
};

using UniqueBitmap = UniqueHandle<HBITMAP, DeleteObject>;
using UniqueBrush = UniqueHandle<HBRUSH, DeleteObject>;
using UniqueFont = UniqueHandle<HFONT, DeleteObject>;
using UniqueGlobal = UniqueHandle<HGLOBAL, GlobalFree>;
using UniqueIcon = UniqueHandle<HICON, DestroyIcon>;
using UniqueKernelHandle = UniqueHandle<HANDLE, CloseHandle>;
using UniqueMemoryDC = UniqueHandle<HDC, DeleteDC>;

// Owns the result of CreateFileW, which reports failure with INVALID_HANDLE_VALUE rather than null.
inline UniqueKernelHandle OwnFile(HANDLE file) {
    return UniqueKernelHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}
