// Message maps: constant tables that lead from a window message to a member function.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <type_traits>

#include "platform/win32/Scope.h"

class CWnd;

using CPoint = POINT;

// A device context that belongs to the sender of a message.
struct CDC {
    HDC m_hDC;
};

// The one map entry for WM_CTLCOLORMSGBOX to WM_CTLCOLORSTATIC.
inline constexpr UINT WM_CTLCOLOR = 0x0019;

// The key under which a control sees a WM_NOTIFY that it sent to its parent.
inline constexpr UINT kReflectedNotify = 0x10000 + WM_NOTIFY;

struct Message {
    UINT id;
    WPARAM wParam;
    LPARAM lParam;
};

struct MessageKey {
    UINT message;
    UINT code = 0;
    UINT control = 0;

    bool operator==(const MessageKey&) const = default;
};

class CCmdTarget;

struct MessageEntry {
    MessageKey key;
    LRESULT (*invoke)(CCmdTarget&, const Message&);
};

struct MessageMap {
    const MessageMap* (*base)();
    std::span<const MessageEntry> entries;
};

struct CRuntimeClass {
    const char* name;
    const CRuntimeClass* base;
};

#define DECLARE_DYNAMIC(Class, Base)                                            \
    static constexpr CRuntimeClass kRuntimeClass{#Class, &Base::kRuntimeClass}; \
    const CRuntimeClass* GetRuntimeClass() const override {                     \
        return &kRuntimeClass;                                                  \
    }

#define DECLARE_MESSAGE_MAP()                          \
    static const MessageMap* GetThisMessageMap();      \
    const MessageMap* GetMessageMap() const override { \
        return GetThisMessageMap();                    \
    }

class CCmdTarget : NonCopyable {
public:
    static constexpr CRuntimeClass kRuntimeClass{"CCmdTarget", nullptr};
    virtual const CRuntimeClass* GetRuntimeClass() const { return &kRuntimeClass; }
    virtual ~CCmdTarget() = default;

protected:
    static const MessageMap* GetThisMessageMap() { return nullptr; }
    virtual const MessageMap* GetMessageMap() const { return nullptr; }

    // Runs the handler of the most derived class that has one for the key.
    std::optional<LRESULT> Dispatch(const MessageKey& key, const Message& message) {
        for (const MessageMap* map = GetMessageMap(); map; map = map->base())
            for (const MessageEntry& entry : map->entries)
                if (entry.key == key) return entry.invoke(*this, message);
        return std::nullopt;
    }
};

// A handler's signature decides how the message's parameters are unpacked for it.
namespace handlers {

template <class T>
LRESULT Call(CCmdTarget& target, void (T::*handler)(), const Message&) {
    (static_cast<T&>(target).*handler)();
    return 0;
}

template <class T>
LRESULT Call(CCmdTarget& target, LRESULT (T::*handler)(), const Message&) {
    return (static_cast<T&>(target).*handler)();
}

template <class T>
LRESULT Call(CCmdTarget& target, LRESULT (T::*handler)(CPoint), const Message& message) {
    const POINTS point = MAKEPOINTS(message.lParam);
    return (static_cast<T&>(target).*handler)({point.x, point.y});
}

template <class T>
LRESULT Call(CCmdTarget& target, void (T::*handler)(HDC), const Message& message) {
    (static_cast<T&>(target).*handler)(reinterpret_cast<HDC>(message.wParam));
    return 0;
}

template <class T, class Second>
LRESULT Call(CCmdTarget& target, void (T::*handler)(UINT, Second), const Message& message) {
    (static_cast<T&>(target).*handler)(static_cast<UINT>(message.wParam),
                                       reinterpret_cast<Second>(message.lParam));
    return 0;
}

template <class T>
LRESULT Call(CCmdTarget& target, void (T::*handler)(NMHDR*, LRESULT*), const Message& message) {
    LRESULT result = 0;
    (static_cast<T&>(target).*handler)(reinterpret_cast<NMHDR*>(message.lParam), &result);
    return result;
}

template <class T>
LRESULT Call(CCmdTarget& target, HBRUSH (T::*handler)(CDC*, CWnd*, UINT), const Message& message) {
    CDC dc{reinterpret_cast<HDC>(message.wParam)};
    return reinterpret_cast<LRESULT>((static_cast<T&>(target).*handler)(
        &dc, T::FromHandle(reinterpret_cast<HWND>(message.lParam)), message.id - WM_CTLCOLORMSGBOX));
}

template <auto Handler>
LRESULT Invoke(CCmdTarget& target, const Message& message) {
    return Call(target, Handler, message);
}

}  // namespace handlers

template <auto Handler>
constexpr MessageEntry OnMessage(UINT message) {
    return {{message}, handlers::Invoke<Handler>};
}

template <auto Handler>
constexpr MessageEntry OnClicked(UINT control) {
    return {{WM_COMMAND, BN_CLICKED, control}, handlers::Invoke<Handler>};
}

template <auto Handler>
constexpr MessageEntry OnReflectedNotify(UINT code) {
    return {{kReflectedNotify, code}, handlers::Invoke<Handler>};
}
