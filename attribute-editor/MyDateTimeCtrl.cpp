#include "attribute-editor/MyDateTimeCtrl.h"

#include <uxtheme.h>

#include <algorithm>
#include <cstdlib>

#include "attribute-editor/DarkMode.h"
#include "attribute-editor/DarkPalette.h"
#include "platform/win32/Canvas.h"
#include "platform/win32/DeviceContext.h"

namespace {

constexpr wchar_t kDarkFontFace[] = L"MS UI Gothic";
constexpr int kFallbackFontTenthsOfPoint = 90;
constexpr int kColorTolerance = 20;
constexpr int kCalendarMargin = 3;

struct CalendarColor {
    int part;
    COLORREF light;
    COLORREF dark;
};

constexpr CalendarColor kCalendarColors[] = {
    {MCSC_TITLEBK, 0x800000, 0x080808},     //
    {MCSC_MONTHBK, 0xA06446, 0x505050},     //
    {MCSC_TEXT, 0x32F0FA, 0xFFFFFF},        //
    {MCSC_TITLETEXT, 0x00FFFF, 0xFFFFFF},   //
    {MCSC_BACKGROUND, 0xF0E1BE, 0x282828},  //
    {MCSC_TRAILINGTEXT, 0xFFC896, 0x808080},
};

UniqueFont CreateDarkFont(HFONT dialogFont) {
    LOGFONTW font{.lfCharSet = DEFAULT_CHARSET};
    if (dialogFont) {
        GetObjectW(dialogFont, sizeof(font), &font);
    } else {
        constexpr int kTenthsOfPointPerInch = 720;
        const int dpi = GetDeviceCaps(ClientDC(nullptr).get(), LOGPIXELSY);
        font.lfHeight = -MulDiv(kFallbackFontTenthsOfPoint, dpi, kTenthsOfPointPerInch);
    }
    std::ranges::copy(kDarkFontFace, font.lfFaceName);
    font.lfQuality = NONANTIALIASED_QUALITY;  // the greys of smoothed edges would escape the recolouring
    return UniqueFont(CreateFontIndirectW(&font));
}

bool IsNear(RGBQUAD a, RGBQUAD b) {
    return std::abs(a.rgbRed - b.rgbRed) < kColorTolerance &&
           std::abs(a.rgbGreen - b.rgbGreen) < kColorTolerance &&
           std::abs(a.rgbBlue - b.rgbBlue) < kColorTolerance;
}

// The pop-up was sized for the themed calendar, and the classic one has other measures.
void FitPopupToCalendar(HWND calendar) {
    RECT rect{};
    MonthCal_GetMinReqRect(calendar, &rect);
    rect.right = std::max<DWORD>(rect.right, MonthCal_GetMaxTodayWidth(calendar));
    InflateRect(&rect, kCalendarMargin, kCalendarMargin);

    // Not GetParent: where the calendar is a pop-up by itself, that would be the dialog.
    const HWND popup = GetAncestor(calendar, GA_ROOT);
    WINDOWINFO info{.cbSize = sizeof(info)};
    GetWindowInfo(popup, &info);
    AdjustWindowRectEx(&rect, info.dwStyle, FALSE, info.dwExStyle);
    const SIZE size = SizeOf(rect);
    SetWindowPos(popup, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
}

}  // namespace

const MessageMap* MyDateTimeCtrl::GetThisMessageMap() {
    static constexpr MessageEntry kEntries[] = {
        OnReflectedNotify<&MyDateTimeCtrl::OnDropDown>(DTN_DROPDOWN),
        OnMessage<&MyDateTimeCtrl::OnPaint>(WM_PAINT),
        OnMessage<&MyDateTimeCtrl::OnChar>(WM_CHAR),
        OnMessage<&MyDateTimeCtrl::OnLButtonDown>(WM_LBUTTONDOWN),
    };
    static constexpr MessageMap kMap{CDateTimeCtrl::GetThisMessageMap, kEntries};
    return &kMap;
}

void MyDateTimeCtrl::OnPaint() {
    if (!g_bDarkMode) {
        Default();
        return;
    }

    const auto dialogFont = [this] {
        return reinterpret_cast<HFONT>(::SendMessageW(GetParent(m_hWnd), WM_GETFONT, 0, 0));
    };
    const auto setFont = [this](HFONT font) {
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    };

    const UniqueFont darkFont = CreateDarkFont(dialogFont());
    setFont(darkFont.get());
    Default();
    RecolorDarkControl(m_hWnd, ClientDC(m_hWnd).get());
    setFont(dialogFont());

    // The recoloured picture covers the check box and the spin buttons where those are windows of their own.
    for (HWND child = GetWindow(m_hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        InvalidateRect(child, nullptr, TRUE);
}

// An empty picker may collect digits unseen, and check itself for them when it loses the focus.
void MyDateTimeCtrl::OnChar(UINT character, LPARAM) {
    const bool digit = character >= L'0' && character <= L'9';
    if (!digit || HasValue()) Default();
}

// The click that closes the calendar may leave the focus on it, hidden, where no key reaches the dialog.
void MyDateTimeCtrl::OnLButtonDown() {
    Default();
    const HWND calendar = DateTime_GetMonthCal(m_hWnd);
    if (calendar && GetFocus() == calendar && !IsWindowVisible(calendar)) SetFocus(m_hWnd);
}

void MyDateTimeCtrl::OnDropDown(NMHDR*, LRESULT* result) {
    const HWND calendar = DateTime_GetMonthCal(m_hWnd);
    SetWindowTheme(calendar, L"", L"");  // a themed calendar ignores the colours

    const bool dark = g_bDarkMode;
    for (const CalendarColor& color : kCalendarColors)
        SendMessage(DTM_SETMCCOLOR, color.part, dark ? color.dark : color.light);

    FitPopupToCalendar(calendar);
    *result = 0;
}

void RecolorDarkControl(HWND window, HDC dc) {
    if (!(GetWindowLongW(window, GWL_STYLE) & (WS_VISIBLE | WS_DISABLED))) return;

    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(HWND_DESKTOP, window, reinterpret_cast<POINT*>(&rect), 2);
    Canvas canvas(dc, SizeOf(rect));
    if (!canvas) return;

    // A control may print its text and no background. On a new, black bitmap that would end up white on
    // white.
    const RGBQUAD background = ToPixel(GetSysColor(COLOR_WINDOW));
    const RGBQUAD foreground = ToPixel(GetSysColor(COLOR_WINDOWTEXT));
    std::ranges::fill(canvas.Pixels(), background);
    SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(canvas.Dc()),
                 PRF_NONCLIENT | PRF_CLIENT | PRF_CHILDREN);

    for (RGBQUAD& pixel : canvas.Pixels()) {
        if (IsNear(pixel, background))
            pixel = ToPixel(kDarkField);
        else if (IsNear(pixel, foreground))
            pixel = ToPixel(kDarkText);
    }
    canvas.CopyTo(dc, {rect.left, rect.top});
}
