#include "attribute-editor/XTDialog.h"

#include <uxtheme.h>

#include "attribute-editor/DarkMode.h"
#include "attribute-editor/DarkPalette.h"
#include "attribute-editor/MenuBitmap.h"
#include "platform/ui/App.h"
#include "platform/win32/Resources.h"

namespace {

std::atomic<UINT(WINAPI*)(HWND)> g_pfnGetDpiForWindow;

// Has uxtheme.dll forget what it cached about the settings. True when the colour scheme has changed.
bool RefreshSystemTheme(const wchar_t* section) {
    const bool schemeChanged =
        section && CompareStringOrdinal(section, -1, kColorSchemeSection, -1, TRUE) == CSTR_EQUAL;
    if (schemeChanged) g_pfnUxThemeOrd104.load()();
    if (const auto ordinal106 = g_pfnUxThemeOrd106.load()) ordinal106(1);
    if (schemeChanged) RefreshDarkModeFlag();
    return schemeChanged;
}

}  // namespace

XTDialog::XTDialog(UINT templateId, CWnd* parent, LPCTSTR resourceModule)
    : CXTResizeDialog(templateId, parent, 0), m_strResModule(resourceModule ? resourceModule : L"") {}

const MessageMap* XTDialog::GetThisMessageMap() {
    static constexpr MessageEntry kEntries[] = {
        OnMessage<&XTDialog::OnDestroy>(WM_DESTROY),
        OnMessage<&XTDialog::OnNcHitTest>(WM_NCHITTEST),
        OnMessage<&XTDialog::OnThemeChanged>(WM_THEMECHANGED),
        OnMessage<&XTDialog::OnCtlColor>(WM_CTLCOLOR),
        OnMessage<&XTDialog::OnSettingChange>(WM_SETTINGCHANGE),
    };
    static constexpr MessageMap kMap{CXTResizeDialog::GetThisMessageMap, kEntries};
    return &kMap;
}

INT_PTR XTDialog::DoModal() {
    if (m_strResModule.empty()) return CDialog::DoModal();
    const ScopedValue resources(AfxGetModuleState().resources, GetModuleHandleW(m_strResModule.c_str()));
    return CDialog::DoModal();
}

LRESULT XTDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTINGCHANGE && g_bDarkModeSupported)
        RefreshSystemTheme(reinterpret_cast<LPCTSTR>(lParam));
    if (message == WM_DPICHANGED && m_bInitialized) {
        m_nDpi = LOWORD(wParam);
        OnDpiChanged(wParam, lParam);
    }
    return CXTResizeDialog::WindowProc(message, wParam, lParam);
}

BOOL XTDialog::OnInitDialog() {
    SetFlag(kNoClipChildren);
    CXTResizeDialog::OnInitDialog();
    if (g_bDarkModeSupported) SendMessage(WM_THEMECHANGED);
    m_hDarkBrush.reset(CreateSolidBrush(kDarkFace));
    m_nDpi = GetWindowDpi(m_hWnd);
    m_bInitialized = true;
    return TRUE;
}

void XTDialog::OnDestroy() {
    m_hDarkBrush.reset();
    CXTResizeDialog::OnDestroy();
}

LRESULT XTDialog::OnNcHitTest(CPoint) {
    const LRESULT area = Default();
    return area == HTCLIENT ? HTCAPTION : area;
}

LRESULT XTDialog::OnThemeChanged() {
    if (!g_bDarkModeSupported) return 0;
    ApplyFrameTheme(g_bDarkMode);
    for (HWND child = GetWindow(m_hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgCtrlID(child) == CXTSizeIcon::kControlId)
            SetWindowTheme(child, ExplorerTheme(g_bDarkMode).name, nullptr);
        ::SendMessageW(child, WM_THEMECHANGED, 0, 0);
    }
    UpdateWindow();
    return 0;
}

HBRUSH XTDialog::OnCtlColor(CDC* dc, CWnd*, UINT controlType) {
    auto brush = reinterpret_cast<HBRUSH>(Default());
    if (g_bDarkMode) {
        SetTextColor(dc->m_hDC, kDarkText);
        SetBkColor(dc->m_hDC, kDarkFace);  // lists paint their rows with this, not with the brush
        brush = m_hDarkBrush.get();
    }
    if (controlType == CTLCOLOR_EDIT || controlType == CTLCOLOR_STATIC) SetBkMode(dc->m_hDC, TRANSPARENT);
    return brush;
}

void XTDialog::OnSettingChange(UINT, LPCTSTR section) {
    if (g_bDarkModeSupported && RefreshSystemTheme(section)) AnnounceTheme();
}

void XTDialog::InitTheme(bool& dark) {
    dark = AdoptUserTheme();
    if (dark) SendMessage(WM_THEMECHANGED);
}

void XTDialog::ApplyFrameTheme(bool dark) {
    g_pfnUxThemeOrd133.load()(m_hWnd, dark);
    ApplyTitleBarTheme(m_hWnd);
}

void XTDialog::AnnounceTheme() {
    SendMessage(WM_THEMECHANGED);
    SendMessageToDescendants(WM_SYSCOLORCHANGE);
}

UniqueBitmap XTDialog::DecorateMenuItem(HMENU menu, UINT command, UINT iconId) {
    UniqueBitmap bitmap = LoadMenuBitmap(iconId);
    const MENUITEMINFOW item{.cbSize = sizeof(item), .fMask = MIIM_BITMAP, .hbmpItem = bitmap.get()};
    SetMenuItemInfoW(menu, command, FALSE, &item);
    return bitmap;
}

int GetWindowDpi(HWND window) {
    if (!window || !IsWindow(window)) return USER_DEFAULT_SCREEN_DPI;
    if (!g_pfnGetDpiForWindow)
        g_pfnGetDpiForWindow =
            FindExport<UINT(WINAPI*)(HWND)>(GetModuleHandleW(L"User32.dll"), "GetDpiForWindow");
    const auto getDpi = g_pfnGetDpiForWindow.load();
    return getDpi ? getDpi(window) : USER_DEFAULT_SCREEN_DPI;
}
