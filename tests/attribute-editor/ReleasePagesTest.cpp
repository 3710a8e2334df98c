// What the update check makes of the pages' text.

#include <algorithm>
#include <random>

#include "attribute-editor/UpdateChecker.h"
#include "attribute-editor/Version.h"
#include "tests/support/Test.h"

namespace {

constexpr wchar_t kDownloadPage[] =
    L"<p class=\"v_step\"><a href=\"/old\" >a</a> <a href=\"/new\" >b</a></p><a href=\"/x\" >";
constexpr wchar_t kVersionPage[] =
    L"<a href=\"/home\" ><b class=\"fn\"> Q &amp; A\n</b><i class=\"version\">2.7</i><a href=\"/get\" id=x>";

}  // namespace

TEST_CASE("versions are compared number by number") {
    for (const std::wstring newer :
         {L"2.6.9", L"2.6.8.11", L"2.10", L"3", L"10.0", L" \t\n2.7 beta", L"2.6.8.10.1", L"02.06.08.011",
          L"4294967296", L"2.6.99999999999999999999999999"}) {
        CAPTURE(newer);
        CHECK(IsNewerVersion(newer, kCurrentVersion));
    }
    for (const std::wstring other :
         {L"2.6.8.10", L"2.6.8.10.0", L"2.6.8.9", L"2.6.8", L"2", L"1.99", L"", L"v3", L".9", L"-3", L"2..9",
          L"2.6 .9", L"2.6.8.10b.5", L"2e9", L"2.6.8.0000000000010"}) {
        CAPTURE(other);
        CHECK_FALSE(IsNewerVersion(other, kCurrentVersion));
    }
}

TEST_CASE("the version page is the last link of the marked paragraph") {
    const std::pair<CString, std::optional<CString>> cases[] = {
        {kDownloadPage, L"/new"},
        {L"v_step<a href=\"\"/a\"b\"\" ></p>", L"/a\"b"},
        {L"v_step<a href=\"/a\">see here</a></p>", L"/a\">see"},
        {L"v_step/bare word</p>", L"/bare"},
        {L"v_step<a href=\"/a\"></p> ", {}},
        {L"</p>v_step<a href=\"/a\" >", {}},
        {L"V_STEP<a href=\"/a\" ></p>", {}},
    };
    for (const auto& [page, link] : cases) {
        CAPTURE(page);
        CHECK(FindVersionPageLink(page) == link);
    }
}

TEST_CASE("name, version and the link behind the version are taken verbatim, or not at all") {
    const auto release = FindRelease(kVersionPage);
    REQUIRE(release);
    CHECK(Texts{release->name, release->version, release->link} == Texts{L" Q &amp; A\n", L"2.7", L"/get"});

    for (const std::wstring marker : {L"fn", L"version", L"<a href=\"/get", L" id"}) {
        CAPTURE(marker);
        CHECK_FALSE(FindRelease(ReplaceAll(kVersionPage, marker, L"")));
    }
}

TEST_CASE("no link leads away from the host") {
    CHECK(AddressOnHost(L"maker.example", L"/get") == L"https://maker.example/get");
    for (const std::wstring link :
         {L".other.example/", L"@other.example/", L":8080/", L"https://other.example/", L""})
        CHECK(AddressOnHost(L"maker.example", link) == L"https://maker.example/" + link);
}

TEST_CASE("cut-off and scrambled pages yield pieces of themselves or nothing") {
    const auto examine = [](const CString& page) {
        CAPTURE(page);
        if (const auto link = FindVersionPageLink(page)) CHECK(page.Find(*link));
        if (const auto release = FindRelease(page)) {
            CHECK((page.Find(release->name) && page.Find(release->version) && page.Find(release->link)));
            IsNewerVersion(release->version, kCurrentVersion);
        }
    };
    const CString whole = std::wstring(kDownloadPage) + kVersionPage;
    for (size_t cut = 0; cut <= whole.size(); ++cut) {
        examine(whole.substr(0, cut));
        examine(whole.substr(cut));
    }
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        CString page;
        while (page.size() < whole.size()) page += whole.substr(random() % whole.size(), random() % 24);
        examine(page);
    }
}
