// The COM server: its one class, its module object and its four exports.

#include "platform/com/Module.h"
#include "shell-extension/DateTimeState.h"
#include "shell-extension/resources/resource.h"

namespace {

class CQuillonModule : public ATL::CAtlDllModuleT<CQuillonModule> {
public:
    using CAtlDllModuleT::CAtlDllModuleT;

    static constexpr const GUID& kLibraryId = LIBID_QuillonLib;
    static constexpr const wchar_t* kAppId = QUILLON_APPID;
    static constexpr UINT kAppIdScript = IDR_DATETIMESTATE;
};

ATL::ObjectMapEntry g_objectMap[] = {CDateTimeState::MapEntry()};
CQuillonModule g_quillonModule(g_objectMap);

}  // namespace

STDAPI DllCanUnloadNow() {
    return g_quillonModule.DllCanUnloadNow();
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
    return g_quillonModule.DllGetClassObject(clsid, iid, object);
}

STDAPI DllRegisterServer() {
    return g_quillonModule.DllRegisterServer();
}

STDAPI DllUnregisterServer() {
    return g_quillonModule.DllUnregisterServer();
}
