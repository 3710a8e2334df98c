// A modal dialog made from a template resource.
#pragma once

#include "platform/ui/Wnd.h"

class CDialog : public CWnd {
public:
    DECLARE_DYNAMIC(CDialog, CWnd)

    // Without a parent, the dialog belongs to the window whose handler opens it.
    CDialog(UINT templateId, CWnd* parent);

    // Disables the owner until the dialog ends. Gives -1 when the dialog cannot be created, and IDCANCEL,
    // after a report to the user, when OnInitDialog throws.
    virtual INT_PTR DoModal();

    void EndDialog(int result) { ::EndDialog(m_hWnd, result); }

protected:
    DECLARE_MESSAGE_MAP()

    // Runs the first data exchange, which binds the controls.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

private:
    static INT_PTR CALLBACK DialogProc(HWND, UINT, WPARAM, LPARAM) noexcept;

    UINT m_templateId;
    HWND m_parent;
};
