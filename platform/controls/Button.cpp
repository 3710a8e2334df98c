#include "platform/controls/Button.h"

#include "platform/controls/ColorManager.h"
#include "platform/win32/DeviceContext.h"

namespace {

const CXTPButtonTheme& ThemeFor(XTPButtonTheme theme) {
    static constexpr CXTPButtonTheme kDefault;
    static constexpr CXTPButtonOfficeXPTheme kOfficeXP;
    return theme == XTPButtonTheme::OfficeXP ? kOfficeXP : kDefault;
}

ButtonKind KindOf(DWORD style) {
    switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: return ButtonKind::CheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return ButtonKind::Radio;
    default: return ButtonKind::Push;
    }
}

}  // namespace

const MessageMap* CXTPButton::GetThisMessageMap() {
    static constexpr MessageEntry kEntries[] = {
        OnMessage<&CXTPButton::OnPaint>(WM_PAINT),
        OnMessage<&CXTPButton::OnPrintClient>(WM_PRINTCLIENT),
        OnMessage<&CXTPButton::OnEraseBackground>(WM_ERASEBKGND),
        OnMessage<&CXTPButton::OnMouseMove>(WM_MOUSEMOVE),
        OnMessage<&CXTPButton::OnMouseLeave>(WM_MOUSELEAVE),
        OnMessage<&CXTPButton::OnSysColorChange>(WM_SYSCOLORCHANGE),
        OnMessage<&CXTPButton::OnStateChanged>(BM_SETCHECK),
        OnMessage<&CXTPButton::OnStateChanged>(BM_SETSTATE),
        OnMessage<&CXTPButton::OnStateChanged>(BM_SETSTYLE),
        OnMessage<&CXTPButton::OnLookChanged>(WM_ENABLE),
        OnMessage<&CXTPButton::OnLookChanged>(WM_SETFOCUS),
        OnMessage<&CXTPButton::OnLookChanged>(WM_KILLFOCUS),
        OnMessage<&CXTPButton::OnStateChanged>(WM_SETTEXT),
        OnMessage<&CXTPButton::OnStateChanged>(WM_UPDATEUISTATE),
    };
    static constexpr MessageMap kMap{CButton::GetThisMessageMap, kEntries};
    return &kMap;
}

void CXTPButton::SetTheme(XTPButtonTheme theme) {
    m_theme = theme;
    Invalidate(false);
}

void CXTPButton::SetIcon(SIZE size, UniqueIcon icon) {
    m_iconSize = size;
    m_icon = std::move(icon);
    Invalidate(false);
}

COLORREF CXTPButton::GetButtonFaceColor() {
    return CXTPColorManager::LookupColor(COLOR_BTNFACE);
}

COLORREF CXTPButton::GetButtonTextColor() {
    return CXTPColorManager::LookupColor(COLOR_BTNTEXT);
}

void CXTPButton::OnPaint() {
    const PaintDC dc(m_hWnd);
    OnPrintClient(dc.get());
}

void CXTPButton::OnPrintClient(HDC dc) {
    Canvas canvas(dc, SizeOf(GetClientRect()));
    if (!canvas) return;

    // On the stack: painting must not fail when memory runs out, as reporting that would paint again.
    wchar_t text[256] = L"";
    ::GetWindowTextW(m_hWnd, text, ARRAYSIZE(text));

    DrawButtonBackground(canvas.Dc());
    const Selection font(canvas.Dc(), GetFont());
    ThemeFor(m_theme).Draw(canvas, CurrentLook(text));
    canvas.CopyTo(dc, {0, 0});
}

// The Button window draws each change at once, in its own look and outside WM_PAINT. Paint over that.
LRESULT CXTPButton::OnLookChanged() {
    const ScopeExit repaint([this] { Repaint(); });
    return Default();
}

// Where the focus is not concerned, that drawing can be switched off, so that it never flashes up.
LRESULT CXTPButton::OnStateChanged() {
    if (!(GetStyle() & WS_VISIBLE)) return Default();  // switching it on again would show the button
    SendMessage(WM_SETREDRAW, FALSE);
    const LRESULT result = Default();
    SendMessage(WM_SETREDRAW, TRUE);
    Repaint();
    return result;
}

void CXTPButton::Repaint() {
    Invalidate(false);
    UpdateWindow();
}

LRESULT CXTPButton::OnMouseMove(CPoint point) {
    TRACKMOUSEEVENT tracking{.cbSize = sizeof(tracking), .dwFlags = TME_LEAVE, .hwndTrack = m_hWnd};
    TrackMouseEvent(&tracking);
    const RECT client = GetClientRect();
    SetHot(PtInRect(&client, point));
    return Default();
}

LRESULT CXTPButton::OnMouseLeave() {
    SetHot(false);
    return Default();
}

void CXTPButton::OnSysColorChange() {
    Invalidate(false);
    SendMessageToDescendants(WM_SYSCOLORCHANGE);
}

void CXTPButton::SetHot(bool hot) {
    if (std::exchange(m_hot, hot) != hot) Invalidate(false);
}

void CXTPButton::DrawButtonBackground(HDC dc) {
    const RECT client = GetClientRect();
    const LRESULT brush = ::SendMessageW(GetParent(m_hWnd), WM_CTLCOLORBTN, reinterpret_cast<WPARAM>(dc),
                                         reinterpret_cast<LPARAM>(m_hWnd));
    if (brush)
        FillRect(dc, &client, reinterpret_cast<HBRUSH>(brush));
    else
        FillSolid(dc, client, GetButtonFaceColor());
}

ButtonLook CXTPButton::CurrentLook(const wchar_t* text) const {
    const DWORD style = GetStyle();
    const LRESULT state = SendMessage(BM_GETSTATE);
    const LRESULT cues = SendMessage(WM_QUERYUISTATE);
    const bool enabled = !(style & WS_DISABLED);
    return {.kind = KindOf(style),
            .text = text,
            .icon = m_icon.get(),
            .iconSize = m_iconSize,
            .faceColor = GetButtonFaceColor(),
            .textColor = enabled ? GetButtonTextColor() : CXTPColorManager::LookupColor(XPCOLOR_DISABLED),
            .check = GetCheck(),
            .enabled = enabled,
            .hot = enabled && m_hot,
            .pressed = enabled && (state & BST_PUSHED),
            .isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON,
            .flat = m_flat,
            .showFocus = (state & BST_FOCUS) && !(cues & UISF_HIDEFOCUS),
            .showMnemonic = !(cues & UISF_HIDEACCEL)};
}
