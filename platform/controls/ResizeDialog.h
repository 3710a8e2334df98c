// The kit's base for dialogs. It supports fixed frames only, so it never creates a size grip.
#pragma once

#include "platform/ui/Dialog.h"

struct CXTSizeIcon {
    static constexpr int kControlId = 0x7FFF;
};

class CXTResize {
public:
    static constexpr UINT kNoClipChildren = 0x10;

    explicit CXTResize(UINT flags) : m_flags(flags) {}
    virtual ~CXTResize() = default;

    void SetFlag(UINT flag) { m_flags |= flag; }
    bool HasFlag(UINT flag) const { return (m_flags & flag) != 0; }

private:
    UINT m_flags;
};

class CXTResizeDialog : public CDialog, public CXTResize {
public:
    DECLARE_DYNAMIC(CXTResizeDialog, CDialog)

    CXTResizeDialog(UINT templateId, CWnd* parent, UINT flags);

protected:
    BOOL OnInitDialog() override;
};
