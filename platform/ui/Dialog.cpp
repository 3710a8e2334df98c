#include "platform/ui/Dialog.h"

#include <commctrl.h>

#include "platform/ui/App.h"
#include "platform/ui/Exception.h"

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_templateId(templateId), m_parent(parent ? parent->m_hWnd : nullptr) {}

const MessageMap* CDialog::GetThisMessageMap() {
    static constexpr MessageEntry kEntries[] = {
        OnClicked<&CDialog::OnOK>(IDOK),
        OnClicked<&CDialog::OnCancel>(IDCANCEL),
    };
    static constexpr MessageMap kMap{CWnd::GetThisMessageMap, kEntries};
    return &kMap;
}

INT_PTR CDialog::DoModal() {
    const INITCOMMONCONTROLSEX controls{sizeof(controls), AfxGetApp()->m_controlClasses};
    InitCommonControlsEx(&controls);

    const HWND owner = m_parent ? GetAncestor(m_parent, GA_ROOT) : AfxGetCurrentOwner();
    return DialogBoxParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(m_templateId), owner, DialogProc,
                           reinterpret_cast<LPARAM>(this));
}

// Only the first message comes here: from then on the subclass sees everything before the dialog manager.
INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM, LPARAM object) noexcept {
    if (message != WM_INITDIALOG) return FALSE;

    const ScopedValue currentWindow(AfxGetModuleState().currentWindow, window);
    try {
        CDialog& self = *reinterpret_cast<CDialog*>(object);
        self.SubclassWindow(window);
        return self.OnInitDialog();
    } catch (...) {
        // A dialog that is only half set up would act on values that the user never chose.
        AfxProcessWndProcException();
        ::EndDialog(window, IDCANCEL);
        return FALSE;
    }
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}
