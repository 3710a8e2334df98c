// Runs in Tokyo's time zone, where the first instant of 1970 can be entered.

#include "attribute-editor/FileTimes.h"

#include "platform/ui/Exception.h"
#include "tests/support/Files.h"
#include "tests/support/StandIn.h"

namespace {

const HMODULE kSelf = GetModuleHandleW(nullptr);

// Gives the stamp afterwards, "failed", or the code of the exception.
std::string Apply(const std::wstring& file, const char* date, const char* time) try {
    const auto half = [](const char* given, const std::string& text) {
        return given ? COleDateTime(ParseStamp(text.c_str())) : COleDateTime();
    };
    const bool applied =
        ApplyFileTime(file.c_str(), half(date, date ? date : ""),
                      half(time, std::string("1899-12-30 ") + (time ? time : "")), TimeStampKind::LastWrite);
    return applied ? LastWrite(file) : "failed";
} catch (const COleException& exception) {
    return static_cast<HRESULT>(exception.Code()) == E_FAIL ? "E_FAIL" : "E_INVALIDARG";
}

}  // namespace

TEST_CASE("at the ends of the range, the entry is refused or else the item fails") {
    const struct {
        const char *stamp, *date, *time;
        std::string outcome;
    } cases[] = {
        {kOldStamp, "1970-01-01", "09:00:00", "1970-01-01 00:00:00"},
        {kOldStamp, "1970-01-01", "08:59:59", "E_INVALIDARG"},
        {kOldStamp, "1969-12-31", "23:59:59", "E_FAIL"},
        {kOldStamp, "1969-12-31", nullptr, "E_FAIL"},
        {kOldStamp, "3001-01-01", "09:00:00", "E_INVALIDARG"},
        {kOldStamp, "3001-01-02", nullptr, "E_INVALIDARG"},
        {"2020-01-01 03:00:00", "1970-01-01", nullptr, "1970-01-01 03:00:00"},
        {"2020-01-01 20:00:00", "1970-01-01", nullptr, "failed"},  // keeps 05:00, before the first instant
        {"1968-05-01 03:00:00", nullptr, "10:00:00", "failed"},
        {"1968-05-01 03:00:00", "2024-01-01", nullptr, "2024-01-01 03:00:00"},
        {"1968-05-01 03:00:00.5000000", "1968-05-01", "12:00:00", "1968-05-01 03:00:00.5000000"},
    };
    for (const auto& c : cases) {
        INFO(std::string(c.stamp), " with ", std::string(c.date ? c.date : "-"));
        const TempFolder folder;
        CHECK(Apply(folder.AddFile(L"a", 0, c.stamp), c.date, c.time) == c.outcome);
    }
}

TEST_CASE("whichever call fails, the handle is closed, the attributes come back and its error is thrown") {
    const TempFolder folder;
    const std::pair<size_t, std::string> cases[] = {
        {1, "get "},
        {2, "get reset "},
        {3, "get reset open restore "},
        {4, "get reset open stamp close restore "},
        {5, "get reset open stamp close restore "},
        {6, "get reset open stamp close restore "},
    };
    for (const auto& [failingCall, expectedCalls] : cases) {
        CAPTURE(failingCall);
        const std::wstring file = folder.AddFile(std::to_wstring(failingCall), FILE_ATTRIBUTE_READONLY);
        std::string calls;
        DWORD thrown = 0;
        {
            size_t count = 0;
            const auto fails = [&, failing = failingCall](const char* name) {
                (calls += name) += ' ';
                SetLastError(++count == failing ? ERROR_CRC : ERROR_SUCCESS);
                return count == failing;
            };
            STAND_IN(kSelf, GetFileAttributesW, [&](auto real, auto path) {
                return fails("get") ? INVALID_FILE_ATTRIBUTES : real(path);
            });
            STAND_IN(kSelf, SetFileAttributesW, [&](auto real, auto path, DWORD value) {
                return !fails(value == FILE_ATTRIBUTE_NORMAL ? "reset" : "restore") && real(path, value);
            });
            STAND_IN(kSelf, CreateFileW, [&](auto real, auto... all) {
                return fails("open") ? INVALID_HANDLE_VALUE : real(all...);
            });
            STAND_IN(kSelf, SetFileTime,
                     [&](auto real, auto... all) { return !fails("stamp") && real(all...); });
            STAND_IN(kSelf, CloseHandle,
                     [&](auto real, HANDLE handle) { return real(handle) && !fails("close"); });
            try {
                SetFileTimes(file.c_str(), {.m_mtime = CTime(1'700'000'000)});
            } catch (const CFileException& exception) {
                thrown = exception.Code();
                CHECK(exception.m_strFileName == file);
            }
        }
        CHECK(calls == expectedCalls);
        CHECK(thrown == ERROR_CRC);
        if (failingCall != 6) CHECK(AttributeLetters(file) == "R");
    }
}
