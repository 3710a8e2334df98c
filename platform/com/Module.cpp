#include "platform/com/Module.h"

#include <oleauto.h>

#include <algorithm>

#include "platform/com/ClassFactory.h"
#include "platform/com/Result.h"
#include "platform/win32/Path.h"
#include "platform/win32/Registry.h"
#include "platform/win32/Resources.h"
#include "platform/win32/Strings.h"

namespace ATL {

CAtlModule* g_module;

namespace {

// A registration is for the whole machine, so it must not depend on the locale of whoever makes it.
auto UseSystemLocale() {
    const LCID previous = GetThreadLocale();
    SetThreadLocale(LOCALE_SYSTEM_DEFAULT);
    return ScopeExit([previous] { SetThreadLocale(previous); });
}

HRESULT UpdateClasses(std::span<const ObjectMapEntry> classes, bool registering) {
    for (const ObjectMapEntry& entry : classes)
        if (const HRESULT result = entry.updateRegistry(registering); FAILED(result)) return result;
    return S_OK;
}

HRESULT RegisterTypeLibrary() {
    std::wstring path = ModulePath(ThisModule());
    ComPtr<ITypeLib> library;
    const HRESULT result = LoadTypeLibEx(path.c_str(), REGKIND_NONE, library.put());
    return FAILED(result) ? result : RegisterTypeLib(library.get(), path.data(), nullptr);
}

// QueryPathOfRegTypeLib cannot tell: it falls back on the entry of the other platform's build.
bool IsTypeLibraryGone(REFGUID libraryId, const TLIBATTR& attributes) {
    wchar_t id[40] = L"";
    StringFromGUID2(libraryId, id, ARRAYSIZE(id));
    wchar_t entry[MAX_PATH];
    wsprintfW(entry, L"TypeLib\\%s\\%x.%x\\%lx\\%s", id, attributes.wMajorVerNum, attributes.wMinorVerNum,
              attributes.lcid, attributes.syskind == SYS_WIN64 ? L"win64" : L"win32");
    return !OpenKey(HKEY_CLASSES_ROOT, entry, KEY_READ) && GetLastError() == ERROR_FILE_NOT_FOUND;
}

HRESULT UnregisterTypeLibrary(REFGUID libraryId) {
    ComPtr<ITypeLib> library;
    TLIBATTR* attributes = nullptr;
    HRESULT result = LoadTypeLibEx(ModulePath(ThisModule()).c_str(), REGKIND_NONE, library.put());
    if (SUCCEEDED(result)) result = library->GetLibAttr(&attributes);
    if (FAILED(result)) return result;
    const ScopeExit release([&] { library->ReleaseTLibAttr(attributes); });

    // As with the script's keys, what is already gone is no failure.
    if (IsTypeLibraryGone(libraryId, *attributes)) return S_OK;
    return UnRegisterTypeLib(libraryId, attributes->wMajorVerNum, attributes->wMinorVerNum, attributes->lcid,
                             attributes->syskind);
}

}  // namespace

CAtlModule::CAtlModule() {
    g_module = this;
}

HRESULT CAtlModule::UpdateRegistryFromResource(UINT resourceId, bool registering) {
    const std::string_view script = RawResource(ThisModule(), L"REGISTRY", resourceId);
    if (script.empty()) return HRESULT_FROM_WIN32(ERROR_RESOURCE_NAME_NOT_FOUND);
    const std::wstring path = ModulePath(ThisModule());
    if (path.empty()) return HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND);

    CRegistrar registrar;
    for (const wchar_t* name : {L"Module", L"Module_Raw"})
        registrar.AddReplacement(name, ReplaceAll(path, L"'", L"''"));
    AddCommonRGSReplacements(registrar);
    return registrar.Run(ToWide(script, CP_ACP), registering);
}

HRESULT CAtlModule::GetClassObject(std::span<ObjectMapEntry> classes, REFCLSID clsid, REFIID iid,
                                   void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    const auto entry =
        std::ranges::find_if(classes, [&](const ObjectMapEntry& e) { return *e.clsid == clsid; });
    if (entry == classes.end()) return CLASS_E_CLASSNOTAVAILABLE;

    AcquireSRWLockExclusive(&m_objectMapLock);
    const ScopeExit unlock([this] { ReleaseSRWLockExclusive(&m_objectMapLock); });
    if (!entry->factory) {
        const HRESULT result = CreateAndQuery<CComObjectCached<CComClassFactory>>(
            IID_IUnknown, reinterpret_cast<void**>(entry->factory.put()), entry->createInstance);
        if (FAILED(result)) return result;
    }
    return entry->factory->QueryInterface(iid, object);
}

HRESULT CAtlModule::RegisterServer(std::span<const ObjectMapEntry> classes, UINT appIdScript) try {
    const auto locale = UseSystemLocale();
    HRESULT result = UpdateRegistryFromResource(appIdScript, true);
    if (SUCCEEDED(result)) result = UpdateClasses(classes, true);
    if (SUCCEEDED(result)) result = RegisterTypeLibrary();
    return result;
} catch (...) {
    return ResultFromCaughtException();
}

HRESULT CAtlModule::UnregisterServer(std::span<const ObjectMapEntry> classes, UINT appIdScript,
                                     REFGUID libraryId) try {
    const auto locale = UseSystemLocale();
    HRESULT result = UpdateClasses(classes, false);
    if (SUCCEEDED(result)) result = UnregisterTypeLibrary(libraryId);
    if (SUCCEEDED(result)) result = UpdateRegistryFromResource(appIdScript, false);
    return result;
} catch (...) {
    return ResultFromCaughtException();
}

}  // namespace ATL
