#include "platform/win32/Canvas.h"

DibSection CreateDib(SIZE size) {
    const BITMAPINFO info{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                        .biWidth = size.cx,
                                        .biHeight = -size.cy,
                                        .biPlanes = 1,
                                        .biBitCount = 32,
                                        .biCompression = BI_RGB}};
    void* bits = nullptr;
    UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) return {};
    return {std::move(bitmap), {static_cast<RGBQUAD*>(bits), static_cast<size_t>(size.cx) * size.cy}};
}

Canvas::Canvas(HDC target, SIZE size)
    : m_size(size), m_dib(CreateDib(size)), m_dc(CreateCompatibleDC(target)) {
    if (*this) SelectObject(Dc(), m_dib.bitmap.get());
}

std::span<RGBQUAD> Canvas::Pixels() {
    GdiFlush();
    return m_dib.pixels;
}

void Canvas::CopyTo(HDC target, POINT position) const {
    BitBlt(target, position.x, position.y, m_size.cx, m_size.cy, Dc(), 0, 0, SRCCOPY);
}
