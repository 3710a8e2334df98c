// Makes a module see a Windows that offers dark mode, which Wine does not, and records what it calls there.
#pragma once

#include <cstring>
#include <set>

#include "tests/support/StandIn.h"
#include "tests/support/Test.h"

class DarkWindows : NonCopyable {
public:
    explicit DarkWindows(HMODULE module) : m_module(module) { s_self = this; }

    // The calls since the last time, such as "104 106(1) 133(0) dwm20(1) ".
    std::string TakeCalls() { return std::exchange(m_calls, ""); }

    DWORD major = 10;
    DWORD minor = 0;
    DWORD build = 19041;
    std::set<ULONG_PTR> ordinals{49, 104, 106, 132, 133, 135};
    bool hasDwm = true;
    bool allowsDark = true;

private:
    static void Record(const std::string& name, int argument) {
        s_self->m_calls += name + "(" + std::to_string(argument) + ") ";
    }

    static void WINAPI GetVersionNumbers(DWORD* major, DWORD* minor, DWORD* build) {
        std::tie(*major, *minor, *build) = std::tie(s_self->major, s_self->minor, s_self->build);
    }
    static void WINAPI NeverCalled() { s_self->m_calls += "unexpected "; }
    static void WINAPI Ordinal104() { s_self->m_calls += "104 "; }
    static void WINAPI Ordinal106(int argument) { Record("106", argument); }
    static DWORD WINAPI Ordinal132() { return 0xAB00 | s_self->allowsDark; }  // only the low byte counts
    static void WINAPI Ordinal133(HWND, BOOL dark) { Record("133", dark); }
    static HRESULT WINAPI SetAttribute(HWND, DWORD attribute, const BOOL* value, DWORD size) {
        Record("dwm" + std::to_string(attribute), size == sizeof(*value) ? *value : -1);
        return S_OK;
    }

    void* Find(const char* name) const {
        if (!IS_INTRESOURCE(name)) {
            if (!std::strcmp(name, "RtlGetNtVersionNumbers"))
                return reinterpret_cast<void*>(GetVersionNumbers);
            return std::strcmp(name, "DwmSetWindowAttribute") ? nullptr
                                                              : reinterpret_cast<void*>(SetAttribute);
        }
        switch (const auto ordinal = reinterpret_cast<ULONG_PTR>(name);
                ordinals.contains(ordinal) ? ordinal : 0) {
        case 0: return nullptr;
        case 104: return reinterpret_cast<void*>(Ordinal104);
        case 106: return reinterpret_cast<void*>(Ordinal106);
        case 132: return reinterpret_cast<void*>(Ordinal132);
        case 133: return reinterpret_cast<void*>(Ordinal133);
        default: return reinterpret_cast<void*>(NeverCalled);
        }
    }

    static inline DarkWindows* s_self;
    HMODULE m_module;
    std::string m_calls;

    STAND_IN(m_module, GetProcAddress, [this](auto real, HMODULE library, const char* name) {
        void* const found = Find(name);
        return found || IS_INTRESOURCE(name) ? reinterpret_cast<FARPROC>(found) : real(library, name);
    });
    STAND_IN(m_module, GetModuleHandleW, [this](auto real, const wchar_t* name) {
        return lstrcmpW(name, L"dwmapi.dll") != 0 ? real(name) : hasDwm ? m_module : nullptr;
    });
};
