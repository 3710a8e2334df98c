// Replaces one entry of a module's import table for a scope: for effects that Wine cannot show, and for
// failures that cannot be provoked.
#pragma once

#include <windows.h>

#include <functional>

#include "platform/win32/Scope.h"

// Gives the previous entry. Throws when the module does not import the function.
void* SwapImport(HMODULE module, const char* function, void* replacement);

// `Tag` keeps stand-ins for functions of the same type apart.
template <class Tag, class Function>
class StandIn;

#define DEFINE_STAND_IN(CONVENTION)                                                                      \
    template <class Tag, class Result, class... Arguments>                                               \
    class StandIn<Tag, Result(CONVENTION*)(Arguments...)> : NonCopyable {                                \
    public:                                                                                              \
        using Pointer = Result(CONVENTION*)(Arguments...);                                               \
        StandIn(HMODULE module, const char* name, std::function<Result(Pointer, Arguments...)> action)   \
            : m_module(module), m_name(name), m_action(std::move(action)) {                              \
            s_self = this;                                                                               \
            m_real = reinterpret_cast<Pointer>(SwapImport(module, name, reinterpret_cast<void*>(Call))); \
        }                                                                                                \
        ~StandIn() { SwapImport(m_module, m_name, reinterpret_cast<void*>(m_real)); }                    \
                                                                                                         \
    private:                                                                                             \
        static Result CONVENTION Call(Arguments... arguments) {                                          \
            return s_self->m_action(s_self->m_real, arguments...);                                       \
        }                                                                                                \
        static inline StandIn* s_self;                                                                   \
        HMODULE m_module;                                                                                \
        const char* m_name;                                                                              \
        std::function<Result(Pointer, Arguments...)> m_action;                                           \
        Pointer m_real;                                                                                  \
    };

DEFINE_STAND_IN(WINAPI)
#ifdef __i386__
DEFINE_STAND_IN(__cdecl)
#endif

#define STAND_IN_AS(name, module, function, ...)         \
    struct name##Tag;                                    \
    const StandIn<name##Tag, decltype(&function)> name { \
        module, #function, __VA_ARGS__                   \
    }
#define STAND_IN_AT(line, ...) STAND_IN_NUMBERED(line, __VA_ARGS__)
#define STAND_IN_NUMBERED(line, ...) STAND_IN_AS(standIn##line, __VA_ARGS__)

// STAND_IN(module, CloseHandle, [](auto real, HANDLE handle) { ... }): the action gets the real function
// first.
#define STAND_IN(...) STAND_IN_AT(__LINE__, __VA_ARGS__)
