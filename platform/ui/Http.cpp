#include "platform/ui/Http.h"

#include "platform/ui/App.h"
#include "platform/ui/Exception.h"

namespace {

constexpr DWORD_PTR kContext = 1;

template <class Result>
Result Checked(Result result) {
    if (result) return result;
    const DWORD error = GetLastError();  // before `throw` allocates
    throw CInternetException(error);
}

}  // namespace

bool AfxParseURL(const CString& url, CString& server, CString& object, INTERNET_PORT& port) {
    // A length without a buffer asks for a pointer into the address.
    URL_COMPONENTSW pieces{
        .dwStructSize = sizeof(pieces), .dwHostNameLength = 1, .dwUrlPathLength = 1, .dwExtraInfoLength = 1};
    if (!InternetCrackUrlW(url.c_str(), 0, 0, &pieces) || pieces.dwHostNameLength == 0) return false;

    server.assign(pieces.lpszHostName, pieces.dwHostNameLength);
    object.assign(std::wstring_view(pieces.lpszUrlPath, pieces.dwUrlPathLength));
    object.append(std::wstring_view(pieces.lpszExtraInfo, pieces.dwExtraInfoLength));
    port = pieces.nPort;
    return true;
}

bool CInternetFile::FillBuffer() {
    char bytes[4096];
    DWORD count = 0;
    Checked(InternetReadFile(m_handle.get(), bytes, sizeof(bytes), &count));
    m_buffer.assign(bytes, count);
    m_position = 0;
    return count > 0;
}

bool CInternetFile::ReadString(std::string& line) {
    line.clear();
    bool readAny = false;
    while (m_position < m_buffer.size() || FillBuffer()) {
        readAny = true;
        const char byte = m_buffer[m_position++];
        if (byte == '\n') break;
        if (byte != '\r') line += byte;
    }
    return readAny;
}

void CHttpFile::SendRequest() {
    Checked(HttpSendRequestW(m_handle.get(), nullptr, 0, nullptr, 0));
}

std::optional<CHttpFile> CHttpConnection::OpenRequest(const wchar_t* verb, const CString& object,
                                                      DWORD flags) {
    UniqueInternetHandle request(HttpOpenRequestW(m_handle.get(), verb, object.c_str(), L"HTTP/1.0", nullptr,
                                                  nullptr, flags, kContext));
    if (!request) return std::nullopt;
    return CHttpFile(std::move(request));
}

CInternetSession::CInternetSession()
    : m_handle(Checked(
          InternetOpenW(AfxGetApp()->Name().c_str(), INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0))) {}

CHttpConnection CInternetSession::GetHttpConnection(const CString& server, DWORD flags, INTERNET_PORT port) {
    return CHttpConnection(UniqueInternetHandle(Checked(InternetConnectW(
        m_handle.get(), server.c_str(), port, nullptr, nullptr, INTERNET_SERVICE_HTTP, flags, kContext))));
}
