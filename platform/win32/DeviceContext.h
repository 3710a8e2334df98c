// Device contexts borrowed from a window for the length of a scope.
#pragma once

#include <windows.h>

#include "platform/win32/Scope.h"

class ClientDC : NonCopyable {
public:
    explicit ClientDC(HWND window) : m_window(window), m_dc(GetDC(window)) {}
    ~ClientDC() { ReleaseDC(m_window, m_dc); }

    HDC get() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

class PaintDC : NonCopyable {
public:
    explicit PaintDC(HWND window) : m_window(window) { BeginPaint(window, &m_paint); }
    ~PaintDC() { EndPaint(m_window, &m_paint); }

    HDC get() const { return m_paint.hdc; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

// Keeps a GDI object selected into a device context.
class [[nodiscard]] Selection : NonCopyable {
public:
    Selection(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(object ? SelectObject(dc, object) : nullptr) {}
    ~Selection() {
        if (m_previous) SelectObject(m_dc, m_previous);
    }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};
