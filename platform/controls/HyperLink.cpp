#include "platform/controls/HyperLink.h"

#include <shellapi.h>

#include "platform/controls/ColorManager.h"
#include "platform/ui/App.h"
#include "platform/ui/Exception.h"
#include "platform/win32/DeviceContext.h"

namespace {

COLORREF LinkColor() {
    const COLORREF face = CXTPColorManager::LookupColor(COLOR_BTNFACE);
    const bool onDark = GetRValue(face) + GetGValue(face) + GetBValue(face) < 3 * 128;
    return onDark ? RGB(128, 192, 255) : RGB(0, 80, 200);
}

UniqueFont Underlined(HFONT font) {
    LOGFONTW description{};
    GetObjectW(font ? font : GetStockObject(DEFAULT_GUI_FONT), sizeof(description), &description);
    description.lfUnderline = TRUE;
    return UniqueFont(CreateFontIndirectW(&description));
}

}  // namespace

const MessageMap* CXTHyperLink::GetThisMessageMap() {
    static constexpr MessageEntry kEntries[] = {
        OnMessage<&CXTHyperLink::OnPaint>(WM_PAINT),
        OnMessage<&CXTHyperLink::OnPrintClient>(WM_PRINTCLIENT),
        OnMessage<&CXTHyperLink::OnLButtonDown>(WM_LBUTTONDOWN),
        OnMessage<&CXTHyperLink::OnSetCursor>(WM_SETCURSOR),
    };
    static constexpr MessageMap kMap{CWnd::GetThisMessageMap, kEntries};
    return &kMap;
}

void CXTHyperLink::OnSubclassed() {
    ModifyStyle(0, SS_NOTIFY);  // without it, a static control lets the mouse through to its parent
}

void CXTHyperLink::SetURL(CString url) {
    m_url = std::move(url);
    if (m_tooltip.Create(this, TTS_NOPREFIX)) m_tooltip.AddTool(*this, m_url.c_str());
}

void CXTHyperLink::OnPaint() {
    const PaintDC dc(m_hWnd);
    OnPrintClient(dc.get());
}

void CXTHyperLink::OnPrintClient(HDC dc) {
    const RECT client = GetClientRect();
    const LRESULT brush = ::SendMessageW(GetParent(m_hWnd), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                         reinterpret_cast<LPARAM>(m_hWnd));
    if (brush) FillRect(dc, &client, reinterpret_cast<HBRUSH>(brush));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, LinkColor());
    DrawLinkText(dc, 0);
}

LRESULT CXTHyperLink::OnLButtonDown(CPoint point) {
    if (IsOnText(point)) OpenURL();
    return Default();
}

LRESULT CXTHyperLink::OnSetCursor() {
    CPoint point{};
    if (!GetCursorPos(&point) || !ScreenToClient(m_hWnd, &point) || !IsOnText(point)) return Default();
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return TRUE;
}

RECT CXTHyperLink::DrawLinkText(HDC dc, UINT format) const {
    wchar_t text[256] = L"";
    ::GetWindowTextW(m_hWnd, text, ARRAYSIZE(text));
    const UniqueFont font = Underlined(GetFont());
    const Selection selection(dc, font.get());

    constexpr UINT kFormat = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX;
    RECT rect{};
    DrawTextW(dc, text, -1, &rect, kFormat | DT_CALCRECT);
    if (GetStyle() & SS_CENTERIMAGE) OffsetRect(&rect, 0, (GetClientRect().bottom - rect.bottom) / 2);
    DrawTextW(dc, text, -1, &rect, kFormat | format);
    return rect;
}

bool CXTHyperLink::IsOnText(CPoint point) const {
    const RECT text = DrawLinkText(ClientDC(m_hWnd).get(), DT_CALCRECT);
    return PtInRect(&text, point);
}

void CXTHyperLink::OpenURL() {
    constexpr INT_PTR kLastShellError = 32;
    const HINSTANCE result = ShellExecuteW(nullptr, L"open", m_url.c_str(), nullptr, nullptr, SW_SHOW);
    if (reinterpret_cast<INT_PTR>(result) > kLastShellError) return;

    // Nearly always no program is set up for this kind of address. Windows can say so in the user's language.
    wchar_t reason[512];
    COleException(HRESULT_FROM_WIN32(ERROR_NO_ASSOCIATION)).GetErrorMessage(reason);
    MessageBeep(MB_ICONEXCLAMATION);
    AfxMessageBox((m_url + L"\n\n" + reason).c_str(), MB_OK | MB_ICONEXCLAMATION);
}
