// What a long-lived host may expect: no leaks, a clean unload, many threads, and no harm when memory runs
// out.

#include <array>
#include <atomic>
#include <cstdlib>
#include <map>

#include "shell-extension/Quillon_i.h"
#include "tests/support/Editor.h"
#include "tests/support/StandIn.h"
#include "tools/DropData.h"

namespace {

using Census = std::map<std::string, size_t>;

// Handles are small numbers, so all that exist can be found by trying them.
Census TakeCensus() {
    size_t gdi = 0, windows = 0, menus = 0, icons = 0, handles = 0, tlsIndexes = 0, heapBlocks = 0,
           heapBytes = 0;
    for (UINT_PTR number = 1; number <= 0xFFFF; ++number) {
        gdi += GetObjectType(reinterpret_cast<HGDIOBJ>(number)) != 0;
        if (number >= 0x1000 || number % 2 != 0) continue;

        DWORD value = 0;
        windows += GetWindowThreadProcessId(reinterpret_cast<HWND>(number), &value) &&
                   value == GetCurrentProcessId();
        menus += IsMenu(reinterpret_cast<HMENU>(number));
        if (number % 4 == 0) handles += GetHandleInformation(reinterpret_cast<HANDLE>(number), &value);
        if (ICONINFO icon; GetIconInfo(reinterpret_cast<HICON>(number), &icon)) {
            const UniqueBitmap mask(icon.hbmMask), color(icon.hbmColor);
            ++icons;
        }
    }

    tlsIndexes = TlsAlloc();  // the lowest free one
    TlsFree(static_cast<DWORD>(tlsIndexes));

    HANDLE heaps[32];
    for (const HANDLE heap : std::span(heaps, GetProcessHeaps(ARRAYSIZE(heaps), heaps))) {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (!(entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)) continue;
            ++heapBlocks;
            heapBytes += entry.cbData;
        }
        HeapUnlock(heap);
    }
    return {{"GDI objects", gdi},
            {"windows", windows},
            {"menus", menus},
            {"icons", icons},
            {"handles", handles},
            {"TLS indexes", tlsIndexes},
            {"heap blocks", heapBlocks},
            {"heap bytes", heapBytes}};
}

// What four more rounds add to what the first one left.
Census GrowthOver(const std::function<void()>& round) {
    round();
    Census first = TakeCensus();
    first = TakeCensus();  // now the census itself is in the figures
    for (int count = 0; count < 4; ++count) round();
    Census growth = TakeCensus();
    for (auto& [what, count] : growth) count -= first[what];
    return growth;
}

// Wine loses a heap block with every static text control, whoever makes it. A visit may lose just those.
void CheckNothingGrows(const std::function<void()>& visit) {
    constexpr int kStaticTextsInAVisit = 2 * (4 + 1);  // twice the About box and a message box
    Census allowed = GrowthOver([] {
        for (int count = 0; count < kStaticTextsInAVisit; ++count) {
            const UniqueWindow text(
                CreateWindowExW(0, L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
            SendMessageW(text.get(), WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FONT)),
                         FALSE);
        }
    });

    // Wine's cache of device contexts may fill up a little later. A leak shows in every attempt.
    Census measured;
    for (int attempt = 0; attempt < 4 && measured != allowed; ++attempt) measured = GrowthOver(visit);
    for (const auto& [what, growth] : measured) {
        CAPTURE(what);
        CHECK(growth == allowed[what]);
    }
}

// What a user does in one visit, with a failure on the way so that an exception is thrown too.
void Visit(UiThread& ui, const std::wstring& file) {
    for (const bool dark : {false, true}) {
        SetDarkSetting(dark);
        ComPtr<IContextMenu> handler;
        const UniqueMenu menu(CreatePopupMenu());
        ui.Act([&] {
            CoCreateInstance(CLSID_DateTimeState, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(handler.put()));
            if (!handler) return;
            Initialize(handler.get(), DropBlock(Texts{file}));
            handler->QueryContextMenu(menu.get(), 0, 1, 2, CMF_NORMAL);
            Invoke(handler.get(), 1, ui.Owner());
            Invoke(handler.get(), 0, ui.Owner());
        });
        const HWND editor = ui.TopDialog();
        REQUIRE(editor);
        ui.Act([=] { PixelsOf(editor); });

        ui.Act([=] { SendMessageW(editor, WM_SYSCOMMAND, IDM_VERSIONINFO, 0); });
        ui.Act([about = ui.TopDialog()] { PixelsOf(about); });
        ui.Click(ui.TopDialog(), IDOK);

        const SYSTEMTIME tooEarly = ParseStamp("1950-01-01");
        DateTime_SetSystemtime(GetDlgItem(editor, IDC_DATE), GDT_VALID, &tooEarly);
        ui.Click(editor, IDOK);
        CHECK(ui.Answer().icon == L"stop");
        DateTime_SetSystemtime(GetDlgItem(editor, IDC_DATE), GDT_NONE, &tooEarly);
        ui.Click(editor, IDOK);
        REQUIRE(ui.TopDialog() == nullptr);
        ui.Act([&] { handler.reset(); });
    }
}

void Unload(UiThread& ui) {
    ui.Act([] { CoFreeUnusedLibrariesEx(0, 0); });
    CHECK(GetModuleHandleW(L"Quillon.dll") == nullptr);
    CHECK(GetModuleHandleW(L"Fennrick.dll") == nullptr);
}

// Lets `allowance` allocations of the two libraries succeed, and fails all later ones.
struct MemoryLimit {
    bool Permits() {
        if (allowance-- > 0) return true;
        exhausted = true;
        return false;
    }

    int allowance;
    bool exhausted = false;
    HMODULE quillon = GetModuleHandleW(L"Quillon.dll"), fennrick = GetModuleHandleW(L"Fennrick.dll");
    STAND_IN(quillon, malloc, [this](auto real, size_t size) { return Permits() ? real(size) : nullptr; });
    STAND_IN(quillon, GlobalAlloc,
             [this](auto real, auto... all) { return Permits() ? real(all...) : nullptr; });
    STAND_IN(fennrick, malloc, [this](auto real, size_t size) { return Permits() ? real(size) : nullptr; });
    STAND_IN(fennrick, SysAllocStringLen,
             [this](auto real, auto... all) { return Permits() ? real(all...) : nullptr; });
};

}  // namespace

TEST_CASE_FIXTURE(RegisteredInstallation, "visit after visit leaves nothing behind") {
    const std::wstring file = AddFile(L"a");
    UiThread ui;
    CheckNothingGrows([&] { Visit(ui, file); });
    Unload(ui);
}

TEST_CASE_FIXTURE(RegisteredInstallation,
                  "the libraries unload after each visit, and leave nothing behind either") {
    const std::wstring file = AddFile(L"a");
    UiThread ui;  // outlives the libraries, and then ends
    CheckNothingGrows([&] {
        Visit(ui, file);
        REQUIRE(GetModuleHandleW(L"Fennrick.dll"));
        Unload(ui);
        CHECK(TopLevelWindows(GetWindowThreadProcessId(ui.Owner(), nullptr), TOOLTIPS_CLASSW).empty());

        // A hook or subclass left in the owner's way would now run unmapped code.
        ui.Act([&] { SendMessageW(ui.Owner(), WM_SETTINGCHANGE, 0, 0); });
    });
}

TEST_CASE("exceptions stay inside the library in a host that has loaded a compiler runtime of its own") {
    const TempFolder folder;
    const std::wstring runtime = folder.Path(L"libgcc_s_dw2-1.dll");  // any library will do under this name
    REQUIRE(CopyFileW(BuiltFile(L"Fennrick.dll").c_str(), runtime.c_str(), TRUE));
    const UniqueLibrary loaded(LoadLibraryW(runtime.c_str()));
    REQUIRE(loaded);

    const Fennrick library;
    Editor editor(library, {folder.AddFile(L"a")});
    editor.Pick("1950-01-01", nullptr);
    editor.Click(IDOK);
    CHECK(editor.Answer().icon == L"stop");
}

TEST_CASE("editors on several threads at once each apply their own values") {
    const Fennrick library;
    const TempFolder folder;
    const struct {
        const char* date;
        int box;
        std::string stamp, attributes;
    } plans[] = {
        {"2021-01-01", IDC_READONLY, "2021-01-01 17:00:00", "R"},
        {"2022-07-02", IDC_HIDDEN, "2022-07-02 16:00:00", "H"},
        {"2023-12-03", IDC_SYSTEM, "2023-12-03 17:00:00", "S"},
    };
    std::array<Texts, std::size(plans)> files;
    std::array<std::optional<Editor>, std::size(plans)> editors;
    for (size_t i = 0; i < editors.size(); ++i) {
        for (int n = 0; n < 50; ++n) files[i].push_back(folder.AddFile(std::to_wstring(i * 100 + n)));
        editors[i].emplace(library, files[i]);
    }
    for (size_t i = 0; i < editors.size(); ++i) {
        editors[i]->Pick(plans[i].date, "12:00:00");
        editors[i]->Click(plans[i].box);
    }

    for (auto& editor : editors) PostMessageW(editor->Window(), WM_COMMAND, IDOK, 0);
    for (size_t i = 0; i < editors.size(); ++i) {
        editors[i]->Settle();
        CHECK(editors[i]->Result() == IDOK);
        for (const std::wstring& file : files[i]) {
            CHECK(LastWrite(file) == plans[i].stamp);
            CHECK(AttributeLetters(file) == plans[i].attributes);
        }
    }
}

TEST_CASE_FIXTURE(Quillon, "when memory runs out at any point, the handler says so and the host goes on") {
    const std::string selection = DropBlock(Texts{L"C:\\some long path", L"C:\\another long path"});
    int allowance = 0;
    for (bool exhausted = true; exhausted; ++allowance) {
        CAPTURE(allowance);
        const UniqueMenu menu(CreatePopupMenu());
        MemoryLimit limit{allowance};
        ComPtr<IClassFactory> factory;
        ComPtr<IContextMenu> handler;
        char help[64];

        HRESULT result = GetClassObject(CLSID_DateTimeState, IID_PPV_ARGS(factory.put()));
        if (SUCCEEDED(result)) result = factory->CreateInstance(nullptr, IID_PPV_ARGS(handler.put()));
        if (SUCCEEDED(result)) result = Initialize(handler.get(), selection);
        if (SUCCEEDED(result)) result = handler->QueryContextMenu(menu.get(), 0, 1, 2, CMF_NORMAL);
        CHECK(GetMenuItemCount(menu.get()) == (SUCCEEDED(result) ? 2 : 0));
        if (SUCCEEDED(result))
            result = handler->GetCommandString(0, GCS_HELPTEXTA, nullptr, help, sizeof(help));
        CHECK(result == (limit.exhausted ? E_OUTOFMEMORY : S_OK));
        if (handler) CHECK(Invoke(handler.get(), 1) == S_OK);
        exhausted = limit.exhausted;
    }
    CHECK(allowance > 8);
    CHECK(CanUnloadNow() == S_OK);
}

TEST_CASE_FIXTURE(Quillon,
                  "an editor that runs out of memory while it opens closes again and changes nothing") {
    const std::wstring file = installation.AddFile(L"a", FILE_ATTRIBUTE_HIDDEN);
    StoreHistory({L"2001/02/03 04:05:06"}, 1);
    const ComPtr<IContextMenu> handler = CreateHandler();
    REQUIRE(Initialize(handler.get(), DropBlock(Texts{file})) == S_OK);

    int reports = 0;
    for (int allowance = 0;; ++allowance) {
        CAPTURE(allowance);
        MemoryLimit limit{allowance};
        HRESULT result = E_PENDING;
        UiThread ui;  // a new one each time: a thread's first exception must need no memory either
        ui.Act([&] { result = Invoke(handler.get(), 0, ui.Owner()); });
        if (!limit.exhausted) break;

        if (ui.TopDialog()) {
            CHECK(ui.Answer().text == SystemText(ERROR_OUTOFMEMORY));
            ++reports;
        }
        REQUIRE(result == S_OK);
        CHECK(ui.TopDialog() == nullptr);
        CHECK(IsWindowEnabled(ui.Owner()));
    }
    CHECK(reports > 8);
    CHECK(LastWrite(file) == kOldStamp);
    CHECK(AttributeLetters(file) == "H");
}
