// A tooltip that follows the user's choice of light or dark.
#pragma once

#include "platform/ui/CommonControls.h"

class CXTToolTip : public CToolTipCtrl {
public:
    DECLARE_DYNAMIC(CXTToolTip, CToolTipCtrl)

    BOOL Create(CWnd* parent, DWORD style) override;
    void AddWindowTool(CWnd* control, LPCTSTR text) { AddTool(*control, text); }
    void SetDarkTheme(bool dark);
    void SetColors(bool dark);

protected:
    DECLARE_MESSAGE_MAP()

private:
    void OnSettingChange(UINT flags, LPCTSTR section);

    bool m_bDark = false;
};
