// A static control that shows its text as a link and opens an address when that text is clicked.
// Any click on the control also reaches the parent as BN_CLICKED.
#pragma once

#include "platform/ui/CommonControls.h"

class CXTHyperLink : public CWnd {
public:
    // The address also becomes the tooltip. Set it once.
    void SetURL(CString url);

protected:
    DECLARE_MESSAGE_MAP()
    void OnSubclassed() override;

private:
    void OnPaint();
    void OnPrintClient(HDC dc);
    LRESULT OnLButtonDown(CPoint point);
    LRESULT OnSetCursor();

    // Gives the rectangle that the text covers; `format` is added to the DrawTextW flags.
    RECT DrawLinkText(HDC dc, UINT format) const;
    bool IsOnText(CPoint point) const;
    void OpenURL();

    CString m_url;
    CToolTipCtrl m_tooltip;
};
