#include "platform/com/Registrar.h"

#include "tests/support/Settings.h"

namespace {

struct Scratch {
    Scratch() { RegDeleteTreeW(HKEY_CLASSES_ROOT, L"Scratch"); }
    ~Scratch() { RegDeleteTreeW(HKEY_CLASSES_ROOT, L"Scratch"); }

    static void AddKey(const wchar_t* name) { CreateKey(HKEY_CLASSES_ROOT, name, KEY_WRITE); }
    static Texts Keys() { return DumpKey(HKEY_CLASSES_ROOT, L"Scratch"); }

    ATL::CRegistrar registrar;
};

}  // namespace

TEST_CASE_FIXTURE(Scratch, "a script removes what it wrote and leaves what others added") {
    constexpr wchar_t kScript[] =
        LR"(
        HKCR { NoRemove Scratch {
            Plain = s '%NAME%' { val Count = s '' }
            'Shared key' = s 'x'
            ForceRemove Forced
        } })";
    registrar.AddReplacement(L"name", L"it''s 100%");
    AddKey(L"Scratch\\Forced\\Stale");

    REQUIRE(registrar.Run(kScript, true) == S_OK);
    CHECK(Keys() == Texts{L"Scratch", L"Scratch\\Forced", L"Scratch\\Plain", L"Scratch\\Plain:=it's 100%",
                          L"Scratch\\Plain:Count=", L"Scratch\\Shared key", L"Scratch\\Shared key:=x"});

    AddKey(L"Scratch\\Forced\\Late");
    AddKey(L"Scratch\\Shared key\\Theirs");
    REQUIRE(registrar.Run(kScript, false) == S_OK);
    CHECK(Keys() == Texts{L"Scratch", L"Scratch\\Shared key", L"Scratch\\Shared key\\Theirs"});
}

TEST_CASE_FIXTURE(Scratch, "a malformed script fails before it has changed anything") {
    const std::wstring good = L"HKCR { Scratch = s 'a''b' { val V = s 'c' ForceRemove 'D' } }";
    Texts scripts{L"HKXX { Scratch }",
                  L"HKCR { Scratch { ForceRemove '' } }",
                  L"HKCR { Scratch { ForceRemove \\ } }",
                  L"HKCR { Scratch = d '1' }",
                  L"HKCR { Scratch = s bare }",
                  L"HKCR { Scratch { val V } }",
                  L"HKCR { Scratch = s '%UNKNOWN%' }",
                  L"HKCR { Scratch = s '50%' }",
                  good + L" }",
                  L"HKCR { "};
    for (int depth = 0; depth < 100'000; ++depth) scripts.back() += L"Scratch { ";
    for (size_t length = 0; length < good.size(); ++length) scripts.push_back(good.substr(0, length));

    for (const std::wstring& script : scripts) {
        CAPTURE(script.substr(0, 80));
        CHECK(FAILED(registrar.Run(script, true)));
        CHECK(Keys().empty());
    }
    CHECK(registrar.Run(good, true) == S_OK);
}
