// The context-menu handler. The shell makes one for each menu, and calls it on one thread only.
#pragma once

#include <windows.h>

#include <shlobj.h>

#include "platform/com/Dispatch.h"
#include "platform/com/Object.h"
#include "shell-extension/PathText.h"
#include "shell-extension/Quillon_i.h"

// Offsets from the first command id that the shell offers.
enum Command : UINT { IDM_ATTRIBUTES, IDM_COPYPATH, kCommandCount };

class CDateTimeState : public ATL::CComObjectRootEx<ATL::CComSingleThreadModel>,
                       public ATL::CComCoClass<CDateTimeState, &CLSID_DateTimeState>,
                       public ATL::IDispatchImpl<IDateTimeState, &IID_IDateTimeState, &LIBID_QuillonLib, 1, 0,
                                                 ATL::CComTypeInfoHolder>,
                       public IShellExtInit,
                       public IContextMenu {
public:
    using ComMap = ATL::InterfaceList<IDateTimeState, IDispatch, IShellExtInit, IContextMenu>;

    static HRESULT UpdateRegistry(bool registering);

    CDateTimeState();

    // IShellExtInit
    STDMETHODIMP Initialize(PCIDLIST_ABSOLUTE pidlFolder, IDataObject* pdtobj, HKEY hkeyProgID) override;

    // IContextMenu
    STDMETHODIMP QueryContextMenu(HMENU hmenu, UINT indexMenu, UINT idCmdFirst, UINT idCmdLast,
                                  UINT uFlags) override;
    STDMETHODIMP InvokeCommand(CMINVOKECOMMANDINFO* pici) override;
    STDMETHODIMP GetCommandString(UINT_PTR idCmd, UINT uType, UINT* pReserved, CHAR* pszName,
                                  UINT cchMax) override;

private:
    void CopyPathsToClipboard(HWND owner, PathCopyMode mode);

    std::list<std::wstring> m_paths;

    // The menu only borrows these.
    UniqueBitmap m_hbmpAttributes;
    UniqueBitmap m_hbmpCopyPath;
};
