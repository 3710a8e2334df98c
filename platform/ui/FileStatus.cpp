#include "platform/ui/FileStatus.h"

namespace {

bool IsBefore1900(CTime stamp) {
    constexpr CTime kSecondOfJanuary1900(-2'208'902'400);  // by then it is 1900 in every zone
    return stamp < kSecondOfJanuary1900 && stamp.ToLocal().GetYear() < 1900;
}

}  // namespace

bool CFile::GetStatus(const wchar_t* path, CFileStatus& status) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (wcslen(path) >= MAX_PATH || !GetFileAttributesExW(path, GetFileExInfoStandard, &data)) return false;

    const CTime lastWrite(data.ftLastWriteTime);
    const auto orLastWrite = [&](const FILETIME& time) {
        return IsBefore1900(CTime(time)) ? lastWrite : CTime(time);
    };
    status = {.m_ctime = orLastWrite(data.ftCreationTime),
              .m_mtime = lastWrite,
              .m_atime = orLastWrite(data.ftLastAccessTime),
              .m_attribute = static_cast<BYTE>(data.dwFileAttributes & ~FILE_ATTRIBUTE_NORMAL)};
    return true;
}
