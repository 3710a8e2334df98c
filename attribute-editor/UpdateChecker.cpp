#include "attribute-editor/UpdateChecker.h"

#include "platform/ui/Http.h"
#include "platform/win32/Strings.h"

namespace {

consteval const wchar_t* InitHttpsPrefix() {
    return L"https://";
}

constexpr const wchar_t* g_strHttpsPrefix = InitHttpsPrefix();
constexpr std::wstring_view kLinkMarker = L"<a href=";
constexpr DWORD kConnectionFlags = 1;

using Position = std::optional<size_t>;

// Just behind the next `marker`. A miss carries through to every later search.
Position After(const CString& text, std::wstring_view marker, Position start = 0) {
    const Position found = start ? text.Find(marker, *start) : std::nullopt;
    return found ? Position(*found + marker.size()) : std::nullopt;
}

std::optional<CString> UpTo(const CString& text, std::wstring_view marker, Position start) {
    const Position end = start ? text.Find(marker, *start) : std::nullopt;
    if (!end) return std::nullopt;
    return text.substr(*start, *end - *start);
}

std::optional<CString> LinkValueAt(const CString& text, Position start) {
    const auto value = UpTo(text, L" ", start);
    if (!value) return std::nullopt;
    return value->Trim(L'"');
}

// The shell puts an address on the browser's command line, where these characters could end the argument
// and start a switch.
CString EscapeForCommandLine(const CString& address) {
    CString escaped;
    for (const wchar_t character : address) {
        if (character <= L' ' || character == L'"')
            escaped += CString::Format(L"%%%02X", character);
        else
            escaped += character;
    }
    return escaped;
}

CString ReadPageText(CInternetFile& response) {
    CString text;
    for (std::string line; response.ReadString(line);)
        text.append(ToWide(line.c_str(), CP_THREAD_ACP)).push_back(L'\n');  // a zero byte ends the line
    return text;
}

}  // namespace

std::optional<CString> FindVersionPageLink(const CString& downloadPage) {
    const auto paragraph = UpTo(downloadPage, L"</p>", After(downloadPage, L"v_step"));
    if (!paragraph) return std::nullopt;

    Position lastLink = 0;
    while (const Position next = After(*paragraph, kLinkMarker, lastLink)) lastLink = next;
    return LinkValueAt(*paragraph, lastLink);
}

std::optional<Release> FindRelease(const CString& page) {
    const Position nameStart = After(page, L">", After(page, L"fn"));
    const Position versionStart = After(page, L">", After(page, L"version"));
    const auto name = UpTo(page, L"<", nameStart);
    const auto version = UpTo(page, L"<", versionStart);
    const auto link = LinkValueAt(page, After(page, kLinkMarker, versionStart));
    if (!name || !version || !link) return std::nullopt;
    return Release{*name, *version, *link};
}

CString AddressOnHost(const CString& host, const CString& link) {
    // The slash ends the host name; without it, ".other.example/" would name another server.
    return g_strHttpsPrefix + host + (link.starts_with(L'/') ? L"" : L"/") + link;
}

bool CUpdateChecker::Check(const CString& url, CString& name, CString& version, CString& link) {
    CString pageUrl, host;
    if (!ResolvePageUrl(url, pageUrl) || !Fetch(pageUrl, &host)) return false;

    const auto release = FindRelease(m_strBody);
    if (!release) return false;
    name = release->name;
    version = release->version;
    link = EscapeForCommandLine(AddressOnHost(host, release->link));
    return true;
}

bool CUpdateChecker::ResolvePageUrl(const CString& url, CString& pageUrl) {
    CString host;
    if (!Fetch(url, &host)) return false;

    const auto link = FindVersionPageLink(m_strBody);
    if (link) pageUrl = AddressOnHost(host, *link);
    return link.has_value();
}

bool CUpdateChecker::Fetch(const CString& url, CString* host) {
    if (url != m_strLastUrl) {
        m_strLastUrl.clear();
        m_strBody.clear();
        if (!Download(url)) return false;
        m_strLastUrl = url;
    }
    if (host) *host = m_strServer;
    return true;
}

bool CUpdateChecker::Download(const CString& url) {
    CString object;
    INTERNET_PORT port = 0;
    if (!AfxParseURL(url, m_strServer, object, port)) return false;

    const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                        (url.Find(L"https:") ? INTERNET_FLAG_SECURE : 0);
    CInternetSession session;
    CHttpConnection connection = session.GetHttpConnection(m_strServer, kConnectionFlags, port);
    auto request = connection.OpenRequest(CHttpConnection::HTTP_VERB_GET, object, flags);
    if (!request) return false;

    request->SendRequest();
    m_strBody = ReadPageText(*request);
    return true;
}
