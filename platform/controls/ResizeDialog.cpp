#include "platform/controls/ResizeDialog.h"

CXTResizeDialog::CXTResizeDialog(UINT templateId, CWnd* parent, UINT flags)
    : CDialog(templateId, parent), CXTResize(flags) {}

BOOL CXTResizeDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!HasFlag(kNoClipChildren)) ModifyStyle(0, WS_CLIPCHILDREN);
    return TRUE;
}
