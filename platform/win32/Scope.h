// Guards that undo something when a scope ends, whichever way it ends.
#pragma once

#include <type_traits>
#include <utility>

class NonCopyable {
protected:
    constexpr NonCopyable() = default;
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;
};

template <class Action>
class [[nodiscard]] ScopeExit : NonCopyable {
public:
    explicit ScopeExit(Action action) : m_action(std::move(action)) {}
    ~ScopeExit() {
        if (m_armed) m_action();
    }

    void Dismiss() { m_armed = false; }

private:
    Action m_action;
    bool m_armed = true;
};

// Gives a variable another value for the length of a scope.
template <class T>
class [[nodiscard]] ScopedValue : NonCopyable {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : m_variable(variable), m_previous(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { m_variable = std::move(m_previous); }

private:
    T& m_variable;
    T m_previous;
};
