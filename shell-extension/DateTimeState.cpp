#include "shell-extension/DateTimeState.h"

#include <algorithm>

#include "attribute-editor/Exports.h"
#include "platform/win32/GlobalMemory.h"
#include "platform/win32/Strings.h"
#include "shell-extension/DropList.h"
#include "shell-extension/resources/resource.h"

namespace {

constexpr UINT kHelpTexts[kCommandCount] = {IDS_HELP_ATTRIBUTES, IDS_HELP_COPYPATH};

// All the texts exist, so only a lack of memory can keep one from arriving.
std::wstring LoadText(UINT idJapanese) {
    ATL::CComBSTR text;
    if (!GetString(&text, idJapanese, IN_ENGLISH(idJapanese))) throw std::bad_alloc();
    return text.m_str;
}

void InsertItem(HMENU menu, UINT position, UINT id, const std::wstring& text, const UniqueBitmap& bitmap) {
    InsertMenuW(menu, position, MF_BYPOSITION | MF_STRING, id, text.c_str());
    if (bitmap) SetMenuItemBitmaps(menu, position, MF_BYPOSITION, bitmap.get(), nullptr);
}

PathCopyMode ModeFromKeyboard() {
    if (GetKeyState(VK_SHIFT) < 0) return PathCopyMode::NameAndExtension;
    if (GetKeyState(VK_CONTROL) < 0) return PathCopyMode::NameOnly;
    return PathCopyMode::FullPath;
}

}  // namespace

HRESULT CDateTimeState::UpdateRegistry(bool registering) {
    return ATL::g_module->UpdateRegistryFromResource(IDR_DATETIMESTATE, registering);
}

CDateTimeState::CDateTimeState()
    : m_hbmpAttributes(GetBitmap(IDI_ATTRIBUTES)), m_hbmpCopyPath(GetBitmap(IDI_COPYPATH)) {}

STDMETHODIMP CDateTimeState::Initialize(PCIDLIST_ABSOLUTE, IDataObject* pdtobj, HKEY) try {
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (!pdtobj || FAILED(pdtobj->GetData(&format, &medium))) return E_INVALIDARG;
    const ScopeExit release([&medium] { ReleaseStgMedium(&medium); });
    if (medium.tymed != TYMED_HGLOBAL) return E_INVALIDARG;

    std::list<std::wstring> selection = ReadDropList(LockedGlobal(medium.hGlobal).Bytes());
    if (selection.empty()) return E_INVALIDARG;
    m_paths.splice(m_paths.end(), selection);
    return S_OK;
} catch (...) {
    return ResultFromCaughtException();
}

STDMETHODIMP CDateTimeState::QueryContextMenu(HMENU hmenu, UINT indexMenu, UINT idCmdFirst, UINT idCmdLast,
                                              UINT uFlags) try {
    const bool hasTwoIds = idCmdLast > idCmdFirst;
    if ((uFlags & (CMF_DEFAULTONLY | CMF_VERBSONLY)) || !hasTwoIds)
        return MAKE_HRESULT(SEVERITY_SUCCESS, 0, 0);
    if (!hmenu) return E_INVALIDARG;

    // Both texts first: a failure must not leave an item behind whose id the shell gives to someone else.
    const std::wstring attributes = LoadText(IDS_MENU_ATTRIBUTES);
    const std::wstring copyPath = LoadText(IDS_MENU_COPYPATH);
    InsertItem(hmenu, indexMenu, idCmdFirst + IDM_ATTRIBUTES, attributes, m_hbmpAttributes);
    InsertItem(hmenu, indexMenu + 1, idCmdFirst + IDM_COPYPATH, copyPath, m_hbmpCopyPath);
    return MAKE_HRESULT(SEVERITY_SUCCESS, 0, kCommandCount);
} catch (...) {
    return ResultFromCaughtException();
}

STDMETHODIMP CDateTimeState::InvokeCommand(CMINVOKECOMMANDINFO* pici) try {
    if (!pici) return E_INVALIDARG;

    // The whole pointer counts: a string verb is never as small as an offset.
    switch (reinterpret_cast<UINT_PTR>(pici->lpVerb)) {
    case IDM_ATTRIBUTES: DateTimeDlg(m_paths, pici->hwnd); return S_OK;
    case IDM_COPYPATH: CopyPathsToClipboard(pici->hwnd, ModeFromKeyboard()); return S_OK;
    default: return E_INVALIDARG;
    }
} catch (...) {
    return ResultFromCaughtException();
}

STDMETHODIMP CDateTimeState::GetCommandString(UINT_PTR idCmd, UINT uType, UINT*, CHAR* pszName,
                                              UINT cchMax) try {
    if (uType != GCS_HELPTEXTA && uType != GCS_HELPTEXTW) return E_INVALIDARG;
    if (idCmd >= kCommandCount || !pszName || cchMax == 0) return E_INVALIDARG;

    const std::wstring text = LoadText(kHelpTexts[idCmd]);
    const auto capacity = static_cast<int>(std::min<UINT>(cchMax, INT_MAX));
    if (uType & GCS_UNICODE) {
        lstrcpynW(reinterpret_cast<wchar_t*>(pszName), text.c_str(), capacity);
    } else {
        const std::string narrow = ToNarrow(text, CP_THREAD_ACP);
        if (narrow.empty()) return E_FAIL;
        lstrcpynA(pszName, narrow.c_str(), capacity);
    }
    return S_OK;
} catch (...) {
    return ResultFromCaughtException();
}

void CDateTimeState::CopyPathsToClipboard(HWND owner, PathCopyMode mode) {
    m_paths.sort();
    UniqueGlobal text = MakePathText(m_paths, mode);
    if (!text || !OpenClipboard(owner)) return;
    const ScopeExit close([] { CloseClipboard(); });

    EmptyClipboard();
    if (SetClipboardData(CF_UNICODETEXT, text.get())) text.release();  // the clipboard owns it now
}
