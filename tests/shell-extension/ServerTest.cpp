// Quillon as a COM server: its lock count, its objects, its registration, and the whole road from there.

#include <algorithm>

#include "attribute-editor/resources/resource.h"
#include "platform/win32/Resources.h"
#include "shell-extension/Quillon_i.h"
#include "tests/support/Libraries.h"
#include "tests/support/StandIn.h"
#include "tests/support/Ui.h"
#include "tools/DropData.h"

namespace {

std::wstring GuidText(REFGUID guid) {
    wchar_t text[40];
    StringFromGUID2(guid, text, ARRAYSIZE(text));
    return text;
}

// All that the registry says about the class and its handlers; the system words the rest.
Texts Registration() {
    Texts lines;
    for (const std::wstring& key :
         Texts{L"*\\ShellEx", L"CLSID\\" + GuidText(CLSID_DateTimeState), L"Folder\\ShellEx",
               L"Quillon.DateTimeState", L"Quillon.DateTimeState.1"})
        std::ranges::copy(DumpKey(HKEY_CLASSES_ROOT, key), std::back_inserter(lines));
    std::ranges::sort(lines);
    return lines;
}

bool SystemKnowsTypes() {
    return OpenKey(HKEY_CLASSES_ROOT, (L"TypeLib\\" + GuidText(LIBID_QuillonLib)).c_str(), KEY_READ) ||
           OpenKey(HKEY_CLASSES_ROOT, (L"Interface\\" + GuidText(IID_IDateTimeState)).c_str(), KEY_READ);
}

}  // namespace

TEST_CASE_FIXTURE(Quillon, "the factory, a server lock and an object each keep the library loaded") {
    CHECK(CanUnloadNow() == S_OK);
    ComPtr<IClassFactory> factory = Factory();
    CHECK(Factory().get() == factory.get());
    CHECK(CanUnloadNow() == S_FALSE);

    factory->LockServer(TRUE);
    factory.reset();
    CHECK(CanUnloadNow() == S_FALSE);
    Factory()->LockServer(FALSE);
    CHECK(CanUnloadNow() == S_OK);

    ComPtr<IContextMenu> handler = CreateHandler();
    CHECK(CanUnloadNow() == S_FALSE);
    handler.reset();
    CHECK(CanUnloadNow() == S_OK);
}

TEST_CASE_FIXTURE(Quillon, "what the server does not have is refused, and leaves no lock") {
    void* object = this;
    CHECK(GetClassObject(CLSID_DateTimeState, IID_IUnknown, nullptr) == E_POINTER);
    CHECK(GetClassObject(LIBID_QuillonLib, IID_IUnknown, &object) == CLASS_E_CLASSNOTAVAILABLE);
    CHECK(object == nullptr);
    CHECK(GetClassObject(CLSID_DateTimeState, IID_IContextMenu, &object) == E_NOINTERFACE);
    CHECK(Factory()->CreateInstance(nullptr, IID_IUnknown, nullptr) == E_POINTER);
    CHECK(Factory()->CreateInstance(nullptr, IID_IContextMenu2, &object) == E_NOINTERFACE);
    CHECK(CreateHandler()->QueryInterface(IID_IUnknown, nullptr) == E_POINTER);
    CHECK(CanUnloadNow() == S_OK);
}

TEST_CASE_FIXTURE(Quillon, "an object has one identity behind all its interfaces") {
    const ComPtr<IContextMenu> alone = CreateHandler();
    const ComPtr<IUnknown> identity = Query<IUnknown>(alone.get());
    CHECK(Query<IUnknown>(Query<IShellExtInit>(alone.get()).get()).get() == identity.get());
    CHECK(Query<IDispatch>(alone.get()).get() == Query<IDateTimeState>(alone.get()).get());
}

TEST_CASE_FIXTURE(Quillon, "an aggregated object counts on its outer object") {
    DropData outer("any object will do");
    ComPtr<IContextMenu> menu;
    CHECK(Factory()->CreateInstance(&outer, IID_PPV_ARGS(menu.put())) == CLASS_E_NOAGGREGATION);

    ComPtr<IUnknown> inner;
    REQUIRE(Factory()->CreateInstance(&outer, IID_PPV_ARGS(inner.put())) == S_OK);
    CHECK(Query<IUnknown>(inner.get()).get() == inner.get());
    CHECK_FALSE(outer.IsInUse());

    menu = Query<IContextMenu>(inner.get());
    CHECK(outer.IsInUse());
    CHECK(Query<IUnknown>(menu.get()).get() == &outer);
    menu.reset();
    CHECK_FALSE(outer.IsInUse());

    CHECK(CanUnloadNow() == S_FALSE);
    inner.reset();
    CHECK(CanUnloadNow() == S_OK);
}

TEST_CASE("regsvr32 writes and removes exactly its own keys, as often as it is asked") {
    const Installation installation(nullptr, L"O'Neil's 100% 拡張");
    const Texts handlerLists{L"*\\ShellEx\\ContextMenuHandlers\\", L"Folder\\ShellEx\\ContextMenuHandlers\\"};
    for (const std::wstring& list : handlerLists)
        CreateKey(HKEY_CLASSES_ROOT, (list + L"Neighbour").c_str(), KEY_WRITE);
    REQUIRE(installation.Unregister() == 0);
    const Texts before = Registration();
    CHECK(std::ranges::count(before, handlerLists[1] + L"Neighbour") == 1);

    const std::wstring clsid = GuidText(CLSID_DateTimeState), classKey = L"CLSID\\" + clsid;
    const std::pair<std::wstring, std::wstring> keys[] = {
        {L"Quillon.DateTimeState.1", L"DateTimeState Class"},
        {L"Quillon.DateTimeState.1\\CLSID", clsid},
        {L"Quillon.DateTimeState", L"DateTimeState Class"},
        {L"Quillon.DateTimeState\\CLSID", clsid},
        {L"Quillon.DateTimeState\\CurVer", L"Quillon.DateTimeState.1"},
        {classKey, L"DateTimeState Class"},
        {classKey + L"\\ProgID", L"Quillon.DateTimeState.1"},
        {classKey + L"\\VersionIndependentProgID", L"Quillon.DateTimeState"},
        {classKey + L"\\InprocServer32", installation.Path(L"Quillon.dll")},
        {classKey + L"\\TypeLib", GuidText(LIBID_QuillonLib)},
        {handlerLists[0] + L"DateTimeState", clsid},
        {handlerLists[1] + L"DateTimeState", clsid},
    };
    Texts registered = before;
    for (const auto& [key, value] : keys) registered.insert(registered.end(), {key, key + L":=" + value});
    registered.insert(registered.end(), {classKey + L"\\Programmable",
                                         classKey + L"\\InprocServer32:ThreadingModel=Apartment"});
    std::ranges::sort(registered);

    for (int round = 0; round < 2; ++round) {
        CHECK(installation.Register() == 0);
        CHECK(Registration() == registered);
        CHECK(SystemKnowsTypes());
        CreateKey(HKEY_CLASSES_ROOT, (classKey + L"\\Stale").c_str(), KEY_WRITE);
    }
    for (int round = 0; round < 2; ++round) {
        CHECK(installation.Unregister() == 0);
        CHECK(Registration() == before);
        CHECK_FALSE(SystemKnowsTypes());
    }
}

TEST_CASE_FIXTURE(Installation, "unregistering, once or twice, leaves the other build's type library") {
    const std::wstring library = L"TypeLib\\" + GuidText(LIBID_QuillonLib);
    const auto entry = [&](bool x64) { return library + L"\\1.0\\409\\" + (x64 ? L"win64" : L"win32"); };
    const std::wstring own = entry(sizeof(void*) == 8), other = entry(sizeof(void*) != 8);
    const ScopeExit removeOther([&] { RegDeleteTreeW(HKEY_CLASSES_ROOT, library.c_str()); });
    REQUIRE(Register() == 0);
    REQUIRE(OpenKey(HKEY_CLASSES_ROOT, own.c_str(), KEY_READ));
    WriteString(CreateKey(HKEY_CLASSES_ROOT, other.c_str(), KEY_WRITE).get(), L"", L"C:\\Other\\Quillon.dll");

    for (int round = 0; round < 2; ++round) {
        CHECK(Unregister() == 0);
        CHECK(DumpKey(HKEY_CLASSES_ROOT, own).empty());
        CHECK(DumpKey(HKEY_CLASSES_ROOT, other) == Texts{other, other + L":=C:\\Other\\Quillon.dll"});
    }
}

TEST_CASE_FIXTURE(Quillon, "a refused registration stops at once and gives the thread its locale back") {
    const LCID usual = GetThreadLocale();
    const ScopeExit restore([usual] { SetThreadLocale(usual); });
    constexpr LCID kGerman = 0x0407;
    SetThreadLocale(kGerman);
    LCID during = 0;
    STAND_IN(module.get(), RegCreateKeyExW,
             [&](auto...) { return during = GetThreadLocale(), ERROR_ACCESS_DENIED; });

    CHECK(FindExport<HRESULT(WINAPI*)()>(module.get(), "DllRegisterServer")() == E_ACCESSDENIED);
    CHECK(during == GetSystemDefaultLCID());
    CHECK(GetThreadLocale() == kGerman);
    CHECK_FALSE(SystemKnowsTypes());
}

TEST_CASE_FIXTURE(Quillon, "IDispatch is served from the type library once that is registered") {
    const ComPtr<IDispatch> dispatch = Query<IDispatch>(CreateHandler().get());
    constexpr LCID kJapanese = 0x0411;
    ComPtr<ITypeInfo> info;
    CHECK(FAILED(dispatch->GetTypeInfo(0, kJapanese, info.put())));

    REQUIRE(installation.Register() == 0);
    const ScopeExit unregister([this] { installation.Unregister(); });
    CHECK(dispatch->GetTypeInfo(1, kJapanese, info.put()) == DISP_E_BADINDEX);
    REQUIRE(dispatch->GetTypeInfo(0, kJapanese, info.put()) == S_OK);

    TYPEATTR* type = nullptr;
    REQUIRE(info->GetTypeAttr(&type) == S_OK);
    CHECK(GuidText(type->guid) == GuidText(IID_IDateTimeState));
    CHECK(type->wTypeFlags == (TYPEFLAG_FDUAL | TYPEFLAG_FDISPATCHABLE));
    info->ReleaseTypeAttr(type);

    ComPtr<ITypeLib> library;
    UINT index = 0;
    TLIBATTR* attributes = nullptr;
    REQUIRE(info->GetContainingTypeLib(library.put(), &index) == S_OK);
    REQUIRE(library->GetLibAttr(&attributes) == S_OK);
    CHECK(index == 1);
    CHECK(attributes->lcid == 0x0409);
    CHECK(attributes->syskind == (sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32));
    library->ReleaseTLibAttr(attributes);

    wchar_t name[] = L"Nothing";
    LPOLESTR names = name;
    DISPID id = 0;
    DISPPARAMS none{};
    CHECK(dispatch->GetIDsOfNames(IID_NULL, &names, 1, 0, &id) == DISP_E_UNKNOWNNAME);
    CHECK(dispatch->Invoke(1, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr) ==
          DISP_E_MEMBERNOTFOUND);
}

TEST_CASE_FIXTURE(RegisteredInstallation, "the whole road: registry, menu, editor, and a new stamp on disk") {
    Texts items;
    const TempFolder elsewhere;
    SUBCASE("files") {
        items = {AddFile(L"one file.txt"), AddFile(L"二.txt")};
    }
    SUBCASE("a folder") {
        items = {AddFolder(L"folder")};
    }
    SUBCASE("files in two folders") {
        items = {AddFile(L"here"), elsewhere.AddFile(L"there")};
    }
    StoreHistory({L"2024/03/05 14:07:09"}, 1);

    std::wstring command = L'"' + BuiltFile(L"menu-host.exe") + L'"';
    for (const std::wstring& item : items) command += L" \"" + item + L'"';
    const Process host(command);
    const auto waitFor = [&](const wchar_t* windowClass) {
        std::vector<HWND> found;
        REQUIRE(WaitUntil([&] {
            return !(found = TopLevelWindows(host.MainThread(), windowClass)).empty() &&
                   IsWindowVisible(found[0]);
        }));
        return found[0];
    };

    const HWND menu = waitFor(L"#32768");
    for (const UINT key : {VK_DOWN, VK_RETURN}) PostMessageW(menu, WM_KEYDOWN, key, 0);
    PostMessageW(waitFor(L"#32770"), WM_COMMAND, IDOK, 0);

    CHECK(host.WaitForExitCode() == 0);
    for (const std::wstring& item : items) CHECK(LastWrite(item) == "2024-03-05 19:07:09");
}
