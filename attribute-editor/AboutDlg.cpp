#include "attribute-editor/AboutDlg.h"

#include <shellapi.h>

#include "attribute-editor/BuildSettings.h"
#include "attribute-editor/DarkMode.h"
#include "attribute-editor/FennrickApp.h"
#include "attribute-editor/UpdateChecker.h"
#include "attribute-editor/Version.h"
#include "attribute-editor/resources/resource.h"
#include "platform/ui/DataExchange.h"

namespace {

constexpr wchar_t kBoxCaption[] = L"Quillon";

}  // namespace

const MessageMap* CAboutDlg::GetThisMessageMap() {
    static constexpr MessageEntry kEntries[] = {
        OnClicked<&CAboutDlg::OnBnClickedMailLink>(IDC_MAIL_LINK),
        OnClicked<&CAboutDlg::OnBnClickedCheckForUpdates>(IDC_CHECK_UPDATE),
        OnMessage<&CAboutDlg::OnSettingChange>(WM_SETTINGCHANGE),
        OnMessage<&CAboutDlg::OnThemeChanged>(WM_THEMECHANGED),
    };
    static constexpr MessageMap kMap{XTDialog::GetThisMessageMap, kEntries};
    return &kMap;
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_MAIL_LINK, m_mailLink);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDC_CHECK_UPDATE, m_btnCheckUpdate);
}

BOOL CAboutDlg::OnInitDialog() {
    XTDialog::OnInitDialog();
    InitTheme(m_bDark);
    if (const HMENU menu = GetSystemMenu(m_hWnd, FALSE)) {
        m_hbmpMove = DecorateMenuItem(menu, SC_MOVE, IDI_MENU_MOVE);
        m_hbmpClose = DecorateMenuItem(menu, SC_CLOSE, IDI_MENU_CLOSE);
    }
    SetDlgItemTextW(m_hWnd, IDC_VERSION_TEXT, L"Quillon Version 2.6");
    CenterWindow();
    m_mailLink.SetURL(
        CString::Format(L"mailto:%s?Subject=Razarozev Ovo Ver.%s", kSupportAddress, kCurrentVersion));
    m_btnOK.SetTheme(XTPButtonTheme::OfficeXP);
    m_btnCheckUpdate.SetTheme(XTPButtonTheme::OfficeXP);
    return TRUE;
}

void CAboutDlg::OnBnClickedMailLink() {
    EndDialog(IDOK);
}

// A network failure throws past EndDialog: it is reported, and the box stays open for another try.
void CAboutDlg::OnBnClickedCheckForUpdates() {
    CString name, version, link;
    if (CUpdateChecker().Check(kDownloadPage, name, version, link)) {
        if (IsNewerVersion(version, kCurrentVersion))
            OfferRelease(version, link);
        else
            MessageBox(AfxFormatString1(theApp.StringId(IDS_LATEST_VERSION), name).c_str(), kBoxCaption,
                       MB_OK | MB_ICONINFORMATION);
    }
    EndDialog(IDOK);
}

void CAboutDlg::OfferRelease(const CString& version, const CString& link) {
    const CString question = AfxFormatString1(theApp.StringId(IDS_NEW_VERSION), version);
    if (MessageBox(question.c_str(), kBoxCaption, MB_YESNO | MB_ICONQUESTION) == IDYES)
        ShellExecuteW(nullptr, L"open", link.c_str(), nullptr, nullptr, SW_SHOW);
}

void CAboutDlg::OnSettingChange(UINT, LPCTSTR lpszSection) {
    if (!FollowColorScheme(lpszSection, m_bDark)) return;
    Invalidate(true);
    AnnounceTheme();
}

LRESULT CAboutDlg::OnThemeChanged() {
    if (!g_bDarkModeSupported) return 0;
    ApplyFrameTheme(m_bDark);
    UpdateWindow();
    return 0;
}
