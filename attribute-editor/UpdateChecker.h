// Finds the newest release on the maker's web site: the download page links to a version page,
// which holds a name, a version and a link.
#pragma once

#include "platform/ui/String.h"

struct Release {
    CString name;
    CString version;
    CString link;  // as the page has it
};

// Both give nothing when a marker is missing.
std::optional<CString> FindVersionPageLink(const CString& downloadPage);
std::optional<Release> FindRelease(const CString& versionPage);

// An HTTPS address on `host`, whatever the page put in `link`.
CString AddressOnHost(const CString& host, const CString& link);

// Every method gives false for an unusable address or page, and throws CInternetException when the
// network fails.
class CUpdateChecker {
public:
    bool Check(const CString& url, CString& name, CString& version, CString& link);
    bool ResolvePageUrl(const CString& url, CString& pageUrl);

    // Asks the server, unless `url` is the address fetched last.
    bool Fetch(const CString& url, CString* host);

private:
    bool Download(const CString& url);

    CString m_strBody;
    CString m_strLastUrl;
    CString m_strServer;
};
