#include "platform/ui/CommonControls.h"

#include "platform/ui/App.h"

CString CComboBox::GetLBText(int index) const {
    const LRESULT length = SendMessage(CB_GETLBTEXTLEN, index);
    if (length <= 0) return {};
    CString text(length, L'\0');
    SendMessage(CB_GETLBTEXT, index, text.data());
    text.resize(wcslen(text.c_str()));  // the announced length may be too large
    return text;
}

bool CDateTimeCtrl::HasValue() const {
    SYSTEMTIME unused{};
    return SendMessage(DTM_GETSYSTEMTIME, 0, &unused) == GDT_VALID;
}

void CDateTimeCtrl::ClearValue() {
    const SYSTEMTIME unused{};  // not every implementation of the control takes a null pointer
    SendMessage(DTM_SETSYSTEMTIME, GDT_NONE, &unused);
}

// The control has no message for this: it keeps the digits to itself until it loses the focus.
void CDateTimeCtrl::CommitTyping() {
    if (GetFocus() != m_hWnd) return;
    SetFocus(nullptr);
    SetFocus(m_hWnd);
}

CToolTipCtrl::~CToolTipCtrl() {
    if (m_hWnd) DestroyWindow(m_hWnd);
}

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    UniqueHandle<HWND, DestroyWindow> window(CreateWindowExW(
        0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
        CW_USEDEFAULT, parent->m_hWnd, nullptr, AfxGetInstanceHandle(), nullptr));
    if (!window) return FALSE;
    SubclassWindow(window.get());
    window.release();
    return TRUE;
}

void CToolTipCtrl::AddTool(const CWnd& control, const wchar_t* text) {
    const TTTOOLINFOW tool{.cbSize = sizeof(tool),
                           .uFlags = TTF_IDISHWND | TTF_SUBCLASS,
                           .hwnd = GetParent(control.m_hWnd),
                           .uId = reinterpret_cast<UINT_PTR>(control.m_hWnd),
                           .hinst = AfxGetInstanceHandle(),
                           .lpszText = const_cast<wchar_t*>(text)};
    SendMessage(TTM_ADDTOOLW, 0, &tool);
}

bool CImageList::Create(SIZE imageSize, UINT flags, int initialCount, int growth) {
    m_list.reset(ImageList_Create(imageSize.cx, imageSize.cy, flags, initialCount, growth));
    return static_cast<bool>(m_list);
}

UniqueIcon CImageList::ExtractIcon(int index) const {
    return UniqueIcon(ImageList_GetIcon(m_list.get(), index, ILD_NORMAL));
}
