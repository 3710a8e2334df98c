// IDispatch for a dual interface, served from the registered type library.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include "platform/win32/ComPtr.h"

namespace ATL {

// Loads an interface's type information at first use. Each object has its own holder, so no lock is
// needed and nothing is left to release when the library unloads.
class CComTypeInfoHolder {
public:
    CComTypeInfoHolder(REFIID iid, REFGUID libraryId, WORD major, WORD minor)
        : m_iid(iid), m_libraryId(libraryId), m_major(major), m_minor(minor) {}

    HRESULT Load(LCID locale);
    ITypeInfo* Get() const { return m_info.get(); }

private:
    const IID& m_iid;
    const GUID& m_libraryId;
    WORD m_major;
    WORD m_minor;
    ComPtr<ITypeInfo> m_info;
};

template <class Dual, const IID* Iid, const GUID* LibraryId, WORD Major, WORD Minor, class Holder>
class IDispatchImpl : public Dual {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }

    STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        if (!info) return E_POINTER;
        *info = nullptr;
        if (index != 0) return DISP_E_BADINDEX;
        if (const HRESULT result = m_typeInfo.Load(locale); FAILED(result)) return result;
        *info = m_typeInfo.Get();
        (*info)->AddRef();
        return S_OK;
    }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
        if (!names || !ids) return E_POINTER;
        if (const HRESULT result = m_typeInfo.Load(locale); FAILED(result)) return result;
        return m_typeInfo.Get()->GetIDsOfNames(names, count, ids);
    }

    STDMETHODIMP Invoke(DISPID id, REFIID, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* value,
                        EXCEPINFO* exception, UINT* badArgument) override {
        if (!arguments) return E_POINTER;
        if (const HRESULT result = m_typeInfo.Load(locale); FAILED(result)) return result;
        return m_typeInfo.Get()->Invoke(static_cast<Dual*>(this), id, flags, arguments, value, exception,
                                        badArgument);
    }

private:
    Holder m_typeInfo{*Iid, *LibraryId, Major, Minor};
};

}  // namespace ATL
