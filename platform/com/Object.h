// IUnknown for classes that only list their interfaces: the root, the COM map and the wrappers.
#pragma once

#include <memory>

#include "platform/com/Module.h"
#include "platform/com/Result.h"

namespace ATL {

struct CComSingleThreadModel {
    using Count = ULONG;
};

struct CComMultiThreadModel {
    using Count = std::atomic<ULONG>;
};

template <class ThreadModel>
class CComObjectRootEx : NonCopyable {
public:
    using RootType = CComObjectRootEx;

    ULONG InternalAddRef() { return ++m_references; }
    ULONG InternalRelease() { return --m_references; }

private:
    typename ThreadModel::Count m_references = 0;
};

// A class names its interfaces with `using ComMap = InterfaceList<...>`. The first one is its identity.
template <class First, class... Others>
struct InterfaceList {
    template <class T>
    static HRESULT Query(T* self, REFIID iid, void** object) {
        if (!object) return E_POINTER;
        IUnknown* found = iid == IID_IUnknown || iid == __uuidof(First) ? static_cast<First*>(self) : nullptr;
        ((found = iid == __uuidof(Others) ? static_cast<Others*>(self) : found), ...);
        *object = found;
        if (!found) return E_NOINTERFACE;
        found->AddRef();
        return S_OK;
    }
};

// The first base of a wrapper, so that the library stays loaded until all the rest is destroyed.
class ModuleLock : NonCopyable {
public:
    ModuleLock() { g_module->Lock(); }
    ~ModuleLock() { g_module->Unlock(); }
};

// An object that stands alone.
template <class Base>
class CComObject final : ModuleLock, public Base {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        return Base::ComMap::Query(this, iid, object);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return this->InternalAddRef(); }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG references = this->InternalRelease();
        if (references == 0) delete this;
        return references;
    }
};

// An object that the module keeps. The module's own reference does not keep the library loaded.
template <class Base>
class CComObjectCached final : public Base {
public:
    using Base::Base;

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        return Base::ComMap::Query(this, iid, object);
    }
    STDMETHODIMP_(ULONG) AddRef() override {
        const ULONG references = this->InternalAddRef();
        if (references == 2) g_module->Lock();
        return references;
    }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG references = this->InternalRelease();
        if (references == 1) g_module->Unlock();
        if (references == 0) delete this;
        return references;
    }
};

// An object inside an outer one. Only the outer object sees this IUnknown; every other interface
// passes the calls of IUnknown on to the outer object.
template <class Base>
class CComAggObject final : ModuleLock, Base::RootType, public IUnknown {
public:
    explicit CComAggObject(IUnknown* outer) : m_contained(outer) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
        return iid == IID_IUnknown ? InterfaceList<IUnknown>::Query(this, iid, object)
                                   : Base::ComMap::Query(&m_contained, iid, object);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return this->InternalAddRef(); }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG references = this->InternalRelease();
        if (references == 0) delete this;
        return references;
    }

private:
    class Contained final : public Base {
    public:
        explicit Contained(IUnknown* outer) : m_outer(outer) {}

        STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
            return m_outer->QueryInterface(iid, object);
        }
        STDMETHODIMP_(ULONG) AddRef() override { return m_outer->AddRef(); }
        STDMETHODIMP_(ULONG) Release() override { return m_outer->Release(); }

    private:
        IUnknown* m_outer;  // not counted, or neither object could ever be freed
    };

    Contained m_contained;
};

// Creates a wrapper and hands out one of its interfaces; nothing is left behind on failure.
template <class Wrapper, class... Arguments>
HRESULT CreateAndQuery(REFIID iid, void** object, Arguments... arguments) try {
    auto wrapper = std::make_unique<Wrapper>(arguments...);
    const HRESULT result = wrapper->QueryInterface(iid, object);
    if (SUCCEEDED(result)) wrapper.release();
    return result;
} catch (...) {
    return ResultFromCaughtException();
}

// Makes `T` creatable, alone or aggregated. `T` declares UpdateRegistry.
template <class T, const CLSID* Clsid>
class CComCoClass {
public:
    static constexpr ObjectMapEntry MapEntry() {
        return {Clsid, T::UpdateRegistry, CreateInstance, T::ObjectMain};
    }

    // Told when the library loads and unloads; a class with work to do then declares its own.
    static void ObjectMain(bool) {}

private:
    static HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) {
        return outer ? CreateAndQuery<CComAggObject<T>>(iid, object, outer)
                     : CreateAndQuery<CComObject<T>>(iid, object);
    }
};

}  // namespace ATL
