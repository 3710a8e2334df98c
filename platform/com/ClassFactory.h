// The class factory of every class in the object map.
#pragma once

#include "platform/com/Object.h"

namespace ATL {

class CComClassFactory : public CComObjectRootEx<CComMultiThreadModel>, public IClassFactory {
public:
    using ComMap = InterfaceList<IClassFactory>;

    explicit CComClassFactory(InstanceCreator create) : m_create(create) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    STDMETHODIMP LockServer(BOOL lock) override;

private:
    InstanceCreator m_create;
};

}  // namespace ATL
