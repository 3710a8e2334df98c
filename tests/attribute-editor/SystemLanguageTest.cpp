#include "attribute-editor/FennrickApp.h"
#include "tests/support/Files.h"
#include "tests/support/StandIn.h"

TEST_CASE("a Japanese Windows gets Japanese, unless Setting.ini says otherwise") {
    const TempFolder folder;
    LANGID language = 0;
    STAND_IN(theApp.m_hInstance, GetUserDefaultUILanguage, [&](auto) { return language; });
    STAND_IN(theApp.m_hInstance, GetModuleFileNameW, [&](auto, HMODULE, wchar_t* path, DWORD size) {
        return static_cast<DWORD>(folder.Path(L"Fennrick.dll").copy(path, size));
    });
    const auto startsJapanese = [&](LANGID system) {
        language = system;
        theApp.InitInstance();
        return theApp.m_bJapanese;
    };

    CHECK(startsJapanese(0x0411));
    CHECK_FALSE(startsJapanese(0x0804));
    WriteText(folder.Path(L"Setting.ini"), "[Language]\nLanguage=English\n");
    CHECK_FALSE(startsJapanese(0x0411));
}
