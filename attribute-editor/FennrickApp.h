// The library's application object, which chooses the language once, at load.
#pragma once

#include "platform/ui/App.h"
#include "platform/ui/String.h"

class CFennrickApp : public CWinApp {
public:
    BOOL InitInstance() override;
    int ExitInstance() override { return CWinApp::ExitInstance(); }

    // Of a string's two ids, the one in the library's language.
    UINT StringId(UINT idJapanese) const;

    CString Text(UINT idJapanese) const { return CString::Load(StringId(idJapanese)); }

    bool m_bJapanese = false;

protected:
    DECLARE_MESSAGE_MAP()
};

extern CFennrickApp theApp;
