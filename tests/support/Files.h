// Real files in a folder that lasts for one test.
#pragma once

#include <filesystem>

#include "platform/win32/Handles.h"
#include "platform/win32/Scope.h"
#include "tests/support/Test.h"

// Stamps are written as "2024-03-05 19:07:09" in UTC, with ".1234567" behind where there is a fraction.
inline constexpr char kOldStamp[] = "2020-06-15 16:30:45.1234567";

class TempFolder : NonCopyable {
public:
    explicit TempFolder(const std::wstring& name = L"files");
    ~TempFolder();

    std::wstring Path(const std::wstring& name) const { return m_path / name; }

    // Both give the item's path. Its last-write and last-access stamps are `stamp`.
    std::wstring AddFile(const std::wstring& name, DWORD attributes = 0, const char* stamp = kOldStamp) const;
    std::wstring AddFolder(const std::wstring& name, DWORD attributes = 0) const;

private:
    std::filesystem::path m_path;
};

void WriteText(const std::wstring& path, const std::string& bytes);
std::string ReadText(const std::wstring& path);

SYSTEMTIME ParseStamp(const char* stamp);
std::string FormatStamp(const FILETIME& stamp);
std::string LastWrite(const std::wstring& path);
std::string LastAccess(const std::wstring& path);

// Of read-only, hidden and system, the letters R, H and S. Wine keeps H and S beside R only for root, so the
// tests never combine them.
std::string AttributeLetters(const std::wstring& path);

// Holds the file open so that nobody else can write to it.
UniqueKernelHandle LockAgainstWriting(const std::wstring& path);
