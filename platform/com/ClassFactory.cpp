#include "platform/com/ClassFactory.h"

namespace ATL {

STDMETHODIMP CComClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer && iid != IID_IUnknown) return CLASS_E_NOAGGREGATION;
    return m_create(outer, iid, object);
}

STDMETHODIMP CComClassFactory::LockServer(BOOL lock) {
    if (lock)
        g_module->Lock();
    else
        g_module->Unlock();
    return S_OK;
}

}  // namespace ATL
