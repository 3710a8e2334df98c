#include "attribute-editor/Exports.h"

#include "attribute-editor/DarkMode.h"
#include "attribute-editor/FennrickApp.h"
#include "attribute-editor/MenuBitmap.h"
#include "attribute-editor/MiniDateTimeDlg.h"
#include "platform/win32/Resources.h"

int IsJapanese() {
    return theApp.m_bJapanese ? 1 : 0;
}

HBITMAP GetBitmap(UINT iconId) {
    return LoadMenuBitmap(iconId).release();
}

int GetString(ATL::CComBSTR* out, UINT idJapanese, UINT idEnglish) {
    if (!out) return 0;
    out->Empty();
    const std::wstring_view text =
        StringResource(theApp.m_hInstance, theApp.m_bJapanese ? idJapanese : idEnglish);
    return !text.empty() && out->Assign(text) ? 1 : 0;
}

int DateTimeDlg(const std::list<std::wstring>& paths, HWND owner) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    InitDarkModeSupport();
    try {
        CMiniDateTimeDlg editor(theApp.m_bJapanese ? IDD_ATTRIBUTE_JP : IDD_ATTRIBUTE_EN, paths, owner);
        return static_cast<int>(editor.DoModal());
    } catch (...) {
        return IDCANCEL;
    }
}
