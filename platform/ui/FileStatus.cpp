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

    const auto unlessMissing = [](const FILETIME& time) {
        return IsBefore1900(CTime(time)) ? std::nullopt : std::optional(CTime(time));
    };
    status = {.m_ctime = unlessMissing(data.ftCreationTime),
              .m_mtime = CTime(data.ftLastWriteTime),
              .m_atime = unlessMissing(data.ftLastAccessTime),
              .m_attribute = static_cast<BYTE>(data.dwFileAttributes & ~FILE_ATTRIBUTE_NORMAL)};
    return true;
}
