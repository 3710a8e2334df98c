#include "attribute-editor/FileTimes.h"

#include "attribute-editor/Attributes.h"
#include "platform/ui/Exception.h"
#include "platform/win32/Handles.h"

namespace {

std::optional<CTime>& StampOf(CFileStatus& status, TimeStampKind kind) {
    switch (kind) {
    case TimeStampKind::LastAccess: return status.m_atime;
    case TimeStampKind::Creation: return status.m_ctime;
    default: return status.m_mtime;
    }
}

bool IsEntered(const COleDateTime& half) {
    return half.GetStatus() == COleDateTime::valid;
}

bool IsInRange(const COleDateTime& local) try {
    CTime::FromLocal(local);
    return true;
} catch (const COleException&) {
    return false;
}

// Whether the entry would be in range for some item, with the right value in the half that is kept.
bool CanBeInRange(const COleDateTime& date, const COleDateTime& time) {
    if (!IsEntered(date)) return true;
    if (IsEntered(time)) return false;
    const COleDateTime lastSecond({.wHour = 23, .wMinute = 59, .wSecond = 59});
    return IsInRange(date.DateOnly()) || IsInRange(COleDateTime::Combine(date, lastSecond));
}

void Require(bool succeeded, const wchar_t* path) {
    if (!succeeded) CFileException::ThrowOsError(GetLastError(), path);
}

void WriteStamps(const wchar_t* path, DWORD attributes, const CFileStatus& times) {
    DWORD flags = FILE_ATTRIBUTE_NORMAL;
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) flags |= FILE_FLAG_BACKUP_SEMANTICS;
    // Or a link would pass the stamp on to its target, which nobody selected.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) flags |= FILE_FLAG_OPEN_REPARSE_POINT;
    UniqueKernelHandle file = OwnFile(CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                                  nullptr, OPEN_EXISTING, flags, nullptr));
    Require(static_cast<bool>(file), path);

    const auto convert = [](const std::optional<CTime>& stamp, FILETIME& storage) {
        return stamp ? &(storage = AfxTimeToFileTime(*stamp)) : nullptr;
    };
    FILETIME creation, access, write;
    Require(SetFileTime(file.get(), convert(times.m_ctime, creation), convert(times.m_atime, access),
                        convert(times.m_mtime, write)),
            path);

    // A network file system may report a failed write only now.
    Require(CloseHandle(file.release()), path);
}

}  // namespace

bool ApplyFileTime(const wchar_t* path, const COleDateTime& date, const COleDateTime& time,
                   TimeStampKind kind) {
    CFileStatus status;
    if (!CFile::GetStatus(path, status)) return false;
    const std::optional<CTime> current = StampOf(status, kind);

    // Readings are compared before instants: when the clocks go back, one reading stands for two instants,
    // and a stamp that is out of range may still be left as it is. A missing stamp borrows its kept half from
    // the last-write stamp, but is equal to nothing.
    const COleDateTime shown = current.value_or(*status.m_mtime).ToLocal();
    const COleDateTime wanted =
        COleDateTime::Combine(IsEntered(date) ? date : shown, IsEntered(time) ? time : shown);
    if (current && wanted == shown) return true;

    try {
        CFileStatus times;
        StampOf(times, kind) = CTime::FromLocal(wanted);
        if (StampOf(times, kind) != current) SetFileTimes(path, times);
        return true;
    } catch (const COleException&) {
        if (!CanBeInRange(date, time)) throw;
        return false;
    } catch (const CFileException&) {
        return false;
    }
}

void SetFileTimes(const wchar_t* path, const CFileStatus& times) {
    const DWORD attributes = GetFileAttributesW(path);
    Require(attributes != INVALID_FILE_ATTRIBUTES, path);
    if (!times.m_ctime && !times.m_mtime && !times.m_atime) return;

    // A read-only item cannot be opened for writing.
    Require(SetFileAttributesW(path, FILE_ATTRIBUTE_NORMAL), path);
    const auto restore = [&] { return SetFileAttributesW(path, attributes & ~kUnsettableAttributes); };
    ScopeExit restoreAfterFailure(restore);

    WriteStamps(path, attributes, times);

    restoreAfterFailure.Dismiss();
    Require(restore(), path);
}
