// The time stamps and attributes of a file or folder.
#pragma once

#include <optional>

#include "platform/ui/Time.h"

// CFile::GetStatus always fills in the last-write stamp; a record made by hand may leave out any.
struct CFileStatus {
    std::optional<CTime> m_ctime;  // creation
    std::optional<CTime> m_mtime;  // last write
    std::optional<CTime> m_atime;  // last access
    BYTE m_attribute = 0;          // the low eight attribute bits, without FILE_ATTRIBUTE_NORMAL
};

class CFile {
public:
    // Fails for a path of MAX_PATH characters or more. A creation or last-access stamp from before 1900,
    // which is how file systems say that they keep none, is left out.
    static bool GetStatus(const wchar_t* path, CFileStatus& status);
};
