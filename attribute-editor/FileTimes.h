// Writes time stamps to a file or folder.
#pragma once

#include "platform/ui/FileStatus.h"

enum class TimeStampKind { LastAccess, Creation, LastWrite };

// Gives one stamp of the item this local date and time; a half that is not valid is kept from the item.
// True when the stamp has that value afterwards. Throws COleException when the entry itself is out of range.
bool ApplyFileTime(const wchar_t* path, const COleDateTime& date, const COleDateTime& time,
                   TimeStampKind kind);

// Writes the stamps that `times` holds and leaves all else as it was. Throws CFileException.
void SetFileTimes(const wchar_t* path, const CFileStatus& times);
