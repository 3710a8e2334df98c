// The owner of one reference to a COM object.
#pragma once

#include <windows.h>

#include <unknwn.h>

#include <utility>

template <class Interface>
class ComPtr {
public:
    constexpr ComPtr() = default;
    ComPtr(ComPtr&& other) noexcept : m_object(other.release()) {}
    ComPtr& operator=(ComPtr&& other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }
    ~ComPtr() { reset(); }

    explicit operator bool() const { return m_object != nullptr; }
    Interface* operator->() const { return m_object; }
    Interface* get() const { return m_object; }
    Interface* release() { return std::exchange(m_object, nullptr); }
    void reset() {
        if (Interface* object = release()) object->Release();
    }

    // Where a call may store a new reference.
    Interface** put() {
        reset();
        return &m_object;
    }

private:
    Interface* m_object = nullptr;
};
