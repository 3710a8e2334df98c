// Loading Fennrick, its language, and the resources that it serves.

#include <algorithm>
#include <clocale>
#include <span>

#include "attribute-editor/resources/resource.h"
#include "tests/support/Libraries.h"
#include "tests/support/StandIn.h"

namespace {

std::optional<std::wstring> StringOf(const Fennrick& library, UINT id) {
    ATL::CComBSTR text;
    text.Assign(L"left over");
    const int stored = library.GetString(&text, id, IN_ENGLISH(id));
    CHECK(stored == (text.m_str ? 1 : 0));
    if (!text.m_str) return std::nullopt;
    return std::wstring(text.m_str, SysStringLen(text.m_str));
}

}  // namespace

TEST_CASE("Setting.ini decides the language wherever it exists") {
    const std::string overlong = "[Language]\nLanguage=Japanese" + std::string(5000, 'x');
    const std::pair<const char*, int> cases[] = {
        {nullptr, 0},  // the tests run on an English Windows
        {"[language]\nLANGUAGE=jApAnEsE\n", 1},
        {"[Language]\nLanguage=English\n", 0},
        {"[Language]\nLanguage=\n", 0},
        {overlong.c_str(), 0},
        {"[Other]\nLanguage=English\n", 1},
        {"\xFF\xFE\x01", 1},
    };
    for (const auto& [setting, japanese] : cases) {
        CAPTURE(std::string(setting ? setting : "no file").substr(0, 40));
        CHECK(Fennrick(setting).IsJapanese() == japanese);
    }
}

TEST_CASE("the language is chosen once for each load, and even a folder counts as Setting.ini") {
    Fennrick library;
    library.installation.AddFolder(L"Setting.ini");
    CHECK(library.IsJapanese() == 0);
    library.Load();
    CHECK(library.IsJapanese() == 1);
}

TEST_CASE("loading leaves the host's locale alone") {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const Fennrick library(kJapaneseSetting);
    CHECK(std::setlocale(LC_ALL, nullptr) == before);
}

TEST_CASE("every string exists in both languages, and a missing one empties the output") {
    const Fennrick english, japanese(kJapaneseSetting);
    CHECK(StringOf(english, IDS_MENU_ATTRIBUTES) == L"Attribute modification...");
    CHECK(StringOf(japanese, IDS_MENU_ATTRIBUTES) == L"属性変更...");

    for (UINT id = 200; id <= 225; ++id) {
        CAPTURE(id);
        const bool exists = (id >= 201 && id <= 204) || (id >= 210 && id <= 224 && id != 219);
        CHECK(StringOf(english, id).has_value() == exists);
        CHECK(StringOf(japanese, id).has_value() == exists);
    }
    CHECK(english.GetString(nullptr, IDS_PRODUCT, IN_ENGLISH(IDS_PRODUCT)) == 0);
}

TEST_CASE("a menu bitmap has the small-icon size and premultiplied alpha") {
    const Fennrick library;
    int iconSize = 0;
    STAND_IN(library.module.get(), GetSystemMetrics, [&](auto real, int index) {
        return index == SM_CXSMICON || index == SM_CYSMICON ? iconSize : real(index);
    });
    for (const int size : {16, 20}) {
        iconSize = size;
        for (UINT id = IDI_ABOUT; id <= IDI_COPYPATH; ++id) {
            CAPTURE(id);
            const UniqueBitmap bitmap(library.GetBitmap(id));
            BITMAP info{};
            REQUIRE(GetObjectW(bitmap.get(), sizeof(info), &info));
            REQUIRE(std::vector<LONG>{info.bmWidth, info.bmHeight, info.bmBitsPixel} ==
                    std::vector<LONG>{size, size, 32});

            const std::span pixels(static_cast<const RGBQUAD*>(info.bmBits), size * size);
            CHECK(std::ranges::all_of(pixels, [](RGBQUAD p) {
                return std::max({p.rgbRed, p.rgbGreen, p.rgbBlue}) <= p.rgbReserved;
            }));
            CHECK(std::ranges::count(pixels, 255, &RGBQUAD::rgbReserved) > size);
            CHECK(pixels[size - 1].rgbReserved == 0);  // top right, so the rows run top-down
        }
    }
}

TEST_CASE("there is no bitmap for an unknown icon or without COM") {
    const Fennrick library;
    CHECK(library.GetBitmap(IDB_OK) == nullptr);
    OleUninitialize();
    CHECK(library.GetBitmap(IDI_ATTRIBUTES) == nullptr);
    OleInitialize(nullptr);
}

TEST_CASE("both libraries carry their version") {
    for (const std::wstring name : {L"Fennrick.dll", L"Quillon.dll"}) {
        const std::wstring path = BuiltFile(name);
        std::vector<BYTE> block(GetFileVersionInfoSizeW(path.c_str(), nullptr));
        REQUIRE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));
        const auto text = [&](const std::wstring& key) -> std::wstring {
            void* value = nullptr;
            UINT length = 0;
            REQUIRE(VerQueryValueW(block.data(), (L"\\StringFileInfo\\041103a4\\" + key).c_str(), &value,
                                   &length));
            return static_cast<wchar_t*>(value);
        };
        CHECK(text(L"OriginalFilename") == name);
        CHECK(text(L"FileVersion") == L"2,6,8,10");
    }
}
