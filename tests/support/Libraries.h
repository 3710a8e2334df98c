// The built libraries, copied to a folder of their own and loaded afresh for each test.
#pragma once

#include <list>

#include "platform/com/ComBSTR.h"
#include "platform/win32/ComPtr.h"
#include "tests/support/Files.h"
#include "tests/support/Settings.h"

#include <shlobj.h>

using UniqueLibrary = UniqueHandle<HMODULE, FreeLibrary>;

inline constexpr char kJapaneseSetting[] = "[Language]\r\nLanguage=Japanese\r\n";

// A file that the build left beside the test program.
std::wstring BuiltFile(const std::wstring& name);

// Both libraries in a new folder, with `settingIni` as their Setting.ini where it is given.
struct Installation : FreshSettings, TempFolder {
    explicit Installation(const char* settingIni = nullptr, const std::wstring& name = L"quillon");

    // Gives the exit code of regsvr32.
    DWORD Register() const { return RunRegsvr32(L""); }
    DWORD Unregister() const { return RunRegsvr32(L"/u"); }

private:
    DWORD RunRegsvr32(const std::wstring& option) const;
};

// An installation that is registered for as long as it exists.
struct RegisteredInstallation : Installation {
    RegisteredInstallation() { REQUIRE(Register() == 0); }
    ~RegisteredInstallation() { Unregister(); }
};

struct Fennrick {
    explicit Fennrick(const char* settingIni = nullptr) : installation(settingIni) { Load(); }
    void Load();

    Installation installation;
    UniqueLibrary module;
    int (*IsJapanese)();
    HBITMAP (*GetBitmap)(UINT);
    int (*GetString)(ATL::CComBSTR*, UINT, UINT);
    int (*DateTimeDlg)(const std::list<std::wstring>&, HWND);
};

// Loaded by hand and not registered.
struct Quillon {
    explicit Quillon(const char* settingIni = nullptr);

    ComPtr<IClassFactory> Factory() const;
    ComPtr<IContextMenu> CreateHandler() const;

    Installation installation;
    UniqueLibrary module;
    decltype(&::DllCanUnloadNow) CanUnloadNow;
    decltype(&::DllGetClassObject) GetClassObject;
};

template <class Interface>
ComPtr<Interface> Query(IUnknown* object) {
    ComPtr<Interface> result;
    object->QueryInterface(IID_PPV_ARGS(result.put()));
    return result;
}

// Also checks that the handler gives back all that it took from the data object.
HRESULT Initialize(IContextMenu* handler, const std::string& dropBlock);
HRESULT Invoke(IContextMenu* handler, UINT_PTR verb, HWND owner = nullptr);

class Process {
public:
    explicit Process(std::wstring commandLine);
    ~Process() { TerminateProcess(m_process.get(), 1); }

    DWORD MainThread() const { return m_thread; }
    DWORD WaitForExitCode() const;

private:
    UniqueKernelHandle m_process;
    DWORD m_thread;
};
