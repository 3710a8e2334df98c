#include "attribute-editor/MiniDateTimeDlg.h"

#include <uxtheme.h>

#include <algorithm>

#include "attribute-editor/AboutDlg.h"
#include "attribute-editor/DarkMode.h"
#include "attribute-editor/DarkPalette.h"
#include "attribute-editor/FennrickApp.h"
#include "attribute-editor/FileTimes.h"
#include "attribute-editor/HistoryLine.h"
#include "attribute-editor/HistoryStore.h"
#include "attribute-editor/resources/resource.h"
#include "platform/ui/DataExchange.h"

namespace {

// The history list starts with three entries made from the current time; the saved lines follow them.
constexpr int kFixedEntryCount = 3;

constexpr int kFirstPickerYear = 1900;
constexpr int kLastPickerYear = 9999;
constexpr SIZE kButtonIconSize{16, 16};
constexpr COLORREF kButtonIconTransparent = 0xFFFFFF;

// Windows uses the low four bits of a system command for itself.
constexpr UINT kSystemCommandBits = 0xFFF0;

TimeStampKind KindOfRadioButton(int index) {
    switch (index) {
    case 0: return TimeStampKind::LastWrite;
    case 1: return TimeStampKind::Creation;
    default: return TimeStampKind::LastAccess;
    }
}

}  // namespace

CMiniDateTimeDlg::CMiniDateTimeDlg(UINT nIDTemplate, const std::list<std::wstring>& paths, HWND owner)
    : XTDialog(nIDTemplate, CWnd::FromHandle(owner), nullptr),
      m_pPaths(&paths),
      m_strHistoryText(FormatHistoryLine(m_date, m_time)) {}

const MessageMap* CMiniDateTimeDlg::GetThisMessageMap() {
    static constexpr MessageEntry kEntries[] = {
        OnMessage<&CMiniDateTimeDlg::OnSysCommand>(WM_SYSCOMMAND),
        OnMessage<&CMiniDateTimeDlg::OnNcHitTest>(WM_NCHITTEST),
        OnClicked<&CMiniDateTimeDlg::OnBnClickedHistory>(IDC_HISTORY),
        OnClicked<&CMiniDateTimeDlg::OnBnClickedNormal>(IDC_NORMAL),
        OnClicked<&CMiniDateTimeDlg::OnBnClickedAttribute>(IDC_READONLY),
        OnClicked<&CMiniDateTimeDlg::OnBnClickedAttribute>(IDC_HIDDEN),
        OnClicked<&CMiniDateTimeDlg::OnBnClickedAttribute>(IDC_SYSTEM),
        OnClicked<&CMiniDateTimeDlg::OnBnClickedAttribute>(IDC_ARCHIVE),
        OnMessage<&CMiniDateTimeDlg::OnSettingChange>(WM_SETTINGCHANGE),
        OnMessage<&CMiniDateTimeDlg::OnThemeChanged>(WM_THEMECHANGED),
        OnMessage<&CMiniDateTimeDlg::OnDestroy>(WM_DESTROY),
    };
    static constexpr MessageMap kMap{XTDialog::GetThisMessageMap, kEntries};
    return &kMap;
}

void CMiniDateTimeDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_CBString(pDX, IDC_HISTORY_TEXT, m_strHistoryText);
    DDX_Control(pDX, IDC_HISTORY_TEXT, m_cbHistory);
    DDX_DateTimeCtrl(pDX, IDC_DATE, m_date);
    DDX_DateTimeCtrl(pDX, IDC_TIME, m_time);
    DDX_Control(pDX, IDC_DATE, m_dtpDate);
    DDX_Control(pDX, IDC_TIME, m_dtpTime);
    DDX_Check(pDX, IDC_HISTORY, m_bHistoryMode);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Radio(pDX, IDC_UPDATE, m_nTimeKind);
    DDX_Control(pDX, IDC_CREATE, m_btnCreate);
    DDX_Control(pDX, IDC_ACCESS, m_btnAccess);
    DDX_Control(pDX, IDC_UPDATE, m_btnUpdate);
    DDX_Control(pDX, IDC_HISTORY, m_btnHistory);
    DDX_Control(pDX, IDC_NORMAL, m_btnNormal);
    DDX_Control(pDX, IDC_READONLY, m_btnReadOnly);
    DDX_Control(pDX, IDC_HIDDEN, m_btnHidden);
    DDX_Control(pDX, IDC_SYSTEM, m_btnSystem);
    DDX_Control(pDX, IDC_ARCHIVE, m_btnArchive);
}

// Opening

BOOL CMiniDateTimeDlg::OnInitDialog() {
    XTDialog::OnInitDialog();
    InitTheme(m_bDark);
    CreateTooltips();
    ExtendSystemMenu();
    SetButtonIcons();
    FillHistoryList();
    ShowCurrentValues();
    ShowEntryControls();
    if (m_bHistoryMode) SelectNewestHistoryLine();
    MoveToCursor();
    SetWindowText(CString::Format(theApp.Text(IDS_CAPTION).c_str(), static_cast<int>(m_pPaths->size())));
    for (CXTPButton* option : {&m_btnCreate, &m_btnAccess, &m_btnUpdate, &m_btnNormal, &m_btnReadOnly,
                               &m_btnHidden, &m_btnSystem, &m_btnArchive, &m_btnHistory})
        option->SetTheme(XTPButtonTheme::OfficeXP);
    return TRUE;
}

void CMiniDateTimeDlg::CreateTooltips() {
    m_tooltip.Create(this, 0);
    m_tooltip.AddWindowTool(&m_btnOK, theApp.Text(IDS_TIP_OK).c_str());
    m_tooltip.AddWindowTool(&m_btnCancel, theApp.Text(IDS_TIP_CANCEL).c_str());
    ApplyTooltipTheme(m_bDark);
}

void CMiniDateTimeDlg::ExtendSystemMenu() {
    const HMENU menu = GetSystemMenu(m_hWnd, FALSE);
    const CString text = theApp.Text(IDS_MENU_VERSION);
    if (!menu || text.empty()) return;

    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, IDM_VERSIONINFO, text.c_str());
    m_hbmpMove = DecorateMenuItem(menu, SC_MOVE, IDI_MENU_MOVE);
    m_hbmpClose = DecorateMenuItem(menu, SC_CLOSE, IDI_MENU_CLOSE);
    m_hbmpVersion = DecorateMenuItem(menu, IDM_VERSIONINFO, IDI_MENU_VERSION);
}

void CMiniDateTimeDlg::SetButtonIcons() {
    const bool hasList = m_imageList.Create(kButtonIconSize, ILC_COLOR16 | ILC_MASK, 0, 1);
    for (const auto& [button, bitmapId] : {std::pair{&m_btnOK, IDB_OK}, {&m_btnCancel, IDB_CANCEL}}) {
        const UniqueBitmap bitmap(LoadBitmapW(AfxGetResourceHandle(), MAKEINTRESOURCEW(bitmapId)));
        if (hasList && bitmap)
            button->SetIcon(kButtonIconSize,
                            m_imageList.ExtractIcon(m_imageList.Add(bitmap.get(), kButtonIconTransparent)));
        button->SetFlatStyle(true);
        button->Invalidate(false);
    }
}

void CMiniDateTimeDlg::FillHistoryList() {
    const COleDateTime unchanged;
    m_cbHistory.AddString(FormatHistoryLine(m_date, m_time));
    m_cbHistory.AddString(FormatHistoryLine(m_date, unchanged));
    m_cbHistory.AddString(FormatHistoryLine(unchanged, m_time));
    LoadHistory(&m_cbHistory, &m_bHistoryMode);
}

void CMiniDateTimeDlg::ShowCurrentValues() {
    if (m_pPaths->size() != 1) {
        m_dtpDate.ClearValue();
        m_dtpTime.ClearValue();
        SetAttributeChecks(SharedAttributes(*m_pPaths));
    } else if (CFileStatus status; CFile::GetStatus(m_pPaths->front().c_str(), status)) {
        // OK refuses an earlier date. The picker ignores a later one, and would go on offering today.
        COleDateTime lastWrite = status.m_mtime->ToLocal();
        if (lastWrite.GetYear() < kFirstPickerYear || lastWrite.GetYear() > kLastPickerYear)
            lastWrite.SetStatus(COleDateTime::invalid);
        m_date = lastWrite.DateOnly();
        m_time = lastWrite.TimeOnly();
        UpdateData(FALSE);
        SetAttributeChecks(status.m_attribute);
    } else {
        SetAttributeChecks(kMixedAttributes);
    }
}

void CMiniDateTimeDlg::ShowEntryControls() {
    m_dtpDate.ShowWindow(m_bHistoryMode ? SW_HIDE : SW_SHOW);
    m_dtpTime.ShowWindow(m_bHistoryMode ? SW_HIDE : SW_SHOW);
    m_cbHistory.ShowWindow(m_bHistoryMode ? SW_SHOW : SW_HIDE);
}

void CMiniDateTimeDlg::SelectNewestHistoryLine() {
    if (m_cbHistory.GetCount() > kFixedEntryCount) m_strHistoryText = m_cbHistory.GetLBText(kFixedEntryCount);
    UpdateData(FALSE);
}

void CMiniDateTimeDlg::MoveToCursor() {
    POINT cursor{};
    if (!GetCursorPos(&cursor)) cursor = {};
    SetWindowPos(m_hWnd, nullptr, cursor.x, cursor.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
}

// While open

std::array<CXTPButton*, kBoxAttributes.size()> CMiniDateTimeDlg::AttributeBoxes() {
    return {&m_btnReadOnly, &m_btnHidden, &m_btnSystem, &m_btnArchive};
}

void CMiniDateTimeDlg::SetAttributeChecks(BYTE attributes) {
    const auto boxes = AttributeBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (attributes == kMixedAttributes) {
            boxes[i]->SetCheck(BST_INDETERMINATE);
        } else {
            boxes[i]->SetCheck(attributes & kBoxAttributes[i] ? BST_CHECKED : BST_UNCHECKED);
            boxes[i]->ModifyStyle(BS_AUTO3STATE, BS_AUTOCHECKBOX);
        }
    }
    m_btnNormal.SetCheck(attributes == 0 ? BST_CHECKED : BST_UNCHECKED);
}

void CMiniDateTimeDlg::OnBnClickedNormal() {
    m_bBoxOperated = true;
    const bool normal = m_btnNormal.GetCheck() == BST_CHECKED;
    if (normal) SetAttributeChecks(0);
    for (CXTPButton* box : AttributeBoxes()) box->EnableWindow(!normal);
}

void CMiniDateTimeDlg::OnBnClickedAttribute() {
    m_bBoxOperated = true;
    const bool none = std::ranges::all_of(AttributeBoxes(),
                                          [](CXTPButton* box) { return box->GetCheck() == BST_UNCHECKED; });
    m_btnNormal.SetCheck(none ? BST_CHECKED : BST_UNCHECKED);
}

void CMiniDateTimeDlg::OnBnClickedHistory() {
    if (UpdateData(TRUE)) ShowEntryControls();
}

void CMiniDateTimeDlg::OnSysCommand(UINT nID, LPARAM) {
    if ((nID & kSystemCommandBits) == IDM_VERSIONINFO)
        CAboutDlg(theApp.m_bJapanese ? IDD_VERSION_JP : IDD_VERSION_EN).DoModal();
    else
        Default();
}

LRESULT CMiniDateTimeDlg::OnNcHitTest(CPoint point) {
    return XTDialog::OnNcHitTest(point);
}

void CMiniDateTimeDlg::ApplyTooltipTheme(bool dark) {
    SetWindowTheme(m_tooltip.m_hWnd, ExplorerTheme(dark).name, nullptr);
    m_tooltip.SetColors(dark);
}

void CMiniDateTimeDlg::OnSettingChange(UINT, LPCTSTR section) {
    if (!FollowColorScheme(section, m_bDark)) return;
    ApplyTooltipTheme(m_bDark);
    Invalidate(true);
    AnnounceTheme();
}

LRESULT CMiniDateTimeDlg::OnThemeChanged() {
    if (!g_bDarkModeSupported) return 0;
    ApplyFrameTheme(m_bDark);
    UpdateWindow();
    return 0;
}

// Closing

void CMiniDateTimeDlg::OnOK() {
    m_dtpDate.CommitTyping();
    m_dtpTime.CommitTyping();
    if (!UpdateData(TRUE)) return;
    const bool applyTime = BuildHistoryEntry();
    AttributeRequest request = ReadAttributeRequest();
    if (!applyTime && request == 0) return;

    // Boxes that merely opened empty ask for nothing: a reset would wipe the attributes that have no box.
    if (request == FILE_ATTRIBUTE_NORMAL && !m_bBoxOperated) request = 0;

    if (!ApplyToItems(applyTime, request)) AfxMessageBox(theApp.Text(IDS_ERR_APPLY).c_str(), MB_OK);

    // Without its fixed entries the list is unfit for another OK, so the dialog ends whatever happens.
    const ScopeExit close([this] { EndDialog(IDOK); });
    for (int i = 0; i < kFixedEntryCount; ++i) m_cbHistory.DeleteString(0);
    SaveHistory(&m_cbHistory, m_bHistoryMode);
}

BOOL CMiniDateTimeDlg::BuildHistoryEntry() {
    const auto line = m_bHistoryMode ? ReadTypedLine() : ReadPickers();
    if (!line) return FALSE;

    // The search wraps around, so it may come back with a fixed entry.
    const int earlier = m_cbHistory.FindStringExact(kFixedEntryCount - 1, *line);
    if (earlier >= kFixedEntryCount) m_cbHistory.DeleteString(earlier);
    m_cbHistory.InsertString(kFixedEntryCount, *line);
    return TRUE;
}

std::optional<CString> CMiniDateTimeDlg::ReadTypedLine() {
    if (!ParseDateTimeText(m_strHistoryText, m_date, m_time)) return std::nullopt;
    return m_strHistoryText;
}

std::optional<CString> CMiniDateTimeDlg::ReadPickers() {
    const bool hasDate = m_dtpDate.HasValue();
    const bool hasTime = m_dtpTime.HasValue();
    if (!hasDate && !hasTime) return std::nullopt;
    if (hasDate && m_date.GetYear() < kFirstPickerYear) {
        AfxMessageBox(theApp.Text(IDS_ERR_DATE).c_str(), MB_OK);
        return std::nullopt;
    }
    if (!hasDate) m_date.SetStatus(COleDateTime::null);
    if (!hasTime) m_time.SetStatus(COleDateTime::null);
    return FormatHistoryLine(m_date, m_time);
}

AttributeRequest CMiniDateTimeDlg::ReadAttributeRequest() {
    BoxStates states{};
    std::ranges::transform(AttributeBoxes(), states.begin(), &CButton::GetCheck);
    return MakeAttributeRequest(m_btnNormal.GetCheck() == BST_CHECKED, states);
}

bool CMiniDateTimeDlg::ApplyToItems(bool applyTime, AttributeRequest request) {
    const TimeZoneCache zoneRules;
    const TimeStampKind kind = KindOfRadioButton(m_nTimeKind);
    const CString progress = theApp.Text(IDS_PROGRESS);
    const auto total = static_cast<int>(m_pPaths->size());

    bool failed = false;
    int done = 0;
    for (const std::wstring& path : *m_pPaths) {
        if (applyTime && !ApplyFileTime(path.c_str(), m_date, m_time, kind)) failed = true;
        if (request != 0 && !ApplyAttributes(path.c_str(), request)) failed = true;
        SetWindowText(CString::Format(progress.c_str(), ++done, total));
    }
    return !failed;
}

void CMiniDateTimeDlg::OnDestroy() {
    m_hbmpMove.reset();
    m_hbmpClose.reset();
    m_hbmpVersion.reset();
    XTDialog::OnDestroy();
}
