// 32-bit top-down bitmaps whose pixels can be both drawn with GDI and changed directly.
#pragma once

#include <span>

#include "platform/win32/Handles.h"

struct DibSection {
    UniqueBitmap bitmap;  // empty on failure
    std::span<RGBQUAD> pixels;
};

DibSection CreateDib(SIZE size);

inline SIZE SizeOf(const RECT& rect) {
    return {rect.right - rect.left, rect.bottom - rect.top};
}

constexpr RGBQUAD ToPixel(COLORREF color) {
    return {.rgbBlue = static_cast<BYTE>(color >> 16),
            .rgbGreen = static_cast<BYTE>(color >> 8),
            .rgbRed = static_cast<BYTE>(color)};
}

// An off-screen drawing surface. It converts to false when it could not be made.
class Canvas {
public:
    Canvas(HDC target, SIZE size);

    explicit operator bool() const { return m_dib.bitmap && m_dc; }
    HDC Dc() const { return m_dc.get(); }
    RECT Bounds() const { return {0, 0, m_size.cx, m_size.cy}; }

    // Row after row, with all drawing so far in them.
    std::span<RGBQUAD> Pixels();

    void CopyTo(HDC target, POINT position) const;

private:
    SIZE m_size;
    DibSection m_dib;
    UniqueMemoryDC m_dc;  // deleted first: a bitmap cannot be deleted while it is selected
};
