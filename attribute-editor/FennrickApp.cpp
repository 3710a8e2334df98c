#include "attribute-editor/FennrickApp.h"

#include "attribute-editor/DarkPalette.h"
#include "attribute-editor/resources/resource.h"
#include "platform/controls/ColorManager.h"
#include "platform/win32/Path.h"

CFennrickApp theApp;

namespace {

constexpr wchar_t kJapanese[] = L"Japanese";

// What Setting.ini beside the library says; nothing when there is no such file.
std::optional<bool> SettingsChooseJapanese(HINSTANCE library) {
    const std::wstring libraryPath = ModulePath(library);
    if (libraryPath.empty()) return std::nullopt;

    const PathPieces pieces = SplitPath(libraryPath);
    const CString settings =
        CString::Format(L"%s%sSetting.ini", CString(pieces.drive).c_str(), CString(pieces.folder).c_str());
    if (GetFileAttributesW(settings.c_str()) == INVALID_FILE_ATTRIBUTES) return std::nullopt;

    wchar_t language[80] = L"";
    GetPrivateProfileStringW(L"Language", L"Language", kJapanese, language, ARRAYSIZE(language),
                             settings.c_str());
    return lstrcmpiW(language, kJapanese) == 0;
}

}  // namespace

const MessageMap* CFennrickApp::GetThisMessageMap() {
    static constexpr MessageMap kMap{CWinApp::GetThisMessageMap, {}};
    return &kMap;
}

BOOL CFennrickApp::InitInstance() {
    CWinApp::InitInstance();
    AfxEnableControlContainer();
    SetProcessDPIAware();
    SetLocale(LC_ALL, "Japanese");
    CXTPColorManager::SetOverride(DarkColor);

    const bool systemIsJapanese = GetUserDefaultUILanguage() == MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
    m_bJapanese = SettingsChooseJapanese(m_hInstance).value_or(systemIsJapanese);
    return TRUE;
}

UINT CFennrickApp::StringId(UINT idJapanese) const {
    return m_bJapanese ? idJapanese : IN_ENGLISH(idJapanese);
}
