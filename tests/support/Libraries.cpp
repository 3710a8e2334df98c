#include "tests/support/Libraries.h"

#include "platform/win32/Path.h"
#include "platform/win32/Resources.h"
#include "shell-extension/Quillon_i.h"
#include "tools/DropData.h"

namespace {

UniqueLibrary LoadFrom(const std::wstring& path) {
    UniqueLibrary module(LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    REQUIRE_MESSAGE(module, "error ", GetLastError());
    return module;
}

template <class Pointer>
void Bind(Pointer& function, const UniqueLibrary& module, const char* name) {
    function = FindExport<Pointer>(module.get(), name);
    REQUIRE_MESSAGE((function != nullptr), std::string(name));
}

}  // namespace

std::wstring BuiltFile(const std::wstring& name) {
    return std::filesystem::path(ModulePath(nullptr)).replace_filename(name);
}

Installation::Installation(const char* settingIni, const std::wstring& name) : TempFolder(name) {
    for (const wchar_t* library : {L"Fennrick.dll", L"Quillon.dll"})
        REQUIRE(CopyFileW(BuiltFile(library).c_str(), Path(library).c_str(), TRUE));
    if (settingIni) WriteText(Path(L"Setting.ini"), settingIni);
}

DWORD Installation::RunRegsvr32(const std::wstring& option) const {
    return Process(L"regsvr32 /s " + option + L" \"" + Path(L"Quillon.dll") + L"\"").WaitForExitCode();
}

void Fennrick::Load() {
    module.reset();
    module = LoadFrom(installation.Path(L"Fennrick.dll"));
    Bind(IsJapanese, module, "_Z10IsJapanesev");
    Bind(GetBitmap, module, "_Z9GetBitmapj");
    Bind(GetString, module, "_Z9GetStringPN3ATL8CComBSTREjj");
    Bind(DateTimeDlg, module,
         "_Z11DateTimeDlgRKNSt7__cxx114listINS_12basic_stringIwSt11char_traitsIwESaIwEEESaIS5_EEEP6HWND__");
}

Quillon::Quillon(const char* settingIni)
    : installation(settingIni), module(LoadFrom(installation.Path(L"Quillon.dll"))) {
    Bind(CanUnloadNow, module, "DllCanUnloadNow");
    Bind(GetClassObject, module, "DllGetClassObject");
}

ComPtr<IClassFactory> Quillon::Factory() const {
    ComPtr<IClassFactory> factory;
    REQUIRE(GetClassObject(CLSID_DateTimeState, IID_PPV_ARGS(factory.put())) == S_OK);
    return factory;
}

ComPtr<IContextMenu> Quillon::CreateHandler() const {
    ComPtr<IContextMenu> handler;
    REQUIRE(Factory()->CreateInstance(nullptr, IID_PPV_ARGS(handler.put())) == S_OK);
    return handler;
}

HRESULT Initialize(IContextMenu* handler, const std::string& dropBlock) {
    DropData selection(dropBlock);
    const HRESULT result = Query<IShellExtInit>(handler)->Initialize(nullptr, &selection, nullptr);
    CHECK_FALSE(selection.IsInUse());
    return result;
}

HRESULT Invoke(IContextMenu* handler, UINT_PTR verb, HWND owner) {
    CMINVOKECOMMANDINFO invocation{
        .cbSize = sizeof(invocation), .hwnd = owner, .lpVerb = reinterpret_cast<LPCSTR>(verb)};
    return handler->InvokeCommand(&invocation);
}

Process::Process(std::wstring commandLine) {
    STARTUPINFOW startup{.cb = sizeof(startup)};
    PROCESS_INFORMATION started{};
    REQUIRE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &started));
    const UniqueKernelHandle thread(started.hThread);
    m_process.reset(started.hProcess);
    m_thread = started.dwThreadId;
}

DWORD Process::WaitForExitCode() const {
    DWORD code = STILL_ACTIVE;
    WaitForSingleObject(m_process.get(), 60'000);
    GetExitCodeProcess(m_process.get(), &code);
    return code;
}
