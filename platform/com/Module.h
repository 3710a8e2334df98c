// The module of an in-process server: its lock count, its class factories and its registration.
#pragma once

#include <atomic>
#include <span>

#include "platform/com/Registrar.h"
#include "platform/win32/ComPtr.h"
#include "platform/win32/Scope.h"

namespace ATL {

using InstanceCreator = HRESULT (*)(IUnknown* outer, REFIID iid, void** object);

// One creatable class of the server.
struct ObjectMapEntry {
    const CLSID* clsid;
    HRESULT (*updateRegistry)(bool registering);
    InstanceCreator createInstance;
    void (*objectMain)(bool starting);
    ComPtr<IUnknown> factory;  // made at the first request and kept until the library unloads
};

class CAtlModule : NonCopyable {
public:
    CAtlModule();
    virtual ~CAtlModule() = default;

    // The library must stay loaded while the count is above zero.
    virtual LONG Lock() { return ++m_lockCount; }
    virtual LONG Unlock() { return --m_lockCount; }
    virtual LONG GetLockCount() const { return m_lockCount; }

    // Offers the module's own replacements to every script.
    virtual void AddCommonRGSReplacements(CRegistrar& registrar) = 0;

    // Runs a "REGISTRY" resource of this library, with its path for %MODULE%.
    HRESULT UpdateRegistryFromResource(UINT resourceId, bool registering);

protected:
    HRESULT GetClassObject(std::span<ObjectMapEntry> classes, REFCLSID clsid, REFIID iid, void** object);
    HRESULT RegisterServer(std::span<const ObjectMapEntry> classes, UINT appIdScript);
    HRESULT UnregisterServer(std::span<const ObjectMapEntry> classes, UINT appIdScript, REFGUID libraryId);

private:
    std::atomic<LONG> m_lockCount = 0;
    SRWLOCK m_objectMapLock = SRWLOCK_INIT;
};

// The library's one module object.
extern CAtlModule* g_module;

// `T` declares kAppId, the text for %APPID%.
template <class T>
class CAtlModuleT : public CAtlModule {
public:
    void AddCommonRGSReplacements(CRegistrar& registrar) override {
        registrar.AddReplacement(L"APPID", T::kAppId);
    }
};

// `T` also declares kLibraryId and kAppIdScript. The four exports of the library forward to this class.
template <class T>
class CAtlDllModuleT : public CAtlModuleT<T> {
public:
    explicit CAtlDllModuleT(std::span<ObjectMapEntry> objectMap) : m_objectMap(objectMap) {
        for (const ObjectMapEntry& entry : m_objectMap) entry.objectMain(true);
    }

    ~CAtlDllModuleT() override {
        for (ObjectMapEntry& entry : m_objectMap) {
            entry.objectMain(false);
            entry.factory.reset();
        }
    }

    HRESULT DllCanUnloadNow() const { return this->GetLockCount() == 0 ? S_OK : S_FALSE; }
    HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
        return this->GetClassObject(m_objectMap, clsid, iid, object);
    }
    HRESULT DllRegisterServer() { return this->RegisterServer(m_objectMap, T::kAppIdScript); }
    HRESULT DllUnregisterServer() {
        return this->UnregisterServer(m_objectMap, T::kAppIdScript, T::kLibraryId);
    }

private:
    std::span<ObjectMapEntry> m_objectMap;
};

}  // namespace ATL
