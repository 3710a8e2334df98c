#include "attribute-editor/XTToolTip.h"

#include "attribute-editor/DarkMode.h"
#include "attribute-editor/DarkPalette.h"

const MessageMap* CXTToolTip::GetThisMessageMap() {
    static constexpr MessageEntry kEntries[] = {
        OnMessage<&CXTToolTip::OnSettingChange>(WM_SETTINGCHANGE),
    };
    static constexpr MessageMap kMap{CToolTipCtrl::GetThisMessageMap, kEntries};
    return &kMap;
}

BOOL CXTToolTip::Create(CWnd* parent, DWORD style) {
    m_bDark = AdoptUserTheme();
    const BOOL created = CToolTipCtrl::Create(parent, style);
    SetDarkTheme(m_bDark);
    return created;
}

void CXTToolTip::SetDarkTheme(bool dark) {
    SendMessage(CCM_SETWINDOWTHEME, 0, ExplorerTheme(dark).name);
    SetColors(dark);
}

void CXTToolTip::SetColors(bool dark) {
    SendMessage(TTM_SETTIPBKCOLOR, ExplorerTheme(dark).tipBackground);
    SendMessage(TTM_SETTIPTEXTCOLOR, ExplorerTheme(dark).tipText);
}

void CXTToolTip::OnSettingChange(UINT flags, LPCTSTR section) {
    if (FollowColorScheme(section, m_bDark)) SetDarkTheme(m_bDark);
    CWnd::OnSettingChange(flags, section);
}
