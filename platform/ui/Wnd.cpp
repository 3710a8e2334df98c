#include "platform/ui/Wnd.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/ui/App.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Exception.h"
#include "platform/win32/Canvas.h"

namespace {

// Leads from a window to its object. GetWindowSubclass would do, but version 5 of the common controls
// does not export it by name.
constexpr wchar_t kObjectProperty[] = L"CWnd.Object";

MessageKey KeyOf(const Message& message) {
    if (message.id == WM_COMMAND) return {WM_COMMAND, HIWORD(message.wParam), LOWORD(message.wParam)};
    if (message.id >= WM_CTLCOLORMSGBOX && message.id <= WM_CTLCOLORSTATIC) return {WM_CTLCOLOR};
    return {message.id};
}

}  // namespace

CWnd::~CWnd() {
    if (m_subclassed) Detach();
}

void CWnd::SubclassWindow(HWND window) {
    m_hWnd = window;
    m_subclassed = true;
    if (!SetPropW(window, kObjectProperty, this) ||
        !SetWindowSubclass(window, SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this))) {
        Detach();
        throw CMemoryException();
    }
    OnSubclassed();
}

void CWnd::Detach() {
    RemoveWindowSubclass(m_hWnd, SubclassProc, 0);
    RemovePropW(m_hWnd, kObjectProperty);
    m_hWnd = nullptr;
    m_subclassed = false;
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
    return static_cast<CWnd*>(GetPropW(window, kObjectProperty));
}

LRESULT CALLBACK CWnd::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR object) noexcept {
    CWnd& self = *reinterpret_cast<CWnd*>(object);
    const ScopedValue currentWindow(AfxGetModuleState().currentWindow, window);
    const ScopedValue currentMessage(self.m_currentMessage, {message, wParam, lParam});
    const ScopeExit detachAtTheEnd([&] {
        if (message == WM_NCDESTROY) self.Detach();
    });
    try {
        return self.WindowProc(message, wParam, lParam);
    } catch (...) {
        AfxProcessWndProcException();
        return 0;
    }
}

LRESULT CWnd::WindowProc(UINT id, WPARAM wParam, LPARAM lParam) {
    const Message message{id, wParam, lParam};
    if (id == WM_NOTIFY && lParam) {
        const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
        if (CWnd* control = FromHandlePermanent(header.hwndFrom))
            if (const auto result = control->Dispatch({kReflectedNotify, header.code}, message))
                return *result;
    }
    const auto result = Dispatch(KeyOf(message), message);
    return result ? *result : Default();
}

LRESULT CWnd::Default() {
    return DefSubclassProc(m_hWnd, m_currentMessage.id, m_currentMessage.wParam, m_currentMessage.lParam);
}

void CWnd::SendMessageToDescendants(UINT message) const {
    struct Sender {
        static BOOL CALLBACK Send(HWND descendant, LPARAM id) {
            ::SendMessageW(descendant, static_cast<UINT>(id), 0, 0);
            return TRUE;
        }
    };
    EnumChildWindows(m_hWnd, Sender::Send, message);
}

CString CWnd::GetWindowText() const {
    CString text(GetWindowTextLengthW(m_hWnd), L'\0');
    text.resize(::GetWindowTextW(m_hWnd, text.data(), static_cast<int>(text.size() + 1)));
    return text;
}

void CWnd::ModifyStyle(DWORD remove, DWORD add) {
    SetWindowLongW(m_hWnd, GWL_STYLE, (GetStyle() & ~remove) | add);
}

RECT CWnd::GetClientRect() const {
    RECT rect{};
    ::GetClientRect(m_hWnd, &rect);
    return rect;
}

void CWnd::CenterWindow() {
    const HWND owner = GetWindow(m_hWnd, GW_OWNER);
    MONITORINFO monitor{.cbSize = sizeof(monitor)};
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;

    RECT around = work;
    if (owner && IsWindowVisible(owner) && !IsIconic(owner)) GetWindowRect(owner, &around);
    RECT own{};
    GetWindowRect(m_hWnd, &own);
    const SIZE size = SizeOf(own);

    const LONG x = std::min((around.left + around.right - size.cx) / 2, work.right - size.cx);
    const LONG y = std::min((around.top + around.bottom - size.cy) / 2, work.bottom - size.cy);
    SetWindowPos(m_hWnd, nullptr, std::max(x, work.left), std::max(y, work.top), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CWnd::UpdateData(BOOL saveAndValidate) try {
    CDataExchange exchange{m_hWnd, saveAndValidate != FALSE};
    DoDataExchange(&exchange);
    return true;
} catch (...) {
    if (!saveAndValidate) throw;
    AfxProcessWndProcException();
    return false;
}
