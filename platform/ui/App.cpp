#include "platform/ui/App.h"

#include <commctrl.h>

#include "platform/win32/Path.h"
#include "platform/win32/ThreadLocal.h"

namespace {

CWinApp* g_app;
IN_TLS_BLOCK ThreadLocal<ModuleState> t_moduleState;

}  // namespace

CWinApp::CWinApp() {
    g_app = this;
}

BOOL CWinApp::InitInstance() {
    m_name = SplitPath(ModulePath(m_hInstance)).name;
    return TRUE;
}

int CWinApp::ExitInstance() {
    m_locale.reset();
    return 0;
}

CWinApp* AfxGetApp() {
    return g_app;
}

HINSTANCE AfxGetInstanceHandle() {
    return g_app->m_hInstance;
}

void AfxEnableControlContainer() {
    g_app->m_controlClasses = ICC_DATE_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES;
}

ModuleState& AfxGetModuleState() {
    return t_moduleState.Get();
}

ModuleState AfxGetStaticModuleState() {
    return {.resources = AfxGetInstanceHandle()};
}

HINSTANCE AfxGetResourceHandle() {
    const HINSTANCE resources = AfxGetModuleState().resources;
    return resources ? resources : AfxGetInstanceHandle();
}

HWND AfxGetCurrentOwner() {
    const HWND window = AfxGetModuleState().currentWindow;
    return window ? GetAncestor(window, GA_ROOT) : nullptr;
}

int AfxMessageBox(const wchar_t* text, UINT type) {
    if (!(type & MB_ICONMASK)) type |= MB_ICONEXCLAMATION;
    return MessageBoxW(AfxGetCurrentOwner(), text, g_app->Name().c_str(), type);
}
