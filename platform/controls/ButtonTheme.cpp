#include "platform/controls/ButtonTheme.h"

#include <algorithm>
#include <cmath>

#include "platform/controls/ColorManager.h"

namespace {

// Lengths beside a line of text of this height, which is Segoe UI at 96 DPI.
constexpr int kUsualTextHeight = 15;
constexpr int kGlyphSize = 13;
constexpr int kGlyphGap = 4;

struct Point {
    float x, y;
};

// The check mark, in fractions of its box.
constexpr Point kCheckMark[] = {{0.26f, 0.52f}, {0.43f, 0.70f}, {0.75f, 0.31f}};

COLORREF Color(UINT index) {
    return CXTPColorManager::LookupColor(index);
}

// By the font, which follows the window's monitor. A device context knows only the system's DPI.
int Scaled(HDC dc, int length) {
    TEXTMETRICW text{.tmHeight = kUsualTextHeight};
    GetTextMetricsW(dc, &text);
    return MulDiv(length, text.tmHeight, kUsualTextHeight);
}

RECT Inset(RECT rect, int margin) {
    InflateRect(&rect, -margin, -margin);
    return rect;
}

COLORREF FillColor(const ButtonLook& look, COLORREF atRest) {
    if (!look.enabled) return look.faceColor;
    if (look.pressed) return Color(XPCOLOR_PRESSED_FACE);
    return look.hot ? Color(XPCOLOR_HOT_FACE) : atRest;
}

COLORREF BorderColor(const ButtonLook& look) {
    if (!look.enabled) return Color(XPCOLOR_DISABLED);
    return Color(look.hot || look.pressed || look.isDefault ? XPCOLOR_HOT_BORDER : XPCOLOR_FRAME);
}

void FillFramed(HDC dc, const RECT& rect, COLORREF border, COLORREF fill) {
    FillSolid(dc, rect, border);
    FillSolid(dc, Inset(rect, 1), fill);
}

// Paints all points within `radius` of the line from `a` to `b`, with the smooth edge that GDI lacks.
void Stroke(Canvas& canvas, Point a, Point b, float radius, COLORREF color) {
    const SIZE size = SizeOf(canvas.Bounds());
    const std::span<RGBQUAD> pixels = canvas.Pixels();
    const Point line{b.x - a.x, b.y - a.y};
    const float lengthSquared = std::max(line.x * line.x + line.y * line.y, 1e-6f);
    const LONG columns = std::min(size.cx, static_cast<LONG>(std::max(a.x, b.x) + radius) + 2);

    for (LONG y = 0; y < size.cy; ++y) {
        for (LONG x = 0; x < columns; ++x) {
            const Point p{static_cast<float>(x) + 0.5f - a.x, static_cast<float>(y) + 0.5f - a.y};
            const float along = std::clamp((p.x * line.x + p.y * line.y) / lengthSquared, 0.0f, 1.0f);
            const float distance = std::hypot(p.x - along * line.x, p.y - along * line.y);
            const float coverage = std::clamp(radius + 0.5f - distance, 0.0f, 1.0f);
            RGBQUAD& pixel = pixels[y * size.cx + x];
            pixel = ToPixel(Blend(color, RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue), coverage));
        }
    }
}

Point Within(const RECT& box, Point fraction) {
    const auto side = static_cast<float>(box.right - box.left);
    return {static_cast<float>(box.left) + fraction.x * side,
            static_cast<float>(box.top) + fraction.y * side};
}

void DrawCheckBox(Canvas& canvas, const RECT& box, const ButtonLook& look) {
    const int side = box.right - box.left;
    FillFramed(canvas.Dc(), box, BorderColor(look), FillColor(look, Color(COLOR_WINDOW)));
    if (look.check == BST_INDETERMINATE) FillSolid(canvas.Dc(), Inset(box, side / 4), look.textColor);
    if (look.check != BST_CHECKED) return;
    for (size_t i = 1; i < std::size(kCheckMark); ++i)
        Stroke(canvas, Within(box, kCheckMark[i - 1]), Within(box, kCheckMark[i]),
               static_cast<float>(side) * 0.07f, look.textColor);
}

void DrawRadio(Canvas& canvas, const RECT& box, const ButtonLook& look) {
    const Point center = Within(box, {0.5f, 0.5f});
    const float radius = static_cast<float>(box.right - box.left) / 2;
    Stroke(canvas, center, center, radius, BorderColor(look));
    Stroke(canvas, center, center, radius - 1, FillColor(look, Color(COLOR_WINDOW)));
    if (look.check == BST_CHECKED) Stroke(canvas, center, center, radius * 0.48f, look.textColor);
}

void DrawLabel(HDC dc, RECT area, UINT alignment, const ButtonLook& look) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, look.textColor);
    DrawTextW(dc, look.text, -1, &area,
              alignment | DT_SINGLELINE | DT_VCENTER | (look.showMnemonic ? 0 : DT_HIDEPREFIX));
}

void DrawFocus(HDC dc, const RECT& rect) {
    // The dots invert what lies under them, but only with these two colours.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    DrawFocusRect(dc, &rect);
}

void DrawOption(Canvas& canvas, const ButtonLook& look) {
    const HDC dc = canvas.Dc();
    const RECT bounds = canvas.Bounds();
    const int side = Scaled(dc, kGlyphSize);
    const int top = (bounds.bottom - side) / 2;
    (look.kind == ButtonKind::Radio ? DrawRadio : DrawCheckBox)(canvas, {0, top, side, top + side}, look);

    RECT label = bounds;
    label.left = side + Scaled(dc, kGlyphGap);
    DrawLabel(dc, label, DT_LEFT, look);
    if (!look.showFocus) return;

    DrawTextW(dc, look.text, -1, &label, DT_SINGLELINE | DT_CALCRECT);
    DrawFocus(dc, {label.left - 2, bounds.top, std::min(label.right + 2, bounds.right), bounds.bottom});
}

void DrawPushContent(HDC dc, const RECT& bounds, const ButtonLook& look) {
    RECT area = bounds;
    if (look.pressed) OffsetRect(&area, 1, 1);
    if (look.icon) {
        const auto [width, height] = look.iconSize;
        DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(look.icon), 0,
                   (area.left + area.right - width) / 2, (area.top + area.bottom - height) / 2, width, height,
                   DST_ICON | (look.enabled ? DSS_NORMAL : DSS_DISABLED));
    }
    DrawLabel(dc, area, DT_CENTER, look);
    if (look.showFocus) DrawFocus(dc, Inset(bounds, 2));
}

}  // namespace

void CXTPButtonTheme::Draw(Canvas& canvas, const ButtonLook& look) const {
    if (look.kind != ButtonKind::Push) return DrawOption(canvas, look);

    if (!look.flat || look.hot || look.pressed) DrawPushFrame(canvas.Dc(), canvas.Bounds(), look);
    DrawPushContent(canvas.Dc(), canvas.Bounds(), look);
}

void CXTPButtonTheme::DrawPushFrame(HDC dc, const RECT& bounds, const ButtonLook& look) const {
    FillSolid(dc, bounds, Color(look.pressed ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW));
    FillSolid(dc, {bounds.left, bounds.top, bounds.right - 1, bounds.bottom - 1},
              Color(look.pressed ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT));
    FillSolid(dc, Inset(bounds, 1), look.faceColor);
}

void CXTPButtonOfficeXPTheme::DrawPushFrame(HDC dc, const RECT& bounds, const ButtonLook& look) const {
    FillFramed(dc, bounds, BorderColor(look), FillColor(look, look.faceColor));
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
    SetDCBrushColor(dc, color);
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}
