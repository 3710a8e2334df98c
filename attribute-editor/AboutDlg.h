// The About box: the version, a mail link and the button for the update check.
#pragma once

#include "attribute-editor/XTDialog.h"
#include "platform/controls/Button.h"
#include "platform/controls/HyperLink.h"

class CAboutDlg : public XTDialog {
public:
    explicit CAboutDlg(UINT templateId) : XTDialog(templateId, nullptr, nullptr) {}

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void OnBnClickedMailLink();
    void OnBnClickedCheckForUpdates();
    void OnSettingChange(UINT uFlags, LPCTSTR lpszSection);
    LRESULT OnThemeChanged();

    void OfferRelease(const CString& version, const CString& link);

    CXTHyperLink m_mailLink;
    bool m_bDark = false;
    CXTPButton m_btnOK;
    CXTPButton m_btnCheckUpdate;
    UniqueBitmap m_hbmpMove;
    UniqueBitmap m_hbmpClose;
};
