// The context-menu handler, called as the shell calls it.

#include "platform/win32/GlobalMemory.h"
#include "tests/support/Libraries.h"
#include "tests/support/StandIn.h"
#include "tests/support/Ui.h"
#include "tools/DropData.h"

namespace {

constexpr UINT kCopyPaths = 1;

struct Handler : Quillon {
    using Quillon::Quillon;

    // Runs the copy command with the keys held, and gives what is on the clipboard then.
    std::wstring Copy(std::initializer_list<int> keys = {}) {
        BYTE keyboard[256]{};
        for (const int key : keys) keyboard[key] = 0x80;
        SetKeyboardState(keyboard);
        CHECK(Invoke(handler.get(), kCopyPaths) == S_OK);

        REQUIRE(WaitUntil([] { return OpenClipboard(nullptr); }));
        const ScopeExit close([] { CloseClipboard(); });
        const LockedGlobal text(GetClipboardData(CF_UNICODETEXT));
        REQUIRE(text);
        return reinterpret_cast<const wchar_t*>(text.Bytes().data());
    }

    HRESULT Select(const Texts& paths) { return Initialize(handler.get(), DropBlock(paths)); }

    ComPtr<IContextMenu> handler = CreateHandler();
};

}  // namespace

TEST_CASE_FIXTURE(Handler, "two items with their bitmaps go where the shell asks") {
    const UniqueMenu menu(CreatePopupMenu());
    for (const wchar_t* text : {L"before", L"after"}) AppendMenuW(menu.get(), MF_STRING, 1, text);

    CHECK(handler->QueryContextMenu(menu.get(), 1, 100, 200, CMF_DEFAULTONLY) == 0);
    CHECK(handler->QueryContextMenu(menu.get(), 1, 100, 200, CMF_VERBSONLY) == 0);
    CHECK(handler->QueryContextMenu(menu.get(), 1, 100, 100, CMF_NORMAL) == 0);
    CHECK(handler->QueryContextMenu(menu.get(), 1, 100, 99, CMF_NORMAL) == 0);
    CHECK(handler->QueryContextMenu(nullptr, 1, 100, 200, CMF_NORMAL) == E_INVALIDARG);
    CHECK(handler->QueryContextMenu(menu.get(), 1, 100, 101, CMF_EXPLORE) == 2);

    CHECK(ItemsOf(menu.get()) ==
          Texts{L"before", L"Attribute modification...", L"Get file path name.", L"after"});
    for (const UINT position : {1, 2}) {
        MENUITEMINFOW item{.cbSize = sizeof(item), .fMask = MIIM_ID | MIIM_CHECKMARKS};
        GetMenuItemInfoW(menu.get(), position, TRUE, &item);
        CHECK(item.wID == 99 + position);
        CHECK(GetObjectType(item.hbmpUnchecked) == OBJ_BITMAP);
        CHECK(item.hbmpChecked == nullptr);
    }
}

TEST_CASE_FIXTURE(Handler, "help texts are cut to the buffer, and every other request is refused") {
    std::wstring wide(12, L'#');
    const auto ask = [&](UINT_PTR command, UINT kind, UINT size) {
        return handler->GetCommandString(command, kind, nullptr, reinterpret_cast<char*>(wide.data()), size);
    };
    CHECK(ask(0, GCS_VERBW, 12) == E_INVALIDARG);
    CHECK(ask(0, GCS_VALIDATEW, 12) == E_INVALIDARG);
    CHECK(ask(2, GCS_HELPTEXTW, 12) == E_INVALIDARG);
    CHECK(ask(0x10000, GCS_HELPTEXTW, 12) == E_INVALIDARG);
    CHECK(ask(0, GCS_HELPTEXTW, 0) == E_INVALIDARG);
    CHECK(handler->GetCommandString(0, GCS_HELPTEXTW, nullptr, nullptr, 12) == E_INVALIDARG);
    CHECK(wide == L"############");

    CHECK(ask(1, GCS_HELPTEXTW, 10) == S_OK);
    CHECK(wide == std::wstring(L"I will co\0##", 12));
    char narrow[64];
    CHECK(handler->GetCommandString(0, GCS_HELPTEXTA, nullptr, narrow, sizeof(narrow)) == S_OK);
    CHECK(std::string(narrow) == "I will change the attributes of a file.");
}

TEST_CASE("Japanese help that the ANSI code page cannot spell comes as question marks") {
    const Handler japanese(kJapaneseSetting);
    char narrow[64];
    CHECK(japanese.handler->GetCommandString(0, GCS_HELPTEXTA, nullptr, narrow, sizeof(narrow)) == S_OK);
    CHECK(narrow == std::string(13, '?'));
}

TEST_CASE_FIXTURE(Handler, "only the two offsets are commands") {
    CHECK(handler->InvokeCommand(nullptr) == E_INVALIDARG);
    constexpr UINT_PTR kHighHalfOnly = UINT_PTR{1} << (sizeof(UINT_PTR) * 4);
    for (const UINT_PTR verb : {UINT_PTR{2}, reinterpret_cast<UINT_PTR>("open"), kHighHalfOnly | kCopyPaths})
        CHECK(Invoke(handler.get(), verb) == E_INVALIDARG);
}

TEST_CASE_FIXTURE(Handler, "the copy is sorted by exact full path, and Shift and Ctrl shorten its lines") {
    CHECK(Copy() == L"");
    REQUIRE(Select({L"C:\\b\\x.txt", L"C:\\A\\y.tar.gz", L"C:\\\uFF21", L"C:\\a.d\\z"}) == S_OK);
    REQUIRE(Select({L"C:\\b\\x.txt", L"C:\\b"}) == S_OK);  // adds to the first selection

    CHECK(Copy() ==
          L"C:\\A\\y.tar.gz\r\nC:\\a.d\\z\r\nC:\\b\r\nC:\\b\\x.txt\r\nC:\\b\\x.txt\r\nC:\\\uFF21\r\n");
    CHECK(Copy({VK_SHIFT}) == L"y.tar.gz\r\nz\r\nb\r\nx.txt\r\nx.txt\r\n\uFF21\r\n");
    CHECK(Copy({VK_CONTROL}) == L"y.tar\r\nz\r\nb\r\nx\r\nx\r\n\uFF21\r\n");
    CHECK(Copy({VK_SHIFT, VK_CONTROL}) == Copy({VK_SHIFT}));
}

TEST_CASE_FIXTURE(Handler, "names are found in odd paths too") {
    REQUIRE(Select({L"C:\\", L"D:\\.profile", L"E:a.b", L"F:/d/e.f", L"\\\\server\\share"}) == S_OK);
    CHECK(Copy({VK_SHIFT}) == L"\r\n.profile\r\na.b\r\ne.f\r\nshare\r\n");
    CHECK(Copy({VK_CONTROL}) == L"\r\n\r\na\r\ne\r\nshare\r\n");
}

TEST_CASE_FIXTURE(Handler, "long paths arrive whole, from wide and from ANSI lists") {
    REQUIRE(Select({L"C:\\" + std::wstring(500, L'w')}) == S_OK);
    REQUIRE(Initialize(handler.get(),
                       DropBlock<std::string>({"D:\\caf\xE9", "E:\\" + std::string(500, 'a')})) == S_OK);
    CHECK(Copy() ==
          L"C:\\" + std::wstring(500, L'w') + L"\r\nD:\\café\r\nE:\\" + std::wstring(500, L'a') + L"\r\n");
}

TEST_CASE_FIXTURE(Handler, "a broken selection is refused whole") {
    CHECK(Query<IShellExtInit>(handler.get())->Initialize(nullptr, nullptr, nullptr) == E_INVALIDARG);
    CHECK(Select({}) == E_INVALIDARG);

    for (const std::string& good :
         {DropBlock<std::wstring>({L"C:\\a", L"C:\\b"}), DropBlock<std::string>({"C:\\a", "C:\\b"})}) {
        for (size_t length = 0; length < good.size(); ++length) {
            CAPTURE(length);
            CHECK(Initialize(handler.get(), good.substr(0, length)) == E_INVALIDARG);
        }
        for (const DWORD offset : {DWORD{0}, static_cast<DWORD>(good.size()),
                                   static_cast<DWORD>(good.size() + 1), DWORD{MAXDWORD}}) {
            CAPTURE(offset);
            std::string block = good;
            std::memcpy(block.data(), &offset, sizeof(offset));
            CHECK(Initialize(handler.get(), block) == E_INVALIDARG);
        }
    }
    CHECK(Copy() == L"");
}

TEST_CASE_FIXTURE(Handler, "a copy that the clipboard does not take succeeds, and frees its text") {
    REQUIRE(Select({L"C:\\a"}) == S_OK);
    int blocks = 0;
    bool opens = true;
    STAND_IN(module.get(), GlobalAlloc, [&](auto real, auto... all) { return ++blocks, real(all...); });
    STAND_IN(module.get(), GlobalFree, [&](auto real, auto... all) { return --blocks, real(all...); });
    STAND_IN(module.get(), OpenClipboard, [&](auto real, HWND owner) { return opens && real(owner); });
    STAND_IN(module.get(), SetClipboardData, [](auto...) { return HANDLE{}; });

    SUBCASE("data refused") {}
    SUBCASE("clipboard busy") {
        opens = false;
    }
    CHECK(Invoke(handler.get(), kCopyPaths) == S_OK);
    CHECK(blocks == 0);
    CHECK_FALSE(CloseClipboard());
}
