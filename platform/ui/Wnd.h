// A window as an object: it subclasses the window and routes its messages through the message maps.
#pragma once

#include "platform/ui/MessageMap.h"
#include "platform/ui/String.h"

struct CDataExchange;

class CWnd : public CCmdTarget {
public:
    DECLARE_DYNAMIC(CWnd, CCmdTarget)

    class Temporary;

    CWnd() = default;
    ~CWnd() override;

    // A CWnd* for any window, null for none, that is valid to the end of the full expression.
    static Temporary FromHandle(HWND window);

    // From now until the window is destroyed, its messages pass through this object. Throws on failure.
    void SubclassWindow(HWND window);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    template <class T>
    LRESULT SendMessage(UINT message, WPARAM wParam, T* lParam) const {
        return SendMessage(message, wParam, reinterpret_cast<LPARAM>(lParam));
    }
    void SendMessageToDescendants(UINT message) const;

    CString GetWindowText() const;
    void SetWindowText(const CString& text) { ::SetWindowTextW(m_hWnd, text.c_str()); }
    DWORD GetStyle() const { return ::GetWindowLongW(m_hWnd, GWL_STYLE); }
    void ModifyStyle(DWORD remove, DWORD add);
    RECT GetClientRect() const;
    HFONT GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }
    void ShowWindow(int command) { ::ShowWindow(m_hWnd, command); }
    void EnableWindow(bool enable) { ::EnableWindow(m_hWnd, enable); }
    void Invalidate(bool erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }

    // Over the owner, and inside the work area of the owner's monitor.
    void CenterWindow();

    int MessageBox(const wchar_t* text, const wchar_t* caption, UINT type) {
        return ::MessageBoxW(m_hWnd, text, caption, type);
    }

    // Copies values out of the controls (TRUE) or into them. A failure to read them is reported to the
    // user and gives false; a failure to fill them throws.
    bool UpdateData(BOOL saveAndValidate);

    HWND m_hWnd = nullptr;

protected:
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void DoDataExchange(CDataExchange*) {}
    virtual void OnSubclassed() {}

    // What the window itself does with the message being handled.
    LRESULT Default();

    void OnDestroy() { Default(); }
    void OnSettingChange(UINT, LPCTSTR) { Default(); }

private:
    static LRESULT CALLBACK SubclassProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR) noexcept;
    static CWnd* FromHandlePermanent(HWND window);
    void Detach();

    Message m_currentMessage{};
    bool m_subclassed = false;
};

class CWnd::Temporary {
public:
    explicit Temporary(HWND window) { m_window.m_hWnd = window; }
    operator CWnd*() { return m_window.m_hWnd ? &m_window : nullptr; }

private:
    CWnd m_window;
};

inline CWnd::Temporary CWnd::FromHandle(HWND window) {
    return Temporary(window);
}
