// Makes the statically linked C++ runtime fit for a library that its host loads and unloads many times.
// Left alone, the runtime assumes that it lives as long as the process and never gives anything back.

#include "platform/win32/Handles.h"
#include "platform/win32/ThreadLocal.h"

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

// The per-thread record of exceptions in flight, as the C++ ABI lays it out.
struct ExceptionGlobals {
    void* caughtExceptions;
    unsigned uncaughtExceptions;
};

IN_TLS_BLOCK ThreadLocal<ExceptionGlobals> t_exceptionGlobals;

constinit UniqueKernelHandle g_unwinderLock;

// The runtime reserves memory at load so that it can still throw when the heap is exhausted.
[[gnu::destructor]] void FreeEmergencyExceptionPool() {
    __gnu_cxx::__freeres();
}

}  // namespace

// These replace the runtime's own pair, whose `thread_local` would abort the host on the first
// std::bad_alloc of a thread.
extern "C" void* __cxa_get_globals() noexcept {
    return &t_exceptionGlobals.Get();
}

extern "C" void* __cxa_get_globals_fast() noexcept {
    return &t_exceptionGlobals.Get();
}

#ifdef __i386__
// The 32-bit unwinder creates a semaphore before any other code runs, and never closes it. Standing in
// for the import is the only way to learn its handle. Later semaphores are closed by their creators.
static HANDLE WINAPI CreateRuntimeSemaphore(SECURITY_ATTRIBUTES* security, LONG count, LONG maximum,
                                            LPCWSTR name) {
    const HANDLE semaphore = CreateSemaphoreExW(security, count, maximum, name, 0, SEMAPHORE_ALL_ACCESS);
    if (!g_unwinderLock) g_unwinderLock.reset(semaphore);
    return semaphore;
}

decltype(&CreateSemaphoreW) g_createSemaphore asm("__imp__CreateSemaphoreW@16") = CreateRuntimeSemaphore;

// Left to itself, the start-up code hands this library's unwind tables to a shared runtime that the host
// happens to have loaded. The unwinder linked in here would then find none, and abort at the first throw.
static HMODULE WINAPI FindModuleButSharedRuntime(LPCSTR name) {
    HMODULE module = nullptr;
    if (lstrcmpA(name, "libgcc_s_dw2-1.dll") != 0)
        GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, name, &module);
    return module;
}

decltype(&GetModuleHandleA) g_getModuleHandle asm("__imp__GetModuleHandleA@4") = FindModuleButSharedRuntime;
#endif
