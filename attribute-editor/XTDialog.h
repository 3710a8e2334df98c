// The base of the library's dialogs: dark colours, dragging by the client area, and the window's DPI.
#pragma once

#include "platform/controls/ResizeDialog.h"
#include "platform/win32/Handles.h"

class XTDialog : public CXTResizeDialog {
public:
    DECLARE_DYNAMIC(XTDialog, CXTResizeDialog)

    // `resourceModule` names a loaded module that holds the template; null for the library itself.
    XTDialog(UINT templateId, CWnd* parent, LPCTSTR resourceModule);

    INT_PTR DoModal() override;

protected:
    DECLARE_MESSAGE_MAP()
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;
    virtual void OnDpiChanged(WPARAM, LPARAM) {}

    void OnDestroy();
    LRESULT OnNcHitTest(CPoint point);
    LRESULT OnThemeChanged();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT controlType);
    void OnSettingChange(UINT flags, LPCTSTR section);

    // Reads the user's setting for a dialog that is opening, and themes the dialog if that is dark.
    void InitTheme(bool& dark);

    // Tells the system whether this window is dark, and colours its title bar. Needs support.
    void ApplyFrameTheme(bool dark);

    // Has the dialog and all its controls take up a new theme.
    void AnnounceTheme();

    // Puts an icon of the library on an item of the system menu. The menu only borrows the bitmap.
    UniqueBitmap DecorateMenuItem(HMENU menu, UINT command, UINT iconId);

    CString m_strResModule;
    UniqueBrush m_hDarkBrush;
    bool m_bInitialized = false;
    int m_nDpi = USER_DEFAULT_SCREEN_DPI;
};

// 96 where the system cannot tell.
int GetWindowDpi(HWND window);
