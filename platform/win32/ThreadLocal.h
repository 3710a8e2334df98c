// Per-thread variables in the module's static TLS block, which the loader creates and frees.
//
// GCC only emulates `thread_local` on Windows: the emulation allocates on first use, aborts the process
// when that fails, and never gives its TLS index back when a library is unloaded.
#pragma once

#include <windows.h>

#include <cstddef>
#include <type_traits>

extern "C" ULONG _tls_index;
extern "C" const IMAGE_TLS_DIRECTORY _tls_used;

// Must precede the definition of every ThreadLocal: it makes the object part of the block's template.
#define IN_TLS_BLOCK [[gnu::section(".tls$")]] constinit

template <class T>
class ThreadLocal {
    static_assert(std::is_trivially_copyable_v<T>, "the loader copies bytes and runs no destructor");

public:
    T& Get() {
        constexpr size_t kTlsArraySlot = 11;  // TEB::ThreadLocalStoragePointer
        const auto blocks = reinterpret_cast<std::byte***>(NtCurrentTeb())[kTlsArraySlot];
        const ULONG_PTR offset = reinterpret_cast<ULONG_PTR>(&m_initial) - _tls_used.StartAddressOfRawData;
        return *reinterpret_cast<T*>(blocks[_tls_index] + offset);
    }

private:
    T m_initial{};
};
