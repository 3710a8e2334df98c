// Synchronous HTTP and HTTPS over WinINet. Every network failure throws CInternetException.
#pragma once

#include <windows.h>

#include <wininet.h>

#include <string>

#include "platform/ui/String.h"
#include "platform/win32/Handles.h"

using UniqueInternetHandle = UniqueHandle<HINTERNET, InternetCloseHandle>;

// `object` is all that follows host and port; `port` is the scheme's default unless the address names one.
bool AfxParseURL(const CString& url, CString& server, CString& object, INTERNET_PORT& port);

class CInternetFile {
public:
    explicit CInternetFile(UniqueInternetHandle handle) : m_handle(std::move(handle)) {}

    // The bytes of the next line, without carriage returns and the line feed. False at the end.
    bool ReadString(std::string& line);

protected:
    UniqueInternetHandle m_handle;

private:
    bool FillBuffer();

    std::string m_buffer;
    size_t m_position = 0;
};

class CHttpFile : public CInternetFile {
public:
    using CInternetFile::CInternetFile;

    void SendRequest();
};

class CHttpConnection {
public:
    static constexpr const wchar_t* HTTP_VERB_GET = L"GET";

    explicit CHttpConnection(UniqueInternetHandle handle) : m_handle(std::move(handle)) {}

    // Nothing when WinINet refuses to form the request.
    std::optional<CHttpFile> OpenRequest(const wchar_t* verb, const CString& object, DWORD flags);

private:
    UniqueInternetHandle m_handle;
};

// Uses the system's proxy settings, and the application's name as the user agent.
class CInternetSession {
public:
    CInternetSession();

    CHttpConnection GetHttpConnection(const CString& server, DWORD flags, INTERNET_PORT port);

private:
    UniqueInternetHandle m_handle;
};
