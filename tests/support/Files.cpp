#include "tests/support/Files.h"

#include <bit>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

constexpr ULONGLONG kTicksPerSecond = 10'000'000;

void Prepare(const std::wstring& path, DWORD attributes, const char* stamp) {
    const SYSTEMTIME utc = ParseStamp(stamp);
    FILETIME time{};
    REQUIRE(SystemTimeToFileTime(&utc, &time));
    if (const char* dot = strchr(stamp, '.'))
        time = std::bit_cast<FILETIME>(std::bit_cast<ULONGLONG>(time) + atoi(dot + 1));

    const UniqueKernelHandle item = OwnFile(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr,
                                                        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (attributes) REQUIRE(SetFileAttributesW(path.c_str(), attributes));
    REQUIRE(SetFileTime(item.get(), nullptr, &time, &time));
}

WIN32_FILE_ATTRIBUTE_DATA DataOf(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    REQUIRE(GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data));
    return data;
}

}  // namespace

TempFolder::TempFolder(const std::wstring& name) {
    static int count = 0;
    m_path = std::filesystem::temp_directory_path() /
             (name + L"-" + std::to_wstring(GetTickCount64()) + L"-" + std::to_wstring(++count));
    REQUIRE(create_directory(m_path));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(m_path, ignored))
        SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
    remove_all(m_path, ignored);
}

std::wstring TempFolder::AddFile(const std::wstring& name, DWORD attributes, const char* stamp) const {
    WriteText(Path(name), "contents");
    Prepare(Path(name), attributes, stamp);
    return Path(name);
}

std::wstring TempFolder::AddFolder(const std::wstring& name, DWORD attributes) const {
    REQUIRE(CreateDirectoryW(Path(name).c_str(), nullptr));
    Prepare(Path(name), attributes, kOldStamp);
    return Path(name);
}

void WriteText(const std::wstring& path, const std::string& bytes) {
    std::ofstream file(path.c_str(), std::ios::binary);
    REQUIRE((file << bytes << std::flush).good());
}

std::string ReadText(const std::wstring& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path.c_str(), std::ios::binary).rdbuf();
    return bytes.str();
}

SYSTEMTIME ParseStamp(const char* stamp) {
    SYSTEMTIME t{};
    REQUIRE(std::sscanf(stamp, "%hu-%hu-%hu %hu:%hu:%hu", &t.wYear, &t.wMonth, &t.wDay, &t.wHour, &t.wMinute,
                        &t.wSecond) >= 3);
    return t;
}

std::string FormatStamp(const FILETIME& stamp) {
    SYSTEMTIME t{};
    FileTimeToSystemTime(&stamp, &t);
    const auto fraction = static_cast<int>(std::bit_cast<ULONGLONG>(stamp) % kTicksPerSecond);
    char text[64];
    std::snprintf(text, sizeof(text),
                  fraction ? "%04d-%02d-%02d %02d:%02d:%02d.%07d" : "%04d-%02d-%02d %02d:%02d:%02d", t.wYear,
                  t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, fraction);
    return text;
}

std::string LastWrite(const std::wstring& path) {
    return FormatStamp(DataOf(path).ftLastWriteTime);
}

std::string LastAccess(const std::wstring& path) {
    return FormatStamp(DataOf(path).ftLastAccessTime);
}

std::string AttributeLetters(const std::wstring& path) {
    const DWORD attributes = DataOf(path).dwFileAttributes;
    return std::string(attributes & FILE_ATTRIBUTE_READONLY ? "R" : "") +
           (attributes & FILE_ATTRIBUTE_HIDDEN ? "H" : "") + (attributes & FILE_ATTRIBUTE_SYSTEM ? "S" : "");
}

UniqueKernelHandle LockAgainstWriting(const std::wstring& path) {
    UniqueKernelHandle file =
        OwnFile(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
    REQUIRE(file);
    return file;
}
