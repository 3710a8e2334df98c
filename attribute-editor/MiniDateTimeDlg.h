// The editor: one time stamp and the attributes, for all items at once.
#pragma once

#include <array>
#include <list>

#include "attribute-editor/Attributes.h"
#include "attribute-editor/MyDateTimeCtrl.h"
#include "attribute-editor/XTDialog.h"
#include "attribute-editor/XTToolTip.h"
#include "platform/controls/Button.h"
#include "platform/ui/Time.h"

class CMiniDateTimeDlg : public XTDialog {
public:
    DECLARE_DYNAMIC(CMiniDateTimeDlg, XTDialog)

    // `paths` must outlive the dialog.
    CMiniDateTimeDlg(UINT nIDTemplate, const std::list<std::wstring>& paths, HWND owner);

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnSysCommand(UINT nID, LPARAM lParam);
    LRESULT OnNcHitTest(CPoint point);
    void OnBnClickedHistory();
    void OnBnClickedNormal();
    void OnBnClickedAttribute();
    void OnSettingChange(UINT flags, LPCTSTR section);
    LRESULT OnThemeChanged();
    void OnDestroy();

    void CreateTooltips();
    void ApplyTooltipTheme(bool dark);
    void ExtendSystemMenu();
    void SetButtonIcons();
    void FillHistoryList();
    void ShowCurrentValues();
    void ShowEntryControls();
    void SelectNewestHistoryLine();
    void MoveToCursor();

    // In the order of kBoxAttributes.
    std::array<CXTPButton*, kBoxAttributes.size()> AttributeBoxes();
    void SetAttributeChecks(BYTE attributes);
    AttributeRequest ReadAttributeRequest();

    // TRUE when there is a date or a time to apply; its line then heads the history.
    BOOL BuildHistoryEntry();
    std::optional<CString> ReadTypedLine();
    std::optional<CString> ReadPickers();

    // False when any item failed.
    bool ApplyToItems(bool applyTime, AttributeRequest request);

    const std::list<std::wstring>* m_pPaths;
    COleDateTime m_date = COleDateTime::Now();
    COleDateTime m_time = m_date;
    MyDateTimeCtrl m_dtpDate;
    MyDateTimeCtrl m_dtpTime;
    CComboBox m_cbHistory;
    CString m_strHistoryText;
    CXTPButton m_btnOK;
    CXTPButton m_btnCancel;
    CXTPButton m_btnCreate;
    CXTPButton m_btnAccess;
    CXTPButton m_btnUpdate;
    CXTPButton m_btnHistory;
    CXTPButton m_btnNormal;
    CXTPButton m_btnReadOnly;
    CXTPButton m_btnHidden;
    CXTPButton m_btnSystem;
    CXTPButton m_btnArchive;
    CImageList m_imageList;
    CXTToolTip m_tooltip;
    BOOL m_bHistoryMode = FALSE;
    int m_nTimeKind = 0;
    bool m_bBoxOperated = false;  // any of the five attribute boxes, since the editor opened
    bool m_bDark = false;
    UniqueBitmap m_hbmpMove;
    UniqueBitmap m_hbmpClose;
    UniqueBitmap m_hbmpVersion;
};
