// The border between C++ exceptions and HRESULTs.
#pragma once

#include <windows.h>

#include <new>

// Call inside a catch block.
inline HRESULT ResultFromCaughtException() noexcept {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}
