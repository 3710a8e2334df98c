// The About box, and its update check against the HTTPS site that support/with-web-site runs.

#include <windows.h>

#include <shellapi.h>
#include <wininet.h>

#include <algorithm>

#include "attribute-editor/BuildSettings.h"
#include "tests/support/Editor.h"
#include "tests/support/StandIn.h"

namespace {

constexpr wchar_t kInternetSettings[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

std::wstring Variable(const wchar_t* name) {
    const wchar_t* value = _wgetenv(name);
    REQUIRE_MESSAGE(value, "the web site is not running");
    return value;
}

std::wstring MakersHost() {
    const std::wstring rest = std::wstring(kDownloadPage).substr(wcslen(L"https://"));
    return rest.substr(0, rest.find_first_of(L":/"));
}

struct AboutBox {
    explicit AboutBox(const char* setting = nullptr) : library(setting) {
        UseProxy(Variable(L"WEB_SITE_ADDRESS"));
        DeleteFileW(SiteFile(L"requests").c_str());
        DeleteFileW(SiteFile(L"untrusted").c_str());
        WriteText(SiteFile(L"download"), "<p id=v_step>\r\n<a href=\"latest.html?os=win\" >here</a></p>");
    }

    static std::wstring SiteFile(const std::wstring& name) {
        return Variable(L"WEB_SITE_FOLDER") + L"\\" + name;
    }

    static void UseProxy(const std::wstring& address) {
        WriteString(UserKey(kInternetSettings).get(), L"ProxyServer", address);
        WriteDword(UserKey(kInternetSettings).get(), L"ProxyEnable", 1);
    }

    static void Publish(const std::string& version, const std::string& name = "Quillon",
                        const std::string& link = "/get") {
        const std::string longLine(10'000, '.');
        WriteText(SiteFile(L"version"), longLine + "<b class=fn>" + name + "</b>\r\n<i class=version>" +
                                            version + "</i>\r\n<a href=\"" + link + "\" >");
    }

    void Check() { editor.UiThread::Click(window, IDC_CHECK_UPDATE); }

    void ClickLinkAt(int x) {
        editor.Act([=, this] {
            SendDlgItemMessageW(window, IDC_MAIL_LINK, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 8));
        });
    }

    bool IsClosed() const { return editor.TopDialog() == editor.Window(); }

    Fennrick library;
    Texts opened;
    INT_PTR shellResult = 42;
    STAND_IN(library.module.get(), ShellExecuteW,
             [this](auto, HWND, const wchar_t* verb, const wchar_t* file, auto...) {
                 opened.push_back(std::wstring(verb) + L" " + file);
                 return reinterpret_cast<HINSTANCE>(shellResult);
             });
    Editor editor{library, {}};
    HWND window = editor.OpenAboutBox();
};

}  // namespace

TEST_CASE_FIXTURE(AboutBox, "the About box is modal to the editor and names the version") {
    CHECK(TextOf(window) == L"Version");
    CHECK(TextOf(GetDlgItem(window, IDC_VERSION_TEXT)) == L"Quillon Version 2.6");
    CHECK(HasItemBitmap(GetSystemMenu(window, FALSE), SC_CLOSE));
    CHECK_FALSE(IsWindowEnabled(editor.Window()));
    editor.UiThread::Click(window, IDOK);
    CHECK(IsClosed());
}

TEST_CASE_FIXTURE(AboutBox, "any click on the link closes the box, and one on its text starts a mail") {
    const std::wstring mail =
        L"mailto:" + std::wstring(kSupportAddress) + L"?Subject=Razarozev Ovo Ver.2.6.8.10";
    CHECK(TooltipText(GetDlgItem(window, IDC_MAIL_LINK)) == mail);
    SUBCASE("on the text") {
        ClickLinkAt(5);
        CHECK(opened == Texts{L"open " + mail});
    }
    SUBCASE("beside the text") {
        ClickLinkAt(110);
        CHECK(opened.empty());
    }
    SUBCASE("without a mail program") {
        shellResult = SE_ERR_NOASSOC;
        ClickLinkAt(5);
        CHECK(editor.Answer().icon == L"exclamation");
    }
    CHECK(IsClosed());
}

TEST_CASE_FIXTURE(AboutBox, "a newer release is offered, and its page opens on the maker's host after Yes") {
    Publish("2.6.8.11", "Quillon", "@other.example/");
    Check();
    int answer = IDYES;
    SUBCASE("Yes") {}
    SUBCASE("No") {
        answer = IDNO;
    }

    const MessageReport message = editor.Answer(answer);
    CHECK(Texts{message.caption, message.icon, message.text} ==
          Texts{L"Quillon", L"question",
                L"New 2.6.8.11 version has been released.\nDo you want to open the page ?"});
    CHECK(opened ==
          (answer == IDYES ? Texts{L"open https://" + MakersHost() + L"/@other.example/"} : Texts{}));
    CHECK(IsClosed());

    const std::wstring requests = ToWide(ReadText(SiteFile(L"requests")), CP_UTF8);
    CAPTURE(requests);
    CHECK(requests.ends_with(L"\n" + MakersHost() + L":443 GET /latest.html?os=win Fennrick\n"));
}

TEST_CASE_FIXTURE(AboutBox, "a link reaches the browser as one argument, and an ordinary one unchanged") {
    std::wstring path;
    SUBCASE("quotes and control characters") {
        Publish("3", "Quillon", "/x\"\t--switch=1\t\"y\n\x01\x1F!");
        path = L"/x%22%09--switch=1%09%22y%0A%01%1F!";
    }
    SUBCASE("an ordinary link") {
        Publish("3", "Quillon", "/get%20it?os=win&name=caf\xE9#top");
        path = L"/get%20it?os=win&name=café#top";
    }
    Check();
    editor.Answer(IDYES);
    CHECK(opened == Texts{L"open https://" + MakersHost() + path});
}

TEST_CASE("the latest release is confirmed by its name, decoded line by line from the ANSI code page") {
    AboutBox box(kJapaneseSetting);
    CHECK(TextOf(box.window) == L"バージョン情報");
    box.Publish("2.6.8.10", std::string("Caf\xE9 %1") + '\0' + "lost\r\nedition");
    box.Check();
    const MessageReport message = box.editor.Answer();
    CHECK(Texts{message.icon, message.text} ==
          Texts{L"information", L"現在ご利用の Café %1\nedition は最新です。"});
    CHECK(box.IsClosed());
}

TEST_CASE_FIXTURE(AboutBox, "a download page that is its own version page is fetched once") {
    const std::string address = ToNarrow(kDownloadPage, CP_UTF8);
    WriteText(SiteFile(L"download"), "<b fn>Quillon</b><i version>2</i><p v_step><a href=" +
                                         address.substr(address.find('/', strlen("https://"))) + " ></p>");
    Check();
    CHECK(editor.Answer().text == L"This Quillon version is the latest.");
    CHECK(std::ranges::count(ReadText(SiteFile(L"requests")), '\n') == 1);
}

TEST_CASE_FIXTURE(AboutBox, "a page without its marker closes the box without a word") {
    Publish("3");
    SUBCASE("download page") {
        WriteText(SiteFile(L"download"), "Not found");
    }
    SUBCASE("version page") {
        WriteText(SiteFile(L"version"), "");
    }
    Check();
    CHECK(IsClosed());
}

TEST_CASE_FIXTURE(AboutBox, "a network failure is reported, and the box stays open for another try") {
    Publish("3");
    DWORD error = ERROR_INTERNET_CANNOT_CONNECT;
    SUBCASE("refused connection") {
        UseProxy(L"127.0.0.1:1");
    }
    SUBCASE("untrusted certificate") {
        WriteText(SiteFile(L"untrusted"), "");
        error = ERROR_INTERNET_INVALID_CA;
    }
    Check();
    const MessageReport message = editor.Answer();
    const std::wstring text = SystemText(error, L"wininet.dll");
    CHECK(Texts{message.icon, message.text} ==
          Texts{L"stop", text.empty() ? L"Error " + std::to_wstring(error) : text});
    CHECK(ReadText(SiteFile(L"requests")) == "");
    REQUIRE(editor.TopDialog() == window);

    UseProxy(Variable(L"WEB_SITE_ADDRESS"));
    DeleteFileW(SiteFile(L"untrusted").c_str());
    Check();
    CHECK(editor.Answer(IDNO).icon == L"question");
}
