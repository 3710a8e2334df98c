// The library's application object, and what the framework keeps for each thread that calls into it.
#pragma once

#include <clocale>
#include <string>

#include "platform/ui/MessageMap.h"
#include "platform/win32/Handles.h"

// A library defines exactly one object of a derived class.
class CWinApp : public CCmdTarget {
public:
    CWinApp();

    // Runs at process attach, under the loader lock. FALSE fails the load.
    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // The library's file name without its extension.
    const std::wstring& Name() const { return m_name; }

    // The C runtime is shared with the host, so `setlocale` would switch the host too.
    // The library's own locale is an object instead.
    void SetLocale(int category, const char* name) { m_locale.reset(_create_locale(category, name)); }
    _locale_t Locale() const { return m_locale.get(); }

    HINSTANCE m_hInstance = nullptr;

    // ICC_ flags of the common controls that dialog templates may contain.
    DWORD m_controlClasses = 0;

private:
    std::wstring m_name;
    UniqueHandle<_locale_t, _free_locale> m_locale;
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();

// Lets dialogs contain common controls. Their classes are registered when a dialog opens, which keeps
// that work away from the loader lock.
void AfxEnableControlContainer();

// Each thread has its own, so that dialogs on several threads cannot disturb each other.
struct ModuleState {
    HINSTANCE resources;  // where templates, strings and bitmaps come from
    HWND currentWindow;   // the window whose message is being handled
};

ModuleState& AfxGetModuleState();
ModuleState AfxGetStaticModuleState();
HINSTANCE AfxGetResourceHandle();

// Opens an export: the rest of the scope runs in the given state, whatever this thread was doing before.
#define AFX_MANAGE_STATE(state) const ScopedValue managedState(AfxGetModuleState(), state)

// The top-level window that a box or dialog opened now belongs to, active or not; null outside any handler.
HWND AfxGetCurrentOwner();

// A box captioned with the application's name. Without an icon in `type` it gets the exclamation mark.
int AfxMessageBox(const wchar_t* text, UINT type);
